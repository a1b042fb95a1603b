// Dostrin's main menu: the program's outermost loop.
#include "units/polygon_angles/dostrin.h"

namespace cw {

void Dostrin::PolygonAnglesMainMenu() {
  // The captions are built once, on the first call; item 7's caption is only its number.
  static const std::vector<Text> kCaptions = {
      "1　三角形の内角と外角", "2　多角形の内角の和導入", "3　内角の和", "4　外角の和",
      "5　角度演習",           "6　P107 練習問題",        "7　",         "8　終了",
  };
  // This loop has no exit of its own. Items 1 to 7 each run a section and then come back to show
  // the menu again, and any other value reaches default and shows it again too.
  for (;;) {
    switch (ChooseMainMenuItem(kCaptions, OutsideItem::RunFirstItem)) {
      case 1:
        EnterTriangleAnglesSection();
        break;
      case 2:
        EnterPolygonSumIntroSection();
        break;
      case 3:
        EnterInteriorAngleSumSection();
        break;
      case 4:
        EnterExteriorAngleSumSection();
        break;
      case 5:
        EnterParallelAngleExercisesSection();
        break;
      case 6:
        EnterP107PracticeSection();
        break;
      case 7:
        PolygonAnglesEmptyMenuItem();
        break;
      default:
        break;
    }
  }
}

}  // namespace cw
