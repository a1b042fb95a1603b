// Sormin's introduction section, typed through from the main menu: goal and
// sub-menu, each lesson's pauses and texts, the marks of lessons ① and ②, and
// the set-square placements and erases of lesson ③.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"
#include "tests/pictures.h"
#include "tests/sormin_test_support.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::MarkCircles;
using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;
using cwtest::WorkAreaClears;

constexpr const char* kItemLine = "①P94　②P95平行線の性質　③平行線のかき方　④終了";

TEST(SorminIntro, GoalThenAnItemLineThatKeepsTheScreenOnWrongNumbers) {
  cwtest::SorminRun run("1\\n0\\n5\\n-1\\n0/0\\n\\n4\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"平行な直線の性質を調べよう。", 44, 305, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  int lines = 0;
  for (const auto& c : CallsOf(run.recorder, "DrawPlainText")) {
    if (c.text != kItemLine) continue;
    ++lines;
    EXPECT_EQ(c.x, 16);
    EXPECT_EQ(c.y, 666);
    EXPECT_EQ(c.colour, 0);
  }
  EXPECT_EQ(lines, 6);
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskSubmenuNumber", 1),
                                           NthCall(run.recorder, "AskSubmenuNumber", 6))) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  // ④ goes back to the main menu, drawn anew.
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  EXPECT_EQ(WorkAreaClears(run.recorder), 2);
}

struct LessonCase {
  const char* name;
  const char* item;
  int pauses;
  cwtest::Placed lastText;
};
void PrintTo(const LessonCase& c, std::ostream* os) { *os << "item " << c.item; }

class SorminIntroLesson : public testing::TestWithParam<LessonCase> {};

TEST_P(SorminIntroLesson, PausesAndEndsUnderTheItemLine) {
  const LessonCase& c = GetParam();
  cwtest::SorminRun run(cwtest::LessonKeys("1", c.item, c.pauses));
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), c.pauses);
  ASSERT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 2);
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  const size_t back = NthCall(run.recorder, "AskSubmenuNumber", 2);
  // The lesson clears (0,0)-(1320,1300) once and draws with pen 5.
  int clears = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, start, back)) {
    if (op.op == "line" && op.mode == 2 && op.x1 == 0 && op.y1 == 0) {
      ++clears;
      EXPECT_EQ(op.x2, 1320);
      EXPECT_EQ(op.y2, 1300);
    }
  }
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  // No pause after the last text: the item line follows it at once.
  std::string lastDrawn;
  for (const auto& t : CallsOf(run.recorder, "DrawText", NthCall(run.recorder, "PressAnyKey", c.pauses))) {
    if (!t.text.empty()) lastDrawn = t.text;  // an angle mark without a label draws an empty text
  }
  EXPECT_EQ(lastDrawn, c.lastText.text);
  cwtest::ExpectPlacedOnLines(run.recorder, {c.lastText}, NthCall(run.recorder, "PressAnyKey", c.pauses));
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", c.pauses), back)) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("sormin_intro_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, SorminIntroLesson,
    testing::Values(LessonCase{"LineAndCrossingAngles", "1", 15, {"向かいあっている角は等しい", 66, 260, 5}},
                    LessonCase{"EqualAnglesAtParallels", "2", 8, {",∠CQF", -1, 280, 0}},
                    // Its last step draws l and A again over the erased figure 2.
                    LessonCase{"ParallelWithSetSquares", "3", 11, {"A", 826, 330, 3}},
                    LessonCase{"ParallelWithSetSquaresAsAFraction", "6/2", 11, {"A", 826, 330, 3}}),
    [](const testing::TestParamInfo<LessonCase>& info) { return std::string(info.param.name); });

// Whether a sector from `start` to `end` (fractions of a turn, clockwise on the
// screen from +x) covers the direction `f`.
bool Covers(const rt::RecordedOp& sector, float f) {
  return sector.start <= sector.end ? sector.start <= f && f <= sector.end : f >= sector.start || f <= sector.end;
}

constexpr float kUp = 0.75f, kDown = 0.25f, kRight = 0.0f, kLeft = 0.5f;

