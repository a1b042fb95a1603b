// Section 1 of Halvek, how to proceed with a proof: its goal screen and its
// sub-menu, a loop that runs the chosen lesson and shows the item line again
// below whatever the lesson left on the screen.
#include "units/proof_method/halvek.h"

namespace cw {

void Halvek::EnterProofMethodSection() {
  DrawProofMethodGoal();
  RunProofMethodSection();
}

void Halvek::DrawProofMethodGoal() { DrawGoalScreen({"三角形の合同条件を使った証明の進め方を考えよう。"}); }

void Halvek::RunProofMethodSection() {
  for (;;) {
    switch (AskSubmenuItem("①≡△　②P117ひろげよう　③三角形着目　④問１　⑤根拠１　⑥根拠２　⑦終了", 7)) {
      case 1:
        RunProofMethodQuiz();
        break;
      case 2:
        ShowParallelMidpointExample();
        break;
      case 3:
        RunTriangleFocusDrill();
        break;
      case 4:
        ShowQuestionOneAnswer();
        break;
      case 5:
        AskProofGroundsQ1();
        break;
      case 6:
        ShowProofGroundsQ2();
        break;
      case 7:
        return;
      default:
        break;
    }
  }
}

}  // namespace cw
