// Table cells, the compact text, the left brace and the written-division layout.
#include "tests/figure_fixture.h"

namespace cwtest {
namespace {

class TableCells : public FigureTest {
 protected:
  // Sets up the cell fields the tests check. DSM1/DSM2 are the top-left corner, TANI is the width
  // and HONSU the height. NO=4 comes back as the box colour, TKAI2=3 as its fill, and YMOTO=13 as
  // the text colour.
  void Cell(float x, float y, float width, float height, const char* text) {
    u.DSM1 = x;
    u.DSM2 = y;
    u.TANI = width;
    u.HONSU = height;
    u.NO = 4;
    u.TKAI2 = 3;
    u.YMOTO = 13;
    u.AText = text;
  }
};

TEST_F(TableCells, OneLineCellBoxAndTextPosition) {
  struct Case {
    float width, height;
    const char* text;
    float textX, textY;  // first glyph, relative to the cell's corner (100, 30)
  } cases[] = {
      {40, 48, "1", 6.5f, 2},
      {170, 48, "練習問題", 17, 2},
      {40, 41, "1", 6.5f, -2},  // INT is the floor, also below 0
      {40, 48, "12345", 0, 2},  // wider than the cell: from the left edge
  };
  // The expectations come from centring: x = (width - text width) / 2 and y = INT((height - 44) /
  // 2). For example, "1" (27 wide) in 40 gives 6.5. The four wide characters (136) in 170 give 17.
  // A height of 41 gives INT(-1.5) = -2.
  for (const Case& k : cases) {
    Cell(100, 30, k.width, k.height, k.text);
    Mark();
    u.DrawTableCell();
    auto box = Ops("line");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].mode, 2);
    EXPECT_FLOAT_EQ(box[0].x1, 100);
    EXPECT_FLOAT_EQ(box[0].y1, 30);
    EXPECT_FLOAT_EQ(box[0].x2, 100 + k.width);
    EXPECT_FLOAT_EQ(box[0].y2, 30 + k.height);
    EXPECT_FLOAT_EQ(box[0].colour, 4);
    EXPECT_FLOAT_EQ(box[0].fill, 3);
    auto glyphs = Ops("symbol");
    ASSERT_FALSE(glyphs.empty());
    EXPECT_FLOAT_EQ(glyphs[0].x, 100 + k.textX) << k.text;
    EXPECT_FLOAT_EQ(glyphs[0].y, 30 + k.textY) << k.text;
    EXPECT_FLOAT_EQ(glyphs[0].colour, 13);
    // After drawing, DSM1 has moved to the cell's right edge and DSM2 is unchanged, so the next
    // call draws the adjacent cell.
    EXPECT_FLOAT_EQ(u.DSM1, 100 + k.width);
    EXPECT_FLOAT_EQ(u.DSM2, 30);
    EXPECT_FLOAT_EQ(u.SENTAKU, 20);
  }
}

TEST_F(TableCells, FractionCellIsRaised) {
  Cell(100, 30, 40, 48, "ﾀ1/2ﾀ");
  u.DrawTableCell();
  // The fraction is 32 wide, so it starts at 104 on the line top 29; its bar at top + 25.
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[1].x1, 104);
  EXPECT_FLOAT_EQ(lines[1].y1, 54);
  EXPECT_FLOAT_EQ(lines[1].x2, 136);
  EXPECT_GT(u.SOSU1, 0);
  EXPECT_FLOAT_EQ(u.DSM1, 140);
  // A row of cells: the next one starts at the right edge.
  u.AText = "2";
  u.HONSU = 80;
  Mark();
  u.DrawTableCell();
  EXPECT_FLOAT_EQ(Ops("line")[0].x1, 140);
  // SENTAKU is 20 after each 48- or 41-high cell above, but 30 after this 80-high one.
  EXPECT_FLOAT_EQ(u.SENTAKU, 30);
}

// The text stays on y. The box grows by (height - 44) / 2 on each side: 60 gives 300 - 8 = 292 and
// 300 + 52 = 352. The text x is 500 + (90 - 27) / 2.
TEST_F(TableCells, CellAroundBaseline) {
  struct Case {
    float height, top, bottom;
  } cases[] = {{60, 292, 352}, {50, 297, 347}};
  for (const Case& k : cases) {
    Cell(500, 300, 90, k.height, "5");
    Mark();
    u.DrawTableCellAroundBaseline();
    auto box = Ops("line");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_FLOAT_EQ(box[0].y1, k.top);
    EXPECT_FLOAT_EQ(box[0].y2, k.bottom);
    EXPECT_FLOAT_EQ(Ops("symbol")[0].y, 300);
    EXPECT_FLOAT_EQ(Ops("symbol")[0].x, 500 + 31.5f);
  }
}

