// Sormin's section on vertical, corresponding and alternate angles, typed
// through from the main menu: goal and item line, each lesson's pauses and
// last text, and the marks and labels of its four figures.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"
#include "tests/sormin_test_support.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;

// The item line of section 2's sub-menu; counting its plain-text draws tells how many times the
// sub-menu was shown.
constexpr const char* kItemLine = "①対頂角課題　②対頂角の性質　③問１　④同位角・錯角　⑤問２　⑥終了";

TEST(SorminAngles, GoalThenAnItemLineThatKeepsTheScreenOnWrongNumbers) {
  // Section 2 is entered, the sub-menu rejects 0, 7, -1 and 0/0 in turn, and 6 then leaves it.
  cwtest::SorminRun run("2\\n0\\n7\\n-1\\n0/0\\n6\\n");
  run.Start();
  // After ⑥ the main menu asks again and no typed entry is left, so the run ends with "keys" and
  // not with "quit".
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  // The goal screen is checked from the first main-menu prompt on: the heading in colour 3 at (44,
  // 240), then the goal sentence in colour 0 at (44, 305).
  cwtest::ExpectPlaced(run.recorder,
                       {{"<めあて>", 44, 240, 3}, {"対頂角、同位角、錯角の意味を理解しよう。", 44, 305, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  // One showing on entry plus one after each of the four rejected entries gives 5; ⑥ shows none.
  EXPECT_EQ(cwtest::PlainTextCount(run.recorder, kItemLine), 5);
  // No op between the first and fifth sub-menu prompts may clear the whole screen, so a rejected
  // number leaves the goal and the item line standing.
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskSubmenuNumber", 1),
                                           NthCall(run.recorder, "AskSubmenuNumber", 5))) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  // ⑥ goes back to the main menu.
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
}

// One row per sub-menu item, checked by the parameterised test below.
struct LessonCase {
  const char* name;
  const char* item;
  // The number of PressAnyKey waits in one run of the lesson; 0 means it draws everything at once.
  int pauses;
  // The x2 that the lesson's only screen clear must reach; it is 1600 or 1760 depending on the
  // item.
  float clearWidth;
  cwtest::Placed firstText;
  const char* lastText;
};
// Makes gtest name a failing parameter as "item N" rather than dumping the struct's bytes.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "item " << c.item; }

class SorminAnglesLesson : public testing::TestWithParam<LessonCase> {};

TEST_P(SorminAnglesLesson, PausesAndEndsUnderTheItemLine) {
  const LessonCase& c = GetParam();
  // The lesson twice: the second run clears the screen and draws the same.
  cwtest::SorminRun run(cwtest::LessonKeys("2", c.item, c.pauses, 2));
  run.Start();
  // Stops here on a fatal failure inside the helper, because every call index looked up afterwards
  // would be meaningless.
  ASSERT_NO_FATAL_FAILURE(cwtest::ExpectLessonRanTwice(run.recorder, c.pauses));
  // start and back bracket the first run of the lesson: the first and second sub-menu prompts.
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  const size_t back = NthCall(run.recorder, "AskSubmenuNumber", 2);
  const auto clears = cwtest::ScreenClearsBetween(run.recorder, start, back);
  for (const auto& op : clears) {
    // Every clear in that run must span to x = clearWidth, y = 1800; for example, item 2 clears to
    // 1760.
    EXPECT_EQ(op.x2, c.clearWidth);
    EXPECT_EQ(op.y2, 1800);
  }
  EXPECT_EQ(clears.size(), 1u);
  cwtest::ExpectPlaced(run.recorder, {c.firstText}, start);
  // The last text of the last step is the last thing drawn before the item line.
  const size_t lastStep = c.pauses == 0 ? start : NthCall(run.recorder, "PressAnyKey", c.pauses);
  EXPECT_EQ(cwtest::LastTextBetween(run.recorder, lastStep, back).text, c.lastText);
  // The ops of the two runs must match, and c.name labels any mismatch.
  cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), c.name);
  // The picture is keyed as "sormin_angles_" plus the case name, for example
  // sormin_angles_VerticalAngleTask.
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("sormin_angles_") + c.name);
}

