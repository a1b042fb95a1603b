// Section 3: the properties of parallel lines. Its sub-menu, and the first
// three lessons: a set square slid along another to rule parallels (the
// corresponding angles it keeps equal), and the corresponding and alternate
// angles of two parallels cut by a transversal.
#include <cmath>

#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

constexpr float kRoot3 = 1.7320508f;
constexpr float kRoot2 = 1.4142136f;

// Two parallels l (2-4) and m (6-8) cut by n (1-7): n falls to the right, or rises.
constexpr Sormin::FigurePoint kFallingTransversalPoints[] = {{1, 1, 4}, {7, 5, 0}, {2, 0, 3},
                                                             {4, 6, 3}, {6, 0, 1}, {8, 6, 1}};
constexpr Sormin::FigurePoint kRisingTransversalPoints[] = {{1, 5, 4}, {7, 2, 0}, {2, 0, 3},
                                                            {4, 6, 3}, {6, 0, 1}, {8, 6, 1}};

// The saved places of the ruled lines of the left figure of item ①.
enum : int { kFirstRuled = 21, kSecondRuled = 22 };

Courseware::AngleLook Filled(float fill, const Text& label = "") {
  return {.radius = 50, .fill = fill, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = 3};
}
Courseware::AngleLook Arc(float colour, const Text& label) {
  return {.radius = 50, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = label, .labelColour = 3};
}

constexpr Courseware::ArrowLook ParallelSign(float second) {
  return {.ratioFirst = 1, .ratioSecond = second, .count = 1, .size = 24, .colour = 3};
}

}  // namespace

void Sormin::EnterParallelPropertiesSection() {
  DrawParallelSectionGoal();
  RunParallelPropertiesSection();
}

void Sormin::DrawParallelSectionGoal() { DrawGoalScreen({"平行線と同位角、錯角の関係を調べよう。"}); }

void Sormin::RunParallelPropertiesSection() {
  for (;;) {
    const int item = AskSubmenuItem("①平行線Q　②まとめ　③錯角　④性質定理　⑤問３　⑥例１,説明しよう　⑦終了", 7);
    switch (item) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowSetSquareCorrespondingAngles();
        break;
      case 2:
        ShowParallelsCorrespondingAngles();
        break;
      case 3:
        ShowParallelsAlternateAngles();
        break;
      case 4:
        ShowParallelLineProperties();
        break;
      case 5:
        ShowTextbookP99Q3Answer();
        break;
      case 6:
        ShowSameSideInteriorAnglesExample();
        break;
      default:
        return;
    }
  }
}

void Sormin::SetCentroid(int point, int a, int b, int c) {
  // The middle of a and b, then two thirds of the way from c towards it.
  GY5(0) = (GY5(a) + GY5(b)) / 2;
  t0015(0) = (t0015(a) + t0015(b)) / 2;
  GY5(point) = (2 * GY5(0) + GY5(c)) / 3;
  t0015(point) = (2 * t0015(0) + t0015(c)) / 3;
}

void Sormin::DrawRulerWithRoundHole(int a, int b, int c, int hole) {
  OutlineOfPoints({a, b, c}, 0, 13);
  rt_.Circle(GY5(hole), t0015(hole), 16, 0, 0, 0, true, 15);
}

void Sormin::DrawSetSquaresRightAngleParallelsFigure() {
  SetUpGrid(40, 170, 10, 10, 40);
  PlaceGridPoints(
      {{1, 5, 1 + 5 * kRoot3}, {2, 0, 1}, {3, 5, 1}, {5, 5, 8}, {6, 10, 8}, {7, 5, 5}, {8, 5, 0}, {9, 10, 5}});
  SetCentroid(4, 1, 2, 3);
  SetCentroid(10, 8, 9, 7);
  rt_.SetDrawWidth(5);
  DrawRulerWithRoundHole(1, 2, 3, 4);
  SegmentBetween(5, 6, 3);  // the line ruled before the slide
  DrawRulerWithRoundHole(7, 8, 9, 10);
  rt_.Line(GY5(7), t0015(7) + 4, false, GY5(9), t0015(9) + 4, 0);
  SegmentBetween(7, 9, 3);  // the line being ruled
  GY5(kFirstRuled) = GY5(5);
  t0015(kFirstRuled) = t0015(5);
  GY5(kSecondRuled) = GY5(7);
  t0015(kSecondRuled) = t0015(7);
}

