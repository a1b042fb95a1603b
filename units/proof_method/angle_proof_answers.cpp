// Section 3, items 3 to 5: the bisectors of the interior angles on one side of
// a transversal meet at a right angle (answer 4); two crossing segments and the
// exterior-angle property (answer 5); the angles beside the altitude of a
// right triangle (answer 6).
#include "units/proof_method/answer_colours.h"
#include "units/proof_method/halvek.h"

namespace cw {

using namespace answer_colours;

namespace {

// Answer 4: parallels AB and CD, the transversal 4-5 through P and Q, the
// bisectors P-6 and Q-7 meeting at R.
enum : int { kP = 1, kQ = 2, kR = 3, kTop = 4, kBottom = 5, kFromP = 6, kFromQ = 7 };
// Numbers 11 to 14 keep A, B, C and D apart from points 1 to 7, which the same figure uses at the
// same time.
enum : int { kA4 = 11, kB4 = 12, kC4 = 13, kD4 = 14 };
// Answer 5: AB and CD crossing at O.
enum : int { kO = 0, kA5 = 1, kB5 = 2, kC5 = 3, kD5 = 4 };
// Answer 6: the right triangle ABC and the foot D of its altitude from A.
enum : int { kA6 = 1, kB6 = 2, kC6 = 3, kD6 = 4, kRayC = 11, kRayB = 12 };

}  // namespace

// AB∥CD gives ∠QPB + ∠PQD = 180, half of that is 90, and the angle sum of triangle PQR then leaves
// ∠PRQ = 180 - 90 = 90. Each PressAnyKey reveals the next step.
void Halvek::ShowP122Answer4() {
  OpenPracticeAnswer("4", 121);
  DrawP122Answer4Figure();
  PressAnyKey();
  TextAt(40, 80, kReasoning, "AB∥CD だから ");
  TextAt(40, 130, kReasoning, "∠QPB+∠PQD=180% よって");
  PressAnyKey();
  TextAt(40, 200, kStatement, "ﾀ1/2ﾀ(∠QPB+∠PQD)=90%");
  PressAnyKey();
  TextAt(121, 260, kReasoning, "三角形の3つの内角の和は180% だから");
  TextAt(40, 330, kStatement, "∠PRQ+ﾀ1/2ﾀ(∠QPB+∠PQD)=180%");
  PressAnyKey();
  TextAt(40, 400, kStatement, "∠PRQ=");
  TextAfter(kReasoning, "180%-ﾀ1/2ﾀ(∠QPB+∠PQD)");
  PressAnyKey();
  TextAt(B1 + 27, 470, kReasoning, "=180%-90%=");
  TextAfter(kValue, "90%");
}

void Halvek::DrawP122Answer4Figure() {
  SetUpGrid(720, 50, 10, 11, 50);
  PlaceGridPoints({{kA4, 0, 9}, {kB4, 10, 9}, {kC4, 0, 2}, {kD4, 10, 2}, {kTop, 3, 11}, {kBottom, 5, 0}});
  // P and Q are crossings of the transversal with AB and CD, so the end points of both lines and
  // of the transversal must be placed first.
  SetPointAtCrossing(kP, kTop, kBottom, kA4, kB4);
  SetPointAtCrossing(kQ, kTop, kBottom, kC4, kD4);
  // The bisectors of the angle QPB and of the angle DQP, run on past R.
  SetPointOnBisector(kFromP, kP, kQ, kB4, 7 * NAKA);
  SetPointOnBisector(kFromQ, kQ, kD4, kP, 6 * NAKA);
  // R is the crossing of the two bisector lines, so both bisector end points must already be set.
  SetPointAtCrossing(kR, kP, kFromP, kQ, kFromQ);

  SegmentBetween(kA4, kB4, 0);
  LabelAt(kA4, 0, -50, 0, "A");
  LabelAt(kB4, -35, -50, 0, "B");
  SegmentBetween(kC4, kD4, 0);
  LabelAt(kC4, 0, 8, 0, "C");
  LabelAt(kD4, -35, 8, 0, "D");
  ParallelArrows(kA4, kB4, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
  ParallelArrows(kC4, kD4, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
  SegmentBetween(kTop, kBottom, 0);
  LabelAt(kP, -40, -48, 0, "P");
  LabelAt(kQ, -40, 8, 0, "Q");
  SegmentBetween(kP, kFromP, 0);
  SegmentBetween(kQ, kFromQ, 0);
  LabelAt(kR, -14, 10, 0, "R");
  // Both halves of angle QPB get a dot in colour 3 and both halves of angle DQP get one in colour
  // 7, which shows the equal parts of each bisected angle.
  BisectorDot(kP, kQ, kR, {.distance = 60, .radius = 8, .colour = 3});
  BisectorDot(kP, kR, kB4, {.distance = 60, .radius = 8, .colour = 3});
  BisectorDot(kQ, kD4, kR, {.distance = 50, .radius = 8, .colour = 7});
  BisectorDot(kQ, kR, kP, {.distance = 50, .radius = 8, .colour = 7});
}

// AOC is an exterior angle of two triangles: of AOD because C lies on DO extended, and of COB
// because A lies on BO extended. So both pairs of remote angles sum to it.
void Halvek::ShowP122Answer5() {
  OpenPracticeAnswer("5", 121);
  DrawP122Answer5Figure();
  PressAnyKey();
  TextAt(40, 80, kReasoning, "三角形の1つの外角は、そのとなりに");
  TextAt(40, 130, kReasoning, "ない2つの内角の和に等しいから ");
  TextAt(40, 180, kReasoning, "△AODにおいて");
  OutlineOfPoints({kA5, kO, kD5}, 3);
  SegmentBetween(kO, kC5, 3);
  PressAnyKey();
  TextAt(40, 230, kStatement, "∠AOC=∠A+∠D");
  MarkAngle(kO, kA5, kC5, {.radius = 60, .fill = 5, .outline = 0, .arcs = 0, .side = 1, .labelColour = 0});
  // Within each triangle, one arc marks the first remote angle and two arcs mark the second; the
  // fill colour tells the two triangles apart.
  MarkAngle(kA5, kO, kD5, {.radius = 70, .fill = 3, .outline = 0, .arcs = 1, .side = 1, .labelColour = 0});
  MarkAngle(kD5, kA5, kO, {.radius = 90, .fill = 3, .outline = 0, .arcs = 2, .side = 1, .labelColour = 0});
  PressAnyKey();
  TextAt(40, 280, kReasoning, "△COBにおいて");
  // Repaints O-C in the second triangle's colour.
  OutlineOfPoints({kC5, kO, kB5}, kHighlight);
  PressAnyKey();
  TextAt(40, 330, kStatement, "∠AOC=∠B+∠C");
  MarkAngle(kC5, kB5, kO, {.radius = 70, .fill = kHighlight, .outline = 0, .arcs = 1, .side = 1, .labelColour = 0});
  MarkAngle(kB5, kO, kC5, {.radius = 90, .fill = kHighlight, .outline = 0, .arcs = 2, .side = 1, .labelColour = 0});
  PressAnyKey();
  TextAt(121, 390, kReasoning, "したがって");
  TextAt(40, 450, kStatement, "∠A+∠D=∠B+∠C");
}

void Halvek::DrawP122Answer5Figure() {
  SetUpGrid(720, 50, 10, 11, 50);
  PlaceGridPoints({{kO, 4, 5}});
  // A at 150 degrees and B at -30 differ by 180, as do C at 220 and D at 40, so AB and CD are
  // straight lines through O.
  SetPointFrom(kA5, kO, 3 * NAKA, 150);
  SetPointFrom(kB5, kO, 5 * NAKA, -30);
  SetPointFrom(kC5, kO, 4 * NAKA, 220);
  SetPointFrom(kD5, kO, 6 * NAKA, 40);

  OutlineOfPoints({kA5, kO, kD5}, 0);
  OutlineOfPoints({kC5, kO, kB5}, 0);
  LabelAt(kA5, -34, -25, 0, "A");
  LabelAt(kB5, 10, -25, 0, "B");
  LabelAt(kC5, -34, -25, 0, "C");
  LabelAt(kD5, 8, -25, 0, "D");
  LabelAt(kO, 30, -25, 0, "O");
}

// Both results come from pairs of sums equal to 90. Lines (1) and (2) share ∠C, which gives ∠B =
// ∠CAD, and lines (2) and (3) share ∠CAD, which gives ∠C = ∠BAD. Each angle gets its own dot
// colour.
void Halvek::ShowP122Answer6() {
  OpenPracticeAnswer("6", 121);
  DrawP122Answer6Figure();
  PressAnyKey();
  TextAt(GX2, B2 + 60, kReasoning, "△ABCで、∠A+∠B+∠C=180%");
  TextAt(GX2, B2 + 50, kReasoning, "∠A=90% だから");
  TextAt(GX2, B2 + 50, kStatement, "∠B+∠C=90%");
  TextAfter(kReasoning, "…①");
  BisectorDot(kB6, kC6, kA6, {.distance = 60, .radius = 10, .colour = 3});
  BisectorDot(kC6, kA6, kB6, {.distance = 60, .radius = 10, .colour = 7});
  PressAnyKey();
  TextAt(GX2, B2 + 50, kReasoning, "△ADCで、∠CAD+∠ADC+∠C=180%");
  TextAt(GX2, B2 + 50, kReasoning, "∠ADC=90% だから");
  TextAt(GX2, B2 + 50, kStatement, "∠CAD+∠C=90%");
  TextAfter(kReasoning, "…②");
  BisectorDot(kA6, kD6, kC6, {.distance = 60, .radius = 10, .colour = 5});
  PressAnyKey();
  TextAt(GX2, B2 + 50, kReasoning, "①,②から");
  TextAt(GX2, B2 + 50, kValue, "∠B=∠CAD");
  PressAnyKey();

  // A second column beside the last lines of the first.
  GX2 = 400;
  B1 = GX2 + 81;
  // With the next row at B2 + 60, lowering B2 by 100 puts the new column's first row at the old B2
  // - 40 instead of the old B2 + 50.
  B2 -= 100;
  TextAt(GX2, B2 + 60, kReasoning, "∠A=90% だから");
  TextAt(GX2, B2 + 50, kStatement, "∠CAD+∠BAD=90%");
  TextAfter(kReasoning, "…③");
  BisectorDot(kA6, kB6, kD6, {.distance = 60, .radius = 10, .colour = 9});
  PressAnyKey();
  TextAt(GX2, B2 + 50, kReasoning, "②,③から");
  TextAt(GX2, B2 + 50, kValue, "∠C=∠BAD");
}

void Halvek::DrawP122Answer6Figure() {
  SetUpGrid(640, 0, 10, 6, 60);
  PlaceGridPoints({{kB6, 1, 1}, {kC6, 9, 1}});
  // The ray from C at 130 degrees and the ray from B at 40 degrees meet at 130 - 40 = 90 degrees,
  // so A is the right angle that the marks and the proof need.
  SetPointFrom(kRayC, kC6, 4 * NAKA, 130);
  SetPointFrom(kRayB, kB6, 4 * NAKA, 40);
  SetPointAtCrossing(kA6, kC6, kRayC, kB6, kRayB);
  // D copies A's GY5 entry and B's t0015 entry. Since B and C lie on the same grid row, this
  // places D on BC at the foot of the altitude from A.
  GY5(kD6) = GY5(kA6);
  t0015(kD6) = t0015(kB6);

  OutlineOfPoints({kA6, kB6, kC6}, 0);
  SegmentBetween(kA6, kD6, 0);
  LabelAt(kA6, -14, -50, 0, "A");
  LabelAt(kB6, -14, 4, 0, "B");
  LabelAt(kC6, 8, 4, 0, "C");
  LabelAt(kD6, -14, 8, 0, "D");
  RightAngleMark(kA6, kB6, kC6, 25, 3);
  RightAngleMark(kD6, kA6, kC6, 25, 3);
}

}  // namespace cw