// The generator turns each case's name into the test's suffix, for example .../VerticalAngleTask.
INSTANTIATE_TEST_SUITE_P(
    Lessons, SorminAnglesLesson,
    testing::Values(
        LessonCase{"VerticalAngleTask", "1", 12, 1600, {"Q　∠b=110% のとき、", 38, 30, 3}, "∠a=∠c"},
        LessonCase{
            "VerticalAngleProperty", "2", 1, 1760, {"<対頂角の性質>", 226, 30, 3}, "教科書P96 問1　をしなさい。"},
        LessonCase{"TextbookP96Q1Answer", "3", 6, 1600, {"問1 解答", 38, 30, 3}, "∠d=60%"},
        LessonCase{"CorrespondingAndAlternateAngles",
                   "4",
                   5,
                   1760,
                   {"<同位角と錯角>", 108, 30, 3},
                   "教科書P97 問2　をしなさい。"},
        LessonCase{"TextbookP97Q2Answer", "5", 0, 1760, {"<問2 解答>", 36, 30, 3}, "∠c"}),
    [](const testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

// The DrawText call of a label within the lesson's record.
rt::RecordedOp TextCall(const rt::Recorder& r, size_t from, const std::string& text, int nth = 1) {
  // Walks the DrawText calls from `from` on; nth is counted down at each match, so nth = 2 skips
  // the first match and returns the second.
  for (const auto& t : CallsOf(r, "DrawText", from)) {
    if (t.text == text && --nth == 0) return t;
  }
  // Too few matches give a non-fatal failure and an empty op, so the caller's checks fail instead
  // of reading garbage.
  ADD_FAILURE() << "not drawn: " << text;
  return {};
}

TEST(SorminAnglesVerticalAngleTask, StepsAndTheLabelOutsideB) {
  // Section 2, item 1, then one key for each of the lesson's 12 pauses.
  cwtest::SorminRun run("2\\n1\\n" + Pauses(12));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // b is the angle below the crossing (980, 200): its letter 50 pixels down, "110%" 100.
  const auto b = TextCall(run.recorder, start, "b");
  const auto size = TextCall(run.recorder, start, "110%");
  EXPECT_NEAR(b.y, 250, 0.01);
  EXPECT_NEAR(size.y, 300, 0.01);
  EXPECT_EQ(size.colour, 3);
  // Together with the next line, these bounds put "110%" within 60 pixels to the left of the
  // crossing's x of 980.
  EXPECT_LT(size.x, 980);
  EXPECT_GT(size.x, 980 - 60);
  // "110%" is placed at the x measured above, because only its bounds are fixed.
  cwtest::ExpectPlaced(run.recorder,
                       {{"Q　∠b=110% のとき、", 38, 30, 3},
                        {"110%", size.x, 300, 3},
                        {"①∠a,∠c,∠dの大きさを求めなさい。", 38, 80, 0},
                        {"②∠aと∠cには、どんな関係がありますか。", 38, 130, 0},
                        {"③∠bの大きさが変わってもいえますか。", 38, 180, 0},
                        {"<解答>", 38, 230, 3},
                        {"①", 38, 280, 3},
                        {"∠c=", 38, 330, 0},
                        {"②", 38, 380, 3},
                        {"③", 38, 430, 3},
                        {"したがって、", 76, 480, 0},
                        {"∠bの大きさが変わっても", 76, 530, 3}},
                       start);
  // The steps between the pauses, as the learner sees them appear.
  const std::vector<std::vector<std::string>> steps = {{"①", "∠a="},
                                                       {"180%-110%=", "70%"},
                                                       {"∠c="},
                                                       {"180%-110%=", "70%"},
                                                       {",∠d="},
                                                       {"180%-70%=", "110%", "②"},
                                                       {"∠a=∠c", "③"},
                                                       {"∠a="},
                                                       {"180%-∠b ,"},
                                                       {"∠c="},
                                                       {"180%-∠b ", "したがって、"},
                                                       {"∠bの大きさが変わっても", "∠a=∠c"}};
  // Step k holds the texts drawn after the k-th pause up to the next one; step 12 runs to the end
  // of the record.
  for (int k = 1; k <= 12; ++k) {
    std::vector<std::string> drawn;
    const size_t to = k < 12 ? NthCall(run.recorder, "PressAnyKey", k + 1) : run.recorder.Ops().size();
    for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", k), to)) {
      // Empty DrawText calls are skipped, so only visible strings are compared.
      if (op.op == "call" && op.name == "DrawText" && !op.text.empty()) drawn.push_back(op.text);
    }
    // The message says step k+1 because the screen before the first pause counts as step 1.
    EXPECT_EQ(drawn, steps[static_cast<size_t>(k - 1)]) << "step " << k + 1;
  }
  // The answers in colour 5 continue their lines.
  const auto eq = TextCall(run.recorder, start, "180%-110%=");
  const auto seventy = TextCall(run.recorder, start, "70%");
  // The first "70%" shares the line of the first "180%-110%=" and lies to its right.
  EXPECT_EQ(seventy.y, eq.y);
  EXPECT_GT(seventy.x, eq.x);
  EXPECT_EQ(seventy.colour, 5);
}

TEST(SorminAnglesVerticalAngleProperty, CAndDRepaintedInTheColoursOfAAndBWithTheirLetters) {
  // Item 2 has one pause, and "x" is the key that ends it.
  cwtest::SorminRun run("2\\n2\\nx");
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  auto sectors = cwtest::MarkCircles(run.recorder, start);
  ASSERT_EQ(sectors.size(), 6u);
  // a, b, c, d are painted 5, 3, 7, 9; the last two sectors reuse a's and b's paints.
  const float paints[] = {5, 3, 7, 9, 5, 3};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(sectors[k].paint, paints[k]) << k;
    EXPECT_EQ(sectors[k].r, 50);
    EXPECT_EQ(sectors[k].x, 980);
    EXPECT_EQ(sectors[k].y, 200);
  }
  EXPECT_EQ(sectors[4].start, sectors[2].start);  // c again
  EXPECT_EQ(sectors[5].start, sectors[3].start);  // d again
  // The letters c and d were drawn before the repaint, a sector's width away from it.
  const auto c = TextCall(run.recorder, start, "c");
  // c sits more than 40 pixels to the right of the crossing.
  EXPECT_GT(c.x, 980 + 40);
  cwtest::ExpectPlaced(run.recorder,
                       {{"対頂角は等しい。", 226, 90, 5},
                        {"※∠aと∠c,∠bと∠dのように", 36, 210, 0},
                        {"向かい合っている角を", 74, 260, 0},
                        {"教科書P96 問1　をしなさい。", 240, 420, 7}},
                       start);
}

