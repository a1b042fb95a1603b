// Section 4: the worked answers to the three practice problems of textbook
// page 100 (three lines through one point; a bent path between two parallels;
// three parallels cut by one line), one step per key under the practice frame.
#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

// One arc whose label takes the arc's own colour.
Courseware::AngleLook Arc(float radius, float colour, const Text& label) {
  return {.radius = radius, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = label, .labelColour = colour};
}

// A filled sector whose label colour is chosen apart from its fill.
Courseware::AngleLook Sector(float radius, float fill, const Text& label, float labelColour) {
  return {
      .radius = radius, .fill = fill, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = labelColour};
}

// Shared by problems 2 and 3; problem 3 also uses a 7-to-1 copy in colour 7 named for the right
// end.
constexpr Courseware::ArrowLook kNearLeftEnd{.ratioFirst = 1, .ratioSecond = 7, .size = 24, .colour = 3};

// Each problem's answer starts with this frame, titled with the problem number.
void OpenAnswer(Sormin& unit, const Text& number) {
  unit.AnswerScreenFrame(Courseware::kLightPracticeFrame, "練習問題", number, 40, 40,
                         Courseware::FramePen::FiveBeforeCells);
}

}  // namespace

void Sormin::EnterP100PracticeSection() { RunP100PracticeSection(); }

void Sormin::RunP100PracticeSection() {
  for (;;) {
    switch (AskSubmenuItem("P100 練習問題 ①,②,③解答　　④終了", 4)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowPracticeProblem1Steps();
        break;
      case 2:
        ShowPracticeProblem2Steps();
        break;
      case 3:
        ShowPracticeProblem3Steps();
        break;
      // Item 4, or any value other than 0 to 3, leaves the loop.
      default:
        return;  // item 4: back to the main menu's loop
    }
  }
}

void Sormin::DrawThreeLinesThroughOnePointFigure() {
  SetUpGrid(660, 80, 10, 8, 40);
  PlaceGridPoints({{0, 5, 4}, {1, 0, 4}, {2, 10, 4}, {3, 5, 8}, {4, 5, 0}});
  // Six grid steps out from point 0 at 215 and 35 degrees, which differ by 180, so segment 5-6 is
  // one straight line through 0.
  ZX0 = 6 * NAKA;
  SetPointFrom(5, 0, ZX0, 215);
  SetPointFrom(6, 0, ZX0, 35);
  SegmentBetween(1, 2, 0);
  SegmentBetween(3, 4, 0);
  SegmentBetween(5, 6, 0);
  MarkAngle(0, 2, 6, Arc(60, 0, "35%"));
  MarkAngle(0, 6, 3, Arc(50, 3, "d"));
  MarkAngle(0, 1, 5, Arc(60, 7, "a"));
  MarkAngle(0, 5, 4, Arc(50, 9, "b"));
  MarkAngle(0, 4, 2, Arc(40, 11, "c"));
  // The right angle between the horizontal and vertical lines supplies the 90 in ∠d = 180 - 90 -
  // 35.
  RightAngleMark(0, 1, 3, 30, 0);
}

void Sormin::ShowPracticeProblem1Steps() {
  OpenAnswer(*this, "1");
  DrawThreeLinesThroughOnePointFigure();
  PressAnyKey();

  TextAt(B1, B2 + 70, 3, "∠d=");
  TextAfter(0, "180%-90%");
  PressAnyKey();

  TextAfter(0, "-35%=");
  TextAfter(5, "55%");
  // The answer's sector covers the arc and the letter d of the same angle.
  MarkAngle(0, 6, 3, Sector(80, 3, "55%", 5));
  PressAnyKey();

  // a is opposite the 35° angle, b opposite d (55°), and c opposite the right angle (90°).
  TextBelow(0, "対頂角は等しいので ", 70);
  TextBelow(3, "∠a=");
  PressAnyKey();

  TextAfter(5, "35%");
  TextBelow(3, "∠b=");
  PressAnyKey();

  TextAfter(5, "55%");
  TextBelow(3, "∠c=");
  PressAnyKey();

  TextAfter(5, "90%");
}

