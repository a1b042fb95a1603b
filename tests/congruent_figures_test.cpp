// Varnet's section on congruent figures, typed through from the main menu.
#include <gtest/gtest.h>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;

constexpr const char* kSubmenuLine = "①導入　②性質　③問１　④終了";

TEST(CongruentFigures, GoalThenSubmenuThatKeepsThePictureOnWrongNumbers) {
  // Out-of-range numbers (0/0 and 1/0 included) redraw only the item line.
  cwtest::VarnetRun run("1\\n0\\n5\\n-1\\n1/2\\n0/0\\n1/0\\n\\n4\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"合同な図形の性質と表し方を知ろう。", 44, 305, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  EXPECT_EQ(run.unit->B1, 44);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);

  auto lines = CallsOf(run.recorder, "DrawPlainText");
  int submenuLines = 0;
  for (const auto& c : lines) {
    if (c.text != kSubmenuLine) continue;
    ++submenuLines;
    EXPECT_EQ(c.x, 16);
    EXPECT_EQ(c.y, 666);
  }
  EXPECT_EQ(submenuLines, 8);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 8);

  // Nothing clears the goal while the sub-menu reads again; 4 goes back to the main menu.
  size_t first = NthCall(run.recorder, "AskSubmenuNumber", 1);
  size_t last = NthCall(run.recorder, "AskSubmenuNumber", 8);
  for (const auto& op : cwtest::OpsBetween(run.recorder, first, last)) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
}

// Each lesson: its keys, how often it pauses, its last text, and how much it clears.
struct LessonCase {
  const char* item;
  int pauses;
  cwtest::Placed lastText;
  float clearWidth;
  const char* png;
};

// Printed as the item and its picture, not as bytes.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "item " << c.item << " (" << c.png << ")"; }

class CongruentFiguresLesson : public ::testing::TestWithParam<LessonCase> {};

TEST_P(CongruentFiguresLesson, PausesEndsOnItsLastTextAndReturnsToTheSubmenu) {
  const LessonCase& lesson = GetParam();
  cwtest::VarnetRun run(std::string("1\\n") + lesson.item + "\\n" + Pauses(lesson.pauses));
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), lesson.pauses);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 2);

  size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  size_t back = NthCall(run.recorder, "AskSubmenuNumber", 2);
  cwtest::ExpectPlaced(run.recorder, {lesson.lastText}, NthCall(run.recorder, "PressAnyKey", lesson.pauses));
  // The last text is the last thing the lesson draws before the sub-menu.
  EXPECT_EQ(CallsOf(run.recorder, "DrawText", NthCall(run.recorder, "PressAnyKey", lesson.pauses)).front().text,
            lesson.lastText.text);
  int clears = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, start, back)) {
    if (op.op == "line" && op.mode == 2 && op.x1 == 0 && op.y1 == 0 && op.y2 == 1800) {
      ++clears;
      EXPECT_EQ(op.x2, lesson.clearWidth);
    }
  }
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  cwtest::ExpectOrSavePicture(*run.runtime, lesson.png);
}

INSTANTIATE_TEST_SUITE_P(
    Items, CongruentFiguresLesson,
    ::testing::Values(LessonCase{"1", 8, {"ABとGI,BCとIH,CAとHG", 36, 180, 7}, 1760, "congruent_figures_1"},
                      LessonCase{"2", 4, {"教科書P109 問1　をしなさい。", 40, 620, 7}, 1600, "congruent_figures_2"},
                      LessonCase{"3", 3, {"△ABC≡△GIH", 36, 180, 5}, 1760, "congruent_figures_3"}),
    [](const ::testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.png); });

