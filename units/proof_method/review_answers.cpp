// Section 2: the worked answers to the seven review problems of textbook page
// 120. The learner has the problems in the book; each answer screen names the
// problem and builds its answer one step per key.
#include "units/proof_method/answer_colours.h"
#include "units/proof_method/halvek.h"

namespace cw {

using namespace answer_colours;

namespace {

// Colours of the answer texts: the reasoning, a revealed statement, a computed
// value, and the sub-question numbers.

// Points of answer 3's two crossing triangles; 6 and 7 only carry the rays.
enum : int { kApexLeft = 1, kFootRight = 2, kFootLeft = 3, kApexRight = 4, kCrossing = 5, kRay1 = 6, kRay2 = 7 };
// The quadrilateral ABCD of answer 6.
enum : int { kA = 1, kB = 2, kC = 3, kD = 4 };

}  // namespace

// Runs section 2, the loop of answer screens for the seven review problems of page 120. Each
// screen starts with OpenReviewAnswer, which sets the item column GX2 and draws the frame, so it
// must run before any ItemLine. The screen then reveals its answer one piece per PressAnyKey,
// through text calls that place pieces after or below the last one. GX2, B1 and B2 are shared
// positions that several screens set directly to move to a new column or line. Answers 3 and 6
// draw their figures on an invisible grid built with SetUpGrid.
void Halvek::EnterReviewP120Section() { RunReviewP120Section(); }

// The menu line is asked again after every answer screen returns; only item 8 leaves the loop.
void Halvek::RunReviewP120Section() {
  for (;;) {
    switch (AskSubmenuItem("P120 学びをたしかめよう ①～⑦解答　　⑧終了", 8)) {
      case 1:
        ShowReviewP120Answer1();
        break;
      case 2:
        ShowReviewP120Answer2();
        break;
      case 3:
        ShowReviewP120Answer3();
        break;
      case 4:
        ShowReviewP120Answer4();
        break;
      case 5:
        ShowReviewP120Answer5();
        break;
      case 6:
        ShowReviewP120Answer6();
        break;
      case 7:
        ShowReviewP120Answer7();
        break;
      case 8:
        return;
      default:
        break;  // out of range: the line again over the same screen
    }
  }
}

// GX2 is set before the frame is drawn, so every later ItemLine on this screen starts at
// itemColumn; margin and pen go to AnswerScreenFrame unchanged.
void Halvek::OpenReviewAnswer(const Text& number, float itemColumn, float margin, FramePen pen) {
  GX2 = itemColumn;
  AnswerScreenFrame(kAnswerLook, "学びをたしかめよう", number, itemColumn, margin, pen);
}

// The x is always GX2 and the y is B2 plus step, so a step of 0 writes on B2 itself, as answer 3's
// right column does.
void Halvek::ItemLine(float colour, const Text& text, float step) { TextAt(GX2, B2 + step, colour, text); }

// Nothing is shown before the first key; each PressAnyKey holds back the next piece, so the
// reasoning always comes before its value.
void Halvek::ShowReviewP120Answer1() {
  OpenReviewAnswer("1", 30, 111, FramePen::Unchanged);
  PressAnyKey();
  ItemLine(kStatement, "(1)", 60);
  TextAfter(kReasoning, "同位角は等しいので、");
  PressAnyKey();
  TextAfter(kValue, "∠x=60%");
  PressAnyKey();
  TextBelow(kReasoning, "錯角は等しいので、");
  PressAnyKey();
  TextAfter(kValue, "∠y=60%");
  PressAnyKey();
  ItemLine(kStatement, "(2)", 60);
  TextAfter(kReasoning, "対頂角は等しいので、");
  PressAnyKey();
  TextAfter(kValue, "∠x=48%");
  PressAnyKey();
  TextBelow(kReasoning, "錯角は等しいので、");
  PressAnyKey();
  // The two trailing spaces set the value off from the sum.
  TextBelow(kReasoning, "∠y=∠x+56%=48%+56%  ");
  PressAnyKey();
  TextAfter(kValue, "∠y=104%");
}

// Unlike answer 1, the sub-question numbers use kHighlight and statement 1 is a single reveal with
// no value.
void Halvek::ShowReviewP120Answer2() {
  OpenReviewAnswer("2", 30, 111, FramePen::Unchanged);
  PressAnyKey();
  ItemLine(kHighlight, "(1)", 60);
  TextAfter(kStatement, "錯角が70%で等しいから l∥m");
  PressAnyKey();
  ItemLine(kHighlight, "(2)", 60);
  TextAfter(kReasoning, "同位角は等しいので、");
  PressAnyKey();
  TextAfter(kValue, "∠x=110%");
  PressAnyKey();
  TextBelow(kReasoning, "錯角は等しいので、");
  PressAnyKey();
  TextAfter(kValue, "∠z=80%");
  PressAnyKey();
  TextBelow(kReasoning, "一直線の角は180% だから、");
  PressAnyKey();
  TextBelow(kReasoning, "∠y=180%-∠z=180%-80%  ");
  PressAnyKey();
  TextAfter(kValue, "∠y=100%");
}

void Halvek::ShowReviewP120Answer3() {
  // The pen stays 5 after this screen: the next screen's cells take it.
  OpenReviewAnswer("3", 30, 57, FramePen::FiveAfterCells);
  PressAnyKey();
  ItemLine(kHighlight, "(1)", 60);
  TextAfter(kReasoning, "三角形の1つの外角は、そのとなり");
  TextBelow(kReasoning, "にない2つの内角の和に等しいから");
  PressAnyKey();
  TextBelow(kReasoning, "∠x=70%+65%=");
  PressAnyKey();
  TextAfter(kValue, "135%");
  PressAnyKey();
  // The figure is drawn before "(2)" is written, with its grid anchored at the GX2 and B2 of this
  // moment, under the first column.
  DrawCrossingTrianglesFigure();
  ItemLine(kHighlight, "(2)", 60);
  PressAnyKey();
  // The angle at the crossing equals both pairs of the other angles.
  MarkAngle(kCrossing, kFootLeft, kFootRight,
            {.radius = 100, .fill = 3, .arcs = 1, .label = "58%+20%", .labelColour = kStatement});
  // Same vertex and sides as the mark above, so both labels sit on one radius-100 arc; labelDy 50
  // puts this second half of the equation under the first.
  MarkAngle(kCrossing, kFootLeft, kFootRight,
            {.radius = 100, .fill = 3, .arcs = 1, .label = "=46%+x", .labelColour = kValue, .labelDy = 50});
  PressAnyKey();
  TextAfter(kReasoning, "∠x=78%-46%=");
  PressAnyKey();
  TextAfter(kValue, "32%");

  // (3) and (4) in the right column.
  GX2 = 640;
  // B1 is 27 to the right of GX2 = 640, and B2 goes back to 30, the top of the right column, so
  // "(3)" sits level with the top.
  B1 = 667;
  B2 = 30;
  ItemLine(kHighlight, "(3)", 0);
  TextAfter(kReasoning, "四角形の内角の和は360%");
  TextBelow(kReasoning, " だから");
  PressAnyKey();
  TextBelow(kReasoning, "∠x=360%-(125%+75%+60%)");
  // The continuation of the sum is placed by hand, 63 past B1 and 50 below B2, so it lines up
  // under the right-hand side of the line above.
  TextAt(B1 + 63, B2 + 50, kReasoning, "=360%-260%=");
  PressAnyKey();
  TextAfter(kValue, "100%");
  PressAnyKey();
  ItemLine(kHighlight, "(4)", 60);
  TextAfter(kReasoning, "多角形の外角の和は360%");
  TextBelow(kReasoning, "だから ");
  TextAfter(kStatement, "∠xの外角の大きさは");
  PressAnyKey();
  TextBelow(kReasoning, " 360%-(60%+90%+80%+70%)");
  TextBelow(kReasoning, "=360%-300%=");
  TextAfter(kStatement, "60%");
  PressAnyKey();
  TextBelow(kReasoning, "内角と外角の和は180% だから");
  PressAnyKey();
  TextBelow(kReasoning, "∠x=180%-60%=");
  TextAfter(kValue, "120%");
}

// The grid starts at x GX2 and y B2 + 70 and has 9 by 8 cells of 50, so the feet at cells (1,1)
// and (8,1) are 7 cells, 350 pixels, apart.
void Halvek::DrawCrossingTrianglesFigure() {
  // An invisible grid of 50-pixel cells under the current line; each apex is
  // where the sides from the two feet cross, 3 cells out from each foot.
  SetUpGrid(GX2, B2 + 70, 9, 8, 50);
  PlaceGridPoints({{kFootRight, 8, 1}, {kFootLeft, 1, 1}});
  ZX0 = 3 * NAKA;
  SetPointFrom(kRay1, kFootRight, ZX0, 119);
  SetPointFrom(kRay2, kFootLeft, ZX0, 61);
  SetPointAtCrossing(kApexLeft, kRay1, kFootRight, kRay2, kFootLeft);
  // The ray points are reused: this second pair overwrites the first, so the left apex must be
  // found before these calls.
  SetPointFrom(kRay1, kFootRight, ZX0, 87);
  SetPointFrom(kRay2, kFootLeft, ZX0, 41);
  SetPointAtCrossing(kApexRight, kRay1, kFootRight, kRay2, kFootLeft);
  // The crossing is where the side from the left foot to the right apex meets the side from the
  // right foot to the left apex.
  SetPointAtCrossing(kCrossing, kFootLeft, kApexRight, kFootRight, kApexLeft);

  SegmentBetween(kApexLeft, kFootRight, 0);
  SegmentBetween(kFootLeft, kApexRight, 0);
  SegmentBetween(kApexLeft, kFootLeft, 0);
  SegmentBetween(kFootRight, kApexRight, 0);
  // Given angles take label colour 0; only the unknown x takes kValue.
  MarkAngle(kApexLeft, kFootLeft, kFootRight, {.radius = 50, .fill = 3, .arcs = 1, .label = "58%", .labelColour = 0});
  MarkAngle(kFootLeft, kCrossing, kApexLeft,
            {.radius = 50, .fill = 3, .arcs = 1, .label = "20%", .labelColour = 0, .labelDx = -12});
  MarkAngle(kFootRight, kApexRight, kCrossing,
            {.radius = 50, .fill = 3, .arcs = 1, .label = "x", .labelColour = kValue});
  MarkAngle(kApexRight, kCrossing, kFootRight, {.radius = 50, .fill = 3, .arcs = 1, .label = "46%", .labelColour = 0});
}

// Unlike answers 1 to 3, the first block appears with the frame, before any key, starting 70 below
// B2 at B1.
void Halvek::ShowReviewP120Answer4() {
  OpenReviewAnswer("4", 40, 40, FramePen::Unchanged);
  TextAt(B1, B2 + 70, kReasoning, "四角形ABCD≡四角形EFGH だから");
  TextBelow(kReasoning, "AB=EF,BC=FG,CD=GH,DA=HE  ");
  TextBelow(kReasoning, "∠A=∠E,∠B=∠F,∠C=∠G,∠D=∠H だから");
  PressAnyKey();
  TextBelow(kReasoning, "BC=FG=");
  TextAfter(kValue, "10(cm)");
  PressAnyKey();
  TextBelow(kReasoning, "EF=AB=");
  TextAfter(kValue, "9(cm)");
  PressAnyKey();
  TextBelow(kReasoning, "∠E=∠A=");
  TextAfter(kValue, "100%");
}

void Halvek::ShowReviewP120Answer5() {
  OpenReviewAnswer("5", 40, 40, FramePen::Unchanged);
  PressAnyKey();
  TextAt(B1, B2 + 70, kReasoning, "(1)3組の辺が、それぞれ等しいときだから、");
  PressAnyKey();
  TextAfter(kStatement, "AC=PR");
  PressAnyKey();
  TextAt(B1, B2 + 70, kReasoning, "(2)2組の辺とその間の角が、それぞれ等しいときだから、");
  PressAnyKey();
  TextAfter(kStatement, "AC=PR");
  PressAnyKey();
  TextAt(B1, B2 + 70, kReasoning, "(3)1組の辺とその両端の角が、それぞれ等しいときだから、");
  PressAnyKey();
  TextAfter(kStatement, "AB=PQ");
}

// The figure with its two diagonals is drawn with the frame, before the first key.
void Halvek::ShowReviewP120Answer6() {
  // The pen stays 5 after this screen, as after answer 3.
  OpenReviewAnswer("6", 40, 67, FramePen::FiveAfterCells);
  DrawQuadrilateralDiagonalsFigure();
  PressAnyKey();
  // The three outer sides join the diagonals in colour 0, which closes the figure.
  SegmentBetween(kA, kB, 0);
  SegmentBetween(kC, kB, 0);
  SegmentBetween(kC, kD, 0);
  ItemLine(kStatement, "合同な三角形の組", 50);
  PressAnyKey();
  TextBelow(kReasoning, "結論のAB=DCを、それぞれ");
  TextBelow(kReasoning, "辺にもつ2つの三角形を考える。");
  // The two sides of the conclusion AB = DC are picked out in kValue.
  SegmentBetween(kA, kB, kValue);
  SegmentBetween(kD, kC, kValue);
  PressAnyKey();
  // The outlines pass over AB and DC, so those two sides are drawn again in kValue afterwards to
  // keep them picked out.
  OutlineOfPoints({kA, kB, kC}, 0, 13);
  // Only the outline of DBC gets width 8; the width goes back to 5 before the sides are redrawn.
  rt_.SetDrawWidth(8);
  OutlineOfPoints({kD, kB, kC}, 9);
  rt_.SetDrawWidth(5);
  SegmentBetween(kA, kB, kValue);
  SegmentBetween(kD, kC, kValue);
  PressAnyKey();
  TextBelow(kValue, "△ABC≡△DCB");
  // An empty text under the item column: the next line starts there, at x 40.
  ItemLine(kStatement, "", 50);
  PressAnyKey();
  TextAfter(kReasoning, "AC=DB ,");
  // One tick marks the equal diagonals, two arcs the equal angles, and two ticks the shared side
  // BC, so each pair of equal parts has its own mark.
  TickSide(kA, kC, {.count = 1, .halfLength = 20, .colour = 3});
  TickSide(kB, kD, {.count = 1, .halfLength = 20, .colour = 3});
  PressAnyKey();
  TextAfter(kReasoning, "∠ACB=∠DBC ");
  MarkAngle(kC, kA, kB, {.radius = 60, .fill = 3, .arcs = 2, .labelColour = 0});
  MarkAngle(kB, kC, kD, {.radius = 60, .fill = 3, .arcs = 2, .labelColour = 0});
  PressAnyKey();
  TextBelow(kReasoning, ",BC=CB だから");
  TickSide(kB, kC, {.count = 2, .halfLength = 20, .colour = 3});
  ItemLine(kStatement, "合同条件", 50);
  PressAnyKey();
  TextBelow(kValue, "2組の辺とその間の角が，");
  TextBelow(kValue, "それぞれ等しい");
}

// The grid starts at (720, 50) with 12 by 10 cells of 40. A is 3 cells across and 8 up from B, and
// D is 3 back and 8 up from C, so AB and DC are mirror images and come out equal.
void Halvek::DrawQuadrilateralDiagonalsFigure() {
  SetUpGrid(720, 50, 12, 10, 40);
  PlaceGridPoints({{kA, 3, 8}, {kB, 0, 0}, {kC, 12, 0}, {kD, 9, 8}});
  SegmentBetween(kA, kC, 0);
  SegmentBetween(kD, kB, 0);
  // The offsets move each letter off its point; A and D, at the top, are raised by 50.
  LabelAt(kA, -14, -50, 0, "A");
  LabelAt(kB, 0, 0, 0, "B");
  LabelAt(kC, -14, 0, 0, "C");
  LabelAt(kD, -14, -50, 0, "D");
}

void Halvek::ShowReviewP120Answer7() {
  OpenReviewAnswer("7", 40, 40, FramePen::Unchanged);
  PressAnyKey();
  // With the item column at 40, B1 becomes 121, so each second label, such as 結論 or ②, starts 81
  // to the right of it, 60 below B2.
  B1 = GX2 + 81;
  ItemLine(kReasoning, "(1)仮定…", 70);
  PressAnyKey();
  TextAfter(kStatement, "AO=BO,CO=DO");
  PressAnyKey();
  TextAt(B1, B2 + 60, kReasoning, "結論…");
  PressAnyKey();
  TextAfter(kStatement, "AC=BD");
  PressAnyKey();
  ItemLine(kReasoning, "(2)①…", 70);
  PressAnyKey();
  TextAfter(kStatement, "ウ");
  PressAnyKey();
  TextAt(B1, B2 + 60, kReasoning, "②…");
  PressAnyKey();
  TextAfter(kStatement, "ア");
  PressAnyKey();
  TextAt(B1, B2 + 60, kReasoning, "③…");
  PressAnyKey();
  TextAfter(kStatement, "イ");
}

}  // namespace cw
