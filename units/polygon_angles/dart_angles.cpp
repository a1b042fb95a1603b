// Items 5 to 7 of section 4: three ways to the angle x at the dent of a
// dart-shaped quadrilateral with 50°, 60° and 35° at its other corners:
// x = 50° + 60° + 35° = 145°.
#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

// Points of the dart: base P1 P2, dent P3, apex P4, the foot P5 of P4P3
// extended, the parallel P6 P7 through P3, its crossing P8 with P1P4, and the
// helper points P11, P12 that only give the lines' directions.
enum : int { kP1 = 1, kP2, kP3, kP4, kP5, kP6, kP7, kP8, kP11 = 11, kP12 };

// A mark of one arc (radius - 8) with its label, both in `colour`.
Courseware::AngleLook ArcMark(const char* label, float radius, float colour) {
  return {.radius = radius, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = label, .labelColour = colour};
}

// The opening of every item: the figure and the question.
void OpenDartQuestion(Dostrin& d) {
  d.ClearScreen(1600, 1800);
  d.B1 = 38;
  d.B2 = 30;
  d.Rt().SetDrawWidth(5);
  d.DrawDartQuadrilateral();
  d.TextAt(38, 30, 3, "∠xの大きさは？");
  d.PressAnyKey();
}

}  // namespace

void Dostrin::DrawDartQuadrilateral() {
  SetUpGrid(760, 120, 8, 6, 60);
  PlaceGridPoints({{kP1, 0, 0}, {kP2, 6, 0}});
  SetPointFrom(kP4, kP1, 7.5f * 60, 50);
  SetPointFrom(kP11, kP2, 6 * 60, 120);
  SetPointFrom(kP12, kP4, 6 * 60, 265);
  SetPointAtCrossing(kP3, kP2, kP11, kP4, kP12);
  SetPointAtCrossing(kP5, kP1, kP2, kP4, kP12);
  GY5(kP6) = GY5(kP1);
  t0015(kP6) = t0015(kP3);
  GY5(kP7) = GY5(kP2);
  t0015(kP7) = t0015(kP3);
  SetPointAtCrossing(kP8, kP1, kP4, kP6, kP7);
  OutlineOfPoints({kP1, kP2, kP3, kP4}, 0);
  MarkAngle(kP1, kP2, kP4, ArcMark("50%", 50, 3));
  MarkAngle(kP2, kP3, kP1, ArcMark("60%", 50, 3));
  MarkAngle(kP4, kP1, kP3, ArcMark("35%", 80, 3));
  MarkAngle(kP3, kP2, kP4,
            {.radius = 30, .fill = 3, .outline = 0, .arcs = 0, .side = 1, .label = "x", .labelColour = 3});
}

void Dostrin::SolveDartAngleWithAuxiliaryLine() {
  OpenDartQuestion(*this);
  TextAt(38, 80, 0, "図のような補助線をひき、できる角を∠yとする。");
  SegmentBetween(kP3, kP5, 7);
  MarkAngle(kP5, kP2, kP3,
            {.radius = 40,
             .fill = 7,
             .outline = 0,
             .arcs = 1,
             .side = 1,
             .label = "y",
             .labelColour = 7,
             .labelDx = -16,
             .labelDy = -30});
  PressAnyKey();
  TextAt(38, 140, 0, "三角形の外角はそれととなりあわない");
  TextAt(38, 190, 0, "2つの内角の和に等しいから");
  TextAt(38, 260, 0, "∠y=");
  PressAnyKey();
  TextAfter(3, "50%+35%=85%");
  // Further out on the same bisector than the letter y.
  AngleLabel(kP5, kP2, kP3, "85%", {.colour = 7, .distance = 70, .dx = -16, .dy = -30});
  PressAnyKey();
  TextAt(38, 330, 0, "∠x=");
  PressAnyKey();
  TextAfter(3, "60%+85%=");
  TextAfter(5, "145%");
}

void Dostrin::SolveDartAngleWithParallelLine() {
  OpenDartQuestion(*this);
  TextAt(38, 80, 0, "図のような平行線をひくと、");
  SegmentBetween(kP6, kP7, 7);
  ParallelArrows(kP6, kP7, {.size = 20, .colour = 5});
  ParallelArrows(kP1, kP2, {.size = 20, .colour = 5});
  PressAnyKey();
  TextAt(38, 140, 0, "平行線の同位角、錯角は等しいから");
  MarkAngle(kP8, kP3, kP4, ArcMark("50%", 50, 7));
  MarkAngle(kP3, kP2, kP7, ArcMark("60%", 50, 7));
  PressAnyKey();
  TextAt(38, 200, 0, "三角形の外角はそれととなりあわない");
  TextAt(38, 250, 0, "2つの内角の和に等しいから");
  MarkAngle(kP3, kP7, kP4, ArcMark("50%+35%", 60, 5));
  PressAnyKey();
  TextAt(38, 320, 0, "∠x=");
  PressAnyKey();
  TextAfter(3, "50%+35%+60%=");
  TextAfter(5, "145%");
}

void Dostrin::SolveDartAngleWithTriangleSum() {
  OpenDartQuestion(*this);
  TextAt(38, 80, 0, "図のような補助線をひき、できる角を∠a,∠bとすると、");
  SegmentBetween(kP4, kP2, 7);
  MarkAngle(kP4, kP3, kP2, ArcMark("a", 80, 7));
  MarkAngle(kP2, kP4, kP3, ArcMark("b", 80, 7));
  PressAnyKey();
  TextAt(38, 140, 0, "三角形の3つの内角の和は180% だから");
  TextAt(38, 190, 3, "∠x");
  TextAfter(0, "+∠a+∠b=180%");
  PressAnyKey();
  TextAt(38, 240, 3, "50%+35%+60%");
  TextAfter(0, "+∠a+∠b=180%");
  PressAnyKey();
  TextAt(38, 290, 0, "したがって");
  TextAt(38, 360, 0, "∠x=");
  PressAnyKey();
  TextAfter(3, "50%+35%+60%=");
  TextAfter(5, "145%");
}

}  // namespace cw