TEST(SorminIntroLessonOne, HalfDiscsAndTheFourAnglesWhereTwoLinesCross) {
  cwtest::SorminRun run("1\\n1\\n" + Pauses(15));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  auto sectors = MarkCircles(run.recorder, start);
  ASSERT_EQ(sectors.size(), 10u);
  // Steps 2 and 3: the upper and the lower half of the disc at point 3 on the line.
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(sectors[k].x, 960);
    EXPECT_EQ(sectors[k].y, 110);
    EXPECT_EQ(sectors[k].r, 50);
    EXPECT_TRUE(sectors[k].filled);
    EXPECT_EQ(sectors[k].colour, 0);
  }
  EXPECT_EQ(sectors[0].paint, 3.0f);
  EXPECT_TRUE(Covers(sectors[0], kUp) && !Covers(sectors[0], kDown));
  EXPECT_EQ(sectors[1].paint, 5.0f);
  EXPECT_TRUE(Covers(sectors[1], kDown) && !Covers(sectors[1], kUp));
  // Steps 8 to 15: the four angles at the crossing (940, 310), plain and then labelled.
  const float radii[] = {60, 50, 60, 50}, fills[] = {3, 5, 7, 9};
  // Just above the right-hand ray, up, just below the left-hand ray, down.
  const float inside[] = {0.97f, kUp, kLeft - 0.03f, kDown};
  for (int k = 2; k < 10; ++k) {
    const int a = (k - 2) % 4;
    EXPECT_EQ(sectors[k].x, 940) << k;
    EXPECT_EQ(sectors[k].y, 310) << k;
    EXPECT_EQ(sectors[k].r, radii[a]) << k;
    EXPECT_EQ(sectors[k].paint, fills[a]) << k;
    EXPECT_TRUE(Covers(sectors[k], inside[a])) << k;
  }
  EXPECT_FALSE(Covers(sectors[2], kUp));
  EXPECT_FALSE(Covers(sectors[2], kRight + 0.03f));
  const size_t labelsFrom = NthCall(run.recorder, "PressAnyKey", 11);
  cwtest::ExpectPlacedOnLines(run.recorder, {{"P94", 30, 20, 7},
                                             {"平行直線の性質を調べよう", -1, 20, 3},
                                             {"①", 30, 70, 7},
                                             {"1つの直線にある角は？", -1, 70, 0},
                                             {"180%の角", -1, 70, 5},
                                             {"②", 30, 140, 7},
                                             {"(ア)交わる", 688, 180, 3},
                                             {"(イ)平行", 688, 390, 3},
                                             {"③", 30, 200, 7},
                                             {"交わる場合の角の関係は？", -1, 200, 0}});
  auto at = [&](const char* text) {
    for (const auto& t : CallsOf(run.recorder, "DrawText", start))
      if (t.text == text) return t;
    ADD_FAILURE() << text;
    return rt::RecordedOp{};
  };
  EXPECT_EQ(at("(ア)交わる").x, 688);
  EXPECT_EQ(at("(イ)平行").y, 390);
  // "180%の角" 20 pixels after the question: beyond its start by more than its width's share.
  EXPECT_GT(at("180%の角").x, at("1つの直線にある角は？").x + 200);
  int labelled = 0;
  for (const auto& t : CallsOf(run.recorder, "DrawText", labelsFrom)) {
    if (t.text == "30%" || t.text == "150%") {
      ++labelled;
      EXPECT_EQ(t.colour, 3);
    }
  }
  EXPECT_EQ(labelled, 4);
  // One arrowhead (two strokes) on each parallel of figure 3, in colour 3.
  int strokes = 0;
  for (const auto& l : OpsOf(run.recorder, "line", start)) strokes += l.colour == 3 && l.mode == 0;
  EXPECT_EQ(strokes, 4);
}

TEST(SorminIntroLessonTwo, CrossingsAndTheEightArcs) {
  cwtest::SorminRun run("1\\n2\\n" + Pauses(8));
  run.Start();
  const cw::Sormin& u = *run.unit;
  EXPECT_NEAR(u.GY5(7), 877.5, 1e-3);
  EXPECT_NEAR(u.t0015(7), 250, 1e-3);
  EXPECT_NEAR(u.GY5(8), 952.5, 1e-3);
  EXPECT_NEAR(u.t0015(8), 450, 1e-3);
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  auto arcs = MarkCircles(run.recorder, start);
  ASSERT_EQ(arcs.size(), 8u);
  const float centreY[] = {250, 250, 450, 450, 250, 250, 450, 450};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(arcs[k].r, 52) << k;
    EXPECT_FALSE(arcs[k].filled) << k;
    EXPECT_EQ(arcs[k].colour, k < 4 ? 3 : 7) << k;
    EXPECT_EQ(arcs[k].y, centreY[k]) << k;
  }
  // ∠APE: between the ray up towards E and the ray left towards A.
  EXPECT_TRUE(Covers(arcs[0], 0.6f));
  EXPECT_FALSE(Covers(arcs[0], kUp + 0.05f));
  cwtest::ExpectPlaced(run.recorder,
                       {{"平行な2直線と、それらに交わってできる角の性質は？", 40, 30, 7},
                        {"A", 640, 200, 0},
                        {"B", 1160, 200, 0},
                        {"C", 640, 400, 0},
                        {"D", 1160, 400, 0},
                        {"E", 848, 100, 0},
                        {"F", 990, 550, 0},
                        {"P", 885.5, 200, 0},
                        {"Q", 952.5, 400, 0},
                        {"∠APEと等しい角", 40, 80, 3},
                        {"∠BPF", 67, 130, 0},
                        {"∠BPEと等しい角", 40, 230, 3},
                        {"∠APF", 67, 280, 0}},
                       start);
  auto steps = cwtest::StepTexts(run.recorder, cwtest::SubmenuSpan(run.recorder, 1));
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(steps[3], std::vector<std::string>{",∠CQE"});
  EXPECT_EQ(steps[8], std::vector<std::string>{",∠CQF"});
}

