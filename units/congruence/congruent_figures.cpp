// Section 1: which triangles can be laid exactly on ABC, the definition of
// congruence with its sign, the properties of congruent figures and the
// answer to the textbook question P109 問1.
#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr Varnet::FigurePoint kFourTrianglesPoints[] = {
    {1, 5, 10},   {2, 2, 5},     {3, 6, 2},                   // A B C
    {4, 12, 10},  {5, 9, 5},     {6, 13, 2},                  // D E F: ABC moved 7 cells right
    {7, 18, 10},  {8, 17, 2},    {9, 21, 5},                  // G H I: the moved copy reflected
    {10, 27, 9},  {11, 24, 3},   {12, 34, 9},                 // J K L: obtuse at J
    {13, 16, 10}, {14, 13, 5},   {15, 17, 2},                 // ABC moved 11 cells right
    {16, 17, 10},                                             // top of the axis x = 17
    {21, 3.5, 6}, {22, 10.5, 6}, {23, 18.5, 6}, {24, 27, 8},  // ア イ ウ エ
};

// The two quadrilaterals of the definition, on a grid of 50-pixel cells.
constexpr Varnet::FigurePoint kQuadrilateralPoints[] = {
    {1, 2, 10}, {2, 1, 7},  {3, 6, 7},  {4, 4, 11},  // A B C D
    {25, 2, 4}, {26, 1, 1}, {27, 6, 1}, {28, 4, 5},  // E F G H: ABCD moved 6 cells down
};

// Point numbers: the four triangles, ABC's moved copy and the axis top.
enum : int { kA = 1, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL };
enum : int { kMovedA = 13, kMovedB, kMovedC, kAxisTop };

// ABC slid 11 cells to the right: the copy that the reflection lays on GHI.
void DrawTranslatedCopy(Courseware& c) {
  c.SegmentBetween(kA, kMovedA, 7);
  c.SegmentBetween(kB, kMovedB, 7);
  c.SegmentBetween(kC, kMovedC, 7);
  c.OutlineOfPoints({kMovedA, kMovedB, kMovedC}, 3);
}

// The axis of the reflection, the bows that show the copy turning over, and GHI.
void DrawReflectionOntoGhi(Courseware& c) {
  c.SegmentBetween(kAxisTop, kH, 5);
  c.DottedBow(kMovedA, kG, 7, 1, 20, 12);
  c.DottedBow(kMovedB, kI, 7, 1, 30, 5);
  c.OutlineOfPoints({kG, kH, kI}, 3);
}

}  // namespace

void Varnet::DrawCongruentFiguresGoal() { DrawGoalScreen({"合同な図形の性質と表し方を知ろう。"}); }

void Varnet::RunCongruentFiguresSection() {
  for (;;) {
    switch (AskSubmenuItem("①導入　②性質　③問１　④終了", 4)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowOverlappingTriangleQuestion();
        break;
      case 2:
        ShowCongruenceDefinitionAndNotation();
        break;
      case 3:
        ShowTextbookP109Q1Answer();
        break;
      default:
        return;
    }
  }
}

void Varnet::DrawFourTrianglesFigure() {
  SetUpGrid(40, 250, 35, 12, 30, 0);
  PlaceGridPoints(kFourTrianglesPoints);

  constexpr int kTriangles[4][3] = {{kA, kB, kC}, {kD, kE, kF}, {kG, kH, kI}, {kJ, kK, kL}};
  for (const auto& t : kTriangles) OutlineOfPoints({t[0], t[1], t[2]}, 0, 13);
  // The grid again, so that its lines show across the painted triangles.
  SetUpGrid(40, 250, 35, 12, 30, 0);

  A1Text(0) = "A";
  A1Text(1) = "D";
  A1Text(2) = "G";
  A1Text(3) = "J";
  for (int k = 0; k < 4; ++k) {
    PolygonOfPoints({kTriangles[k][0], kTriangles[k][1], kTriangles[k][2]}, 5, 0, 0, 0, A1Text(k));
  }

  A1Text(1) = "ア";
  A1Text(2) = "イ";
  A1Text(3) = "ウ";
  A1Text(4) = "エ";
  for (int k = 1; k <= 4; ++k) LabelAt(20 + k, 0, 0, 0, A1Text(k));
}

