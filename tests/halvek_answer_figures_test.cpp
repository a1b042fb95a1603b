// Halvek's answer figures: the marks sweep the angles the answers name, the
// discs stand on their bisectors, and every answer draws the same whatever the
// screen before left in the shared mark fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/halvek_answer_support.h"
#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

// The angle an arc or sector sweeps counter-clockwise from its start to its end, in degrees.
double Sweep(const rt::RecordedOp& op) {
  double turn = op.end - op.start;
  if (turn < 0) turn += 1;
  return turn * 360;
}

std::vector<rt::RecordedOp> Circles(const rt::Recorder& r, Span s, float radius, bool filled) {
  std::vector<rt::RecordedOp> out;
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = r.Ops()[i];
    if (op.op == "circle" && op.r == radius && op.filled == filled) out.push_back(op);
  }
  return out;
}

TEST(StarAnswer, MarksSweepTheNamedAnglesNeverTheirReflex) {
  HalvekRun run("3\\n7\\n" + Pauses(17));
  run.Start();
  const Span s = SubmenuSpan(run.recorder, 1);
  // The five point angles a to e, drawn first (three times in all).
  auto points = Circles(run.recorder, s, 42, false);
  ASSERT_EQ(points.size(), 15u);
  const double pointAngles[] = {42.9, 33.0, 32.6, 36.0, 35.5};
  double sum = 0;
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(Sweep(points[k]), pointAngles[k], 0.06) << "point angle " << k;
    sum += Sweep(points[k]);
  }
  EXPECT_NEAR(sum, 180, 0.01);
  // The sectors at 6 (twice), 10, 8 between 3 and 4, its vertical angle, and 8 between 4 and 9 (twice).
  auto sectors = Circles(run.recorder, s, 50, true);
  const double sectorAngles[] = {68.1, 68.1, 69.0, 111.5, 111.5, 68.5, 68.5};
  ASSERT_EQ(sectors.size(), std::size(sectorAngles));
  for (size_t k = 0; k < sectors.size(); ++k) EXPECT_NEAR(Sweep(sectors[k]), sectorAngles[k], 0.06) << "sector " << k;
  auto fg = Circles(run.recorder, s, 52, false);
  ASSERT_EQ(fg.size(), 2u);
  EXPECT_NEAR(Sweep(fg[0]), 28.5, 0.06);
  EXPECT_NEAR(Sweep(fg[1]), 40.0, 0.06);
}

TEST(StarAnswer, SecondWayClearsTheRightSideAndThirdWayHasNoCells) {
  HalvekRun run("3\\n7\\n" + Pauses(17));
  run.Start();
  const Span s = SubmenuSpan(run.recorder, 1);
  int rightClears = 0, fullClears = 0;
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = run.recorder.Ops()[i];
    if (op.op != "line" || op.mode != 2) continue;
    if (op.colour == 15 && op.x1 == 720 && op.y1 == 0 && op.x2 >= 1440 && op.y2 >= 900) ++rightClears;
    if (IsScreenClear(op)) ++fullClears;
    // After the third way's clear, no cell: only the pause banners in the bottom strip.
    if (fullClears == 2 && !IsScreenClear(op)) {
      EXPECT_GE(op.y1, 600) << "a box above the bottom strip at " << i;
    }
  }
  EXPECT_EQ(rightClears, 1);
  EXPECT_EQ(fullClears, 2);
}

TEST(AnswerDiscs, StandOnTheBisectorsAtTheirDistances) {
  struct Disc {
    float x, y;
  };
  struct Case {
    const char* name;
    int item, pauses;
    float radius;
    std::vector<Disc> centres;
  } cases[] = {
      {"Answer4", 3, 5, 8, {{918.4f, 201.8f}, {944.6f, 170.4f}, {997.1f, 478.8f}, {964.6f, 451.7f}}},
      {"Answer6", 5, 5, 10, {{756.4f, 279.5f}, {1125.6f, 274.6f}, {1002.2f, 120.0f}, {956.3f, 118.0f}}},
  };
  for (const Case& c : cases) {
    HalvekRun run("3\\n" + std::to_string(c.item) + "\\n" + Pauses(c.pauses));
    run.Start();
    auto discs = Circles(run.recorder, SubmenuSpan(run.recorder, 1), c.radius, true);
    ASSERT_EQ(discs.size(), c.centres.size()) << c.name;
    for (size_t k = 0; k < discs.size(); ++k) {
      EXPECT_NEAR(discs[k].x, c.centres[k].x, 0.06) << c.name << " disc " << k;
      EXPECT_NEAR(discs[k].y, c.centres[k].y, 0.06) << c.name << " disc " << k;
    }
  }
}

TEST(AnswerSevenTicks, FollowTheRightAngleMarkWithShiftZeroAndSpacingEight) {
  // The right-angle mark at M leaves the side flag at 1; the ticks on P-M must
  // still stand 8 and 16 pixels from the midpoint (940, 300) towards M.
  HalvekRun run("3\\n6\\n" + Pauses(11));
  run.Start();
  std::vector<float> tickYs;
  for (const auto& op : OpsOf(run.recorder, "line", SubmenuSpan(run.recorder, 1).begin)) {
    if (op.colour == 3 && op.y1 == op.y2 && std::min(op.x1, op.x2) < 940 && std::max(op.x1, op.x2) > 940) {
      tickYs.push_back(op.y1);
    }
  }
  ASSERT_EQ(tickYs.size(), 2u);
  EXPECT_FLOAT_EQ(tickYs[0], 308);
  EXPECT_FLOAT_EQ(tickYs[1], 316);
}

