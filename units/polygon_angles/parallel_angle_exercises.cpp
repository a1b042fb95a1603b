// Section 5: the angle x at a point P joined to two parallel lines. Exercises
// ① to ③ are the ones Sormin also offers; ④ and ⑤ solve ①'s figure again, by
// extending AP to m and with the auxiliary segment AB.
#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

using Mark = AngleExercises::ExerciseMark;
using E = AngleExercises;

constexpr Mark kAcbAtC{E::kBetweenC, E::kBetweenB, E::kBetweenP, 50, 1, 3, 3, "60%"};
constexpr Mark kAAtA{E::kBetweenA, E::kBetweenP, E::kBetweenB, 80, 1, 7, 7, "a"};
constexpr Mark kBAtB{E::kBetweenB, E::kBetweenA, E::kBetweenP, 80, 1, 7, 7, "b"};

}  // namespace

void Dostrin::EnterParallelAngleExercisesSection() {
  DrawParallelAngleExercisesGoal();
  RunParallelAngleExercisesSection();
}

void Dostrin::DrawParallelAngleExercisesGoal() {
  DrawGoalScreen({"1 多角形の内角の和と外角の和を使って問題を解決しよう。", "2 補助線を使って問題を解決しよう。"});
}

void Dostrin::RunParallelAngleExercisesSection() {
  for (;;) {
    const int item = AskSubmenuItem("①平行線内　②和　③平行線外　④三角形　⑤三角形2　⑥終了", 6);
    switch (item) {
      case 0:
        break;  // out of range: the line again
      case 4:
        SolveByExtendingSegment();
        break;
      case 5:
        SolveByTriangleSumWithSegmentAB();
        break;
      case 6:
        return;  // back to the main menu's loop
      default:
        SolveSharedExercise(item);  // ① to ③
    }
  }
}

void Dostrin::PoseSegmentExercise() {
  PaintExerciseScreen();
  DrawPointBetweenParallelsFigure();
  MarkBetweenFigureAngles();
  AskForX();
  LabelAt(kBetweenA, -14, -48, 0, "A");
  LabelAt(kBetweenB, -14, 4, 0, "B");
}

void Dostrin::SolveByExtendingSegment() {
  PoseSegmentExercise();
  PressAnyKey();

  TextBelow(0, "APを延長し、mとの交点をCとする。");
  SegmentBetween(kBetweenC, kBetweenP, 0);
  LabelAt(kBetweenC, -14, 4, 0, "C");
  PressAnyKey();

  TextBelow(0, "l∥m で錯角は等しいから　∠ACB=");
  TextAfter(3, "60%");
  DrawExerciseMark(kAcbAtC);
  PressAnyKey();

  TextBelow(0, "△PCBで、外角はそれととなりあわない");
  TextBelow(0, "2つの内角の和に等しいから");
  TextBelow(0, "∠x=");
  PressAnyKey();

  TextAfter(3, "60%+50%=110%");
}

void Dostrin::SolveByTriangleSumWithSegmentAB() {
  PoseSegmentExercise();
  PressAnyKey();

  TextBelow(0, "図のような補助線をひき、");
  TextBelow(0, "できる角を∠a,∠bとすると、");
  SegmentBetween(kBetweenA, kBetweenB, 7);
  DrawExerciseMark(kAAtA);
  DrawExerciseMark(kBAtB);
  PressAnyKey();

  TextBelow(0, "三角形の3つの内角の和は180% だから", 60);
  TextBelow(3, "∠x");
  TextAfter(0, "+∠a+∠b=180%");
  PressAnyKey();

  TextBelow(0, "l∥m だから");
  TextBelow(3, "60%");
  TextAfter(0, "+∠a+");
  TextAfter(3, "50%+");
  TextAfter(0, "∠b");
  TextAfter(0, "=180%");
  PressAnyKey();

  TextBelow(3, "60%+50%");
  TextAfter(0, "+∠a+∠b=180%");
  PressAnyKey();

  TextBelow(0, "したがって");
  TextBelow(0, "∠x=", 70);
  PressAnyKey();

  TextAfter(3, "60%+50%=");
  TextAfter(5, "110%");
}

}  // namespace cw
