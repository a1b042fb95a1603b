// The proof-method quiz: one of the six quiz problems at a time, never the
// problem the quiz or the drill showed last; the hypothesis, the conclusion and
// the condition are revealed one per key, with their marks on the figure.
#include "units/proof_method/halvek.h"

namespace cw {

void Halvek::RunProofMethodQuiz() {
  OpenLessonScreen({.margin = 40, .pen = 5});
  AINP = 3;
  while (AINP != 1) {
    ShowQuizQuestion();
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
