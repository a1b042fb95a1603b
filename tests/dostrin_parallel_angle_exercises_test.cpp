// Dostrin's section 5: the goal screen, the six-item sub-menu, the shared
// exercises run from it, and exercises ④ and ⑤ on ①'s figure.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

constexpr const char* kItemLine = "①平行線内　②和　③平行線外　④三角形　⑤三角形2　⑥終了";

// From the main menu into section 5.
std::string SectionKeys(const std::string& rest) { return "5\\n" + rest; }

// The degrees an arc or sector sweeps (clockwise fractions from start to end
// on the circle operation: counter-clockwise from the end's ray to the start's).
double SweptDegrees(const rt::RecordedOp& op) {
  double f = op.end - op.start;
  f -= std::floor(f);
  return f * 360;
}

std::vector<rt::RecordedOp> ArcsAt(const std::vector<rt::RecordedOp>& ops, float x, float y, float r) {
  std::vector<rt::RecordedOp> found;
  for (const auto& op : ops)
    if (op.op == "circle" && std::abs(op.x - x) < 0.05 && std::abs(op.y - y) < 0.05 && std::abs(op.r - r) < 0.01)
      found.push_back(op);
  return found;
}

TEST(DostrinParallelAngleExercises, GoalScreenThenTheItemLine) {
  DostrinRun run(SectionKeys("6\\n"));
  run.Start();
  const auto& r = run.recorder;
  ExpectPlaced(r, {{"<めあて>", 44, 240, 3},
                   {"1 多角形の内角の和と外角の和を使って問題を解決しよう。", 44, 305, 0},
                   {"2 補助線を使って問題を解決しよう。", 44, 370, 0}});
  const auto lines = CallsOf(r, "DrawPlainText", NthCall(r, "AskSubmenuNumber", 1));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().text, kItemLine);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0);
  // Item 6 hands back to the main menu, which shows itself again.
  EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
  SavePng(*run.runtime, "dostrin_parallel_angle_exercises_goal");
}

// 0, 7, -1, "-", 0/0 (no number at all) and 6.9 (above 6) read the line again
// and leave the goal screen as it is; 3/2 is item 2 and 6 goes back.
TEST(DostrinParallelAngleExercises, NumbersOutsideTheItemsReadTheLineAgain) {
  DostrinRun run(SectionKeys("0\\n7\\n-1\\n-\\n0/0\\n6.9\\n6\\n"));
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 7);
  const size_t firstRead = NthCall(r, "AskSubmenuNumber", 1);
  int itemLines = 0;
  for (const auto& op : CallsOf(r, "DrawPlainText", firstRead)) itemLines += op.text == kItemLine;
  EXPECT_EQ(itemLines, 7);
  // Nothing above the bottom strip is painted while the odd numbers are read.
  for (const auto& op : OpsBetween(r, firstRead, NthCall(r, "AskSubmenuNumber", 7))) {
    if (op.op == "line" && op.mode == 2) {
      EXPECT_GE(op.y1, 600) << op.x1 << "," << op.y1;
    }
  }
  EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
}

TEST(DostrinParallelAngleExercises, AFractionThatIsNoWholeItemRunsTheNearestItem) {
  DostrinRun run(SectionKeys("3/2\\nxx6\\n"));
  run.Start();
  // 3/2 runs ② (two pauses, "55%" last) and its line comes back.
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 2);
  EXPECT_GE(FindText(run.recorder, "55%"), 0);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 2);
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
}

// The shared exercises run from Dostrin's line and hand back to it: the same
// steps as from any other sub-menu, then this section's line again at once.
TEST(DostrinParallelAngleExercises, SharedExercisesReturnToThisLine) {
  const int pauses[] = {5, 2, 4};
  const char* closing[] = {"∠xは2つの角をたせばよい。", "55%", "40%"};
  for (int item = 1; item <= 3; ++item) {
    DostrinRun run(SectionKeys(std::to_string(item) + "\\n" + Pauses(pauses[item - 1]) + "6\\n"));
    run.Start();
    const auto& r = run.recorder;
    EXPECT_EQ(CountCalls(r, "PressAnyKey"), pauses[item - 1]) << item;
    const size_t second = NthCall(r, "AskSubmenuNumber", 2);
    const long last = FindText(r, closing[item - 1]);
    ASSERT_GE(last, 0) << item;
    EXPECT_LT(static_cast<size_t>(last), second) << item;
    EXPECT_EQ(CountCalls(r, "PressAnyKey", static_cast<size_t>(last)), 0) << item;
    const auto lines = CallsOf(r, "DrawPlainText", second);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().text, kItemLine) << item;
  }
}

