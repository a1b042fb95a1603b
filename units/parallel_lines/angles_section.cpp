// Section 2: vertical angles (a question with its worked answer, the property
// that they are equal, the answer to textbook P96 問1) and corresponding and
// alternate angles on two lines cut by a third (their meaning, the answer to
// textbook P97 問2).
#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

constexpr Sormin::FigurePoint kCrossingLinesPoints[] = {{0, 3, 2}, {1, 0, 4}, {2, 0, 0}, {3, 6, 0}, {4, 6, 4}};
constexpr Sormin::FigurePoint kLmnPoints[] = {{1, 4, 10}, {2, 0, 6}, {4, 10, 8}, {6, 0, 3}, {7, 6, 0}, {8, 10, 3}};
constexpr Sormin::FigurePoint kAbcdPqrsPoints[] = {{1, 2, 10}, {2, 0, 6}, {3, 4, 0}, {5, 9, 10}, {7, 6, 0}, {8, 10, 4}};

// A mark at `vertex` from the ray to `first` round to the ray to `second`.
struct AngleMarkRow {
  int first, second;
  float colour;
  float radius;
  const char* label;
};

// a, b, c and d where two lines cross at point 0: filled sectors labelled in colour 3.
constexpr AngleMarkRow kCrossingSectors[] = {
    {1, 2, 5, 50, "a"}, {2, 3, 3, 50, "b"}, {3, 4, 7, 50, "c"}, {4, 1, 9, 50, "d"}};

// The six angles round point 0 where three lines cross: arcs labelled in colour 3.
constexpr AngleMarkRow kThreeLinesArcs[] = {{1, 2, 3, 50, "a"},   {2, 3, 7, 80, "40%"}, {3, 4, 3, 50, "b"},
                                            {4, 5, 7, 80, "80%"}, {5, 6, 3, 50, "c"},   {6, 1, 7, 80, "d"}};

Courseware::AngleLook FilledSector(float fill, float radius, const Text& label) {
  return {.radius = radius, .fill = fill, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = 3};
}

Courseware::AngleLook OneArc(float colour, float radius, const Text& label, float labelColour) {
  return {
      .radius = radius, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = label, .labelColour = labelColour};
}

}  // namespace

void Sormin::EnterAnglesSection() {
  DrawAnglesSectionGoal();
  RunAnglesSection();
}

void Sormin::DrawAnglesSectionGoal() { DrawGoalScreen({"対頂角、同位角、錯角の意味を理解しよう。"}); }

void Sormin::RunAnglesSection() {
  for (;;) {
    switch (AskSubmenuItem("①対頂角課題　②対頂角の性質　③問１　④同位角・錯角　⑤問２　⑥終了", 6)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowVerticalAngleTask();
        break;
      case 2:
        ShowVerticalAngleProperty();
        break;
      case 3:
        ShowTextbookP96Q1Answer();
        break;
      case 4:
        ShowCorrespondingAndAlternateAngles();
        break;
      case 5:
        ShowTextbookP97Q2Answer();
        break;
      default:
        return;
    }
  }
}

void Sormin::DrawCrossingLinesAnglesAbcdFigure() {
  SetUpGrid(800, 80, 6, 4, 60);
  PlaceGridPoints(kCrossingLinesPoints);
  rt_.SetDrawWidth(5);
  SegmentBetween(1, 3, 0);
  SegmentBetween(2, 4, 0);
  for (const AngleMarkRow& m : kCrossingSectors)
    MarkAngle(0, m.first, m.second, FilledSector(m.colour, m.radius, m.label));
}

