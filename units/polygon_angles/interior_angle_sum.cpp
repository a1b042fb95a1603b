// Section 3: the sum of the interior angles of a polygon as a formula: the
// textbook's table of sides, triangles and sums, the fill-in explanation
// 180°×(n-2), the random practice, the answers to questions 5 and 6, and a
// student's method from a point inside (180°×n-360°).
#include <array>
#include <cmath>

#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

// The blanks of the two fill-in explanations.
constexpr Courseware::CellLook Blank(float width) {
  // Each explanation passes the same width to FillInCell and to FillInAnswer for one blank number,
  // so the answer covers the blank exactly; for example, blank 1 of the diagonal explanation is 72
  // wide both times.
  return {.width = width, .height = 50, .border = 3, .fill = 11, .text = 5};
}

// One cell of the textbook table, 50 high with a border in colour 3.
void TableRowCell(Dostrin& d, float x, float y, float width, float fill, float colour, const Text& text) {
  d.TableCell(x, y, {.width = width, .height = 50, .border = 3, .fill = fill, .text = colour}, text);
}

// This works through the shared AText field, so it overwrites whatever AText held before. The
// rt::Str result goes through StripSpaces before it is returned; for example, 6 becomes the side
// count shown in row 4 of the table.
Text Digits(Dostrin& d, float value) {
  d.AText = rt::Str(value);
  d.StripSpaces();
  return d.AText;
}

// The table's columns: x and width.
constexpr std::array<std::array<float, 2>, 3> kColumns{{{38, 136}, {174, 204}, {378, 204}}};

// Row r of the table lies at 90 + 50r.
float RowTop(int r) { return 90 + 50 * static_cast<float>(r); }

}  // namespace

// The goal screen is drawn once, and then the submenu runs until its exit item is chosen.
void Dostrin::EnterInteriorAngleSumSection() {
  DrawInteriorAngleSumGoal();
  RunInteriorAngleSumSection();
}

void Dostrin::DrawInteriorAngleSumGoal() { DrawGoalScreen({"多角形の内角の和の求め方を説明しよう。"}); }

void Dostrin::RunInteriorAngleSumSection() {
  for (;;) {
    // There are six items. A return of 0 shows the line again, and 6 or more reaches default and
    // leaves.
    const int item = AskSubmenuItem("①問4　②和説明　③練習　④問5,6　⑤説明しよう　⑥終了", 6);
    // AINP is set to 10 after every choice, before the dispatch, even when the choice is 0.
    AINP = 10;
    switch (item) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowTextbookQ4Table();
        break;
      case 2:
        ExplainDiagonalSumFormula();
        break;
      case 3:
        RunRandomPolygonPractice();
        break;
      case 4:
        ShowTextbookQ5Q6Answers();
        break;
      case 5:
        ExplainInteriorPointMethod();
        break;
      default:
        return;
    }
  }
}

void Dostrin::DrawGenericPolygonFigure() {
  SetUpGrid(810, 100, 10, 10, 40);
  PlaceGridPoints({{0, 5, 5}});
  rt_.SetDrawWidth(5);
  // The directions run in 45° steps from 90, which gives eight vertices; 405 points the same way
  // as 45.
  constexpr std::array<float, 8> kDirections{90, 135, 180, 225, 270, 315, 360, 405};
  PlacePolygonVertices(1, 40 * 5, kDirections);
  // Vertex 1 further out, so the octagon looks like any polygon.
  GY5(1) = GY5(0) + 40 * 6 * std::cos(Q(1));
  t0015(1) = t0015(0) - 40 * 6 * std::sin(Q(1));
  PolygonOfPoints({1, 2, 3, 4, 5, 6, 7, 8}, 5, 0, 0, 0, "");
  // The sides 5-6 and 6-7 dotted: the polygon may have any number of sides.
  SegmentBetween(5, 6, 15);
  SegmentBetween(6, 7, 15);
  DottedBow(5, 6, 0, 1, 0, 10);
  DottedBow(6, 7, 0, 1, 0, 10);
}