TEST_F(TableCells, TwoLineCell) {
  Cell(200, 400, 150, 90, "");
  u.YYText = "OA=OB";
  u.TText = "AP=BP";
  u.DrawTwoLineTableCell();
  auto glyphs = Ops("symbol");
  ASSERT_GE(glyphs.size(), 8u);
  EXPECT_FLOAT_EQ(glyphs.front().x, 205);
  EXPECT_FLOAT_EQ(glyphs.front().y, 400);
  // The lower line starts with "A" 44 lower, also at x + 5.
  bool lowerFound = false;
  for (const auto& g : glyphs) {
    if (g.y == 444 && g.x == 205) lowerFound = true;
  }
  EXPECT_TRUE(lowerFound);
  EXPECT_EQ(u.YYText.Utf8(), "OA=OB");
  EXPECT_EQ(u.TText.Utf8(), "AP=BP");
  EXPECT_FLOAT_EQ(u.DSM1, 350);
  // One line alone sits 25 lower.
  Cell(200, 400, 76, 90, "");
  u.YYText = "仮定";
  u.TText = "";
  Mark();
  u.DrawTwoLineTableCell();
  glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(glyphs[0].x, 204);
  EXPECT_FLOAT_EQ(glyphs[0].y, 425);
}

TEST_F(TableCells, TallParenthesesKeptAcrossMeasuring) {
  Cell(100, 100, 120, 48, "(1)");
  u.AA1 = 1;
  u.DrawTableCell();
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 3u);
  // Measured and drawn tall (scale 3 x 4), centred by the tall width 81.
  EXPECT_EQ(glyphs[0].text, "(");
  EXPECT_FLOAT_EQ(glyphs[0].sy, 4);
  // (120 - 81) / 2 = 19.5 is the centred start, and the tall "(" is drawn 4 left of it.
  EXPECT_FLOAT_EQ(glyphs[0].x, 100 + 19.5f - 4);
  EXPECT_FLOAT_EQ(glyphs[2].sy, 4);
  EXPECT_EQ(u.AA1, 0);  // the drawn ")" clears it
}

TEST_F(TableCells, TwoLineCellDrawsBothLinesWithTheCallersTallFlag) {
  // The upper ")" clears the flag; the lower line is still measured and drawn tall.
  Cell(100, 100, 150, 90, "");
  u.YYText = "(1)";
  u.TText = "(2)";
  u.AA1 = 1;
  u.DrawTwoLineTableCell();
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 6u);
  for (const auto& g : glyphs) {
    if (g.text == "(" || g.text == ")") {
      EXPECT_FLOAT_EQ(g.sy, 4) << g.text << " at y " << g.y;
    }
  }
  // Both lines centred by the tall width 81: "(" at x + 34.5 - 4.
  EXPECT_FLOAT_EQ(glyphs[3].x, 100 + 34.5f - 4);
  EXPECT_EQ(u.AA1, 0);
}

TEST_F(TableCells, CompactText) {
  struct Case {
    const char* text;
    float width;
  } cases[] = {{"AB", 40}, {"△ABC", 90}, {"(1)", 40}, {"%", 20}, {"", 0}, {"x y", 60}, {"1.5", 48}};
  for (const Case& k : cases) {
    u.AText = k.text;
    u.DSM1 = 7;
    u.DSM2 = 9;
    Mark();
    u.MeasureCompactText();
    EXPECT_FLOAT_EQ(u.X5, k.width) << k.text;
    EXPECT_FLOAT_EQ(u.DSM1, 7);
    EXPECT_FLOAT_EQ(u.DSM2, 9);
    EXPECT_EQ(u.KKAI.Utf8(), k.text);
    EXPECT_TRUE(Ops("symbol").empty());  // measured off the screen
  }
  u.KKAI = "(x)%";
  u.DSM1 = 100;
  u.DSM2 = 50;
  u.YMOTO = 2;
  Mark();
  u.DrawCompactText();
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_FLOAT_EQ(glyphs[0].x, 92);  // "(" 8 left of the running x
  EXPECT_EQ(glyphs[1].text, "x");
  EXPECT_FLOAT_EQ(glyphs[1].x, 116);
  EXPECT_FLOAT_EQ(glyphs[1].y, 38);
  EXPECT_FLOAT_EQ(glyphs[1].sx, 7);
  EXPECT_FLOAT_EQ(glyphs[1].sy, 4);
  EXPECT_TRUE(glyphs[1].italic);
  EXPECT_EQ(glyphs[3].text, "%");  // no markup: a percent sign
  // The running x advances 12 for "(", 20 for "x", 8 for ")" and 20 for "%". DrawCompactText
  // empties KKAI and leaves the font at plain size 16.
  EXPECT_FLOAT_EQ(u.DSM1, 100 + 12 + 20 + 8 + 20);
  EXPECT_FALSE(u.Rt().Font().bold);
  EXPECT_FLOAT_EQ(u.Rt().Font().size, 16);
  EXPECT_TRUE(u.KKAI.Empty());
}

