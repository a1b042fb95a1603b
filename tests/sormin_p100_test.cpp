// Sormin's P100 practice answers, typed through from the main menu: the item
// line with no goal screen, each answer's frame cells, pauses and last text,
// and the crossing C of the bent path.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::Pauses;

constexpr const char* kItemLine = "P100 練習問題 ①,②,③解答　　④終了";

TEST(SorminP100, NoGoalScreenAndTheLineAgainOnWrongNumbers) {
  cwtest::SorminRun run("4\\n0\\n5\\n-1\\n0/0\\n4\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  const size_t first = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // Straight from the main menu's clear to the item line: nothing drawn between.
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskMenuNumber", 1), first)) {
    EXPECT_FALSE(op.op == "call" && op.name == "DrawText") << op.text;
  }
  EXPECT_EQ(cwtest::PlainTextCount(run.recorder, kItemLine), 5);
  for (const auto& op : cwtest::OpsBetween(run.recorder, first, NthCall(run.recorder, "AskSubmenuNumber", 5))) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);  // ④ is back at the main menu
}

struct AnswerCase {
  const char* name;
  const char* item;
  int pauses;
  const char* lastText;
  float lastColour;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << "answer " << c.item; }

class SorminP100Answer : public testing::TestWithParam<AnswerCase> {};

TEST_P(SorminP100Answer, FrameStepsAndLastTextUnderTheItemLine) {
  const AnswerCase& c = GetParam();
  cwtest::SorminRun run(cwtest::LessonKeys("4", c.item, c.pauses, 2));
  run.Start();
  ASSERT_NO_FATAL_FAILURE(cwtest::ExpectLessonRanTwice(run.recorder, c.pauses));
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  const size_t back = NthCall(run.recorder, "AskSubmenuNumber", 2);

  // The light frame: title cell at (40, 30), number cell 30 pixels after it,
  // both 48 high, border 3, fill 13, drawn with pen 5; texts in colour 0.
  std::vector<rt::RecordedOp> cells;
  for (const auto& op : cwtest::OpsBetween(run.recorder, start, back)) {
    if (op.op == "line" && op.mode == 2 && op.fill == 13) cells.push_back(op);
  }
  ASSERT_EQ(cells.size(), 2u);
  const float boxes[2][4] = {{40, 30, 210, 78}, {240, 30, 284, 78}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(cells[k].x1, boxes[k][0]);
    EXPECT_EQ(cells[k].y1, boxes[k][1]);
    EXPECT_EQ(cells[k].x2, boxes[k][2]);
    EXPECT_EQ(cells[k].y2, boxes[k][3]);
    EXPECT_EQ(cells[k].colour, 3);
    EXPECT_EQ(cells[k].pen, 5);
  }
  const auto texts = CallsOf(run.recorder, "DrawText", start);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "練習問題");
  EXPECT_EQ(texts[0].colour, 0);
  EXPECT_EQ(texts[1].text, c.item);
  EXPECT_EQ(texts[1].colour, 0);

  // The last text comes right before the item line: no pause after it.
  const size_t lastStep = NthCall(run.recorder, "PressAnyKey", c.pauses);
  const rt::RecordedOp last = cwtest::LastTextBetween(run.recorder, lastStep, back);
  EXPECT_EQ(last.text, c.lastText);
  EXPECT_EQ(last.colour, c.lastColour);
  cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), c.name);
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("sormin_p100_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Answers, SorminP100Answer,
                         testing::Values(AnswerCase{"ThreeLinesThroughOnePoint", "1", 6, "90%", 5},
                                         AnswerCase{"BentPathBetweenParallels", "2", 4, "100%", 3},
                                         AnswerCase{"ThreeParallelsCutByK", "3", 4, "l∥n", 5}),
                         [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(SorminP100, FirstAnswerStepsSectorOverTheArcOfD) {
  cwtest::SorminRun run("4\\n1\\n" + Pauses(6));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  cwtest::ExpectPlaced(run.recorder,
                       {{"∠d=", 40, 100, 3},
                        {"対頂角は等しいので ", 40, 170, 0},
                        {"∠a=", 40, 220, 3},
                        {"∠b=", 40, 270, 3},
                        {"∠c=", 40, 320, 3}},
                       start);
  // The 55-degree sector of radius 80 at (860, 240), from the ray to point 6
  // (35 degrees) round to the vertical, drawn after the arc of d.
  const size_t third = NthCall(run.recorder, "PressAnyKey", 2);
  int sectors = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, third, NthCall(run.recorder, "PressAnyKey", 3))) {
    if (op.op != "circle" || !op.paint) continue;
    ++sectors;
    EXPECT_NEAR(op.x, 860, 0.01);
    EXPECT_NEAR(op.y, 240, 0.01);
    EXPECT_NEAR(op.r, 80, 0.01);
    EXPECT_EQ(*op.paint, 3);
  }
  EXPECT_EQ(sectors, 1);
  bool label = false;
  for (const auto& t : CallsOf(run.recorder, "DrawText", third)) label |= t.text == "55%" && t.colour == 5 && t.y < 240;
  EXPECT_TRUE(label);
}

TEST(SorminP100, CrossingCOfTheBentPathAndTheLineNThroughIt) {
  cwtest::SorminRun run("4\\n2\\n" + Pauses(4));
  run.Start();
  EXPECT_NEAR(run.unit->GY5(3), 1068.5, 0.05);
  EXPECT_NEAR(run.unit->t0015(3), 348.1, 0.05);
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // "C" 8 right of and 48 above the crossing; n runs from x 760 to 1160 on C's level in colour 7.
  bool letterC = false;
  for (const auto& t : CallsOf(run.recorder, "DrawText", start)) {
    if (t.text == "C") {
      letterC = true;
      EXPECT_NEAR(t.x, 1076.5, 0.05);
      EXPECT_NEAR(t.y, 300.1, 0.05);
    }
  }
  EXPECT_TRUE(letterC);
  int lineN = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", 1),
                                           NthCall(run.recorder, "PressAnyKey", 2))) {
    if (op.op != "line" || op.mode != 0 || op.colour != 7) continue;
    ++lineN;
    EXPECT_EQ(op.x1, 760);
    EXPECT_EQ(op.x2, 1160);
    EXPECT_NEAR(op.y1, 348.1, 0.05);
    EXPECT_NEAR(op.y2, 348.1, 0.05);
  }
  EXPECT_EQ(lineN, 1);
  cwtest::ExpectPlaced(run.recorder,
                       {{"点Cを通り直線lに平行な直線nをひく。", 40, 80, 0},
                        {"l∥n で錯角は等しいから", 40, 130, 0},
                        {"l∥n,l∥m だから m∥n", 40, 180, 0},
                        {"錯角は等しいから", 40, 230, 0},
                        {"よって", 40, 280, 0},
                        {"∠x=70%+30%=", 40, 330, 0}},
                       start);
}

}  // namespace