void Dostrin::ShowTextbookQ4Table() {
  ClearScreen(1600, 1800);
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(5);
  DrawGenericPolygonFigure();
  // The diagonals from vertex 1 appear one per key press: to 3, 4 and 5, then a dotted bow to 6,
  // then 7. The neighbours 2 and 8 get none.
  for (int vertex : {3, 4, 5}) {
    PressAnyKey();
    SegmentBetween(vertex, 1, 0);
  }
  PressAnyKey();
  DottedBow(1, 6, 0, 1, 0, 4);
  PressAnyKey();
  SegmentBetween(1, 7, 0);
  PressAnyKey();
  TextAt(38, 30, 3, "教科書P104 問4 をやろう。");

  const std::array<const char*, 3> headers{"辺の数", "三角形の数", "内角の和"};
  // The header sits at B2 + 60 = 90, which is RowTop(0), so the rows 1 to 8 follow below it at 140
  // to 490.
  for (size_t c = 0; c < 3; ++c) TableRowCell(*this, kColumns[c][0], B2 + 60, kColumns[c][1], 11, 0, headers[c]);
  for (int r = 1; r <= 8; ++r) {
    std::array<Text, 3> row;
    // Row r is the (r+2)-gon with r triangles. For example, r = 3 gives 5, 3 and 180%*3. Rows 5 to
    // 7 show only the side counts 7, 8 and 9, with blank cells to fill, and row 8 is ellipses.
    if (r <= 4) {
      row = {Digits(*this, static_cast<float>(r + 2)), Digits(*this, static_cast<float>(r)),
             Text("180%*") + Digits(*this, static_cast<float>(r))};
    } else if (r <= 7) {
      row = {Digits(*this, static_cast<float>(r + 2)), Text(), Text("180%* ")};
    } else {
      row = {Text("…"), Text("…"), Text("…")};
    }
    for (size_t c = 0; c < 3; ++c) TableRowCell(*this, kColumns[c][0], RowTop(r), kColumns[c][1], 15, 0, row[c]);
  }
  PressAnyKey();
  // The learner fills in rows 5 to 7, first the triangles, then the sums.
  for (int r = 5; r <= 7; ++r) {
    PressAnyKey();
    TableRowCell(*this, kColumns[1][0], RowTop(r), 204, 15, 5, Digits(*this, static_cast<float>(r)));
  }
  for (int r = 5; r <= 7; ++r) {
    PressAnyKey();
    TableRowCell(*this, kColumns[2][0], RowTop(r), 204, 15, 5, Text("180%*") + Digits(*this, static_cast<float>(r)));
  }
}

void Dostrin::ExplainDiagonalSumFormula() {
  ClearScreen();
  DrawGenericPolygonFigure();
  // The same diagonals as in the table screen are drawn all at once, without pauses.
  for (int vertex : {3, 4, 5}) SegmentBetween(vertex, 1, 0);
  SegmentBetween(1, 7, 0);
  DottedBow(1, 6, 0, 1, 0, 4);
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 3, "<多角形の内角の和の求め方　説明>");
  TextBelow(0, "多角形は、1つの頂点から出る対角線で、", 60);
  TextBelow(3, "(辺の数-", 60);
  FillInCell(1, Blank(72), "ア", 10);
  TextAfter(3, ")", 10);
  TextAfter(0, "個の三角形に分けられる。");
  TextBelow(0, "これらの三角形のすべての内角の和は、", 60);
  TextBelow(0, "多角形の", 60);
  FillInCell(2, Blank(180), "イ", 10);
  TextAfter(0, "に等しい。", 10);
  TextBelow(0, "1つの三角形の内角の和は", 60);
  FillInCell(3, Blank(108), "ウ", 10);
  TextAfter(0, "だから、", 10);
  TextBelow(0, "多角形の内角の和を表す式は、", 60);
  // Blank 4 starts its own line at the left margin, 36, at y = B2 + 60.
  FillInCellAt(4, 36, B2 + 60, Blank(396), "エ");
  TextAfter(0, "となる。", 4);
  TextBelow(5, "n角形の内角の和は、", 60);
  FillInCell(5, Blank(288), "オ", 10);
  TextAfter(5, "である。", 4);
  PressAnyKey();

  // The answers come in blank order, with a key press between them and none after the last.
  FillInAnswer(1, Blank(72), "2");
  PressAnyKey();
  FillInAnswer(2, Blank(180), "内角の和");
  PressAnyKey();
  FillInAnswer(3, Blank(108), "180°");
  PressAnyKey();
  FillInAnswer(4, Blank(396), "180°*(辺の数-2)");
  PressAnyKey();
  FillInAnswer(5, Blank(288), "180°*(n-2)");
}

