// The proof of the kite statement: the path from the hypothesis to the
// conclusion as a diagram of cells and arrows, the worked proof, and the
// answer to textbook P115 question 2 (the angle sum of a triangle).
#include <array>
#include <cmath>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr int kA = 1, kB = 2, kC = 3;

// A diagram cell around the text line y: 50 high, outlined in 3, the text in 0.
void Cell(Courseware& cw, float x, float y, float width, float fill, const Text& text) {
  cw.TableCellAroundLine(x, y, {.width = width, .height = 50, .border = 3, .fill = fill, .text = 0}, text);
}

// An arrow of the diagram from (x1, y1) to its one head at (x2, y2), drawn thick.
void Arrow(Courseware& cw, float x1, float y1, float x2, float y2) {
  cw.Rt().SetDrawWidth(5);
  cw.ArrowTo(x1, y1, x2, y2, {.colour = 7});
  cw.Rt().SetDrawWidth(3);
}

// One parallel arrowhead, size 24 in colour 3, on the segment from point p to
// point q, its base dividing the segment in the ratio a : b from p.
void ParallelMark(Courseware& cw, int p, int q, float a, float b) {
  cw.SetSegmentEnds(p, q);
  cw.ENZAN = a;
  cw.B = b;
  cw.X8 = 1;
  cw.XW = 24;
  cw.NO = 3;
  cw.DrawParallelArrowMarks();
}

}  // namespace

void Varnet::ShowProofPathDiagram() {
  ClearScreen();
  GX2 = 40;
  B1 = 40;
  B2 = 30;
  TextAt(40, 30, 5, "仮定から結論を導くすじ道");
  Rt().SetDrawWidth(10);
  Rt().Line(40, B2 + 55, true, 1080, 365, 9, 1);
  Rt().SetDrawWidth(3);
  PressAnyKey();

  constexpr std::array<float, 6> kColumns = {80, 182, 344, 506, 668, 749};
  for (size_t k = 0; k < kColumns.size(); ++k) GX3(k + 1) = kColumns[k];
  // A step by a ground: the arrow down the middle of the path, the ground's
  // cell at the right and an arrow from it into the path.
  auto groundStep = [this](float y, const Text& ground) {
    Arrow(*this, GX3(4), y, GX3(4), y + 40);
    Cell(*this, GX3(6), y, 306, 11, ground);
    Arrow(*this, GX3(6), y + 20, GX3(4) + 27, y + 20);
  };

  TextAt(GX3(2), 90, 0, "△ABCと△ADCで");
  TextAt(GX3(1), 150, 0, "仮定");
  Cell(*this, GX3(2), 150, 324, 13, "AB=AD,BC=DC");
  TextAt(GX3(4) + 27, 150, 0, "AC=AC");
  TextAt(GX3(6), 150, 0, "根拠となることがら");
  Rt().Connect({{GX3(3), 200}, {0, 10, true}, {324, 0, true}, {0, -10, true}}, 7);
  groundStep(210, "三角形の合同条件");
  TextAt(GX3(4) - 135, 270, 0, "△ABC≡△ADC");
  groundStep(330, "合同な図形の性質");
  TextAt(GX3(1), 390, 0, "結論");
  Cell(*this, GX3(3), 390, 270, 13, "∠ABC=∠ADC");
  PressAnyKey();

  TextBelow(3, "根拠となることがら", 70);
  TextAfter(0, "…すでに正しいと認められていることがら");
  PressAnyKey();
  TextBelow(5, "証明", 80);
  TextAfterKeepingIndent(0, "…すでに正しいと認められていることがらを根拠として、");
  TextAt(YI1, B2 + 50, 0, "　仮定から結論を導くこと");
}

void Varnet::ShowKiteProof() {
  OpenLessonScreen({.margin = 38, .pen = 5});
  SetUpGrid(800, 100, 8, 8, 50);
  DrawKiteAxisVertices();
  DrawKiteSideVertices();
  TextAt(38, 30, 3, "AB=AD,BC=DC ");
  TextAfter(0, "ならば ");
  TextAfter(5, "∠ABC=∠ADC");
  MarkKiteSides();
  MarkKiteAngles();
  PressAnyKey();

  TextBelow(3, "<証明>");
  PressAnyKey();
  TextBelow(0, "対角線ACをひくと、△ABCと△ADCができる。");
  SegmentBetween(kA, kC, 0);
  PressAnyKey();
  TextBelow(0, "△ABCと△ADCで、");
  PressAnyKey();
  TextBelow(0, "仮定より   ");
  GX3(1) = YI1;  // the column of the equalities
  PressAnyKey();

  // An equality in the column, numbered after it.
  auto equality = [this](float y, const Text& text, const Text& number) {
    TextAt(GX3(1), y, 0, text);
    TextAfter(7, number);
  };
  equality(B2, "AB=AD", "…①");
  equality(B2 + 50, "BC=DC", "…②");
  PressAnyKey();
  TextBelow(0, "ACは、2つの三角形に共通な辺だから、");
  equality(B2 + 50, "AC=AC", "…③");
  TickSide(kA, kC, 3);
  PressAnyKey();
  TextBelow(0, "①,②,③から、");
  TextAfter(3, "3組の辺がそれぞれ等しいので、");
  PressAnyKey();
  TextBelow(3, "△ABC≡△ADC ");
  PressAnyKey();
  TextBelow(3, "合同な図形では、対応する角の大きさは等しいので、");
  PressAnyKey();
  TextBelow(5, "∠ABC=∠ADC");
}

