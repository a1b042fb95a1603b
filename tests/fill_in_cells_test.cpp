// Fill-in cells: a blank drawn in a line of text at the text cursor, kept in
// T(k), F(k), and drawn again later at the same place, size and colours with
// its answer, even after screens that left the cell's fields changed.
#include <string>

#include "tests/figure_fixture.h"
#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace cwtest {
namespace {

using CellLook = cw::Courseware::CellLook;

class FillInCells : public FigureTest {
 protected:
  // The box of a cell: a filled box with its border.
  rt::RecordedOp OnlyBox() const {
    auto boxes = Ops("line");
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? rt::RecordedOp{} : boxes[0];
  }
  static void ExpectBox(const rt::RecordedOp& box, float x, float top, float width, float height, float border,
                        float fill) {
    EXPECT_EQ(box.mode, 2);
    EXPECT_NEAR(box.x1, x, kTol);
    EXPECT_NEAR(box.y1, top, kTol);
    EXPECT_NEAR(box.x2, x + width, kTol);
    EXPECT_NEAR(box.y2, top + height, kTol);
    EXPECT_EQ(box.colour, border);
    EXPECT_EQ(box.fill, fill);
  }
  // A screen between the blank and its answer: a visible grid (HONSU, NO,
  // TKAI2), an angle mark with a label (NO, TKAI2, YMOTO), a two-line cell's
  // tall-parenthesis flag, and a text layout moved elsewhere.
  void Disturb() {
    u.SetUpGrid(800, 100, 4, 7, 40, 3);
    u.GY5(1) = 900;
    u.t0015(1) = 300;
    u.GY5(2) = 1000;
    u.t0015(2) = 300;
    u.GY5(3) = 900;
    u.t0015(3) = 200;
    u.MarkAngle(1, 2, 3, {.radius = 60, .fill = 9, .outline = 2, .label = "a", .labelColour = 6});
    u.TANI = 500;
    u.AA1 = 1;
    u.TextAt(600, 600, 8, "x");
  }
};

TEST_F(FillInCells, HalvekLineWithANarrowCellAndTextAfterIt) {
  // "AE=" then a 4 px gap, the cell, a 4 px gap and "…①".
  const CellLook narrow{.width = 114, .height = 50, .border = 3, .fill = 13, .text = 5};
  u.TextAt(36, 180, 0, "AE=");
  const float afterText = u.YI1;
  Mark();
  u.FillInCell(1, narrow, "(1)", 4);
  EXPECT_EQ(u.T(1), afterText + 4);
  EXPECT_EQ(u.F(1), 180);
  // Height 50 on a 44-pixel line: the box starts 3 px above the line.
  ExpectBox(OnlyBox(), afterText + 4, 177, 114, 50, 3, 13);
  auto texts = CallsOf(run.recorder, "DrawText", mark);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "(1)");
  EXPECT_EQ(texts[0].colour, 5);
  EXPECT_EQ(texts[0].y, 180);
  // "(1)" is three one-byte characters of 27 px, centred in 114.
  EXPECT_NEAR(texts[0].x, afterText + 4 + (114 - 81) / 2.0f, kTol);
  EXPECT_EQ(u.YI1, afterText + 4 + 114);
  EXPECT_EQ(u.B2, 180);

  u.TextAfter(3, "…①", 4);
  ExpectPlaced(run.recorder, {{"…①", afterText + 122, 180, 3}}, mark);
}

TEST_F(FillInCells, AnswerCoversTheBlankAfterAScreenThatChangedTheCellFields) {
  struct Case {
    const char* what;
    CellLook look;
    const char* placeholder;
  } cases[] = {
      {"Halvek grounds cell", {.width = 380, .height = 50, .border = 3, .fill = 13, .text = 5}, "(3)"},
      {"Dostrin answer box", {.width = 108, .height = 50, .border = 5, .fill = 4, .text = 13}, "ア"},
      {"empty blank", {.width = 252, .height = 50, .border = 11, .fill = 13, .text = 5}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mark();
    u.FillInCellAt(3, 36, 290, c.look, c.placeholder);
    const rt::RecordedOp blank = OnlyBox();
    ExpectBox(blank, 36, 287, c.look.width, 50, c.look.border, c.look.fill);
    EXPECT_EQ(u.B2, 290);
    EXPECT_EQ(u.YI1, 36 + c.look.width);

    Disturb();
    const float layoutX = u.YI1, layoutY = u.B2;
    Mark();
    u.FillInAnswer(3, c.look, "対頂角");
    EXPECT_EQ(rt::Recorder::Json(OnlyBox()), rt::Recorder::Json(blank));
    auto texts = CallsOf(run.recorder, "DrawText", mark);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "対頂角");
    EXPECT_EQ(texts[0].colour, c.look.text);
    EXPECT_EQ(texts[0].y, 290);
    EXPECT_NEAR(texts[0].x, 36 + (c.look.width - 3 * 34) / 2, kTol);
    // Writing an answer does not move the lesson's text layout.
    EXPECT_EQ(u.YI1, layoutX);
    EXPECT_EQ(u.B2, layoutY);
  }
}

TEST_F(FillInCells, CellsKeepTheirOwnPlaces) {
  const CellLook box{.width = 108, .height = 50, .border = 5, .fill = 4, .text = 13};
  const char* rows[] = {"角A…", "角B…", "角C…"};
  for (int k = 1; k <= 3; ++k) {
    u.TextAt(380, 80 + 60 * k, 0, rows[k - 1]);
    u.FillInCell(k, box, "", 10);
  }
  u.TextAt(380, 320, 0, "3つの角の大きさ");
  Mark();
  u.FillInAnswer(2, box, "50°");
  ExpectBox(OnlyBox(), u.T(2), 197, 108, 50, 5, 4);
  EXPECT_EQ(u.F(2), 200);
  EXPECT_GT(u.T(2), 380);
  // Two digits of 27 px and a degree sign of 12.
  ExpectPlaced(run.recorder, {{"50°", u.T(2) + (108 - 66) / 2.0f, 200, 13}}, mark);
  ExpectPicture(*run.runtime, "fill_in_cells");
}

TEST_F(FillInCells, ACellNumberOutsideTheTablesIsARuntimeError) {
  const CellLook look{};
  EXPECT_THROW(u.FillInCellAt(41, 36, 100, look, "x"), rt::RuntimeError);
  EXPECT_THROW(u.FillInAnswer(-1, look, "x"), rt::RuntimeError);
}

}  // namespace
}  // namespace cwtest