TEST(BisectorsAnswer, MeetAtARightAngleAndAnswerFiveRecoloursOC) {
  HalvekRun four("3\\n3\\n");
  four.Start();
  const cw::Halvek& u = *four.unit;
  // P, Q and R are points 1, 2 and 3: the angle PRQ is 90 degrees.
  const double px = u.GY5(1) - u.GY5(3), py = u.t0015(1) - u.t0015(3);
  const double qx = u.GY5(2) - u.GY5(3), qy = u.t0015(2) - u.t0015(3);
  EXPECT_NEAR(std::atan2(std::abs(px * qy - py * qx), px * qx + py * qy) * 180 / std::numbers::pi, 90, 0.01);
  EXPECT_NEAR(std::hypot(px, py), 273, 0.5);
  EXPECT_NEAR(std::hypot(qx, qy), 228, 0.5);

  // O-C is drawn in 3 with triangle AOD, then in 7 as a side of triangle COB.
  HalvekRun five("3\\n4\\n" + Pauses(5));
  five.Start();
  std::vector<float> colours;
  const Span s = SubmenuSpan(five.recorder, 1);
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = five.recorder.Ops()[i];
    if (op.op == "line" && op.x1 == 920 && op.y1 == 350 && std::abs(op.x2 - 766.8f) < 0.1f)
      colours.push_back(op.colour);
    if (op.op == "connect" && op.points.size() == 4 && std::abs(op.points[0].first - 766.8f) < 0.1f) {
      colours.push_back(op.colour);
    }
  }
  EXPECT_EQ(colours, (std::vector<float>{0, 3, 7}));
}

// Every answer, called right after start-up, after the mark fields were left
// at odd values, and a second time in a row, draws the same ops (the pen set
// to 5 each time, as the answers that set none would find it after another).
struct AnswerRoutine {
  const char* name;
  void (cw::Halvek::*show)();
  int pauses;
};
const AnswerRoutine kAllAnswers[] = {
    {"Review1", &cw::Halvek::ShowReviewP120Answer1, 9},       {"Review2", &cw::Halvek::ShowReviewP120Answer2, 8},
    {"Review3", &cw::Halvek::ShowReviewP120Answer3, 13},      {"Review4", &cw::Halvek::ShowReviewP120Answer4, 3},
    {"Review5", &cw::Halvek::ShowReviewP120Answer5, 6},       {"Review6", &cw::Halvek::ShowReviewP120Answer6, 8},
    {"Review7", &cw::Halvek::ShowReviewP120Answer7, 10},      {"Practice1", &cw::Halvek::ShowP122Answer1, 10},
    {"Practice2And3", &cw::Halvek::ShowP122Answers2And3, 10}, {"Practice4", &cw::Halvek::ShowP122Answer4, 5},
    {"Practice5", &cw::Halvek::ShowP122Answer5, 5},           {"Practice6", &cw::Halvek::ShowP122Answer6, 5},
    {"Practice7", &cw::Halvek::ShowP122Answer7, 11},          {"Practice8", &cw::Halvek::ShowP122Answer8, 17},
};

void LeaveOddMarkFields(cw::Halvek& u) {
  u.GY0 = 30;
  u.A41 = -1;
  u.CCC2 = 25;
  u.CCC3 = -25;
  u.XCompact = 1;
  u.X8 = 3;
  u.XW = 99;
  u.NO = 9;
  u.TKAI2 = 9;
  u.YMOTO = 9;
  u.ZX1 = "Z";
  u.LEM = 1;
  u.YBulge = 5;
  u.AAAX = 30;
  u.ENZAN = 3;
  u.B = 5;
}

// Printed by its name, not as bytes.
void PrintTo(const AnswerRoutine& c, std::ostream* os) { *os << c.name; }

class AnswerInvariance : public ::testing::TestWithParam<AnswerRoutine> {};

TEST_P(AnswerInvariance, SameOpsAfterStartUpAfterOddFieldsAndTwiceInARow) {
  const AnswerRoutine& a = GetParam();
  HalvekRun run(Pauses(3 * a.pauses));
  run.StartUpOnly();
  auto once = [&] {
    run.runtime->SetDrawWidth(5);
    const size_t from = run.recorder.Mark();
    (run.unit.get()->*a.show)();
    return OpsBetween(run.recorder, from, run.recorder.Mark());
  };
  const auto first = once();
  LeaveOddMarkFields(*run.unit);
  ExpectSameOps(first, once(), std::string(a.name) + " after odd mark fields");
  ExpectSameOps(first, once(), std::string(a.name) + " twice in a row");
}

INSTANTIATE_TEST_SUITE_P(Halvek, AnswerInvariance, ::testing::ValuesIn(kAllAnswers),
                         [](const ::testing::TestParamInfo<AnswerRoutine>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace cwtest