TEST(SorminAnglesTextbookP96Q1, ThreeLinesThroughOnePoint) {
  // Item 3 with its six pauses answered.
  cwtest::SorminRun run("2\\n3\\n" + Pauses(6));
  run.Start();
  const cw::Sormin& u = *run.unit;
  const float directions[] = {60, 140, 180, 240, 320, 360};
  for (int k = 1; k <= 6; ++k) {
    // Each point k lies 200 pixels from (1010, 300) along directions[k-1], with screen y pointing
    // down; for k = 1 (60) that is about (1110, 126.8).
    EXPECT_EQ(u.Q(k), directions[k - 1]);
    const double a = directions[k - 1] * 3.14159 / 180;
    EXPECT_NEAR(u.GY5(k), 1010 + 200 * std::cos(a), 1e-3) << k;
    EXPECT_NEAR(u.t0015(k), 300 - 200 * std::sin(a), 1e-3) << k;
  }
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  auto arcs = cwtest::MarkCircles(run.recorder, start);
  ASSERT_EQ(arcs.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    // The marks alternate: even-indexed arcs have radius 42 in colour 3, odd ones radius 72 in
    // colour 7, and none are filled.
    EXPECT_EQ(arcs[k].r, k % 2 == 0 ? 42 : 72) << k;
    EXPECT_EQ(arcs[k].colour, k % 2 == 0 ? 3 : 7) << k;
    EXPECT_FALSE(arcs[k].filled) << k;
  }
  // Every angle label and size in this figure is in colour 3.
  for (const char* label : {"a", "40%", "b", "80%", "c", "d"})
    EXPECT_EQ(TextCall(run.recorder, start, label).colour, 3);
  cwtest::ExpectPlaced(run.recorder,
                       {{"∠aの対頂角の大きさは、", 38, 80, 0},
                        {"∠b=180%-40%-80%", 38, 130, 0},
                        {"∠cの対頂角は、40% だから", 38, 180, 0},
                        {"∠dの対頂角は、∠b だから", 38, 230, 0}},
                       start);
}

// Where a label lies from its vertex: up or down, left or right of it.
struct LabelPlace {
  const char* label;
  // The index passed to GY5 and t0015 to find the vertex this label belongs to.
  int vertex;
  // Judged in screen coordinates: above means a smaller y than the vertex.
  bool above, left;
  float colour;
  // The expected colour of the arc at the same position in draw order as this label.
  float arcColour;
};