void Varnet::ShowOverlappingTriangleQuestion() {
  OpenLessonScreen({.margin = 36, .pen = 5});
  TextAt(36, 30, 3, "△ABCとぴったり重なる三角形はどれ？ また、重なり合う辺は？");
  DrawFourTrianglesFigure();
  PressAnyKey();

  // The obtuse angle at J: JKL can be no copy of ABC.
  AAVertex = GY5(kJ);
  IB8 = t0015(kJ);
  ZY0 = GY5(kK);
  A21 = t0015(kK);
  ZY1 = GY5(kL);
  t0000 = t0015(kL);
  A41 = 1;
  X8 = 0;
  XW = 30;
  NO = 0;
  TKAI2 = 3;
  ZX1 = "鈍角";
  YMOTO = 5;
  CCC2 = 30;
  CCC3 = 0;
  DrawAngleMark();
  PressAnyKey();

  SegmentBetween(kA, kD, 9);
  SegmentBetween(kB, kE, 9);
  SegmentBetween(kC, kF, 9);
  OutlineOfPoints({kD, kE, kF}, 3);
  PressAnyKey();

  TextBelow(5, "△DEF");
  TextAfter(0, "(ADの向きに平行移動する)");
  PressAnyKey();
  TextAfter(7, "ABとDE,BCとEF,CAとFD");
  PressAnyKey();

  DrawTranslatedCopy(*this);
  PressAnyKey();
  DrawReflectionOntoGhi(*this);
  PressAnyKey();

  TextBelow(5, "△GHI");
  TextAfter(0, "(AGの向きに平行移動し、赤い線を軸として対称移動する)");
  PressAnyKey();
  TextBelow(7, "ABとGI,BCとIH,CAとHG");
}

void Varnet::ShowCongruenceDefinitionAndNotation() {
  ClearScreen(1600, 1800);
  // An invisible grid: only its origin places the two quadrilaterals.
  SetUpGrid(840, 120, 7, 10, 50, 15);
  PlaceGridPoints(kQuadrilateralPoints);

  rt_.SetDrawWidth(7);
  PolygonOfPoints({1, 2, 3, 4}, 7, 0, 10, 3, "A");
  PolygonOfPoints({25, 26, 27, 28}, 7, 0, 10, 3, "E");

  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(40, 30, 0, "2つの図形がぴったりと");
  TextBelow(0, "重なるとき、2つの図形は");
  TextAfter(5, "合同");
  TextAfter(0, "であるという。");
  PressAnyKey();

  TextBelow(3, "<記号 ≡>", 60);
  TextBelow(0, "四角形ABCDと四角形EFGHが合同なら");
  TextBelow(5, "四角形ABCD≡四角形EFGH");
  TextAfter(0, "　と表す。");
  TextBelow(7, "対応する頂点をそろえて書く！");
  PressAnyKey();

  TextBelow(3, "<合同な図形の性質>");
  TextAfter(0, "合同な図形では、", 50);
  TextBelow(5, "対応する線分の長さや角の大きさは等しい。");
  PressAnyKey();

  TextBelow(3, "<図で>", 60);
  TextBelow(0, "AB=EF,BC=FG,CD=GH,DA=HE");
  TextBelow(0, "∠A=∠E,∠B=∠F,∠C=∠G,∠D=∠H");
  PressAnyKey();

  TextBelow(7, "教科書P109 問1　をしなさい。", 70);
}

void Varnet::ShowTextbookP109Q1Answer() {
  OpenLessonScreen({.margin = 36, .pen = 5});
  TextAt(36, 30, 3, "教科書P109 問1 解答");
  DrawFourTrianglesFigure();
  DrawTranslatedCopy(*this);
  DrawReflectionOntoGhi(*this);
  PressAnyKey();

  TextBelow(7, "辺ABと辺GI,辺BCと辺IH,辺CAと辺HG");
  PressAnyKey();
  TextBelow(7, "角Aと角G,角Bと角I,角Cと角H");
  PressAnyKey();
  TextBelow(5, "△ABC≡△GIH");
}

}  // namespace cw