void Sormin::DrawThreeLinesThroughPointAnglesFigure() {
  SetUpGrid(810, 100, 10, 10, 40);
  PlaceGridPoints({{0, 5, 5}});
  rt_.SetDrawWidth(5);
  ZX0 = 5 * NAKA;
  constexpr float kDirections[] = {60, 140, 180, 240, 320, 360};
  for (int k = 1; k <= 6; ++k) {
    Q(k) = kDirections[k - 1];
    SetPointFrom(k, 0, ZX0, Q(k));
  }
  SegmentBetween(1, 4, 0);
  SegmentBetween(2, 5, 0);
  SegmentBetween(3, 6, 0);
  for (const AngleMarkRow& m : kThreeLinesArcs) MarkAngle(0, m.first, m.second, OneArc(m.colour, m.radius, m.label, 3));
}

void Sormin::MarkFourAnglesAtTwoCrossings(int upper, int lower, bool labelsInArcColour) {
  // Round each crossing from the ray to point k to the ray to point k + 1;
  // the fourth angle closes the turn with the ray to the first point.
  for (int k = 1; k <= 4; ++k) {
    const float colour = k % 2 == 1 ? 5 : 3;
    const float labelColour = labelsInArcColour ? colour : 3;
    const int next = k == 4 ? 1 : k + 1;
    MarkAngle(upper, k, next, OneArc(colour, 50, A1Text(k), labelColour));
    MarkAngle(lower, k + 4, next + 4, OneArc(colour, 50, A1Text(k + 4), labelColour));
  }
}

void Sormin::DrawNonParallelLinesLmnEightAnglesFigure() {
  SetUpGrid(810, 100, 10, 10, 40);
  PlaceGridPoints(kLmnPoints);
  SetPointAtCrossing(5, 1, 7, 2, 4);
  SetPointAtCrossing(3, 1, 7, 6, 8);
  rt_.SetDrawWidth(5);
  SegmentBetween(1, 7, 7);  // n
  SegmentBetween(2, 4, 0);  // l
  SegmentBetween(6, 8, 0);  // m
  LabelAt(2, 0, -48, 0, "l");
  LabelAt(6, 0, -48, 0, "m");
  LabelAt(1, 0, -48, 0, "n");
  const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  for (int k = 1; k <= 8; ++k) A1Text(k) = letters[k - 1];
  MarkFourAnglesAtTwoCrossings(5, 3, true);
}

void Sormin::DrawNonParallelLinesAnglesAbcdPqrsFigure() {
  SetUpGrid(480, 100, 10, 10, 50);
  PlaceGridPoints(kAbcdPqrsPoints);
  SetPointAtCrossing(6, 2, 8, 1, 3);
  SetPointAtCrossing(4, 2, 8, 5, 7);
  rt_.SetDrawWidth(5);
  SegmentBetween(1, 3, 0);
  SegmentBetween(5, 7, 0);
  SegmentBetween(2, 8, 7);  // the transversal
  const char* letters[] = {"a", "b", "c", "d", "p", "q", "r", "s"};
  for (int k = 1; k <= 8; ++k) A1Text(k) = letters[k - 1];
  MarkFourAnglesAtTwoCrossings(6, 4, false);
}

void Sormin::ShowVerticalAngleTask() {
  ClearScreen(1600, 1800);
  DrawCrossingLinesAnglesAbcdFigure();
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(38, 30, 3, "Q　∠b=110% のとき、");
  // 100 pixels out along the bisector of b, beyond its letter.
  AngleLabel(0, 2, 3, "110%", {.colour = 3, .distance = 100});
  TextAt(38, 80, 0, "①∠a,∠c,∠dの大きさを求めなさい。");
  TextBelow(0, "②∠aと∠cには、どんな関係がありますか。");
  TextBelow(0, "③∠bの大きさが変わってもいえますか。");
  TextBelow(3, "<解答>");
  PressAnyKey();

  TextBelow(3, "①");
  TextAfter(0, "∠a=");
  PressAnyKey();
  TextAfter(0, "180%-110%=");
  TextAfter(5, "70%");
  PressAnyKey();
  TextBelow(0, "∠c=");
  PressAnyKey();
  TextAfter(0, "180%-110%=");
  TextAfter(5, "70%");
  PressAnyKey();
  TextAfter(0, ",∠d=");
  PressAnyKey();
  TextAfter(0, "180%-70%=");
  TextAfter(5, "110%");
  TextBelow(3, "②");
  PressAnyKey();
  TextAfter(5, "∠a=∠c");
  TextBelow(3, "③");
  PressAnyKey();
  TextAfter(0, "∠a=");
  PressAnyKey();
  TextAfter(0, "180%-∠b ,");
  PressAnyKey();
  TextAfter(0, "∠c=");
  PressAnyKey();
  TextAfter(0, "180%-∠b ");
  TextAt(76, 480, 0, "したがって、");
  PressAnyKey();
  TextAt(76, 530, 3, "∠bの大きさが変わっても");
  TextAfter(5, "∠a=∠c");
}