void Dostrin::ShowTextbookQ5Q6Answers() {
  ClearScreen(1600, 1800);
  B1 = 121;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(40, 30, 7, "問5 解答");
  PressAnyKey();
  TextAt(B1, 90, 3, "内角の和は、");
  TextAfter(0, "180%*(10-2)=180%*8");
  TextAfter(5, "=1440%");
  PressAnyKey();
  TextAt(B1, 140, 3, "正十角形の内角はすべて等しいから");
  TextAt(B1, 190, 0, "1440%/10");
  TextAfter(5, "=144%");
  PressAnyKey();

  TextAt(40, 280, 7, "問6 解答");
  TextAfter(3, "n角形とすると、", 40);
  TextAt(40, 330, 3, "(1)");
  TextAt(B1, 330, 0, "180%*(n-2)=900%");
  PressAnyKey();
  TextAt(B1, 380, 0, "n-2=900%/180%");
  TextAfter(3, "=5");
  PressAnyKey();
  TextAfter(3, "  n=");
  TextAfter(0, "5+2");
  TextAfter(5, "=7");
  TextAfter(5, "七角形", 40);
  PressAnyKey();
  TextAt(40, 430, 3, "(2)");
  TextAt(B1, 430, 0, "180%*(n-2)=1800%");
  PressAnyKey();
  TextAt(B1, 480, 0, "n-2=1800%/180%");
  TextAfter(3, "=10");
  PressAnyKey();
  TextAfter(3, "  n=");
  TextAfter(0, "10+2");
  TextAfter(5, "=12");
  TextAfter(5, "十二角形", 40);
}

void Dostrin::ExplainInteriorPointMethod() {
  ClearScreen();
  DrawGenericPolygonFigure();
  // O is point 0, the grid centre at (5,5). It is joined to every vertex except 6, which gets a
  // dotted bow to match the dotted sides.
  for (int vertex : {1, 2, 3, 4, 5, 7, 8}) SegmentBetween(0, vertex, 0);
  DottedBow(0, 6, 0, 1, 0, 7);
  // A circle of radius 6 marks O, and its letter is placed 60 above it.
  rt_.Circle(GY5(0), t0015(0), 6, 3, 0, 0, true);
  Label(GY5(0), t0015(0) - 60, 3, "O");
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 3, "さわねさんの考え方を説明しよう。180°*n-360%");
  PressAnyKey();
  TextBelow(0, "多角形は、内部の点から頂点にひいた線分で、", 60);
  FillInCellAt(1, 46, B2 + 60, Blank(180), "ア");
  TextAfter(0, "と同じ個数の三角形に分けられる。", 10);
  TextBelow(0, "これらの三角形のすべての内角の和から、", 60);
  FillInCellAt(2, 36, B2 + 60, Blank(108), "イ");
  TextAfter(0, "をひいたものが、", 10);
  TextBelow(0, "多角形の内角の和に等しい。", 60);
  TextBelow(0, "1つの三角形の内角の和は", 60);
  FillInCell(3, Blank(108), "ウ", 10);
  TextAfter(0, "だから、", 10);
  TextBelow(0, "多角形の内角の和を表す式は、", 60);
  FillInCellAt(4, 36, B2 + 60, Blank(432), "エ");
  TextAfter(0, "となる。", 4);
  TextBelow(5, "n角形の内角の和は、", 60);
  FillInCell(5, Blank(288), "オ", 10);
  TextAfter(5, "である。", 4);
  PressAnyKey();

  // The count of triangles equals the number of sides, and the 360° taken away is the full angle
  // round O.
  FillInAnswer(1, Blank(180), "(辺の数)");
  PressAnyKey();
  FillInAnswer(2, Blank(108), "360°");
  PressAnyKey();
  FillInAnswer(3, Blank(108), "180°");
  PressAnyKey();
  FillInAnswer(4, Blank(432), "180°*(辺の数)-360°");
  PressAnyKey();
  FillInAnswer(5, Blank(288), "180°*n-360%");
}

}  // namespace cw
