// Section 2: the answers to the textbook questions P110 問4 and 問5 and the
// worked example of a kite cut by its diagonal into two congruent triangles.
#include <cmath>

#include "units/congruence/lesson_helpers.h"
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
  ClearScreen(*this);
  B1 = 36;
  B2 = 30;
  TextAt(*this, 36, 30, 3, "<教科書P110 問4 解答>");
  TextBelow(*this, 5, "アとキ　 １組の辺とその両端の角がそれぞれ等しい", 60);
  PressAnyKey();
  TextBelow(*this, 5, "イとオ　 ２組の辺とその間の角がそれぞれ等しい", 60);
  PressAnyKey();
  TextBelow(*this, 5, "エとカ　 3組の辺がそれぞれ等しい", 60);
}

void Varnet::DrawExampleKiteFigure() {
  using namespace kite;
  SetUpGrid(*this, 80, 220, 10, 10, 40, 15);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kA, 5, 9}, {kB, 0, 4}, {kC, 5, 1}, {kD, 10, 4}});
  PolygonOfPoints(*this, {kA, kB, kC, kD}, 5, 0, 0, 0, "A");
  Segment(*this, kA, kC, 0);
  Ticks(*this, 1, kA, kB, kTickHalfLength);
  Ticks(*this, 1, kA, kD, kTickHalfLength);
  Ticks(*this, 2, kB, kC, kTickHalfLength);
  Ticks(*this, 2, kD, kC, kTickHalfLength);
}

void Varnet::ShowCongruentPairExample() {
  ClearScreen(*this);
  DrawExampleKiteFigure();
  B1 = 36;
  B2 = 30;
  TextAt(*this, 36, 30, 0, "例　図で、合同な三角形と合同条件をいいなさい。");
  TextBelow(*this, 3, "合同な三角形…", 60);
  PressAnyKey();
  // The diagonal is a side of both triangles.
  Ticks(*this, 3, kite::kA, kite::kC, kTickHalfLength);
  PressAnyKey();
  TextAfter(*this, 5, "△ABC≡△ADC");
  TextBelow(*this, 3, "合同条件…", 60);
  PressAnyKey();
  TextAfter(*this, 5, "3組の辺がそれぞれ等しい。");
  PressAnyKey();
  TextAt(*this, 360, 590, 7, "教科書P110 問5　をしなさい。");
}

void Varnet::DrawCrossingSegmentsFigure() {
  using namespace crossing;
  SetUpGrid(*this, 80, 220, 9, 9, 50, 15);
  rt_.SetDrawWidth(5);
  PlaceGridPoints({{kE, 5, 4}});
  // AE = DE = 5 cells and CE = BE = 3 cells on two perpendicular lines through E.
  PlaceByDirection(*this, kA, 250, 135);
  PlaceByDirection(*this, kD, 250, 45);
  PlaceByDirection(*this, kC, 150, 45 + 180);
  PlaceByDirection(*this, kB, 150, 135 + 180);

  Segment(*this, kA, kC, 0);
  LabelAt(*this, kA, -14, -50, 0, "A");
  LabelAt(*this, kC, -14, 10, 0, "C");
  Segment(*this, kD, kB, 0);
  LabelAt(*this, kD, -14, -50, 0, "D");
  LabelAt(*this, kB, -14, 10, 0, "B");
  Segment(*this, kA, kB, 0);
  Segment(*this, kD, kC, 0);
  LabelAt(*this, kE, -14, 10, 0, "E");
  Ticks(*this, 1, kA, kE, kTickHalfLength);
  Ticks(*this, 1, kD, kE, kTickHalfLength);
  Ticks(*this, 2, kC, kE, kTickHalfLength);
  Ticks(*this, 2, kB, kE, kTickHalfLength);
}

void Varnet::ShowTextbookQ5Answer() {
  using namespace crossing;
  ClearScreen(*this);
  DrawCrossingSegmentsFigure();
  B1 = 36;
  B2 = 30;
  TextAt(*this, 36, 30, 0, "教科書P110 問5 解答");
  TextBelow(*this, 3, "合同な三角形…", 60);
  PressAnyKey();
  // The vertical angles at E.
  YMOTO = 3;
  AngleSector(*this, kE, kA, kC, 50, 5, 1);
  AngleSector(*this, kE, kB, kD, 50, 5, 1);
  PressAnyKey();
  TextAfter(*this, 5, "△ACE≡△DBE");
  TextBelow(*this, 3, "合同条件…", 60);
  PressAnyKey();
  TextAfter(*this, 5, "2組の辺とその間の角がそれぞれ等しい。");
}

}  // namespace cw