void Sormin::DrawBentPathBetweenParallelsFigure() {
  SetUpGrid(760, 120, 10, 10, 40);
  PlaceGridPoints({{5, 0, 9}, {6, 10, 9}, {7, 0, 1}, {8, 10, 1}, {1, 6, 9}, {2, 2, 1}});
  // C where the rays from A at -70 degrees and from B at 30 degrees meet.
  SetPointFrom(10, 1, 5 * NAKA, -70);
  // Points 10 and 11 are helpers only: their rays cross at point 3, which is C.
  SetPointFrom(11, 2, 5 * NAKA, 30);
  SetPointAtCrossing(3, 1, 10, 2, 11);
  // Only now is point 10 free for the right end of the line n through C.
  GY5(9) = GY5(5);
  // n runs from l's left x to l's right x at C's height, so it is parallel to l and m.
  t0015(9) = t0015(3);
  GY5(10) = GY5(6);
  t0015(10) = t0015(3);
  rt_.SetDrawWidth(5);
  SegmentBetween(5, 6, 0);
  SegmentBetween(7, 8, 0);
  SegmentBetween(1, 3, 0);
  SegmentBetween(2, 3, 0);
  LabelAt(5, 0, -48, 0, "l");
  LabelAt(7, 0, -48, 0, "m");
  LabelAt(1, -14, -50, 0, "A");
  LabelAt(2, -14, 4, 0, "B");
  LabelAt(3, 8, -48, 0, "C");
  ParallelArrows(5, 6, kNearLeftEnd);
  ParallelArrows(7, 8, kNearLeftEnd);
  MarkAngle(1, 3, 6, Arc(70, 3, "70%"));
  MarkAngle(2, 8, 3, Arc(70, 3, "30%"));
  // x is the angle at C between CA and CB.
  MarkAngle(3, 1, 2, Arc(120, 5, "x"));
}

void Sormin::ShowPracticeProblem2Steps() {
  OpenAnswer(*this, "2");
  DrawBentPathBetweenParallelsFigure();
  PressAnyKey();

  TextBelow(0, "点Cを通り直線lに平行な直線nをひく。");
  SegmentBetween(9, 10, 7);
  LabelAt(9, 0, -48, 7, "n");
  ParallelArrows(9, 10, kNearLeftEnd);
  PressAnyKey();

  TextBelow(0, "l∥n で錯角は等しいから");
  // At C, between CA and n's left end: the alternate angle of A's 70°.
  MarkAngle(3, 1, 9, Arc(40, 3, "70%"));
  PressAnyKey();

  TextBelow(0, "l∥n,l∥m だから m∥n");
  TextBelow(0, "錯角は等しいから");
  // At C, between n's left end and CB: the alternate angle of B's 30°, so x = 70 + 30.
  MarkAngle(3, 9, 2, Arc(50, 7, "30%"));
  PressAnyKey();

  TextBelow(0, "よって");
  TextBelow(0, "∠x=70%+30%=");
  TextAfter(3, "100%");
}

void Sormin::DrawThreeParallelsCutByKFigure() {
  SetUpGrid(660, 80, 11, 10, 40);
  PlaceGridPoints({{1, 0, 8}, {2, 11, 8}, {3, 0, 5}, {4, 11, 5}, {5, 0, 2}, {6, 11, 2}, {7, 9, 8}});
  // k goes 2 steps up and 10.5 steps down from point 7 on l at 50 and 230 degrees, long enough to
  // cross m at point 8 and n at point 9.
  ZX0 = 2 * NAKA;
  BB = 10.5f * NAKA;
  SetPointFrom(10, 7, ZX0, 50);
  SetPointFrom(11, 7, BB, 50 + 180);
  SetPointAtCrossing(8, 10, 11, 3, 4);
  SetPointAtCrossing(9, 10, 11, 5, 6);
  SegmentBetween(1, 2, 0);
  LabelAt(1, 0, -48, 0, "l");
  SegmentBetween(3, 4, 0);
  LabelAt(3, 0, -48, 0, "m");
  SegmentBetween(5, 6, 0);
  LabelAt(5, 0, -48, 0, "n");
  SegmentBetween(10, 11, 0);
  LabelAt(10, 10, 0, 0, "k");
  // a, b and c sit in the same corner at the three crossings, so they are corresponding angles.
  MarkAngle(7, 1, 8, Sector(50, 3, "a", 3));
  MarkAngle(8, 3, 9, Sector(50, 3, "b", 3));
  MarkAngle(9, 5, 11, Sector(50, 3, "c", 3));
  ParallelArrows(1, 2, kNearLeftEnd);
  ParallelArrows(3, 4, kNearLeftEnd);
  constexpr ArrowLook kNearRightEnd{.ratioFirst = 7, .ratioSecond = 1, .size = 24, .colour = 7};
  // m carries both kinds of arrow, linking l∥m with m∥n.
  ParallelArrows(3, 4, kNearRightEnd);
  ParallelArrows(5, 6, kNearRightEnd);
}

void Sormin::ShowPracticeProblem3Steps() {
  OpenAnswer(*this, "3");
  DrawThreeParallelsCutByKFigure();
  PressAnyKey();

  TextBelow(0, "l∥m　だから、", 70);
  TextBelow(0, "同位角は等しいので　");
  TextAfter(3, "∠a=∠b");
  PressAnyKey();

  TextBelow(0, "m∥n　だから、");
  TextBelow(0, "同位角は等しいので　");
  TextAfter(3, "∠b=∠c");
  PressAnyKey();

  TextBelow(0, "よって、");
  TextAfter(3, "∠a=∠c");
  PressAnyKey();

  // Equal corresponding angles a and c give the last step, l∥n.
  TextBelow(3, "同位角が等しいので　");
  TextAfter(5, "l∥n");
}

}  // namespace cw
