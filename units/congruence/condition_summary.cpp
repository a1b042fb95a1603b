// Section 2: the three congruence conditions of triangles on one screen, in
// words on the left and as three marked pairs of triangles on the right.
#include "units/congruence/lesson_helpers.h"
#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr float kTickHalfLength = 16;
constexpr float kSectorRadius = 50;

// A numbered title cell 40 x 48 at (x, y); the text layout continues after it.
void NumberCell(Courseware& c, float x, float y, const Text& digit) {
  c.DSM1 = x;
  c.DSM2 = y;
  c.TANI = 40;
  c.HONSU = 48;
  c.NO = 4;
  c.TKAI2 = 3;
  c.YMOTO = 13;
  c.AText = digit;
  c.DrawTableCell();
  c.YI1 = c.DSM1;
  c.B2 = c.DSM2;
  c.YMOTO = 0;
}

// Triangle p, q, r outlined and lettered from `firstLetter` at its corners.
void LetteredTriangle(Courseware& c, int p, int q, int r, const Text& firstLetter) {
  PolygonOfPoints(c, {p, q, r}, 5, 0, 0, 0, firstLetter);
}

}  // namespace

void Varnet::DrawConditionPairsFigure() {
  SetUpGrid(*this, 690, 30, 14, 15, 40, 15);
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
    Ticks(*this, static_cast<float>(k), 20 + k, k < 3 ? 21 + k : 21, kTickHalfLength);
    Ticks(*this, static_cast<float>(k), 23 + k, k < 3 ? 24 + k : 24, kTickHalfLength);
  }

  LetteredTriangle(*this, 11, 12, 13, "A");
  LetteredTriangle(*this, 14, 15, 16, "D");
  NumberCell(*this, AIDA, t0015(11) - NAKA, "2");
  for (int k = 1; k <= 2; ++k) {
    Ticks(*this, static_cast<float>(k), 10 + k, 11 + k, kTickHalfLength);
    Ticks(*this, static_cast<float>(k), 13 + k, 14 + k, kTickHalfLength);
  }
  AngleSector(*this, 12, 13, 11, kSectorRadius, 3, 1);
  AngleSector(*this, 15, 16, 14, kSectorRadius, 3, 1);

  LetteredTriangle(*this, 21, 22, 23, "A");
  LetteredTriangle(*this, 24, 25, 26, "D");
  // The bottom pair's cell stands below its apex, clear of the text column's third line.
  NumberCell(*this, AIDA, t0015(1) + 12, "3");
  Ticks(*this, 1, 2, 3, kTickHalfLength);
  Ticks(*this, 1, 5, 6, kTickHalfLength);
  AngleSector(*this, 2, 3, 1, kSectorRadius, 3, 1);
  AngleSector(*this, 5, 6, 4, kSectorRadius, 3, 1);
  AngleSector(*this, 3, 1, 2, kSectorRadius, 7, 1);
  AngleSector(*this, 6, 4, 5, kSectorRadius, 7, 1);
}

void Varnet::ShowCongruenceConditionsSummary() {
  ClearScreen(*this);
  DrawConditionPairsFigure();
  B1 = 36;
  B2 = 30;
  TextAt(*this, B1 + 38, 30, 5, "<三角形の合同条件>");
  TextAfter(*this, 0, "2つの三角形は", 30);
  TextBelow(*this, 0, "次の各場合に合同である。");

  NumberCell(*this, 36, B2 + 50, "1");
  TextAt(*this, YI1 + 20, B2, 5, "3組の辺がそれぞれ等しい。");
  TextAt(*this, B1 + 76, B2 + 70, 0, "AB=DE,BC=EF,CA=FD");

  NumberCell(*this, 36, B2 + 75, "2");
  TextAt(*this, YI1 + 20, B2, 5, "2組の辺とその間の角がそれぞれ等しい。");
  TextAt(*this, B1 + 76, B2 + 70, 0, "AB=DE,BC=EF,∠B=∠E");

  NumberCell(*this, 36, B2 + 85, "3");
  TextAt(*this, YI1 + 20, B2, 5, "1組の辺とその両端の角がそれぞれ等しい。");
  TextAt(*this, B1 + 76, B2 + 70, 0, "BC=EF,∠B=∠E,∠C=∠F");
}

}  // namespace cw
