// The shared angle exercises ① to ③ and their figures, run from a sub-menu of
// a bare unit that is neither Dostrin nor Sormin: each exercise draws the same
// steps wherever it runs and hands back to the sub-menu that ran it.
#include "units/angle_exercises/angle_exercises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace bare {

// A unit with only the shared exercises behind its own three-item line.
class BareExercises : public cw::AngleExercises {
 public:
  using AngleExercises::AngleExercises;
  static constexpr const char* kLine = "試し　①　②　③　④戻る";
  void MainMenu() override { RunBareSection(); }
  void RunBareSection() {
    for (;;) {
      switch (AskSubmenuItem(kLine, 4)) {
        case 0:
          break;
        case 1:
          SolvePointBetweenParallels();
          break;
        case 2:
          SolveBySumProperty();
          break;
        case 3:
          SolvePointOutsideParallels();
          break;
        default:
          return;
      }
    }
  }
};
inline const char* TitleOf(const BareExercises*) { return "Bare"; }

}  // namespace bare

namespace {

using BareRun = UnitRun<bare::BareExercises>;

// Runs the bare sub-menu on the keys and returns the run.
std::unique_ptr<BareRun> RunBare(const std::string& keys) {
  auto run = std::make_unique<BareRun>(keys);
  run->StartUpOnly();
  run->unit->RunBareSection();
  return run;
}

// Degrees swept by an arc or sector: the circle operation runs clockwise from
// `start` to `end` as fractions of a turn, which is counter-clockwise from the
// end's direction to the start's.
double SweptDegrees(const rt::RecordedOp& op) {
  double f = op.end - op.start;
  f -= std::floor(f);
  return f * 360;
}

// The arcs and sectors drawn around (x, y), in order.
std::vector<rt::RecordedOp> MarksAt(const std::vector<rt::RecordedOp>& ops, float x, float y) {
  std::vector<rt::RecordedOp> marks;
  for (const auto& op : ops)
    if (op.op == "circle" && std::abs(op.x - x) < 0.05 && std::abs(op.y - y) < 0.05) marks.push_back(op);
  return marks;
}

struct ExpectedMark {
  float x, y;  // vertex
  float r;     // drawn radius: XW - 8 for an arc, XW for a sector
  bool sector;
  float colour;
  double degrees;
};

struct ExerciseCase {
  const char* name;
  int item;
  int pauses;
  std::vector<Placed> texts;        // in order; the last one is the closing text
  std::vector<ExpectedMark> marks;  // in drawing order, per vertex
  // Labels the second drawing of marks a and b adds, in the marks' colours.
  std::vector<std::pair<std::string, float>> addedLabels;
};

void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << c.name; }

std::vector<ExerciseCase> Cases() {
  return {
      {"PointBetweenParallels",
       1,
       5,
       {{"l", 760, 112, 0},
        {"m", 760, 432, 0},
        {"P", 907.8f, 262.6f, 0},
        {"∠xの大きさは？", 38, 30, 3},
        {"点Pを通り直線lに平行な直線nをひき、", 38, 80, 0},
        {"できる角を∠a,∠bとする。", 38, 130, 0},
        {"n", 760, 262.6f, 7},
        {"l∥n で錯角は等しいから　∠a=", 38, 180, 0},
        {"60%", -1, 180, 3},
        {"l∥n,l∥m だから m∥n", 38, 230, 0},
        {"錯角は等しいから　∠b=", 38, 280, 0},
        {"50%", -1, 280, 3},
        {"∠x=∠a+∠b だから", 38, 330, 0},
        {"∠x=60%+50%=", 38, 380, 0},
        {"110%", -1, 380, 3},
        {"∠xは2つの角をたせばよい。", 38, 430, 5}},
       {{937.8f, 310.6f, 30, true, 3, 110},
        {1024.8f, 160, 42, false, 3, 60},
        {1080, 480, 42, false, 3, 50},
        {937.8f, 310.6f, 62, false, 3, 60},
        {937.8f, 310.6f, 62, false, 0, 50},
        {937.8f, 310.6f, 62, false, 3, 60},
        {937.8f, 310.6f, 62, false, 0, 50}},
       {{" =60%", 3}, {" =50%", 0}}},
      {"SumProperty",
       2,
       2,
       {{"∠xの大きさは？", 38, 30, 3},
        {"∠x+45%=100% だから", 38, 80, 0},
        {"∠x=100%-45%=", 38, 130, 0},
        {"55%", -1, 130, 5}},
       {{937.8f, 310.6f, 22, false, 3, 110}, {1024.8f, 160, 50, true, 3, 60}, {1080, 480, 42, false, 3, 50}},
       {}},
      {"PointOutsideParallels",
       3,
       4,
       {{"l", 760, 112, 0},
        {"m", 760, 272, 0},
        {"P", 826, 484, 0},
        {"∠xの大きさは？", 38, 30, 3},
        {"点Pを通り直線lに平行な直線nをひき、", 38, 80, 0},
        {"できる角を∠a,∠bとする。", 38, 130, 0},
        {"n", 760, 432, 7},
        {"l∥n で錯角は等しいから　∠a=", 38, 180, 0},
        {"70%", -1, 180, 3},
        {"l∥n,l∥m だから m∥n", 38, 230, 0},
        {"錯角は等しいから　∠b=", 38, 280, 0},
        {"30%", -1, 280, 3},
        {"∠x=∠a-∠b だから", 38, 330, 0},
        {"∠x=70%-30%=", 38, 380, 0},
        {"40%", -1, 380, 3}},
       {{956.5f, 160, 42, false, 3, 70},
        {1117.1f, 320, 42, false, 3, 30},
        {840, 480, 50, true, 3, 40},
        {840, 480, 92, false, 3, 70},
        {840, 480, 42, false, 0, 30},
        {840, 480, 92, false, 3, 70},
        {840, 480, 42, false, 0, 30}},
       {{" =70%", 3}, {" =30%", 0}}},
  };
}

