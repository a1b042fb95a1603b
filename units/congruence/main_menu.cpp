// Varnet's main menu: the program's outermost loop.
#include "units/congruence/varnet.h"

namespace cw {

Varnet::Varnet(rt::Runtime& runtime) : ProofDrills(runtime) {}

// Each chosen section draws its goal screen and then runs; item 3 has no goal screen. When the
// section returns, the menu is shown again, because no case leaves the loop.
void Varnet::CongruenceMainMenu() {
  // The caption table is static, so it is built once on the first call and reused each time the
  // menu comes back.
  static const std::vector<Text> kCaptions = {
      "1　合同な図形の性質",
      "2　三角形の合同条件",
      "3　練習問題",
      "4　仮定と結論、証明",
      "5　証明のしくみ(角の二等分線)",
      "6　",
      "7　終了",
  };
  for (;;) {
    switch (ChooseMainMenuItem(kCaptions)) {
      case 1:
        DrawCongruentFiguresGoal();
        RunCongruentFiguresSection();
        break;
      case 2:
        DrawCongruenceConditionsGoal();
        RunCongruenceConditionsSection();
        break;
      case 3:
        RunP111PracticeSection();
        break;
      case 4:
        DrawHypothesisConclusionGoal();
        RunHypothesisConclusionSection();
        break;
      case 5:
        DrawAngleBisectorGoal();
        RunAngleBisectorSection();
        break;
      default:  // item 6 and anything outside the table: the menu again
        break;
    }
  }
}

}  // namespace cw