// Lesson ③: a set square is a painted triangle (13 or 11) followed by its hole.
struct Placement {
  float cornerX, cornerY, secondX, secondY, paint;
};

TEST(SorminIntroLessonThree, EightPlacementsFourErasesAndLAndAOnTop) {
  cwtest::SorminRun run("1\\n3\\n" + Pauses(11));
  run.Start();
  const size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  const double h = 160 * std::sqrt(3.0);  // 277.13: the long leg, the 45-degree hypotenuse
  const double e = 320 / std::sqrt(2.0);
  const Placement expected[] = {
      {760, 260, static_cast<float>(760 + h), 260, 13},                          // a: on l
      {760, 100, 760, static_cast<float>(100 + h), 11},                          // b: down the vertical
      {760, 140, static_cast<float>(760 + h), 140, 13},                          // c: slid up to A
      {760, 100, 760, static_cast<float>(100 + h), 11},                          // b again
      {760, 500, static_cast<float>(760 + h), 500, 11},                          // d: on l of figure 2
      {600, 340, static_cast<float>(600 + e), static_cast<float>(340 + e), 13},  // e: through point 1
      {600, 340, static_cast<float>(600 + e), static_cast<float>(340 + e), 13},  // e again
      {640, 380, static_cast<float>(640 + h), 380, 11},                          // f: slid up to A
  };
  std::string order;
  int placed = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, start, run.recorder.Ops().size())) {
    if (op.op == "connect" && op.paint && *op.paint != 15) {
      order += 'P';
      ASSERT_LT(placed, 8);
      const Placement& p = expected[placed++];
      ASSERT_EQ(op.points.size(), 4u);
      EXPECT_NEAR(op.points[0].first, p.cornerX, 1e-3) << "placement " << placed;
      EXPECT_NEAR(op.points[0].second, p.cornerY, 1e-3) << "placement " << placed;
      EXPECT_NEAR(op.points[1].first, p.secondX, 0.01) << "placement " << placed;
      EXPECT_NEAR(op.points[1].second, p.secondY, 0.01) << "placement " << placed;
      EXPECT_EQ(*op.paint, p.paint) << "placement " << placed;
      EXPECT_EQ(op.colour, 0);
    } else if (op.op == "line" && op.mode == 2 && op.fill == 15 && op.x1 == 600) {
      order += 'E';
      EXPECT_EQ(op.x2, 1040);
      const bool first = op.y1 == 100;
      EXPECT_TRUE(first || op.y1 == 300) << op.y1;
      EXPECT_EQ(op.y2, first ? 420 : 660);
      EXPECT_EQ(order.size() < 12, first) << "figure 1's box is erased before figure 2 is set up";
    } else if (op.op == "line" && op.mode == 0 && op.colour == 0 && op.x1 == 600 && op.x2 == 1040) {
      order += 'L';
    }
  }
  // l and A after every placement and every erase.
  EXPECT_EQ(order,
            "L"
            "PL"
            "PL"
            "ELPPL"
            "EL"
            "L"
            "PL"
            "PL"
            "ELPPL"
            "EL");

  // The lesson's points are the set squares' untouched inputs.
  const cw::Sormin& u = *run.unit;
  EXPECT_EQ(u.GY5(3), 640);
  EXPECT_EQ(u.GY5(4), 920);
  EXPECT_EQ(u.t0015(23), 380);
  cwtest::ExpectPlaced(run.recorder,
                       {{"三角定規を使って、点Aを通る直線lに平行な直線をかこう。", 40, 30, 7},
                        {"<90%を使って>", 40, 80, 3},
                        {"①", 40, 130, 3},
                        {"②", 40, 180, 3},
                        {"③", 40, 230, 3},
                        {"点Aにあわせる。", 67, 280, 0},
                        {"④", 40, 330, 3},
                        {"<45%を使って>", 40, 380, 3}},
                       start);
  // The parallels: 11-12 then 3-4 in colour 7, then again in 0, each with arrowheads in colour 5.
  int parallels = 0, heads = 0;
  for (const auto& l : OpsOf(run.recorder, "line", start)) {
    if (l.mode != 0) continue;
    if ((l.y1 == 140 && l.x1 == 760 && l.x2 == 1040) || (l.y1 == 380 && l.x1 == 640 && l.x2 == 920)) ++parallels;
    heads += l.colour == 5;
  }
  EXPECT_EQ(parallels, 4);
  EXPECT_EQ(heads, 8);
  // The dot at A.
  int dots = 0;
  for (const auto& c : OpsOf(run.recorder, "circle", start)) dots += c.r == 6 && c.filled && !c.paint;
  EXPECT_EQ(dots, 12);
}

}  // namespace
