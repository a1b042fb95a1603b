// Sormin's section on the properties of parallel lines, typed through from the
// main menu: goal and item line, each lesson's pauses and last text (the same
// on a second run), the signs and arrows of item ①, the two copies of item ④,
// the crossings of item ⑤ and the erase of item ⑥.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;

// Counted by PlainTextCount below; with the key script of the first test it must appear exactly
// five times, once for each ask of the item number.
constexpr const char* kItemLine = "①平行線Q　②まとめ　③錯角　④性質定理　⑤問３　⑥例１,説明しよう　⑦終了";

TEST(SorminParallelProperties, GoalThenAnItemLineThatKeepsTheScreenOnWrongNumbers) {
  // After section 3, the entries 0, 8, -2 and 0/0 are each answered with the item line again, so
  // the fifth ask takes 7, which is ⑦.
  cwtest::SorminRun run("3\\n0\\n8\\n-2\\n0/0\\n7\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  // The goal texts are looked for from the first main-menu ask onward, at x 44 on y 240 and 305.
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"平行線と同位角、錯角の関係を調べよう。", 44, 305, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  EXPECT_EQ(cwtest::PlainTextCount(run.recorder, kItemLine), 5);
  // No pause at all: the goal screen leads straight to the item line, and no wrong entry waits for
  // a key.
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  // Between the first and fifth item asks nothing may clear the screen, so a wrong number only
  // redraws the item line over what is shown.
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskSubmenuNumber", 1),
                                           NthCall(run.recorder, "AskSubmenuNumber", 5))) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  // One main-menu ask before the section and one after ⑦ leaves it make two.
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);  // ⑦: the main menu again
}

// One lesson of the section: the key for its item, how many PressAnyKey calls it makes, the right
// edge (x2) of its single screen clear, and its last text with the place and colour that
// ExpectPlacedOnLines checks.
struct LessonCase {
  const char* name;
  const char* item;
  int pauses;
  float clearWidth;
  cwtest::Placed lastText;
};
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "item " << c.item; }

class SorminParallelPropertiesLesson : public testing::TestWithParam<LessonCase> {};