void Sormin::DrawSetSquares45DegreeParallelsFigure() {
  SetUpGrid(720, 100, 10, 10, 40);
  PlaceGridPoints({{3, 8, 2}});
  Q(1) = 135 * AX / 180;
  Q(2) = 195 * AX / 180;
  auto along = [this](int point, float cells, float direction) {
    GY5(point) = GY5(3) + cells * NAKA * std::cos(direction);
    t0015(point) = t0015(3) - cells * NAKA * std::sin(direction);
  };
  along(1, 10, Q(1));
  along(2, 5, Q(2));
  along(5, 8, Q(1));
  along(7, 5, Q(1));
  const float hypotenuse = 5 * kRoot2 * NAKA;
  GY5(6) = GY5(5) + hypotenuse;
  t0015(6) = t0015(5);
  GY5(8) = GY5(3);
  t0015(8) = t0015(3);
  GY5(9) = GY5(7) + hypotenuse;
  t0015(9) = t0015(7);
  SetCentroid(4, 1, 2, 3);
  SetCentroid(10, 8, 9, 7);
  rt_.SetDrawWidth(5);
  DrawRulerWithRoundHole(1, 2, 3, 4);
  SegmentBetween(5, 6, 3);
  DrawRulerWithRoundHole(7, 8, 9, 10);
  rt_.Line(GY5(7) + 4, t0015(7) + 4, false, GY5(9) - 4, t0015(9) + 4, 0);
  SegmentBetween(7, 9, 3);
}

void Sormin::DrawParallelsCutByTransversal(std::span<const FigurePoint> points) {
  PlaceGridPoints(points);
  SetPointAtCrossing(5, 1, 7, 2, 4);
  SetPointAtCrossing(3, 1, 7, 6, 8);
  rt_.SetDrawWidth(5);
  DrawLinesLmn();
}

void Sormin::DrawLinesLmn() {
  SegmentBetween(1, 7, 0);
  SegmentBetween(2, 4, 0);
  SegmentBetween(6, 8, 0);
  // Labels leave the text layout as it was: a lesson may place its next line from B2.
  LabelAt(2, 0, -48, 0, "l");
  LabelAt(6, 0, -48, 0, "m");
  LabelAt(1, 0, -48, 0, "n");
}

void Sormin::DrawParallelsWithTransversalAtGivenYFigure() {
  SetUpGrid(840, I, 6, 4, 60);
  DrawParallelsCutByTransversal(kFallingTransversalPoints);
}

void Sormin::DrawParallelsWithFallingTransversalFigure() {
  I = 130;
  DrawParallelsWithTransversalAtGivenYFigure();
}

void Sormin::DrawParallelsWithRisingTransversalFigure() {
  SetUpGrid(840, 130, 6, 4, 60);
  DrawParallelsCutByTransversal(kRisingTransversalPoints);
}

void Sormin::DrawImpliesArrow() {
  // A glyph stretched to an arrow's length; the next text starts 80 pixels on.
  YMOTO = 0;
  rt_.Symbol("⇒", YI1, B2, 5, 3, 0);
  YI1 += 80;
}

void Sormin::ShowSetSquareCorrespondingAngles() {
  ClearScreen();
  DrawSetSquaresRightAngleParallelsFigure();
  DrawSetSquares45DegreeParallelsFigure();
  B1 = 38;
  B2 = 30;
  TextAt(38, 30, 3, "同位角を調べてみよう。");
  TextBelow(0, "(1)90%を使って");
  B1 = 720;
  B2 = 30;
  TextAt(720, 30, 0, "(2)45%を使って");
  PressAnyKey();

  TextAt(400, B2 + 70, 5, "<同位角は？>");
  PressAnyKey();
  // The right angles above and below each line ruled in the left figure.
  LabelAt(kFirstRuled, 10, -48, 5, "○");
  LabelAt(kSecondRuled, 10, -48, 5, "○");
  PressAnyKey();
  LabelAt(kFirstRuled, 10, 10, 5, "△");
  LabelAt(kSecondRuled, 10, 10, 5, "△");
  PressAnyKey();

  // The 135-degree and then the 45-degree angles at the ruled lines of the right figure.
  MarkAngle(5, 6, 1, Filled(5));
  MarkAngle(7, 9, 1, Filled(5));
  PressAnyKey();
  MarkAngle(5, 7, 6, Filled(3));
  MarkAngle(7, 8, 9, Filled(3));
  PressAnyKey();

  B1 = 360;
  B2 = 480;
  TextAt(360, 480, 3, "同位角が等しい");
  DrawImpliesArrow();
  TextAfter(5, "2つの直線は平行");
  TextBelow(3, "2つの直線が平行", 70);
  DrawImpliesArrow();
  TextAfter(5, "同位角は等しい");
}

