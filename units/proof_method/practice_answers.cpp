// Section 3: the worked answers to the practice problems of textbook page 122.
// This file holds the section's sub-menu, the moves its answers share and
// answer 1: angles at parallel lines and in a pentagon.
#include "units/proof_method/answer_colours.h"
#include "units/proof_method/halvek.h"

namespace cw {

using namespace answer_colours;

namespace {

// Answer 1's parallels: l through 11 and 12, m through 13 and 14.
enum : int { kLeftL = 11, kRightL = 12, kLeftM = 13, kRightM = 14, kRayPoint = 0, kOnL = 21 };

}  // namespace

void Halvek::EnterPracticeP122Section() { RunPracticeP122Section(); }

void Halvek::RunPracticeP122Section() {
  for (;;) {
    switch (AskSubmenuItem("P122 学びを身につけよう ①1　②2,3　③4　④5　⑤6　⑥7　⑦8　⑧終了", 8)) {
      case 1:
        ShowP122Answer1();
        break;
      case 2:
        ShowP122Answers2And3();
        break;
      case 3:
        ShowP122Answer4();
        break;
      case 4:
        ShowP122Answer5();
        break;
      case 5:
        ShowP122Answer6();
        break;
      case 6:
        ShowP122Answer7();
        break;
      case 7:
        ShowP122Answer8();
        break;
      case 8:
        return;
      default:
        break;  // out of range: the line again over the same screen
    }
  }
}

void Halvek::OpenPracticeAnswer(const Text& number, float margin) {
  GX2 = 40;
  AnswerScreenFrame(kAnswerLook, "学びを身につけよう", number, GX2, margin, FramePen::FiveBeforeCells);
}

void Halvek::ArcMark(int vertex, int first, int second, float radius, float arcColour, const Text& label,
                     float labelColour, float shift) {
  MarkAngle(vertex, first, second,
            {.radius = radius,
             .fill = arcColour,
             .outline = 0,
             .arcs = 1,
             .side = 1,
             .label = label,
             .labelColour = labelColour,
             .labelDy = shift});
}

void Halvek::ParallelsLAndM() {
  SegmentBetween(kLeftL, kRightL, 0);
  LabelAt(kLeftL, 0, -50, 0, "l");
  SegmentBetween(kLeftM, kRightM, 0);
  LabelAt(kLeftM, 0, -50, 0, "m");
  ParallelArrows(kLeftL, kRightL, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
  ParallelArrows(kLeftM, kRightM, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
}

void Halvek::ShowP122Answer1() {
  OpenPracticeAnswer("1", 121);
  DrawP122Answer1aFigure();
  ItemLine(kReasoning, "(1)", 50);
  PressAnyKey();
  TextAt(B1, B2, kReasoning, "錯角だから ∠x=");
  TextAfter(kValue, "65%");
  PressAnyKey();
  ArcMark(3, 7, 14, 40, 3, "75%", kHighlight, 10);
  PressAnyKey();
  TextBelow(kReasoning, "∠y=180%-75%=");
  TextAfter(kValue, "105%");
  PressAnyKey();

  // (2) in the right half, with its own item column.
  GX2 = 560;
  B1 = GX2 + 81;
  B2 = 30;
  DrawP122Answer1bFigure();
  ItemLine(kReasoning, "(2)", 0);
  PressAnyKey();
  TextAt(B1, B2, kReasoning, "同位角だから ∠x=");
  TextAfter(kValue, "70%");
  AngleLabel(2, 3, 12, "=70%", {.colour = kValue, .distance = 90, .dy = -20});
  PressAnyKey();
  ArcMark(2, 11, 1, 40, 3, "50%", kHighlight, 10);
  ArcMark(2, 12, 4, 40, 3, "50%", kHighlight, 10);
  PressAnyKey();
  TextBelow(kReasoning, "∠y=180%-70%-50%=");
  TextAfter(kValue, "60%");
  PressAnyKey();

  // (3) on a screen of its own, without the cells.
  ClearScreen();
  GX2 = 40;
  B1 = GX2 + 81;
  B2 = 30;
  rt_.SetDrawWidth(5);
  ItemLine(kReasoning, "(3)", 0);
  DrawP122Answer1cFigure();
  PressAnyKey();
  ArcMark(3, 4, 2, 50, kHighlight, "120%", kHighlight, 0);
  ArcMark(5, 1, 4, 50, kHighlight, "95%", kHighlight, 0);
  PressAnyKey();
  TextAt(B1, B2, kReasoning, "内角の和は、180%*(5-2)=540%");
  TextBelow(kReasoning, "したがって　");
  TextAfter(kStatement, "∠x=540-115");
  TextAt(B1 + 81, B2 + 50, kStatement, "-120-110-95=");
  TextAfter(kValue, "100%");
}

void Halvek::DrawP122Answer1aFigure() {
  // Two transversals of l and m, each set by its angle at a point of m.
  SetUpGrid(80, 200, 10, 10, 40);
  PlaceGridPoints({{1, 3, 3}, {3, 8, 3}, {kLeftL, 0, 7}, {kRightL, 10, 7}, {kLeftM, 0, 3}, {kRightM, 10, 3}});
  SetPointFrom(kRayPoint, 1, 6 * NAKA, 65);
  SetPointAtCrossing(kOnL, 1, kRayPoint, kLeftL, kRightL);
  SetPointFrom(4, kOnL, 2 * NAKA, 65);
  SetPointFrom(5, 1, 2 * NAKA, 245);
  SetPointFrom(kRayPoint, 3, 6 * NAKA, 105);
  SetPointAtCrossing(2, 3, kRayPoint, kLeftL, kRightL);
  SetPointFrom(6, 2, 2 * NAKA, 105);
  SetPointFrom(7, 3, 2 * NAKA, 285);

  ParallelsLAndM();
  SegmentBetween(5, 4, 0);
  SegmentBetween(6, 7, 0);
  ArcMark(1, 3, kOnL, 40, 3, "65%", 3, 10);
  ArcMark(kOnL, kLeftL, 1, 50, kValue, "x", kValue, 0);
  ArcMark(3, kRightM, 2, 50, kValue, "y", kValue, 0);
  ArcMark(2, 3, kRightL, 40, 3, "75%", 3, 10);
}

void Halvek::DrawP122Answer1bFigure() {
  // A triangle with its apex 2 on l and its base 1-3 on m.
  SetUpGrid(680, 200, 10, 10, 40);
  PlaceGridPoints({{1, 3, 3}, {kLeftL, 0, 7}, {kRightL, 10, 7}, {kLeftM, 0, 3}, {kRightM, 10, 3}});
  SetPointFrom(kRayPoint, 1, 6 * NAKA, 50);
  SetPointAtCrossing(2, 1, kRayPoint, kLeftL, kRightL);
  SetPointFrom(4, 2, 2 * NAKA, 50);
  SetPointFrom(5, 1, 2 * NAKA, 230);
  SetPointFrom(kRayPoint, 2, 6 * NAKA, 290);
  SetPointAtCrossing(3, 2, kRayPoint, kLeftM, kRightM);
  SetPointFrom(6, 2, 2 * NAKA, 110);
  SetPointFrom(7, 3, 2 * NAKA, 290);

  ParallelsLAndM();
  SegmentBetween(5, 4, 0);
  SegmentBetween(6, 7, 0);
  ArcMark(1, kLeftM, 5, 40, 3, "50%", 3, 10);
  ArcMark(2, 3, kRightL, 50, kValue, "x", kValue, 0);
  ArcMark(2, 4, 6, 50, kValue, "y", kValue, 0);
  ArcMark(3, 7, kRightM, 40, 3, "70%", 3, 10);
}

void Halvek::DrawP122Answer1cFigure() {
  // A pentagon on the base 1-2 with the sides 1-5 and 4-3 run on past 5 and 3.
  SetUpGrid(80, 150, 12, 10, 40);
  PlaceGridPoints({{1, 3, 0}, {2, 9, 0}});
  SetPointFrom(6, 1, 8 * NAKA, 100);
  SetPointFrom(5, 1, 6 * NAKA, 100);
  SetPointFrom(3, 2, 4 * NAKA, 65);
  SetPointFrom(11, 3, 5 * NAKA, 125);
  SetPointFrom(12, 5, 5 * NAKA, 15);
  SetPointAtCrossing(4, 3, 11, 12, 5);
  SetPointFrom(7, 3, 2 * NAKA, 305);

  OutlineOfPoints({1, 2, 3, 4, 5}, 0);
  SegmentBetween(5, 6, 0);
  SegmentBetween(3, 7, 0);
  ArcMark(1, 2, 5, 60, kValue, "x", kValue, 0);
  ArcMark(2, 3, 1, 40, 3, "115%", 3, 0);
  ArcMark(3, 2, 7, 40, 3, "60%", 3, 0);
  ArcMark(4, 5, 3, 40, 3, "110%", 3, 0);
  ArcMark(5, 4, 6, 40, 3, "85%", 3, 0);
}

}  // namespace cw
