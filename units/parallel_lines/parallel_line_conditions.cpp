// Section 3, items ④ to ⑥: the properties of parallel lines and the
// conditions for two lines to be parallel, the answer to textbook P99 問3 on
// three transversals, and example 1 (the angles on one side between two
// parallels add up to 180°) with its converse.
#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

// Item ⑥: n (1-7) cuts l (2-4) and m (6-8) less steeply than in items ② to ④.
constexpr Sormin::FigurePoint kExamplePoints[] = {{1, 2, 4}, {7, 5, 0}, {2, 0, 3}, {4, 6, 3}, {6, 0, 1}, {8, 6, 1}};

Courseware::AngleLook Filled(float colour, const Text& label) {
  return {.radius = 50, .fill = colour, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = colour};
}
Courseware::AngleLook Arc(float colour, const Text& label, float radius = 50) {
  return {.radius = radius, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = label, .labelColour = colour};
}
constexpr Courseware::ArrowLook ParallelSign(float second, float colour) {
  return {.ratioFirst = 1, .ratioSecond = second, .count = 1, .size = 24, .colour = colour};
}

}  // namespace

void Sormin::MarkAnglesAbcOnParallels(float colour) {
  MarkAngle(5, 7, 4, Filled(colour, "a"));
  MarkAngle(3, 7, 8, Filled(colour, "b"));
  MarkAngle(3, 5, 6, Filled(colour, "c"));
}

void Sormin::ShowParallelLineProperties() {
  ClearScreen(1600);
  I = 60;
  DrawParallelsWithTransversalAtGivenYFigure();
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(38, 30, 3, "<平行線の性質>");
  TextBelow(0, "2直線に1つの直線が交わるとき");
  TextBelow(3, "① 2直線が平行");
  TextAfter(0, " ならば、");
  TextAfter(5, "同位角は等しい。");
  TextBelow(3, "② 2直線が平行");
  TextAfter(0, " ならば、");
  TextAfter(5, "錯角は等しい。");
  MarkAnglesAbcOnParallels(5);
  ParallelArrows(2, 4, ParallelSign(5, 3));
  ParallelArrows(6, 8, ParallelSign(5, 3));
  PressAnyKey();

  // The second copy below the first; the figure's labels leave B2 as it was.
  I = B2 + 180;
  DrawParallelsWithTransversalAtGivenYFigure();
  TextBelow(3, "<平行線になるための条件>", 150);
  TextBelow(0, "2直線に1つの直線が交わるとき");
  TextBelow(3, "① 同位角が等し");
  TextAfter(0, "ければ、");
  TextAfter(5, "その2直線は平行である。");
  TextBelow(3, "② 錯角が等し");
  TextAfter(0, "ければ、");
  TextAfter(5, "その2直線は平行である。");
  MarkAnglesAbcOnParallels(3);
  ParallelArrows(2, 4, ParallelSign(5, 5));
  ParallelArrows(6, 8, ParallelSign(5, 5));
  PressAnyKey();
  TextBelow(7, "教科書P99 問3　をしなさい。", 100);
}

void Sormin::DrawParallelsWithThreeTransversalsFigure() {
  SetUpGrid(570, 80, 11, 10, 50);
  PlaceGridPoints({{1, 0, 7}, {2, 11, 7}, {3, 0, 2}, {4, 11, 2}, {5, 2, 7}, {13, 5, 7}, {9, 10, 7}});
  // Each transversal through its point on l: 100 pixels up its direction,
  // 375 down, and its crossing with m.
  struct Transversal {
    int through, upper, lower, onM;
    float degrees;
  };
  static constexpr Transversal kTransversals[] = {{5, 7, 8, 6, 80}, {9, 11, 12, 10, 80}, {13, 15, 16, 14, 110}};
  for (const Transversal& t : kTransversals) {
    SetPointFrom(t.upper, t.through, 100, t.degrees);
    SetPointFrom(t.lower, t.through, 375, t.degrees + 180);
    SetPointAtCrossing(t.onM, t.upper, t.lower, 3, 4);
  }
  SegmentBetween(1, 2, 0);
  LabelAt(1, 0, -48, 0, "l");
  SegmentBetween(3, 4, 0);
  LabelAt(3, 0, -48, 0, "m");
  SegmentBetween(7, 8, 0);
  LabelAt(7, 6, -8, 0, "p");
  SegmentBetween(11, 12, 0);
  LabelAt(11, 6, -8, 0, "r");
  SegmentBetween(15, 16, 0);
  LabelAt(15, 6, -18, 0, "q");
  MarkAngle(5, 6, 13, Arc(3, "100%"));
  MarkAngle(6, 8, 14, Arc(3, "100%"));
  MarkAngle(13, 14, 9, Arc(3, "70%"));
  MarkAngle(14, 16, 10, Arc(5, "x"));
  MarkAngle(9, 13, 10, Arc(5, "y"));
  MarkAngle(10, 4, 9, Arc(3, "80%"));
}

