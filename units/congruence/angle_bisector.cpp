// Section 5: why the compass construction of an angle bisector is right. The
// construction step by step with its hypothesis and conclusion, then the proof
// path as cells and arrows with two blanks for textbook question 3.
#include <cmath>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

using namespace proof_marks;

// Points of the figure: O, B on OY, A on OX, P on the bisector, and the ends
// of the drawn rays OY, OX and OP.
constexpr int kO = 0, kBonOY = 1, kAonOX = 2, kP = 3, kEndOY = 4, kEndOX = 5, kEndOP = 6;

}  // namespace

void Varnet::DrawAngleBisectorGoal() { DrawGoalScreen({"三角形の合同条件を利用して角の二等分線の証明を考えよう。"}); }

void Varnet::RunAngleBisectorSection() {
  for (;;) {
    switch (AskSubmenuItem("①ドリル(合同条件,性質)　②作図　③道すじ,問３　④終了", 4)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        RunCongruenceDrill();
        break;
      case 2:
        ShowAngleBisectorConstruction();
        break;
      case 3:
        ShowAngleBisectorProofPath();
        break;
      default:
        return;  // item 4: back to the main menu's loop
    }
  }
}

void Varnet::PlaceAngleBisectorPoints() {
  // O is the grid point (1, 1); the rest lie on the rays at 0, 30 and 60 degrees.
  PlaceGridPoints({{kO, 1, 1}});
  SetPointFrom(kBonOY, kO, 5 * NAKA, 60);
  SetPointFrom(kAonOX, kO, 5 * NAKA, 0);
  SetPointFrom(kP, kO, 7 * NAKA, 30);
  SetPointFrom(kEndOY, kO, 8 * NAKA, 60);
  SetPointFrom(kEndOX, kO, 8 * NAKA, 0);
  SetPointFrom(kEndOP, kO, 9 * NAKA, 30);
}

void Varnet::DrawAngleBisectorRays() {
  rt_.Line(GY5(kEndOY), t0015(kEndOY), false, GY5(kO), t0015(kO), 0);
  rt_.Line(GY5(kEndOX), t0015(kEndOX), false, GY5(kO), t0015(kO), 0);
  LabelAt(kEndOY, -60, 0, 0, "Y");
  LabelAt(kEndOX, -30, 8, 0, "X");
  LabelAt(kO, -30, -8, 0, "O");
}

void Varnet::DrawCompassArcAboutO(float colour) {
  // With the rays swapped, C is the direction of OY: the arc runs clockwise
  // from just beyond OY to just beyond OX.
  SetAnglePoints(kO, kAonOX, kBonOY);
  A41 = -1;
  ComputeAngleArc();
  rt_.Circle(GY5(kO), t0015(kO), 5 * NAKA, colour, C - 0.04f, 0.04f);
}

void Varnet::DrawCompassArcThroughP(int centre, int otherRay, float before, float colour) {
  GX1 = std::hypot(GY5(kP) - GY5(centre), t0015(kP) - t0015(centre));
  SetAnglePoints(centre, otherRay, kP);
  A41 = 1;
  ComputeAngleArc();
  rt_.Circle(GY5(centre), t0015(centre), GX1, colour, R1 - before, R1 + 0.04f);
}

void Varnet::DrawAngleDotAtO(int firstRay, int secondRay) {
  BisectorDot(kO, firstRay, secondRay, {.distance = 50, .radius = 8, .colour = 5});
}

void Varnet::ShowAngleBisectorConstruction() {
  ClearScreen();
  rt_.SetDrawWidth(5);
  GX2 = 30;
  B1 = GX2 + 36;
  B2 = 20;
  TextAt(GX2, B2, 3, " ∠XOYの二等分線OPの作図");
  SetUpGrid(640, 50, 10, 8, 55);
  PlaceAngleBisectorPoints();
  DrawAngleBisectorRays();
  PressAnyKey();

  rt_.Circle(GY5(kO), t0015(kO), 7, 7, 0, 0, true);
  DrawCompassArcAboutO(3);
  PressAnyKey();
  LabelAt(kBonOY, -60, 0, 0, "B");
  LabelAt(kAonOX, -30, 8, 0, "A");
  PressAnyKey();
  rt_.Circle(GY5(kBonOY), t0015(kBonOY), 7, 7, 0, 0, true);
  DrawCompassArcThroughP(kBonOY, kAonOX, 0.03f, 3);
  PressAnyKey();
  rt_.Circle(GY5(kAonOX), t0015(kAonOX), 7, 7, 0, 0, true);
  DrawCompassArcThroughP(kAonOX, kBonOY, 0.04f, 3);
  PressAnyKey();
  LabelAt(kP, 8, 8, 0, "P");
  PressAnyKey();
  SegmentBetween(kEndOP, kO, 0);
  PressAnyKey();

  TextAt(GX2, B2 + 60, 7, "①");
  TextAt(YI1, B2, 0, "結論は何ですか?");
  PressAnyKey();
  DrawAngleDotAtO(kP, kBonOY);
  DrawAngleDotAtO(kAonOX, kP);
  PressAnyKey();
  TextAt(B1, B2 + 50, 5, "∠XOP=∠YOP");
  PressAnyKey();
  TextAt(GX2, B2 + 60, 7, "②");
  TextAt(YI1, B2, 0, "仮定は何ですか?");
  PressAnyKey();
  DrawProofMarks({Ticks(kO, kBonOY, 1), Ticks(kO, kAonOX, 1)});
  PressAnyKey();
  SegmentBetween(kBonOY, kP, 0);
  SegmentBetween(kAonOX, kP, 0);
  DrawProofMarks({Ticks(kP, kBonOY, 2), Ticks(kP, kAonOX, 2)});
  PressAnyKey();
  TextAt(B1, B2 + 50, 5, "OA=OB,AP=BP ");
}

