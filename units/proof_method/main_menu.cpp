// Halvek's main menu: the program's outermost loop.
#include "units/proof_method/halvek.h"

namespace cw {

// The constructor only passes the runtime on to ProofDrills.
Halvek::Halvek(rt::Runtime& runtime) : ProofDrills(runtime) {}

void Halvek::ProofMethodMainMenu() {
  static const std::vector<Text> kCaptions = {
      "1　証明のすすめ方", "2　P120 学びをたしかめよう", "3　P122 学びを身につけよう", "4　", "5　終了",
  };
  // The loop never exits. Items 1 to 3 run their sections, which return here when their sub-menus
  // end.
  for (;;) {
    switch (ChooseMainMenuItem(kCaptions, OutsideItem::RunFirstItem)) {
      case 1:
        EnterProofMethodSection();
        break;
      case 2:
        EnterReviewP120Section();
        break;
      case 3:
        EnterPracticeP122Section();
        break;
      case 4:
        ProofMethodEmptyMenuItem();
        break;
      default:
        break;
    }
  }
}

}  // namespace cw