void Varnet::DrawAngleSumFigure() {
  SetUpGrid(680, 120, 14, 10, 35);
  PlaceGridPoints({{0, 5, 5}});
  Rt().SetDrawWidth(5);
  ZX0 = 5 * NAKA;

  // A, B and C on the circle of radius ZX0 about point 0.
  Q(1) = 70 * AX / 180;
  Q(2) = 210 * AX / 180;
  Q(3) = 330 * AX / 180;
  for (A1 = 1; A1 <= 3; ++A1) {
    GY5(A1) = GY5(0) + ZX0 * std::cos(Q(A1));
    t0015(A1) = t0015(0) - ZX0 * std::sin(Q(A1));
  }
  // Points 4 to 6: the midpoints of AB, BC and CA.
  for (A1 = 1; A1 <= 3; ++A1) {
    float next = A1 == 3 ? 1 : A1 + 1;
    GY5(A1 + 3) = (GY5(A1) + GY5(next)) / 2;
    t0015(A1 + 3) = (t0015(A1) + t0015(next)) / 2;
  }
  constexpr int kE = 7, kExtension = 8;
  GY5(kE) = 2 * GY5(6) - GY5(4);
  t0015(kE) = 2 * t0015(6) - t0015(4);
  GY5(kExtension) = GY5(kC) + 4 * NAKA;
  t0015(kExtension) = t0015(kC);

  SegmentBetween(kA, kB, 0);
  SegmentBetween(kB, kExtension, 0);
  SegmentBetween(kC, kA, 0);

  struct Letter {
    int point;
    float dx, dy;
    const char* text;
  };
  constexpr std::array<Letter, 4> kLetters = {{
      {kA, -14, -48, "A"},
      {kB, -27, 4, "B"},
      {kC, 0, 4, "C"},
      {kExtension, 0, 4, "D"},
  }};
  for (const Letter& letter : kLetters) {
    LabelAt(letter.point, letter.dx, letter.dy, 0, letter.text);
  }

  struct Corner {
    int vertex, first, second;
    float fill;
    const char* label;
  };
  constexpr std::array<Corner, 3> kCorners = {{
      {kA, kB, kC, 3, "a"},
      {kB, kC, kA, 5, "b"},
      {kC, kA, kB, 7, "c"},
  }};
  for (const Corner& corner : kCorners) {
    MarkAngle(corner.vertex, corner.first, corner.second,
              {.fill = corner.fill, .label = corner.label, .labelColour = 3});
  }
}

void Varnet::ShowTextbookP115Q2Answer() {
  OpenLessonScreen({.margin = 38, .pen = 5, .width = 1600});
  DrawAngleSumFigure();
  TextAt(38, 30, 3, "教科書P115 問2 解答");
  TextBelow(0, "三角形の3つの内角の和は180%である");
  PressAnyKey();

  // CE through C parallel to BA: E, the side and the parallel marks.
  constexpr int kE = 7, kMidCA = 6, kExtension = 8;
  LabelAt(kE, -14, -48, 0, "E");
  SegmentBetween(kE, kC, 0);
  ParallelMark(*this, kA, kB, 6, 4);
  ParallelMark(*this, kE, kC, 1, 1);
  PressAnyKey();
  MarkAngle(kC, kE, kMidCA, {.fill = 3, .labelColour = 3});      // ACE, alternate to a
  MarkAngle(kC, kExtension, kE, {.fill = 5, .labelColour = 3});  // ECD, corresponding to b
  PressAnyKey();

  TextBelow(3, "AB∥EC ", 60);
  TextAfter(0, "ならば ");
  TextAfter(5, "∠a+∠b+∠C=180%");
  PressAnyKey();
  TextBelow(0, "<根拠として使ったこと>", 90);
  PressAnyKey();
  TextBelow(0, "①");
  TextAfterKeepingIndent(3, "2つの直線が平行ならば");
  TextAt(YI1, B2 + 50, 3, "同位角、錯角はそれぞれ等しい。");
  PressAnyKey();
  TextBelow(0, "②");
  TextAfter(3, "直線の角は１８０%である。");
}

}  // namespace cw