void Sormin::ShowParallelsCorrespondingAngles() {
  ClearScreen(1600);
  DrawParallelsWithFallingTransversalFigure();
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(38, 30, 3, "<平行線と同位角>");
  TextBelow(3, "① ∠a=∠b");
  TextAfter(0, " ならば ");
  TextAfter(5, "l∥m");
  TextBelow(3, "② l∥m");
  TextAfter(0, " ならば ");
  TextAfter(5, "∠a=∠b");
  MarkAngle(5, 7, 4, Filled(3, "a"));
  MarkAngle(3, 7, 8, Filled(3, "b"));
  ParallelArrows(2, 4, ParallelSign(5));
  ParallelArrows(6, 8, ParallelSign(5));
  PressAnyKey();

  TextBelow(7, "Q ∠a,∠b の大きさを求めよう。", 100);
  // The figure again, without the sectors, for the question.
  rt_.Line(840, 0, true, 1600, 1800, 15, 2, 15);
  DrawParallelsWithFallingTransversalFigure();
  MarkAngle(5, 7, 4, Arc(3, "65%"));
  MarkAngle(3, 7, 8, Arc(3, "a"));
  MarkAngle(3, 5, 6, Arc(3, "b"));
  ParallelArrows(2, 4, ParallelSign(5));
  ParallelArrows(6, 8, ParallelSign(5));
  PressAnyKey();

  TextBelow(3, "l∥mで同位角は等しいから ");
  TextAfter(5, "∠a=65%");
  PressAnyKey();
  TextBelow(0, "対頂角は等しいので　∠b=∠a");
  PressAnyKey();
  TextBelow(0, "したがって、");
  TextAfter(5, "∠b=65%");
  PressAnyKey();
  TextBelow(5, "l∥mのとき、錯角は等しい");
}

void Sormin::ShowParallelsAlternateAngles() {
  ClearScreen(1600);
  DrawParallelsWithRisingTransversalFigure();
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(38, 30, 3, "<平行線と錯角>");
  TextBelow(3, "① l∥m");
  TextAfter(0, " ならば ");
  TextAfter(5, "∠a=∠b");
  TextBelow(3, "② ∠a=∠b");
  TextAfter(0, " ならば ");
  TextAfter(5, "l∥m");
  MarkAngle(5, 2, 7, Filled(3, "a"));
  MarkAngle(3, 8, 5, Filled(3, "b"));
  MarkAngle(3, 6, 7, Filled(3, "c"));
  ParallelArrows(2, 4, ParallelSign(7));
  ParallelArrows(6, 8, ParallelSign(7));
  TextBelow(7, "<①の説明>");
  PressAnyKey();

  TextBelow(0, "平行線の同位角だから　∠a=");
  PressAnyKey();
  TextAfter(0, "∠c");
  PressAnyKey();
  TextBelow(0, "対頂角は等しいので　∠c=");
  PressAnyKey();
  TextAfter(0, "∠b");
  PressAnyKey();
  TextBelow(0, "したがって、");
  TextAfter(5, "∠a=∠b");
  PressAnyKey();
  TextBelow(7, "<②の説明>");
  PressAnyKey();
  TextBelow(0, "対頂角は等しいので　∠b=");
  PressAnyKey();
  TextAfter(0, "∠c");
  PressAnyKey();
  TextBelow(0, "∠a=∠b だから　∠a=");
  PressAnyKey();
  TextAfter(0, "∠c");
  PressAnyKey();
  TextBelow(0, "同位角が等しいから ");
  PressAnyKey();
  TextAfter(5, "l∥m");
}

}  // namespace cw