struct SegmentCase {
  const char* name;
  int item;
  int pauses;
  std::vector<Placed> texts;
  // The text after the last pause, which continues the last line of `texts`.
  Placed closing;
  // Arcs of the exercise's own marks: vertex, drawn radius, colour, degrees.
  std::vector<std::vector<double>> arcs;
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class DostrinSegmentExercise : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(DostrinSegmentExercise, TextsMarksAndPauses) {
  const SegmentCase& c = GetParam();
  DostrinRun run(SectionKeys(std::to_string(c.item) + "\\n" + Pauses(c.pauses) + "6\\n"));
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), c.pauses);
  ExpectPlaced(r, c.texts);
  // The closing text comes after the last pause, on the last line after its
  // start, and the item line straight after it.
  const long last = FindText(r, c.closing.text, NthCall(r, "PressAnyKey", c.pauses));
  ASSERT_GE(last, 0);
  const auto& closing = r.Ops()[static_cast<size_t>(last)];
  EXPECT_EQ(closing.y, c.closing.y);
  EXPECT_GT(closing.x, c.closing.x);
  EXPECT_EQ(closing.colour, c.closing.colour);
  EXPECT_LT(static_cast<size_t>(last), NthCall(r, "AskSubmenuNumber", 2));
  // ①'s marks x, 60° and 50° and the exercise's own.
  const auto ops = NthLessonRun(r, 1);
  EXPECT_EQ(ArcsAt(ops, 937.8f, 310.6f, 30).size(), 1u);
  EXPECT_EQ(ArcsAt(ops, 1024.8f, 160, 42).size(), 1u);
  EXPECT_EQ(ArcsAt(ops, 1080, 480, 42).size(), 1u);
  for (const auto& a : c.arcs) {
    auto found = ArcsAt(ops, static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]));
    ASSERT_EQ(found.size(), 1u) << c.name << " arc at " << a[0] << "," << a[1];
    EXPECT_EQ(found[0].colour, a[3]) << c.name;
    EXPECT_FALSE(found[0].paint.has_value()) << c.name;
    EXPECT_NEAR(SweptDegrees(found[0]), a[4], 0.1) << c.name;
  }
  SavePng(*run.runtime, std::string("dostrin_parallel_angle_exercises_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Items, DostrinSegmentExercise,
                         ::testing::Values(SegmentCase{"ExtendingSegment",
                                                       4,
                                                       4,
                                                       {{"∠xの大きさは？", 38, 30, 3},
                                                        {"A", 1010.8f, 112, 0},
                                                        {"B", 1066, 484, 0},
                                                        {"APを延長し、mとの交点をCとする。", 38, 80, 0},
                                                        {"C", 826, 484, 0},
                                                        {"l∥m で錯角は等しいから　∠ACB=", 38, 130, 0},
                                                        {"△PCBで、外角はそれととなりあわない", 38, 180, 0},
                                                        {"2つの内角の和に等しいから", 38, 230, 0},
                                                        {"∠x=", 38, 280, 0}},
                                                       {"60%+50%=110%", 38, 280, 3},
                                                       // ∠ACB at C: 60°.
                                                       {{840, 480, 42, 3, 60}}},
                                           SegmentCase{"TriangleSumWithSegmentAB",
                                                       5,
                                                       6,
                                                       {{"∠xの大きさは？", 38, 30, 3},
                                                        {"A", 1010.8f, 112, 0},
                                                        {"B", 1066, 484, 0},
                                                        {"図のような補助線をひき、", 38, 80, 0},
                                                        {"できる角を∠a,∠bとすると、", 38, 130, 0},
                                                        {"三角形の3つの内角の和は180% だから", 38, 190, 0},
                                                        {"∠x", 38, 240, 3},
                                                        {"l∥m だから", 38, 290, 0},
                                                        {"60%", 38, 340, 3},
                                                        {"60%+50%", 38, 390, 3},
                                                        {"したがって", 38, 440, 0},
                                                        {"∠x=", 38, 510, 0}},
                                                       {"110%", 38, 510, 5},
                                                       // a at A and b at B, the angles of triangle PAB beside 110°.
                                                       {{1024.8f, 160, 72, 7, 39.79}, {1080, 480, 72, 7, 30.21}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Texts that continue a line of ④ and ⑤ stand right after the text before
// them, on its line, in their colours.
TEST(DostrinParallelAngleExercises, ContinuedLinesOfTheTriangleSum) {
  DostrinRun run(SectionKeys("5\\n" + Pauses(6) + "6\\n"));
  run.Start();
  const auto calls = CallsOf(run.recorder, "DrawText");
  struct Piece {
    const char* text;
    float colour;
  };
  const std::vector<std::vector<Piece>> lines = {{{"∠x", 3}, {"+∠a+∠b=180%", 0}},
                                                 {{"60%", 3}, {"+∠a+", 0}, {"50%+", 3}, {"∠b", 0}, {"=180%", 0}},
                                                 {{"60%+50%", 3}, {"+∠a+∠b=180%", 0}},
                                                 {{"∠x=", 0}, {"60%+50%=", 3}, {"110%", 5}}};
  size_t k = 0;
  for (const auto& line : lines) {
    while (k < calls.size() && calls[k].text != line[0].text) ++k;
    ASSERT_LT(k, calls.size()) << line[0].text;
    for (size_t p = 0; p < line.size(); ++p, ++k) {
      ASSERT_LT(k, calls.size());
      EXPECT_EQ(calls[k].text, line[p].text);
      EXPECT_EQ(calls[k].colour, line[p].colour) << line[p].text;
      EXPECT_EQ(calls[k].y, calls[k - p].y) << line[p].text;
      if (p > 0) {
        EXPECT_GT(calls[k].x, calls[k - 1].x) << line[p].text;
      }
    }
  }
}

TEST(DostrinParallelAngleExercises, EveryExerciseDrawsTheSameOnItsSecondRun) {
  // ⑤ after ④ after ⑤: the marks and points ④ leaves change nothing.
  DostrinRun run(SectionKeys("5\\n" + Pauses(6) + "4\\n" + Pauses(4) + "5\\n" + Pauses(6) + "6\\n"));
  run.Start();
  ExpectSameOps(NthLessonRun(run.recorder, 1), NthLessonRun(run.recorder, 3), "exercise 5");
}

TEST(DostrinMainMenu, ItemSevenShowsTheMenuAgainAndDrawsNothing) {
  DostrinRun run("7\\n");
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0);
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 0);
  // The menu is drawn again exactly as the first time.
  const size_t first = NthCall(r, "AskMenuNumber", 1);
  const size_t second = NthCall(r, "AskMenuNumber", 2);
  EXPECT_EQ(CallsOf(r, "DrawText", 0).size() - CallsOf(r, "DrawText", first).size(),
            CallsOf(r, "DrawText", first).size() - CallsOf(r, "DrawText", second).size());
}

}  // namespace