TEST_F(TableCells, CompactCells) {
  Cell(100, 200, 100, 40, "AB");
  u.DrawCompactTableCell();
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 2u);
  // Centred: (100 - 40) / 2 = 30. The text sits 7 below the top, and DSM1 moves to the right edge,
  // 200.
  EXPECT_FLOAT_EQ(glyphs[0].x, 130);
  EXPECT_FLOAT_EQ(glyphs[0].y, 207);
  EXPECT_FLOAT_EQ(u.DSM1, 200);
  Cell(100, 200, 100, 80, "");
  u.YYText = "AB";
  u.TText = "ABC";
  Mark();
  u.DrawCompactTwoLineCell();
  glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 5u);
  EXPECT_FLOAT_EQ(glyphs[0].y, 207);
  // The lower line sits 30 below the upper one and is centred on its own: "ABC" is 60 wide, so x =
  // 100 + 20.
  EXPECT_FLOAT_EQ(glyphs[2].x, 120);
  EXPECT_FLOAT_EQ(glyphs[2].y, 237);
  u.DSM1 = 100;
  u.TText = "";
  Mark();
  u.DrawCompactTwoLineCell();
  // With TText empty, the single line moves down by half the line step: 207 + 15.
  EXPECT_FLOAT_EQ(Ops("symbol")[0].y, 222);
}

TEST_F(TableCells, LeftBrace) {
  u.DSM1 = 100;
  u.DSM2 = 200;
  u.TANI = 100;
  u.YMOTO = 4;
  u.Rt().SetDrawWidth(2);
  u.DrawLeftBrace();
  auto brace = Ops("connect");
  ASSERT_EQ(brace.size(), 1u);
  // The brace runs from 205 to 290, with its tip at 108 on the midpoint 247.5. The shoulders sit 7
  // above and below the tip.
  const float expected[7][2] = {{135, 205},    {123, 208}, {123, 240.5f}, {108, 247.5f},
                                {123, 254.5f}, {123, 287}, {135, 290}};
  ASSERT_EQ(brace[0].points.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(brace[0].points[i].first, expected[i][0]);
    EXPECT_FLOAT_EQ(brace[0].points[i].second, expected[i][1]);
  }
  // The brace is drawn with pen 5, and the caller's draw width 2 is restored afterwards.
  EXPECT_FLOAT_EQ(brace[0].pen, 5);
  EXPECT_FLOAT_EQ(u.Rt().GetDrawWidth(), 2);
  EXPECT_FLOAT_EQ(u.DSM1, 100);
}

TEST_F(TableCells, LongDivisionLayout) {
  u.DSM1 = 100;
  u.DSM2 = 100;
  u.YYText = "12";
  u.TText = "36";
  u.XG = "3";
  u.YBulge = 50;
  u.NO = 0;
  u.YMOTO = 4;
  u.DrawLongDivisionLayout();
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 6u);
  // Digits step 27 across the row. The top row is at DSM2 = 100, and "36" is YBulge = 50 lower at
  // 150. The two glyphs at y 156 start at DSM1.
  const float expected[6][2] = {{154, 100}, {181, 100}, {100, 156}, {127, 156}, {154, 150}, {181, 150}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(glyphs[i].x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(glyphs[i].y, expected[i][1]) << i;
  }
  auto bar = Ops("line");
  ASSERT_EQ(bar.size(), 1u);
  // The bar starts one digit step right of DSM1 and ends at 211, the value also left in YI1.
  EXPECT_FLOAT_EQ(bar[0].x1, 127);
  EXPECT_FLOAT_EQ(bar[0].y1, 200);
  EXPECT_FLOAT_EQ(bar[0].x2, 211);
  EXPECT_FLOAT_EQ(bar[0].pen, 3);
  EXPECT_FLOAT_EQ(u.B2, 150);
  EXPECT_FLOAT_EQ(u.GX5, 154);
  EXPECT_FLOAT_EQ(u.YI1, 211);
}

}  // namespace
}  // namespace cwtest
