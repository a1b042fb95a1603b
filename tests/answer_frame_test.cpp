// The answer-screen frame: a full clear, the title cell and the number cell 30
// pixels after it on the top line, in each unit's look, with the pen width set
// before the cells, after them, or not at all.
#include <string>

#include "tests/figure_fixture.h"
#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

using Look = cw::Courseware::AnswerFrameLook;
using Pen = cw::Courseware::FramePen;

// One frame call and what it must leave: titleX is where the title cell starts, margin is the
// value expected back in u.B1, cellPen is the pen recorded on both cell boxes and penAfter the
// draw width once the call returns, both measured from the width 3 the test sets first.
struct FrameCase {
  const char* name;
  Look look;
  const char* title;
  float titleX, margin;
  Pen pen;
  float cellPen, penAfter;  // starting from pen width 3
};

// Each pen mode appears at least once: Unchanged keeps 3 throughout, FiveAfterCells draws the
// cells at 3 and leaves 5, FiveBeforeCells draws them at 5. The last case starts the title cell at
// the margin itself, 121.
const FrameCase kFrames[] = {
    {"HalvekReviewKeepsPen", cw::Halvek::kAnswerLook, "学びをたしかめよう", 30, 111, Pen::Unchanged, 3, 3},
    {"HalvekReviewPenAfterCells", cw::Halvek::kAnswerLook, "学びをたしかめよう", 40, 67, Pen::FiveAfterCells, 3, 5},
    {"HalvekPracticePenBeforeCells", cw::Halvek::kAnswerLook, "学びを身につけよう", 40, 121, Pen::FiveBeforeCells, 5,
     5},
    {"DarkPracticeCells", cw::Courseware::kDarkPracticeFrame, "練習問題", 40, 121, Pen::FiveBeforeCells, 5, 5},
    {"LightPracticeCells", cw::Courseware::kLightPracticeFrame, "練習問題", 40, 40, Pen::FiveBeforeCells, 5, 5},
    {"DarkCellsOverTheMargin", cw::Courseware::kDarkPracticeFrame, "練習問題", 121, 121, Pen::FiveBeforeCells, 5, 5},
};

// Printed by its name, not as bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class AnswerFrame : public FigureTest, public ::testing::WithParamInterface<FrameCase> {};

// Checks one recorded box against a cell look: a mode-2 box whose top edge is on y = 30, sized by
// the look's width and height, with its border and fill colours and the pen it was drawn with.
void ExpectCell(const rt::RecordedOp& box, float x, const cw::Courseware::CellLook& cell, float pen,
                const std::string& what) {
  EXPECT_EQ(box.mode, 2) << what;
  EXPECT_FLOAT_EQ(box.x1, x) << what;
  EXPECT_FLOAT_EQ(box.y1, 30) << what;
  EXPECT_FLOAT_EQ(box.x2, x + cell.width) << what;
  EXPECT_FLOAT_EQ(box.y2, 30 + cell.height) << what;
  EXPECT_FLOAT_EQ(box.colour, cell.border) << what;
  EXPECT_FLOAT_EQ(box.fill, cell.fill) << what;
  EXPECT_FLOAT_EQ(box.pen, pen) << what;
}

TEST_P(AnswerFrame, ClearsAndDrawsBothCellsOnTheTopLine) {
  const FrameCase& k = GetParam();
  // Starting at width 3 lets cellPen and penAfter show when, if ever, the frame switches to 5.
  run.runtime->SetDrawWidth(3);
  // The 999s show which members the frame writes: YI1, B2 and B1 must change, GX2 must not.
  u.B1 = u.B2 = u.YI1 = u.GX2 = 999;
  // Later Ops and DrawText lookups see only what the frame call records.
  Mark();
  u.AnswerScreenFrame(k.look, k.title, "7", k.titleX, k.margin, k.pen);

  auto boxes = Ops("line");
  // Exactly three boxes, in order: the full-screen clear, then the title cell, then the number
  // cell.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_TRUE(IsScreenClear(boxes[0]));
  EXPECT_FLOAT_EQ(boxes[0].x2, 1760);
  EXPECT_FLOAT_EQ(boxes[0].y2, 1800);
  // The number cell starts 30 pixels after the title cell's right edge; with titleX 40 and a title
  // width of 300 it would start at 370.
  const float numberX = k.titleX + k.look.title.width + 30;
  ExpectCell(boxes[1], k.titleX, k.look.title, k.cellPen, "title cell");
  ExpectCell(boxes[2], numberX, k.look.number, k.cellPen, "number cell");

  // Each text stands inside its cell, INT((height - 44) / 2) below the top.
  auto texts = CallsOf(run.recorder, "DrawText", mark);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, k.title);
  // With a cell 60 high the text sits INT(16 / 2) = 8 below the top, at y = 38.
  EXPECT_FLOAT_EQ(texts[0].y, 30 + rt::Int((k.look.title.height - 44) / 2));
  EXPECT_GE(texts[0].x, k.titleX);
  EXPECT_FLOAT_EQ(texts[0].colour, k.look.title.text);
  EXPECT_EQ(texts[1].text, "7");
  EXPECT_FLOAT_EQ(texts[1].y, 30 + rt::Int((k.look.number.height - 44) / 2));
  EXPECT_GT(texts[1].x, numberX);
  EXPECT_LT(texts[1].x, numberX + k.look.number.width);
  EXPECT_FLOAT_EQ(texts[1].colour, k.look.number.text);

  // YI1 ends up at the right edge of the number cell, B2 on the top line and B1 at the caller's
  // margin.
  EXPECT_FLOAT_EQ(u.YI1, numberX + k.look.number.width);
  EXPECT_FLOAT_EQ(u.B2, 30);
  EXPECT_FLOAT_EQ(u.B1, k.margin);
  EXPECT_FLOAT_EQ(u.GX2, 999) << "the item column is the caller's";
  EXPECT_FLOAT_EQ(run.runtime->GetDrawWidth(), k.penAfter);
}

INSTANTIATE_TEST_SUITE_P(Looks, AnswerFrame, ::testing::ValuesIn(kFrames),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cwtest