void Sormin::ShowTextbookP99Q3Answer() {
  ClearScreen();
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  DrawParallelsWithThreeTransversalsFigure();
  TextAt(40, 30, 3, "<問3 解答>");
  TextBelow(0, "(1)");
  PressAnyKey();
  TextBelow(3, "同位角である2つの角の大きさが　", 60);
  TextBelow(3, "100%で等しいからl∥m　");
  TextBelow(0, "(2)");
  PressAnyKey();
  TextBelow(3, "同位角は等しいので　", 60);
  TextAfter(5, "∠x=70%");
  PressAnyKey();
  TextBelow(3, "錯角は等しいので　", 60);
  TextAfter(5, "∠y=80%");
  TextBelow(0, "(3)");
  PressAnyKey();
  // The angle above m right of p: 80°, so p and r make equal corresponding angles.
  MarkAngle(6, 14, 7, Arc(5, "80%", 60));
  TextBelow(3, "同位角が等しいので　p∥r", 60);
}

void Sormin::DrawLinesLmnAndAnglesAbc() {
  DrawLinesLmn();
  MarkAngle(5, 7, 4, Arc(3, "a"));
  MarkAngle(3, 8, 5, Arc(3, "b"));
  MarkAngle(3, 5, 6, Arc(3, "c", 40));
}

void Sormin::ShowSameSideInteriorAnglesExample() {
  ClearScreen(1600);
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(40, 30, 7, "例1");
  TextAfter(5, "l∥m ならば ∠a+∠b=180%");
  SetUpGrid(840, 130, 6, 5, 60);
  PlaceGridPoints(kExamplePoints);
  SetPointAtCrossing(5, 1, 7, 2, 4);
  SetPointAtCrossing(3, 1, 7, 6, 8);
  DrawLinesLmnAndAnglesAbc();
  ParallelArrows(2, 4, ParallelSign(7, 3));
  ParallelArrows(6, 8, ParallelSign(7, 3));
  PressAnyKey();

  TextBelow(0, "平行線の錯角は等しいので　∠a=");
  PressAnyKey();
  TextAfter(3, "∠c");
  PressAnyKey();
  TextBelow(0, "∠c+∠b=");
  PressAnyKey();
  TextAfter(3, "180%");
  TextAfter(0, " だから");
  PressAnyKey();
  TextBelow(3, "∠a+∠b=180%");
  PressAnyKey();
  PressAnyKey();

  // The converse on the same figure, its parallel signs gone.
  TextBelow(5, "∠a+∠b=180% ならば l∥m", 80);
  TextBelow(0, "であることを説明しよう。");
  EraseFigureGridBox();
  DrawLinesLmnAndAnglesAbc();
  PressAnyKey();
  TextBelow(3, "∠a+∠b=180%");
  PressAnyKey();
  TextBelow(0, "∠c+∠b=");
  PressAnyKey();
  TextAfter(3, "180%");
  TextAfter(0, " だから　∠a=");
  PressAnyKey();
  TextAfter(3, "∠c");
  PressAnyKey();
  TextBelow(0, "錯角が等しいので");
  PressAnyKey();
  TextAfter(3, " l∥m");
  ParallelArrows(2, 4, ParallelSign(7, 5));
  ParallelArrows(6, 8, ParallelSign(7, 5));
  PressAnyKey();
  TextBelow(5, "平行線の内側にできる角の和は180%", 100);
}

}  // namespace cw