class SharedExercise : public ::testing::TestWithParam<ExerciseCase> {};

// Each exercise from the bare sub-menu: its texts in order at their places (a
// text that continues a line is checked for its line only), its pauses, its
// marks, no pause after its last text, and the bare line read again at once.
TEST_P(SharedExercise, RunsFromAnySubmenuAndHandsBackToIt) {
  const ExerciseCase& c = GetParam();
  auto run = RunBare(std::to_string(c.item) + "\\n" + Pauses(c.pauses) + "4\\n");
  const auto& r = run->recorder;
  EXPECT_EQ(run->backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), c.pauses);
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 2);
  EXPECT_EQ(run->runtime->GetDrawWidth(), 5);

  // Texts: continuations are found after the text before them, on its line.
  auto calls = CallsOf(r, "DrawText");
  size_t k = 0;
  float lastX = 0;
  for (const auto& t : c.texts) {
    while (k < calls.size() && calls[k].text != t.text) ++k;
    ASSERT_LT(k, calls.size()) << c.name << ": not drawn in order: " << t.text;
    if (t.x >= 0) {
      EXPECT_NEAR(calls[k].x, t.x, 0.05) << c.name << ": " << t.text;
    } else {
      EXPECT_GT(calls[k].x, lastX) << c.name << ": " << t.text << " continues its line";
    }
    EXPECT_NEAR(calls[k].y, t.y, 0.05) << c.name << ": " << t.text;
    EXPECT_EQ(calls[k].colour, t.colour) << c.name << ": " << t.text;
    lastX = calls[k].x;
    ++k;
  }

  // The closing text comes straight before the next item line: no pause between.
  const long closing = FindText(r, c.texts.back().text, NthCall(r, "PressAnyKey", c.pauses));
  ASSERT_GE(closing, 0);
  const size_t nextLine = NthCall(r, "AskSubmenuNumber", 2);
  EXPECT_EQ(CountCalls(r, "PressAnyKey", static_cast<size_t>(closing)), 0);
  EXPECT_LT(static_cast<size_t>(closing), nextLine);
  const auto lines = CallsOf(r, "DrawPlainText", nextLine);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().text, bare::BareExercises::kLine);

  // Marks: radius, kind, colour and the angle each one sweeps.
  const auto ops = NthLessonRun(r, 1);
  for (size_t i = 0; i < c.marks.size(); ++i) {
    const ExpectedMark& m = c.marks[i];
    // The n-th mark drawn at this vertex.
    size_t n = 0;
    for (size_t j = 0; j < i; ++j) n += c.marks[j].x == m.x && c.marks[j].y == m.y;
    auto at = MarksAt(ops, m.x, m.y);
    ASSERT_LT(n, at.size()) << c.name << ": mark at " << m.x << "," << m.y;
    const auto& op = at[n];
    EXPECT_NEAR(op.r, m.r, 0.01) << c.name << ": mark at " << m.x << "," << m.y;
    EXPECT_EQ(op.paint.has_value(), m.sector) << c.name << ": mark at " << m.x << "," << m.y;
    EXPECT_EQ(m.sector ? *op.paint : op.colour, m.colour) << c.name << ": mark at " << m.x << "," << m.y;
    EXPECT_NEAR(SweptDegrees(op), m.degrees, 0.1) << c.name << ": mark at " << m.x << "," << m.y;
  }
  for (const auto& [label, colour] : c.addedLabels) {
    int drawn = 0;
    for (const auto& call : calls) drawn += call.text == label && call.colour == colour;
    EXPECT_EQ(drawn, 1) << c.name << ": " << label;
  }
  SavePng(*run->runtime, std::string("angle_exercises_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(AngleExercises, SharedExercise, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct FigurePointCase {
  const char* name;
  bool outside;
  std::vector<std::vector<float>> points;  // point, x, y
};

void PrintTo(const FigurePointCase& c, std::ostream* os) { *os << c.name; }

class ExerciseFigure : public ::testing::TestWithParam<FigurePointCase> {};

// The points each figure leaves, with pen 5 and no screen cleared.
TEST_P(ExerciseFigure, LeavesItsPointsInPixels) {
  const FigurePointCase& c = GetParam();
  BareRun run;
  run.StartUpOnly();
  const size_t from = run.recorder.Mark();
  if (c.outside) {
    run.unit->DrawPointOutsideParallelsFigure();
  } else {
    run.unit->DrawPointBetweenParallelsFigure();
  }
  for (const auto& p : c.points) {
    EXPECT_NEAR(run.unit->GY5(p[0]), p[1], 0.05) << c.name << " point " << p[0];
    EXPECT_NEAR(run.unit->t0015(p[0]), p[2], 0.05) << c.name << " point " << p[0];
  }
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  for (const auto& op : OpsOf(run.recorder, "line", from)) EXPECT_FALSE(IsScreenClear(op));
  // One arrowhead on each parallel, its tip 16 pixels past the point an eighth of the way along.
  const float lY = 160, mY = c.outside ? 320 : 480;
  for (float y : {lY, mY}) {
    int strokesToTip = 0;
    for (const auto& op : OpsOf(run.recorder, "line", from))
      strokesToTip += std::abs(op.x2 - 826) < 0.01 && std::abs(op.y2 - y) < 0.01 && op.colour == 3;
    EXPECT_EQ(strokesToTip, 2) << c.name << " arrowhead on y " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(AngleExercises, ExerciseFigure,
                         ::testing::Values(FigurePointCase{"Between",
                                                           false,
                                                           {{1, 840, 480},
                                                            {2, 1080, 480},
                                                            {3, 1024.8f, 160},
                                                            {4, 937.8f, 310.6f},
                                                            {5, 760, 160},
                                                            {6, 1160, 160},
                                                            {7, 760, 480},
                                                            {8, 1160, 480},
                                                            {9, 760, 310.6f},
                                                            {10, 1160, 310.6f}}},
                                           FigurePointCase{"Outside",
                                                           true,
                                                           {{1, 840, 480},
                                                            {2, 1117.1f, 320},
                                                            {3, 956.5f, 160},
                                                            {5, 760, 160},
                                                            {6, 1160, 160},
                                                            {7, 760, 480},
                                                            {8, 1160, 480},
                                                            {9, 760, 320},
                                                            {10, 1160, 320}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An exercise keeps nothing between runs: run again (after another one has
// left its points and marks behind) it draws exactly the same.
TEST(AngleExercises, SameStepsOnEveryRun) {
  for (int item : {1, 2, 3}) {
    const int pauses[] = {0, 5, 2, 4};
    const int other = item == 3 ? 1 : 3;
    const std::string once = std::to_string(item) + "\\n" + Pauses(pauses[item]);
    auto run = RunBare(once + std::to_string(other) + "\\n" + Pauses(pauses[other]) + once + "4\\n");
    EXPECT_EQ(run->backend->KeysLeft(), 0u);
    ExpectSameOps(NthLessonRun(run->recorder, 1), NthLessonRun(run->recorder, 3), "exercise " + std::to_string(item));
  }
}

}  // namespace
