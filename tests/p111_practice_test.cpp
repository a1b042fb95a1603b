// Section 3: the worked answers to the practice problems of textbook page 111,
// entered from item 3 of the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::OpsOf;

constexpr const char* kItemLine = "P111 練習問題 ①～②解答　　③終了";

// Any `n` keys for the pauses of a lesson.
std::string Pauses(int n) { return std::string(static_cast<size_t>(n), 'k'); }

bool IsFullClear(const rt::RecordedOp& op) {
  return op.op == "line" && op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1800 && op.mode == 2 && op.fill == 15;
}

// A text and where it is drawn; x = -1 for a label placed by its mark.
// Index of the first call of routine `name` (the end when there is none).
size_t FirstCall(const rt::Recorder& r, const std::string& name) {
  const auto& ops = r.Ops();
  size_t i = 0;
  while (i < ops.size() && !(ops[i].op == "call" && ops[i].name == name)) ++i;
  return i;
}

struct Placed {
  const char* text;
  float x, y, colour;
};

// Every text of `expected` is drawn, in this order, where and in the colour given.
void ExpectTexts(const std::vector<rt::RecordedOp>& drawn, const std::vector<Placed>& expected) {
  size_t next = 0;
  for (const Placed& p : expected) {
    while (next < drawn.size() && drawn[next].text != p.text) ++next;
    ASSERT_LT(next, drawn.size()) << "not drawn in order: " << p.text;
    if (p.x >= 0) {
      EXPECT_FLOAT_EQ(drawn[next].x, p.x) << p.text;
      EXPECT_FLOAT_EQ(drawn[next].y, p.y) << p.text;
    }
    EXPECT_EQ(drawn[next].colour, p.colour) << p.text;
    ++next;
  }
}