TEST_P(SorminParallelPropertiesLesson, PausesEndsUnderTheItemLineAndDrawsTheSameAgain) {
  const LessonCase& c = GetParam();
  // The key script from LessonKeys enters item `c.item` twice, giving `c.pauses` pauses each time,
  // so the first and second lesson runs can be compared.
  cwtest::SorminRun run(cwtest::LessonKeys("3", c.item, c.pauses, 2));
  run.Start();
  ASSERT_NO_FATAL_FAILURE(cwtest::ExpectLessonRanTwice(run.recorder, c.pauses));
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  const size_t back = NthCall(run.recorder, "AskSubmenuNumber", 2);
  // Between entering the lesson and the next item ask there must be exactly one screen clear,
  // reaching x 1600 or 1760 as the case says.
  const auto clears = cwtest::ScreenClearsBetween(run.recorder, start, back);
  for (const auto& op : clears) EXPECT_EQ(op.x2, c.clearWidth);
  EXPECT_EQ(clears.size(), 1u);
  // The last text comes after the last pause and nothing is drawn in text after it.
  const cwtest::Placed& last = c.lastText;
  const size_t lastStep = NthCall(run.recorder, "PressAnyKey", c.pauses);
  // The last text drawn after the final pause, before the item line returns, must be the case's
  // last text; for item ③ that is the twelfth pause.
  EXPECT_EQ(cwtest::LastTextBetween(run.recorder, lastStep, back).text, last.text);
  cwtest::ExpectPlacedOnLines(run.recorder, {last}, NthCall(run.recorder, "PressAnyKey", c.pauses));
  // Pen width 5 is expected to be in force once the lesson has finished.
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  // Both runs must record the same operations, so a lesson leaves nothing behind that changes its
  // second drawing.
  cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), c.name);
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("sormin_parallel_properties_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, SorminParallelPropertiesLesson,
    testing::Values(LessonCase{"SetSquareCorrespondingAngles", "1", 6, 1760, {"同位角は等しい", -1, 550, 5}},
                    LessonCase{"ParallelsCorrespondingAngles", "2", 5, 1600, {"l∥mのとき、錯角は等しい", 38, 430, 5}},
                    LessonCase{"ParallelsAlternateAngles", "3", 12, 1600, {"l∥m", -1, 530, 5}},
                    LessonCase{"ParallelLineProperties", "4", 2, 1600, {"教科書P99 問3　をしなさい。", 38, 580, 7}},
                    LessonCase{"TextbookP99Q3Answer", "5", 4, 1760, {"同位角が等しいので　p∥r", 40, 470, 3}},
                    LessonCase{
                        "SameSideInteriorAngles", "6", 14, 1600, {"平行線の内側にできる角の和は180%", 40, 560, 5}}),
    [](const testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

TEST(SorminSetSquareCorrespondingAngles, SignsOnTheLeftFigureAndTextsEightyPixelsAfterTheArrows) {
  // Item ① with six pauses; the placed texts, arrows and figures are all searched from the first
  // item ask onward.
  cwtest::SorminRun run("3\\n1\\n" + Pauses(6));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  cwtest::ExpectPlaced(run.recorder,
                       {{"同位角を調べてみよう。", 38, 30, 3},
                        {"(1)90%を使って", 38, 80, 0},
                        {"(2)45%を使って", 720, 30, 0},
                        {"<同位角は？>", 400, 100, 5},
                        {"○", 250, 202, 5},
                        {"○", 250, 322, 5},
                        {"△", 250, 260, 5},
                        {"△", 250, 380, 5},
                        {"同位角が等しい", 360, 480, 3},
                        {"2つの直線が平行", 360, 550, 3}},
                       start);
  auto arrows = OpsOf(run.recorder, "symbol", start);
  // Only the ⇒ symbols are kept, in drawing order, so k 0 is the arrow on y 480 and k 1 the one on
  // y 550.
  std::vector<rt::RecordedOp> implies;
  for (const auto& s : arrows)
    if (s.text == "⇒") implies.push_back(s);
  ASSERT_EQ(implies.size(), 2u);
  const char* after[] = {"2つの直線は平行", "同位角は等しい"};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(implies[k].sx, 5);
    EXPECT_EQ(implies[k].sy, 3);
    EXPECT_EQ(implies[k].colour, 0);
    EXPECT_EQ(implies[k].face, "ゴシック");
    EXPECT_EQ(implies[k].y, k == 0 ? 480 : 550);
    bool found = false;
    for (const auto& t : CallsOf(run.recorder, "DrawText", start)) {
      if (t.text != after[k]) continue;
      found = true;
      // Each arrow's following text begins 80 pixels right of the arrow's x.
      EXPECT_FLOAT_EQ(t.x, implies[k].x + 80) << after[k];
      EXPECT_EQ(t.colour, 5);
    }
    EXPECT_TRUE(found) << after[k];
  }
  // Two set squares with round holes in each figure.
  int squares = 0, holes = 0;
  // A set square is a connect polygon of four points, the three corners with the first repeated to
  // close it, filled in 13; holes are circles of radius 16 in 15. Two of each per figure, two
  // figures, make four.
  for (const auto& p : OpsOf(run.recorder, "connect", start)) squares += p.paint == 13.0f && p.points.size() == 4;
  for (const auto& c : OpsOf(run.recorder, "circle", start)) holes += c.r == 16 && c.paint == 15.0f;
  EXPECT_EQ(squares, 4);
  EXPECT_EQ(holes, 4);
  // Steps 5 and 6: the sectors at the right figure's points 5 and 7.
  std::vector<rt::RecordedOp> sectors;
  // The radius-50 circles are the sectors; their centres alternate between two points 84.85 apart
  // in x and y, that is 120 pixels along a 45-degree line.
  for (const auto& c : OpsOf(run.recorder, "circle", start))
    if (c.r == 50) sectors.push_back(c);
  ASSERT_EQ(sectors.size(), 4u);
  const float paints[] = {5, 5, 3, 3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(sectors[k].paint, paints[k]);
    EXPECT_NEAR(sectors[k].x, k % 2 == 0 ? 813.73 : 898.58, 0.01);
    EXPECT_NEAR(sectors[k].y, k % 2 == 0 ? 193.73 : 278.58, 0.01);
    // 135 degrees above the line, then 45 below it.
    const double sweep = std::fmod(sectors[k].end - sectors[k].start + 1.0, 1.0);
    EXPECT_NEAR(sweep * 360, k < 2 ? 135 : 45, 0.05);
  }
}

// A line op between two points, within `tolerance`.
bool HasLine(const rt::Recorder& r, size_t from, float x1, float y1, float x2, float y2, float tolerance = 0.01f) {
  for (const auto& l : OpsOf(r, "line", from)) {
    if (l.mode == 0 && std::abs(l.x1 - x1) < tolerance && std::abs(l.y1 - y1) < tolerance &&
        std::abs(l.x2 - x2) < tolerance && std::abs(l.y2 - y2) < tolerance)
      return true;
  }
  return false;
}

TEST(SorminParallelLineProperties, TwoCopiesOfTheFigureAtSixtyAndThreeHundredSixty) {
  cwtest::SorminRun run("3\\n4\\n" + Pauses(2));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // Both copies share one shape shifted down by 300: n slants from (900, top) to (1140, top+240),
  // while l and m run across at top+60 and top+180.
  for (float top : {60.0f, 360.0f}) {
    EXPECT_TRUE(HasLine(run.recorder, start, 900, top, 1140, top + 240)) << "n at " << top;
    EXPECT_TRUE(HasLine(run.recorder, start, 840, top + 60, 1200, top + 60)) << "l at " << top;
    EXPECT_TRUE(HasLine(run.recorder, start, 840, top + 180, 1200, top + 180)) << "m at " << top;
  }
  cwtest::ExpectPlaced(run.recorder,
                       {{"l", 840, 72, 0},
                        {"<平行線の性質>", 38, 30, 3},
                        {"2直線に1つの直線が交わるとき", 38, 80, 0},
                        {"① 2直線が平行", 38, 130, 3},
                        {"② 2直線が平行", 38, 180, 3}},
                       start);
  // The second copy's texts are searched only from the first pause onward, so they must be drawn
  // after it.
  cwtest::ExpectPlaced(run.recorder,
                       {{"l", 840, 372, 0},
                        {"<平行線になるための条件>", 38, 330, 3},
                        {"① 同位角が等し", 38, 430, 3},
                        {"② 錯角が等し", 38, 480, 3}},
                       NthCall(run.recorder, "PressAnyKey", 1));
  // The sectors a, b, c in colour 5 on the first copy and in 3 on the second.
  std::vector<float> paints;
  for (const auto& c : OpsOf(run.recorder, "circle", start))
    if (c.r == 50) paints.push_back(*c.paint);
  // Three radius-50 sectors per copy, in drawing order: first copy in 5, second in 3.
  EXPECT_EQ(paints, (std::vector<float>{5, 5, 5, 3, 3, 3}));
}

TEST(SorminTextbookP99Q3, CrossingsOnMAndTheLastMark) {
  cwtest::SorminRun run("3\\n5\\n" + Pauses(4));
  run.Start();
  const cw::Sormin& u = *run.unit;
  // The expected crossings: a point number and its x, all on y 480.
  const struct {
    int point;
    float x;
  } crossings[] = {{6, 625.9f}, {14, 911.0f}, {10, 1025.9f}};
  for (const auto& c : crossings) {
    EXPECT_NEAR(u.GY5(c.point), c.x, 0.05) << c.point;
    EXPECT_NEAR(u.t0015(c.point), 480, 1e-3) << c.point;
  }
  // Two single coordinates of points 7 and 16 are checked on their own.
  EXPECT_NEAR(u.GY5(7), 687.4, 0.05);
  EXPECT_NEAR(u.t0015(16), 582.4, 0.05);
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  cwtest::ExpectPlaced(run.recorder,
                       {{"l", 570, 182, 0},
                        {"m", 570, 432, 0},
                        {"<問3 解答>", 40, 30, 3},
                        {"(1)", 40, 80, 0},
                        {"同位角である2つの角の大きさが　", 40, 140, 3},
                        {"100%で等しいからl∥m　", 40, 190, 3},
                        {"(2)", 40, 240, 0},
                        {"同位角は等しいので　", 40, 300, 3},
                        {"錯角は等しいので　", 40, 360, 3},
                        {"(3)", 40, 410, 0}},
                       start);
  std::vector<rt::RecordedOp> arcs;
  for (const auto& c : OpsOf(run.recorder, "circle", start))
    if (c.r > 10) arcs.push_back(c);
  // Arcs are the circles wider than radius 10; the seventh and last is the mark of radius 52 in
  // colour 5, centred on point 6's x of 625.9.
  ASSERT_EQ(arcs.size(), 7u);
  EXPECT_EQ(arcs.back().r, 52);
  EXPECT_EQ(arcs.back().colour, 5);
  EXPECT_NEAR(arcs.back().x, 625.9, 0.05);
  int xLabels = 0;
  // Exactly two labels in all, "x" and "y" together, each in colour 5.
  for (const auto& t : CallsOf(run.recorder, "DrawText", start)) {
    if (t.text != "x" && t.text != "y") continue;
    ++xLabels;
    EXPECT_EQ(t.colour, 5) << t.text;
  }
  EXPECT_EQ(xLabels, 2);
}

TEST(SorminSameSideInteriorAngles, TwoPausesInARowThenTheFrameErasedAndRedrawnWithoutSigns) {
  cwtest::SorminRun run("3\\n6\\n" + Pauses(14));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // Nothing of the lesson drawn between the sixth and the seventh pause.
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", 6),
                                           NthCall(run.recorder, "PressAnyKey", 7))) {
    EXPECT_FALSE(op.op == "call" && op.name == "DrawText") << op.text;
    EXPECT_NE(op.op, "circle");
  }
  std::vector<rt::RecordedOp> erases;
  // The erase is a filled box in colour 15 whose left edge is at x 840; just one must exist,
  // covering (840,130)-(1200,430).
  for (const auto& l : OpsOf(run.recorder, "line", start))
    if (l.mode == 2 && l.fill == 15 && l.x1 == 840) erases.push_back(l);
  ASSERT_EQ(erases.size(), 1u);
  EXPECT_EQ(erases[0].y1, 130);
  EXPECT_EQ(erases[0].x2, 1200);
  EXPECT_EQ(erases[0].y2, 430);
  // Parallel signs: colour 3 before the erase, none after it until " l∥m", then colour 5.
  const size_t erased = NthCall(run.recorder, "PressAnyKey", 7);
  int signsBefore = 0, signsAfter = 0;
  // A sign is a plain line of the given colour that starts strictly inside the erased box.
  auto isSign = [](const rt::RecordedOp& l, float colour) {
    return l.mode == 0 && l.colour == colour && l.x1 > 840 && l.x1 < 1200 && l.y1 > 130 && l.y1 < 430;
  };
  // Colour-3 signs are counted over the whole lesson and colour-5 signs only from the seventh
  // pause; four of each are expected.
  for (const auto& l : OpsOf(run.recorder, "line", start)) signsBefore += isSign(l, 3);
  for (const auto& l : OpsOf(run.recorder, "line", erased)) signsAfter += isSign(l, 5);
  EXPECT_EQ(signsBefore, 4);
  EXPECT_EQ(signsAfter, 4);
  cwtest::ExpectPlacedOnLines(run.recorder,
                              {{"例1", 40, 30, 7},
                               {"l∥m ならば ∠a+∠b=180%", -1, 30, 5},
                               {"平行線の錯角は等しいので　∠a=", 40, 80, 0},
                               {"∠c+∠b=", 40, 130, 0},
                               {"∠a+∠b=180%", 40, 180, 3},
                               {"∠a+∠b=180% ならば l∥m", 40, 260, 5},
                               {"であることを説明しよう。", 40, 310, 0},
                               {"∠a+∠b=180%", 40, 360, 3},
                               {"∠c+∠b=", 40, 410, 0},
                               {"錯角が等しいので", 40, 460, 0},
                               {" l∥m", -1, 460, 3}},
                              start);
  const cw::Sormin& u = *run.unit;
  // Points 5 and 3 end up 90 pixels apart in x, at 1005 and 1095.
  EXPECT_NEAR(u.GY5(5), 1005, 1e-3);
  EXPECT_NEAR(u.GY5(3), 1095, 1e-3);
}

}  // namespace
