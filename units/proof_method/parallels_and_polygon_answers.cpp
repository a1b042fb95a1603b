// Section 3, item 2: answer 2 (angles at two pairs of parallel lines) and
// answer 3 (the interior angles of polygons) on one screen.
#include "units/proof_method/answer_colours.h"
#include "units/proof_method/halvek.h"

namespace cw {

using namespace answer_colours;

namespace {

// l runs through 1 and 2, n through 3 and 4; k through 6 and 1, m through 4 and 7.
enum : int { kLK = 1, kRightL = 2, kLeftN = 3, kNM = 4, kLM = 5, kTopK = 6, kTopM = 7 };

}  // namespace

// Answer 2 and its figure go on the left. Answer 3 then goes in a column at x=600 on the same
// screen.
void Halvek::ShowP122Answers2And3() {
  OpenPracticeAnswer("2", 40);
  DrawP122Answer2Figure();
  PressAnyKey();
  // The texts write degrees with "%", so this reads ∠c=50°, the corresponding angle of a.
  TextBelow(kReasoning, "同位角だから ∠c=");
  TextAfter(kStatement, "50%");
  AngleLabel(kLM, kRightL, kTopM, "50%", {.colour = kHighlight, .distance = 90});
  PressAnyKey();
  // b and c lie on a straight line, so b = 180-50 = 130.
  TextBelow(kReasoning, "∠b=180%-50%=");
  TextAfter(kStatement, "130%");
  AngleLabel(kLM, kTopM, kLK, "130%", {.colour = kHighlight, .distance = 70});
  PressAnyKey();
  TextBelow(kReasoning, "同位角だから ");
  TextAfter(kStatement, "∠e=∠b=");
  TextAfter(kValue, "130%");
  PressAnyKey();

  // Answer 3 in a right column with its number cell alone.
  GX2 = 600;
  // B1 = 600+81 = 681, the text column beside the number cell.
  B1 = GX2 + 81;
  B2 = 30;
  rt_.SetDrawWidth(5);
  // Only the number cell of kAnswerLook is drawn here, because the section title is already on
  // screen.
  TableCell(GX2, B2, kAnswerLook.number, "3");
  YI1 = DSM1;
  B2 = 30;
  PressAnyKey();
  TextAfter(kStatement, "(1)");
  TextAfter(kStatement, "n角形とすると、");
  // For (1), 180(n-2)=1080 gives n-2=6, so n=8: an octagon.
  TextBelow(kReasoning, "180%*(n-2)=1080%");
  PressAnyKey();
  TextBelow(kReasoning, "n-2=1080%/180%");
  TextAfter(kStatement, "=6");
  PressAnyKey();
  TextBelow(kStatement, "n=");
  TextAfter(kReasoning, "6+2");
  TextAfter(kValue, "=8");
  TextAfter(kValue, "八角形", 40);
  PressAnyKey();
  ItemLine(kStatement, "(2)", 60);
  TextAfter(kStatement, "内角の和は、");
  // For (2), a 20-gon has an angle sum of 180×18 = 3240. Each interior angle is 3240/20 = 162, and
  // each exterior angle is 180-162 = 18.
  TextBelow(kReasoning, " 180%*(20-2)");
  TextBelow(kReasoning, "=180%*18");
  PressAnyKey();
  TextBelow(kStatement, "内角はすべて等しいから");
  TextBelow(kReasoning, "180%*18/20");
  TextAfter(kValue, "=162%(内角)");
  PressAnyKey();
  TextBelow(kStatement, "内角と外角の和は180% だから");
  TextBelow(kReasoning, "180%-162%");
  TextAfter(kValue, "=18%(外角)");
}

void Halvek::DrawP122Answer2Figure() {
  SetUpGrid(40, 200, 10, 10, 40);
  PlaceGridPoints({{kLK, 2, 4}, {kRightL, 12.5f, 3.4f}, {kLeftN, 0, 0.2f}, {kNM, 3.5f, 0}});
  // k and m leave l and n at 130 degrees from n's direction seen from point 4.
  AAVertex = GY5(kNM);
  IB8 = t0015(kNM);
  ZY0 = GY5(kLeftN);
  A21 = t0015(kLeftN);
  DirectionAngle();
  const float across = t0005 - 130;
  // m and k use the same direction, so they are parallel. m is 11 units long from point 4, and k
  // is 5 units long from point 1.
  SetPointFrom(kTopM, kNM, 11 * NAKA, across);
  SetPointFrom(kTopK, kLK, 5 * NAKA, across);
  // Point 5 is where m crosses l, the vertex of b, c and d.
  SetPointAtCrossing(kLM, kNM, kTopM, kLK, kRightL);

  PathOfPoints({kTopK, kLK, kRightL});
  PathOfPoints({kLeftN, kNM, kTopM});
  LabelAt(kRightL, -40, -50, 0, "l");
  LabelAt(kLeftN, 0, -50, 0, "n");
  ParallelArrows(kLK, kRightL, {.ratioFirst = 7, .ratioSecond = 1, .count = 1, .size = 24, .colour = 3});
  ParallelArrows(kLeftN, kNM, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
  LabelAt(kTopK, -40, -25, 0, "k");
  LabelAt(kTopM, -40, -25, 0, "m");
  ParallelArrows(kLK, kTopK, {.ratioFirst = 3, .ratioSecond = 1, .count = 2, .size = 24, .colour = 3});
  ParallelArrows(kLM, kTopM, {.ratioFirst = 4, .ratioSecond = 1, .count = 2, .size = 24, .colour = 3});
  // The given angle a=50 and the found e are drawn in the value colour. The working angles b, c
  // and d are drawn in colour 3.
  ArcMark(kLK, kLM, kTopK, 50, kValue, "a=50%", kValue, 0);
  ArcMark(kNM, kLM, kLeftN, 50, kValue, "e", kValue, 0);
  ArcMark(kLM, kTopM, kLK, 40, 3, "b", 3, 0);
  ArcMark(kLM, kRightL, kTopM, 60, 3, "c", 3, 0);
  ArcMark(kLM, kLK, kNM, 60, 3, "d", 3, 0);
}

}  // namespace cw
