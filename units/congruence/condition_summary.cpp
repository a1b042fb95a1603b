// Section 2: the three congruence conditions of triangles on one screen, in
// words on the left and as three marked pairs of triangles on the right.
#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr float kTickHalfLength = 16;
constexpr float kSectorRadius = 50;

// A numbered title cell 40 x 48 at (x, y); the text layout continues after it.
void NumberCell(Courseware& c, float x, float y, const Text& digit) {
  c.TableCell(x, y, {.width = 40, .height = 48, .border = 4, .fill = 3, .text = 13}, digit);
  c.YI1 = c.DSM1;
  c.B2 = c.DSM2;
  c.YMOTO = 0;
}

// Triangle p, q, r outlined and lettered from `firstLetter` at its corners.
void LetteredTriangle(Courseware& c, int p, int q, int r, const Text& firstLetter) {
  c.PolygonOfPoints({p, q, r}, 5, 0, 0, 0, firstLetter);
}

}  // namespace

void Varnet::DrawConditionPairsFigure() {
  SetUpGrid(690, 30, 14, 15, 40, 15);
  rt_.SetDrawWidth(5);
  // The bottom pair ABC, DEF (DEF 7 cells to the right); the middle pair is
  // it moved 5 cells up, the top pair 10 cells up.
  constexpr FigurePoint kBottomPair[] = {
      {1, 4, 4}, {2, 1, 1}, {3, 6, 1}, {4, 11, 4}, {5, 8, 1}, {6, 13, 1},
  };
  FigurePoint pairs[18];
  for (int k = 0; k < 6; ++k) {
    const FigurePoint& p = kBottomPair[k];
    pairs[k] = p;
    pairs[6 + k] = {p.point + 10, p.gx, p.gy + 5};
    pairs[12 + k] = {p.point + 20, p.gx, p.gy + 10};
  }
  PlaceGridPoints(pairs);

  // The top pair (21 to 26) shows three sides, the middle pair (11 to 16) two
  // sides and the included angle, the bottom pair (1 to 6) one side and both
  // adjacent angles. The top pair's ticks are drawn before its outlines, which
  // so cross them.
  LetteredTriangle(*this, 1, 2, 3, "A");
  LetteredTriangle(*this, 4, 5, 6, "D");
  NumberCell(*this, AIDA, t0015(21) - NAKA, "1");
  for (int k = 1; k <= 3; ++k) {
    TickSide(20 + k, k < 3 ? 21 + k : 21, static_cast<float>(k), kTickHalfLength);
    TickSide(23 + k, k < 3 ? 24 + k : 24, static_cast<float>(k), kTickHalfLength);
  }

  LetteredTriangle(*this, 11, 12, 13, "A");
  LetteredTriangle(*this, 14, 15, 16, "D");
  NumberCell(*this, AIDA, t0015(11) - NAKA, "2");
  for (int k = 1; k <= 2; ++k) {
    TickSide(10 + k, 11 + k, static_cast<float>(k), kTickHalfLength);
    TickSide(13 + k, 14 + k, static_cast<float>(k), kTickHalfLength);
  }
  MarkAngle(12, 13, 11, {.radius = kSectorRadius, .fill = 3});
  MarkAngle(15, 16, 14, {.radius = kSectorRadius, .fill = 3});

  LetteredTriangle(*this, 21, 22, 23, "A");
  LetteredTriangle(*this, 24, 25, 26, "D");
  // The bottom pair's cell stands below its apex, clear of the text column's third line.
  NumberCell(*this, AIDA, t0015(1) + 12, "3");
  TickSide(2, 3, 1, kTickHalfLength);
  TickSide(5, 6, 1, kTickHalfLength);
  MarkAngle(2, 3, 1, {.radius = kSectorRadius, .fill = 3});
  MarkAngle(5, 6, 4, {.radius = kSectorRadius, .fill = 3});
  MarkAngle(3, 1, 2, {.radius = kSectorRadius, .fill = 7});
  MarkAngle(6, 4, 5, {.radius = kSectorRadius, .fill = 7});
}

void Varnet::ShowCongruenceConditionsSummary() {
  OpenLessonScreen({.margin = 36});
  DrawConditionPairsFigure();
  TextAt(B1 + 38, 30, 5, "<三角形の合同条件>");
  TextAfter(0, "2つの三角形は", 30);
  TextBelow(0, "次の各場合に合同である。");

  NumberCell(*this, 36, B2 + 50, "1");
  TextAt(YI1 + 20, B2, 5, "3組の辺がそれぞれ等しい。");
  TextAt(B1 + 76, B2 + 70, 0, "AB=DE,BC=EF,CA=FD");

  NumberCell(*this, 36, B2 + 75, "2");
  TextAt(YI1 + 20, B2, 5, "2組の辺とその間の角がそれぞれ等しい。");
  TextAt(B1 + 76, B2 + 70, 0, "AB=DE,BC=EF,∠B=∠E");

  NumberCell(*this, 36, B2 + 85, "3");
  TextAt(YI1 + 20, B2, 5, "1組の辺とその両端の角がそれぞれ等しい。");
  TextAt(B1 + 76, B2 + 70, 0, "BC=EF,∠B=∠E,∠C=∠F");
}

}  // namespace cw
