// Section 2: the answers to the textbook questions P110 問4 and 問5 and the
// worked example of a kite cut by its diagonal into two congruent triangles.
#include <cmath>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr float kTickHalfLength = 16;

namespace kite {
enum : int { kA = 1, kB, kC, kD };
}
namespace crossing {
enum : int { kE = 0, kA, kC, kD, kB };
}

// Point k at `distance` pixels from point 0 in the direction `degrees`
// (counter-clockwise, y upward).
void PlaceByDirection(Courseware& c, int point, float distance, float degrees) {
  const float radians = degrees * c.AX / 180;
  c.GY5(point) = c.GY5(0) + distance * std::cos(radians);
  c.t0015(point) = c.t0015(0) - distance * std::sin(radians);
}

}  // namespace

void Varnet::ShowTextbookQ4Answers() {
  OpenLessonScreen({.margin = 36});
  TextAt(36, 30, 3, "<教科書P110 問4 解答>");
  TextBelow(5, "アとキ　 １組の辺とその両端の角がそれぞれ等しい", 60);
  PressAnyKey();
  TextBelow(5, "イとオ　 ２組の辺とその間の角がそれぞれ等しい", 60);
  PressAnyKey();
  TextBelow(5, "エとカ　 3組の辺がそれぞれ等しい", 60);
}

void Varnet::DrawExampleKiteFigure() {
  using namespace kite;
  SetUpGrid(80, 220, 10, 10, 40, 15);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kA, 5, 9}, {kB, 0, 4}, {kC, 5, 1}, {kD, 10, 4}});
  PolygonOfPoints({kA, kB, kC, kD}, 5, 0, 0, 0, "A");
  SegmentBetween(kA, kC, 0);
  TickSide(kA, kB, 1, kTickHalfLength);
  TickSide(kA, kD, 1, kTickHalfLength);
  TickSide(kB, kC, 2, kTickHalfLength);
  TickSide(kD, kC, 2, kTickHalfLength);
}

void Varnet::ShowCongruentPairExample() {
  OpenLessonScreen({.margin = 36});
  DrawExampleKiteFigure();
  TextAt(36, 30, 0, "例　図で、合同な三角形と合同条件をいいなさい。");
  TextBelow(3, "合同な三角形…", 60);
  PressAnyKey();
  // The diagonal is a side of both triangles.
  TickSide(kite::kA, kite::kC, 3, kTickHalfLength);
  PressAnyKey();
  TextAfter(5, "△ABC≡△ADC");
  TextBelow(3, "合同条件…", 60);
  PressAnyKey();
  TextAfter(5, "3組の辺がそれぞれ等しい。");
  PressAnyKey();
  TextAt(360, 590, 7, "教科書P110 問5　をしなさい。");
}

void Varnet::DrawCrossingSegmentsFigure() {
  using namespace crossing;
  SetUpGrid(80, 220, 9, 9, 50, 15);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kE, 5, 4}});
  // AE = DE = 5 cells and CE = BE = 3 cells on two perpendicular lines through E.
  PlaceByDirection(*this, kA, 250, 135);
  PlaceByDirection(*this, kD, 250, 45);
  PlaceByDirection(*this, kC, 150, 45 + 180);
  PlaceByDirection(*this, kB, 150, 135 + 180);

  SegmentBetween(kA, kC, 0);
  LabelAt(kA, -14, -50, 0, "A");
  LabelAt(kC, -14, 10, 0, "C");
  SegmentBetween(kD, kB, 0);
  LabelAt(kD, -14, -50, 0, "D");
  LabelAt(kB, -14, 10, 0, "B");
  SegmentBetween(kA, kB, 0);
  SegmentBetween(kD, kC, 0);
  LabelAt(kE, -14, 10, 0, "E");
  TickSide(kA, kE, 1, kTickHalfLength);
  TickSide(kD, kE, 1, kTickHalfLength);
  TickSide(kC, kE, 2, kTickHalfLength);
  TickSide(kB, kE, 2, kTickHalfLength);
}

void Varnet::ShowTextbookQ5Answer() {
  using namespace crossing;
  OpenLessonScreen({.margin = 36});
  DrawCrossingSegmentsFigure();
  TextAt(36, 30, 0, "教科書P110 問5 解答");
  TextBelow(3, "合同な三角形…", 60);
  PressAnyKey();
  // The vertical angles at E.
  YMOTO = 3;
  MarkAngle(kE, kA, kC, {.radius = 50, .fill = 5});
  MarkAngle(kE, kB, kD, {.radius = 50, .fill = 5});
  PressAnyKey();
  TextAfter(5, "△ACE≡△DBE");
  TextBelow(3, "合同条件…", 60);
  PressAnyKey();
  TextAfter(5, "2組の辺とその間の角がそれぞれ等しい。");
}

}  // namespace cw
