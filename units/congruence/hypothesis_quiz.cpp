// The hypothesis-and-conclusion quiz: one of six problems at a time, never the
// one shown just before; the learner names hypothesis, conclusion and
// condition, and each is revealed on a key with its marks on the figure.
#include "units/congruence/varnet.h"

namespace cw {

void Varnet::RunHypothesisConclusionQuiz() {
  OpenLessonScreen({.margin = 40, .pen = 5});
  AINP = 3;
  while (AINP != 1) {
    ShowQuizQuestion();
    PressAnyKey();
    MarkQuizGivens();
    PressAnyKey();
    WriteAnswer(1, XText(1));
    PressAnyKey();
    WriteAnswer(2, XText(2));
    PressAnyKey();
    MarkQuizDerived();
    PressAnyKey();
    WriteAnswer(3, XText(3));
    AskNextStep();
  }
  TextAt(40, B2 + 60, 7, "教科書P115 問2　をしなさい。");
}

}  // namespace cw
