// The proof-method quiz: one of the six quiz problems at a time, never the
// problem the quiz or the drill showed last; the hypothesis, the conclusion and
// the condition are revealed one per key, with their marks on the figure.
#include "units/proof_method/halvek.h"

namespace cw {

void Halvek::RunProofMethodQuiz() {
  ClearScreen();
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  AINP = 3;
  while (AINP != 1) {
    StartProofRound(2);
    TextAt(B1, B2, 0, "Q　仮定と結論、合同条件をいいなさい。");
    SetQuizProblem();
    TextAt(B1, B2 + 60, 3, XText(1) + " ならば " + XText(2));
    TextAt(B1, B2 + 60, 0, "①仮定…");
    KeepAnswerSlot(1);
    TextAt(B1, B2 + 110, 0, "②結論…");
    KeepAnswerSlot(2);
    TextAt(B1, B2 + 110, 0, "③合同条件");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(3);
    PressAnyKey();
    WriteAnswer(1, XText(1));
    MarkQuizGivens();
    PressAnyKey();
    WriteAnswer(2, XText(2));
    PressAnyKey();
    WriteAnswer(3, XText(3));
    MarkQuizDerived();
    AskNextStep();
  }
}

}  // namespace cw