void Sormin::ShowVerticalAngleProperty() {
  ClearScreen();
  DrawCrossingLinesAnglesAbcdFigure();
  // c and d painted again in the colours of a and b; the letters stay.
  MarkAngle(0, 3, 4, {.radius = 50, .fill = 5, .outline = 0});
  MarkAngle(0, 4, 1, {.radius = 50, .fill = 3, .outline = 0});
  B1 = 36;
  B2 = 30;
  TextAt(226, 30, 3, "<対頂角の性質>");
  TextAt(226, 90, 5, "対頂角は等しい。");
  TextAt(36, 210, 0, "※∠aと∠c,∠bと∠dのように");
  TextAt(74, 260, 0, "向かい合っている角を");
  TextAfter(5, "対頂角");
  TextAfter(0, "という。");
  PressAnyKey();
  TextAt(240, 420, 7, "教科書P96 問1　をしなさい。");
}

void Sormin::ShowTextbookP96Q1Answer() {
  ClearScreen(1600, 1800);
  DrawThreeLinesThroughPointAnglesFigure();
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(38, 30, 3, "問1 解答");
  PressAnyKey();
  TextBelow(0, "∠aの対頂角の大きさは、");
  PressAnyKey();
  TextAfter(3, "80%");
  TextAfter(0, "だから");
  PressAnyKey();
  TextAfter(5, "∠a=80%", 20);
  PressAnyKey();
  TextBelow(0, "∠b=180%-40%-80%");
  TextAfter(5, "∠b=60%", 20);
  PressAnyKey();
  TextBelow(0, "∠cの対頂角は、40% だから");
  TextAfter(5, "∠c=40%", 20);
  PressAnyKey();
  TextBelow(0, "∠dの対頂角は、∠b だから");
  TextAfter(5, "∠d=60%", 20);
}

void Sormin::ShowCorrespondingAndAlternateAngles() {
  ClearScreen();
  DrawNonParallelLinesLmnEightAnglesFigure();
  B1 = 36;
  B2 = 30;
  TextAt(108, 30, 3, "<同位角と錯角>");
  TextAt(36, 90, 5, "同位角");
  TextAfter(0, "…∠aと∠eのような位置にある角");
  TextBelow(5, "錯角", 60);
  TextAfter(0, "…∠cと∠eのような位置にある角");
  PressAnyKey();
  TextBelow(3, "Q 他の同位角と錯角をいいなさい。", 100);
  TextBelow(5, "同位角", 60);
  PressAnyKey();
  TextAfter(0, "…∠bと∠f,∠cと∠g,∠dと∠h");
  PressAnyKey();
  TextBelow(5, "錯角", 60);
  PressAnyKey();
  TextAfter(0, "…∠bと∠h");
  PressAnyKey();
  TextAt(240, 590, 7, "教科書P97 問2　をしなさい。");
}

void Sormin::ShowTextbookP97Q2Answer() {
  ClearScreen();
  DrawNonParallelLinesAnglesAbcdPqrsFigure();
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 3, "<問2 解答>");
  TextBelow(0, "∠aの同位角…", 60);
  TextAfter(5, "∠p");
  TextBelow(0, "∠pの錯角…", 60);
  TextAfter(5, "∠c");
}

}  // namespace cw
