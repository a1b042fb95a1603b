// Section 5: three of the angle exercises with parallel lines that Dostrin also
// offers (the point between the parallels, the same figure read backwards, the
// point outside them), under Sormin's own goal and item line.
#include "units/parallel_lines/sormin.h"

namespace cw {

void Sormin::EnterAngleExercisesSection() {
  DrawAngleExercisesGoal();
  RunAngleExercisesSection();
}

void Sormin::DrawAngleExercisesGoal() { DrawGoalScreen({"平行線の性質を使って問題を解決しよう。"}); }

void Sormin::RunAngleExercisesSection() {
  for (;;) {
    switch (AskSubmenuItem("①平行線内　②和　③平行線外　④終了", 4)) {
      case 0:
        break;  // out of range (Dostrin's ⑤ and ⑥ included): the line again
      case 1:
        SolvePointBetweenParallels();
        break;
      case 2:
        SolveBySumProperty();
        break;
      case 3:
        SolvePointOutsideParallels();
        break;
      default:
        return;  // item 4: back to the main menu's loop
    }
  }
}

}  // namespace cw