// Runs the item, requires exactly eight mark circles, checks each label's quadrant, distance and
// colour together with the arc of the same index, and then checks the vertices of the first two
// places against upper and lower.
void ExpectLabelsRoundTheCrossings(const char* item, int pauses, std::initializer_list<LabelPlace> places,
                                   std::pair<double, double> upper, std::pair<double, double> lower) {
  cwtest::SorminRun run(std::string("2\\n") + item + "\\n" + Pauses(pauses));
  run.Start();
  const cw::Sormin& u = *run.unit;
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  auto arcs = cwtest::MarkCircles(run.recorder, start);
  ASSERT_EQ(arcs.size(), 8u);
  int k = 0;
  for (const LabelPlace& p : places) {
    const auto t = TextCall(run.recorder, start, p.label);
    const double vx = u.GY5(p.vertex), vy = u.t0015(p.vertex);
    // The middle of a one-letter label, about 50 pixels out on the bisector.
    const double cx = t.x + 8, cy = t.y + 22;
    // Comparing the label's middle with the vertex on each axis gives its quadrant.
    EXPECT_EQ(cy < vy, p.above) << p.label;
    EXPECT_EQ(cx < vx, p.left) << p.label;
    // The label's middle must lie between 45 and 80 pixels from its vertex.
    const double out = std::hypot(cx - vx, cy - vy);
    EXPECT_GT(out, 45) << p.label;
    EXPECT_LT(out, 80) << p.label;
    EXPECT_EQ(t.colour, p.colour) << p.label;
    // The marks alternate between the two crossings: k-th letter of each.
    const auto& arc = arcs[static_cast<size_t>(k)];
    EXPECT_EQ(arc.x, static_cast<float>(vx)) << p.label;
    EXPECT_EQ(arc.r, 42) << p.label;
    EXPECT_EQ(arc.colour, p.arcColour) << p.label;
    ++k;
  }
  // upper is checked at the first place's vertex, and lower at the second's.
  EXPECT_NEAR(u.GY5(places.begin()->vertex), upper.first, 0.01);
  EXPECT_NEAR(u.t0015(places.begin()->vertex), upper.second, 0.01);
  EXPECT_NEAR(u.GY5((places.begin() + 1)->vertex), lower.first, 0.01);
  EXPECT_NEAR(u.t0015((places.begin() + 1)->vertex), lower.second, 0.01);
}

TEST(SorminAnglesCorrespondingAndAlternate, EightMarksWithTheFourthWrappingToTheFirstRay) {
  // Point 5 is n with l, point 3 n with m; letters and arcs a, c, e, g in 5, b, d, f, h in 3.
  // n with l at grid (60/13, 90/13), n with m at (5.4, 3).
  ExpectLabelsRoundTheCrossings("4", 5,
                                {{"a", 5, true, true, 5, 5},
                                 {"e", 3, true, true, 5, 5},
                                 {"b", 5, false, true, 3, 3},
                                 {"f", 3, false, true, 3, 3},
                                 {"c", 5, false, false, 5, 5},
                                 {"g", 3, false, false, 5, 5},
                                 {"d", 5, true, false, 3, 3},
                                 {"h", 3, true, false, 3, 3}},
                                {810 + 40 * 60.0 / 13, 500 - 40 * 90.0 / 13}, {1026, 380});
}

TEST(SorminAnglesTextbookP97Q2, EightMarksLabelsInColourThree) {
  // Point 6 is the transversal with the left line, point 4 with the right one.
  // At grid (35/12, 65/12) and (7.8/1.06, 6 - 1.56/1.06).
  ExpectLabelsRoundTheCrossings("5", 0,
                                {{"a", 6, true, true, 3, 5},
                                 {"p", 4, true, true, 3, 5},
                                 {"b", 6, false, true, 3, 3},
                                 {"q", 4, false, true, 3, 3},
                                 {"c", 6, false, false, 3, 5},
                                 {"r", 4, false, false, 3, 5},
                                 {"d", 6, true, false, 3, 3},
                                 {"s", 4, true, false, 3, 3}},
                                {480 + 50 * 35.0 / 12, 600 - 50 * 65.0 / 12},
                                {480 + 50 * 7.8 / 1.06, 600 - 50 * (6 - 1.56 / 1.06)});
}

}  // namespace