void Varnet::DrawAngleBisectorFigure() {
  rt_.SetDrawWidth(5);
  SetUpGrid(B1 + 722, B2 + 50, 10, 8, 50);
  PlaceAngleBisectorPoints();
  DrawAngleBisectorRays();
  DrawCompassArcAboutO(0);
  LabelAt(kBonOY, -60, 0, 0, "B");
  LabelAt(kAonOX, -30, 8, 0, "A");
  DrawCompassArcThroughP(kBonOY, kAonOX, 0.03f, 0);
  DrawCompassArcThroughP(kAonOX, kBonOY, 0.04f, 0);
  LabelAt(kP, 8, 8, 0, "P");
  SegmentBetween(kEndOP, kO, 0);
}

void Varnet::DrawPathCell(float x, float y, float width, float height, float border, float fill, float textColour,
                          const Text& upper, const Text& lower, bool twoLine) {
  const CellLook look{.width = width, .height = height, .border = border, .fill = fill, .text = textColour};
  if (twoLine)
    TwoLineTableCell(x, y, look, upper, lower);
  else
    TableCell(x, y, look, upper);
}

void Varnet::DrawPathArrow(float x1, float y1, float x2, float y2) { ArrowTo(x1, y1, x2, y2, {}); }

void Varnet::ShowAngleBisectorProofPath() {
  OpenLessonScreen({.margin = 38, .pen = 5});
  Label(B1, 80, 7, "<証明の道すじ>");
  DrawAngleBisectorFigure();
  PressAnyKey();
  for (int end : {kP, kBonOY, kAonOX}) SegmentBetween(kO, end, 7);
  SegmentBetween(kBonOY, kP, 7);
  SegmentBetween(kAonOX, kP, 7);
  PressAnyKey();
  TextAt(B1, B2, 3, "OA=OB,AP=BP ");
  DrawProofMarks({Ticks(kO, kBonOY, 1), Ticks(kO, kAonOX, 1), Ticks(kP, kBonOY, 2), Ticks(kP, kAonOX, 2)});
  PressAnyKey();
  TextAt(YI1, B2, 0, "ならば ");
  TextAt(YI1, B2, 5, "∠XOP=∠YOP");
  DrawAngleDotAtO(kP, kBonOY);
  DrawAngleDotAtO(kAonOX, kP);
  PressAnyKey();
  TextAt(B1, B2 + 100, 0, "△OAPと△OBPで、");
  PressAnyKey();

  // The proof path: hypothesis, blank (ア) and the congruence condition lead
  // to the congruent pair; its property and blank (イ) lead to the conclusion.
  KASANARIX = B1 + 76;
  TKAI = KASANARIX + 150 + 40;
  const float blankColumn = TKAI + 40;
  const float groundsColumn = blankColumn + 40;
  const float givensTop = B2 + 55;
  DrawPathCell(B1, givensTop, 76, 90, 15, 15, 0, "仮定", "", true);
  DrawPathCell(KASANARIX, givensTop, 150, 90, 3, 13, 0, "OA=OB", "AP=BP", true);
  // The top-left corners of the cells the answers go into, in T(k), F(k).
  auto keepCorner = [this](int k, float x, float y) {
    T(k) = x;
    F(k) = y;
  };
  keepCorner(1, blankColumn, givensTop);
  DrawPathCell(T(1), F(1), 150, 90, 3, 13, 5, "(ア)", "", true);
  rt_.Line(TKAI - 40, givensTop + 45, false, TKAI + 40, givensTop + 45, 0);
  DrawPathArrow(TKAI, givensTop + 45, TKAI, givensTop + 145);
  keepCorner(2, groundsColumn, givensTop + 95);
  DrawPathCell(T(2), F(2), 288, 55, 3, 11, 0, "三角形の合同条件");
  DrawPathArrow(T(2), F(2) + 25, T(2) - 76, F(2) + 25);
  const float pairTop = F(2) + 55;
  TextAt(TKAI - 81 - 54, pairTop, 0, "△OAP≡△OBP");
  DrawPathArrow(TKAI, pairTop + 50, TKAI, pairTop + 105);
  keepCorner(3, groundsColumn, pairTop + 50);
  DrawPathCell(T(3), F(3), 288, 55, 3, 11, 0, "合同な図形の性質");
  DrawPathArrow(T(3), F(3) + 25, T(3) - 76, F(3) + 25);
  keepCorner(4, TKAI - 94.5f - 36, F(3) + 55);
  DrawPathCell(T(4), F(4), 263, 50, 3, 13, 5, "(イ)");
  DrawPathArrow(TKAI, F(4) + 50, TKAI, F(4) + 100);
  const float conclusionTop = F(4) + 100;
  DrawPathCell(T(4), conclusionTop, 263, 50, 3, 13, 0, "∠XOP=∠YOP");
  TextAt(B1, conclusionTop, 0, "結論");
  PressAnyKey();

  TextAt(B1, B2 + 60, 7, "問3をやろう。");
  PressAnyKey();
  DrawPathCell(T(1), F(1), 150, 90, 3, 13, 5, "OP=OP", "", true);
  DrawProofMarks({Ticks(kO, kP, 3)});
  PressAnyKey();
  DrawPathCell(T(4), F(4), 300, 50, 3, 13, 5, "∠AOP=∠BOP");
  PressAnyKey();
  DrawPathCell(T(2), F(2), 432, 55, 3, 11, 5, "3組の辺がそれぞれ等しい");
  PressAnyKey();
  DrawPathCell(T(3) + 120, XI1 + 10, 396, 90, 3, 11, 5, "合同な図形では、対応", "する角の大きさは等しい", true);
}

}  // namespace cw
