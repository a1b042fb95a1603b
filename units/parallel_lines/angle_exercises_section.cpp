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
    const int item = AskSubmenuItem("①平行線内　②和　③平行線外　④終了", 4);
    if (item == 4) return;  // back to the main menu's loop
    // 0, out of range (Dostrin's ⑤ and ⑥ included), runs nothing: the line again.
    SolveSharedExercise(item);
  }
}

}  // namespace cw
