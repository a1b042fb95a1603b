// Sormin's main menu: the program's outermost loop.
#include "units/parallel_lines/sormin.h"

namespace cw {

void Sormin::ParallelLinesMainMenu() {
  static const std::vector<Text> kCaptions = {
      "1　導入P94", "2　対頂角・同位角・錯角", "3　平行線の性質", "4　P100 練習問題", "5　角度演習", "6　終了",
  };
  for (;;) {
    // Items 1 to 5 enter their sections, which come back here when their own loops end; any other
    // value falls through default and the menu is asked again, since the loop has no exit of its
    // own.
    switch (ChooseMainMenuItem(kCaptions, OutsideItem::RunFirstItem)) {
      case 1:
        EnterIntroSection();
        break;
      case 2:
        EnterAnglesSection();
        break;
      case 3:
        EnterParallelPropertiesSection();
        break;
      case 4:
        EnterP100PracticeSection();
        break;
      case 5:
        EnterAngleExercisesSection();
        break;
      default:
        break;
    }
  }
}

}  // namespace cw