TEST(CongruentFigures, OverlappingTrianglesFigureAndTexts) {
  cwtest::VarnetRun run("1\\n1\\n" + Pauses(8));
  run.Start();
  // The four triangles painted on the grid, at the pixels of their grid points.
  auto painted = OpsOf(run.recorder, "connect");
  std::vector<std::vector<std::pair<float, float>>> triangles;
  for (const auto& op : painted) {
    if (op.paint && *op.paint == 13) triangles.push_back(op.points);
  }
  ASSERT_EQ(triangles.size(), 4u);
  using P = std::vector<std::pair<float, float>>;
  EXPECT_EQ(triangles[0], (P{{190, 310}, {100, 460}, {220, 550}, {190, 310}}));
  EXPECT_EQ(triangles[1], (P{{400, 310}, {310, 460}, {430, 550}, {400, 310}}));
  EXPECT_EQ(triangles[2], (P{{580, 310}, {550, 550}, {670, 460}, {580, 310}}));
  EXPECT_EQ(triangles[3], (P{{850, 340}, {760, 520}, {1060, 340}, {850, 340}}));

  cwtest::ExpectPlaced(run.recorder,
                       {{"ア", 145, 430, 0}, {"イ", 355, 430, 0}, {"ウ", 595, 430, 0}, {"エ", 850, 370, 0}});
  // The texts below and after: "△DEF" is 34 + 3 x 27 wide, the bracket 448.
  cwtest::ExpectPlaced(run.recorder, {{"△ABCとぴったり重なる三角形はどれ？ また、重なり合う辺は？", 36, 30, 3},
                                      {"△DEF", 36, 80, 5},
                                      {"(ADの向きに平行移動する)", 151, 80, 0},
                                      {"ABとDE,BCとEF,CAとFD", 599, 80, 7},
                                      {"△GHI", 36, 130, 5},
                                      {"(AGの向きに平行移動し、赤い線を軸として対称移動する)", 151, 130, 0}});

  // The obtuse angle at J, filled in colour 3 and labelled.
  bool obtuse = false;
  for (const auto& op : OpsOf(run.recorder, "circle")) {
    if (op.x == 850 && op.y == 340 && op.r == 30 && op.paint && *op.paint == 3) obtuse = true;
  }
  EXPECT_TRUE(obtuse);
  EXPECT_NE(cwtest::DrawnTexts(run.recorder).find("鈍角"), std::string::npos);

  // The bows run from the moved A to G and from the moved B to I.
  std::vector<rt::RecordedOp> dots;
  for (const auto& op : OpsOf(run.recorder, "circle")) {
    if (op.r == 0.5f && op.colour == 7) dots.push_back(op);
  }
  ASSERT_EQ(dots.size(), 16u + 37u);
  EXPECT_NEAR(dots[0].x, 520, 0.01);
  EXPECT_NEAR(dots[0].y, 310, 0.01);
  EXPECT_NEAR(dots[15].x, 580, 0.01);
  EXPECT_NEAR(dots[15].y, 310, 0.01);
  EXPECT_NEAR(dots[16].x, 430, 0.01);
  EXPECT_NEAR(dots[52].x, 670, 0.01);
  EXPECT_NEAR(dots[52].y, 460, 0.01);
}

TEST(CongruentFigures, DefinitionScreenTexts) {
  cwtest::VarnetRun run("1\\n2\\n" + Pauses(4));
  run.Start();
  // "<合同な図形の性質>" is 27 + 8 x 34 + 27 wide; its neighbour starts 50 after it.
  cwtest::ExpectPlaced(run.recorder, {{"2つの図形がぴったりと", 40, 30, 0},
                                      {"重なるとき、2つの図形は", 40, 80, 0},
                                      {"合同", 40 + 27 + 11 * 34, 80, 5},
                                      {"<記号 ≡>", 40, 140, 3},
                                      {"四角形ABCDと四角形EFGHが合同なら", 40, 190, 0},
                                      {"四角形ABCD≡四角形EFGH", 40, 240, 5},
                                      {"対応する頂点をそろえて書く！", 40, 290, 7},
                                      {"<合同な図形の性質>", 40, 340, 3},
                                      {"合同な図形では、", 40 + 326 + 50, 340, 0},
                                      {"対応する線分の長さや角の大きさは等しい。", 40, 390, 5},
                                      {"<図で>", 40, 450, 3},
                                      {"AB=EF,BC=FG,CD=GH,DA=HE", 40, 500, 0},
                                      {"∠A=∠E,∠B=∠F,∠C=∠G,∠D=∠H", 40, 550, 0}});
  // The two quadrilaterals, drawn with pen 7 at the pixels of their grid points.
  std::vector<rt::RecordedOp> sides;
  for (const auto& op : OpsOf(run.recorder, "line")) {
    if (op.pen == 7 && op.mode == 0) sides.push_back(op);
  }
  ASSERT_EQ(sides.size(), 8u);
  EXPECT_EQ(sides[0].x1, 940);
  EXPECT_EQ(sides[0].y1, 120);
  EXPECT_EQ(sides[3].x1, 1040);
  EXPECT_EQ(sides[3].y1, 70);
  EXPECT_EQ(sides[4].x1, 940);
  EXPECT_EQ(sides[4].y1, 420);
  EXPECT_EQ(sides[6].x1, 1140);
  EXPECT_EQ(sides[6].y1, 570);
}

TEST(CongruentFigures, EachLessonDrawsTheSameScreensWhenRunTwice) {
  for (const auto& [item, pauses] : {std::pair{"1", 8}, std::pair{"2", 4}, std::pair{"3", 3}}) {
    std::string once = std::string(item) + "\\n" + Pauses(pauses);
    cwtest::VarnetRun run("1\\n" + once + once);
    run.Start();
    cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), item);
  }
}

}  // namespace