TEST(P111Practice, TheSubMenuReadsAgainOutsideOneToThreeAndThreeLeaves) {
  // 0/0 and 1/0 are not numbers in range either; 3 goes back to the main menu.
  cwtest::VarnetRun run("3\\n0\\n4\\n-1\\n0/0\\n1/0\\n0.5\\n3\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  auto lines = CallsOf(run.recorder, "DrawPlainText");
  int itemLines = 0;
  for (const auto& l : lines) {
    if (l.text != kItemLine) continue;
    ++itemLines;
    EXPECT_FLOAT_EQ(l.x, 16);
    EXPECT_FLOAT_EQ(l.y, 666);
  }
  EXPECT_EQ(itemLines, 7);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  // Between entering the section and leaving it nothing clears the screen.
  const auto& ops = run.recorder.Ops();
  size_t last = 0;
  for (size_t i = 0; i < ops.size(); ++i)
    if (ops[i].op == "call" && ops[i].name == "AskSubmenuNumber") last = i;
  for (size_t i = FirstCall(run.recorder, "AskSubmenuNumber"); i < last; ++i) EXPECT_FALSE(IsFullClear(ops[i])) << i;
}

TEST(P111Practice, ProblemOneProvesTheSecondPairOfAnglesStepByStep) {
  cwtest::VarnetRun run("3\\n1\\n" + Pauses(11));
  run.Start();
  const auto& rec = run.recorder;
  EXPECT_EQ(CountCalls(rec, "PressAnyKey"), 11);
  // The lesson ends at the sub-menu with its answer on the screen.
  EXPECT_EQ(CountCalls(rec, "AskSubmenuNumber"), 2);
  cw::Varnet& v = *run.unit;
  const float points[][2] = {{1180, 400}, {786.81f, 124.68f}, {810.89f, 400}, {700, 400}, {877.65f, 188.29f}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(v.GY5(k), points[k - 1][0], 0.01) << k;
    EXPECT_NEAR(v.t0015(k), points[k - 1][1], 0.01) << k;
  }
  ExpectTexts(CallsOf(rec, "DrawText"), {{"練習問題", 57, 32, 13},
                                         {"1", 248.5f, 32, 13},
                                         {"△ABCで、", 40, 90, 3},
                                         {"三角形の外角は、", 223, 90, 0},
                                         {"そのとなりにない内角の和に等しいから　", 40, 140, 0},
                                         {"85%=35%+∠B ", 40, 190, 0},
                                         {"∠B=85%-35%=50%", 40, 240, 0},
                                         {"50%", -1, -1, 5},
                                         {"AB=5cm,∠A=35%,∠B=50%　", 40, 290, 3},
                                         {"△ADEで、", 40, 340, 3},
                                         {"85%=35%+∠D", 40, 390, 0},
                                         {"∠D=85%-35%=50%", 40, 440, 0},
                                         {"50%", -1, -1, 5},
                                         {"AD=5cm,∠A=35%,∠D=50%　", 40, 490, 3},
                                         {"したがって、", 40, 540, 0},
                                         {"１組の辺とその両端の角がそれぞれ等しい ", 244, 540, 3},
                                         {"から合同である。", 917, 540, 0}});
  // ABC is painted in 13 under the figure, which is drawn again over it.
  auto connects = OpsOf(rec, "connect");
  int painted = 0;
  for (const auto& c : connects) painted += c.paint.has_value() && *c.paint == 13;
  EXPECT_EQ(painted, 1);
  int letterA = 0;
  for (const auto& t : CallsOf(rec, "DrawText"))
    if (t.text == "A" && t.x == 1190 && t.y == 375 && t.colour == 0) ++letterA;
  EXPECT_EQ(letterA, 2);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  cwtest::SavePng(*run.runtime, "p111_problem1");
}

TEST(P111Practice, ProblemTwoJudgesTheThreeStatements) {
  cwtest::VarnetRun run("3\\n2\\n" + Pauses(7));
  run.Start();
  const auto& rec = run.recorder;
  EXPECT_EQ(CountCalls(rec, "PressAnyKey"), 7);
  cw::Varnet& v = *run.unit;
  EXPECT_NEAR(v.GY5(1), 790, 0.01);
  EXPECT_NEAR(v.t0015(1), 28.47, 0.01);
  EXPECT_NEAR(v.GY5(5), 1070, 0.01);
  EXPECT_NEAR(v.t0015(5), 47.51, 0.01);
  EXPECT_NEAR(v.GY5(11), 892.57, 0.01);
  EXPECT_NEAR(v.t0015(11), 397.71, 0.01);
  EXPECT_NEAR(v.GY5(14), 1163.21, 0.01);
  EXPECT_NEAR(v.t0015(14), 344.63, 0.01);
  ExpectTexts(CallsOf(rec, "DrawText"), {{"練習問題", 138, 32, 13},
                                         {"2", 329.5f, 32, 13},
                                         {"(1)", 40, 90, 3},
                                         {"3組の辺がそれぞれ等しいので、", 121, 90, 0},
                                         {"合同であるといえる。", 121, 140, 5},
                                         {"(2)", 40, 220, 3},
                                         {"2組の辺はそれぞれ等しいが、", 121, 220, 0},
                                         {"その間の角は", 121, 270, 0},
                                         {"等しいとはいえないので、", 121, 320, 0},
                                         {"合同であるとはいえない。", 121, 370, 5},
                                         {"(3)", 40, 450, 3},
                                         {"3つの角は等しくなるが、", 121, 450, 0},
                                         {"辺の長さは", 121, 500, 0},
                                         {"等しいとはいえないので、", 121, 550, 0},
                                         {"合同であるとはいえない。", 121, 600, 5}});
  // Before the first pause only the two title cells are drawn.
  const auto& ops = rec.Ops();
  const size_t firstPause = FirstCall(rec, "PressAnyKey");
  std::string before;
  int figures = 0;
  size_t clear = 0;
  for (size_t i = 0; i < firstPause; ++i)
    if (IsFullClear(ops[i])) clear = i;
  for (size_t i = clear; i < firstPause; ++i) {
    if (ops[i].op == "call" && ops[i].name == "DrawText") before += ops[i].text + "|";
    figures += ops[i].op == "connect" || ops[i].op == "circle";
  }
  EXPECT_EQ(before, "練習問題|2|");
  EXPECT_EQ(figures, 0);
  // Five "7cm" bows and the four angle labels.
  std::vector<std::string> labels;
  for (const auto& t : CallsOf(rec, "DrawText"))
    if (t.text == "7cm" || t.text == "60%" || t.text == "80%") labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"7cm", "7cm", "7cm", "7cm", "7cm", "60%", "80%", "60%", "80%"}));
  cwtest::ExpectPicture(*run.runtime, "p111_problem2");
}

TEST(P111Practice, AProblemChosenTwiceDrawsTheSameScreenAgain) {
  cwtest::VarnetRun run("3\\n1\\n" + Pauses(11) + "1\\n" + Pauses(11));
  run.Start();
  const auto& ops = run.recorder.Ops();
  std::vector<size_t> clears;
  for (size_t i = FirstCall(run.recorder, "AskSubmenuNumber"); i < ops.size(); ++i)
    if (IsFullClear(ops[i])) clears.push_back(i);
  ASSERT_EQ(clears.size(), 2u);
  // Each run of the lesson goes from its clear to the sub-menu it returns to.
  auto lessonEnd = [&](size_t from) {
    while (from < ops.size() && !(ops[from].op == "call" && ops[from].name == "AskSubmenuNumber")) ++from;
    return from;
  };
  const size_t length = lessonEnd(clears[0]) - clears[0];
  ASSERT_EQ(lessonEnd(clears[1]) - clears[1], length);
  for (size_t i = 0; i < length; ++i) {
    const auto& a = ops[clears[0] + i];
    const auto& b = ops[clears[1] + i];
    if (a.op == "key") continue;
    ASSERT_EQ(a.op, b.op) << i;
    EXPECT_EQ(a.text, b.text) << i;
    EXPECT_EQ(a.x, b.x) << i;
    EXPECT_EQ(a.y, b.y) << i;
    EXPECT_EQ(a.x2, b.x2) << i;
    EXPECT_EQ(a.points, b.points) << i;
  }
}

}  // namespace
