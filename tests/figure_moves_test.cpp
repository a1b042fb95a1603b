// The figure moves between numbered points: what each draws, and that it draws
// the same after calls that leave the shared mark fields changed (a grid, an
// angle mark with its rays swapped, a right-angle mark, a polygon, ticks).
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "tests/figure_fixture.h"
#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

// Points: 1 vertex (100, 300); 2 to its right (300, 300); 3 straight above (100, 100).
void PlacePoints(cw::Courseware& u) {
  u.GY5(1) = 100;
  u.t0015(1) = 300;
  u.GY5(2) = 300;
  u.t0015(2) = 300;
  u.GY5(3) = 100;
  u.t0015(3) = 100;
}

// Calls that leave the fields the marks read changed: DrawGrid leaves HONSU and
// NO, an angle mark NO, TKAI2 and YMOTO, ticks an advanced spacing, a
// right-angle mark its side flag, a polygon's letters their distance; the
// marks of the proof drills leave point numbers in ENZAN and B.
void Disturb(cw::Courseware& u) {
  u.SetUpGrid(400, 400, 3, 2, 40, 7);
  u.MarkAngle(1, 2, 3,
              {.radius = 70,
               .fill = 9,
               .outline = 4,
               .arcs = 2,
               .side = -1,
               .label = "○",
               .labelColour = 6,
               .labelDx = 30,
               .labelDy = -40});
  u.TickSide(1, 2, 3);
  u.SetAnglePoints(1, 3, 2);
  u.A41 = -1;
  u.XW = 90;
  u.NO = 12;
  u.DrawRightAngleMark();
  u.PolygonOfPoints({1, 2, 3}, 3, 6, 35, 8, "A");
  u.ENZAN = 4;
  u.B = 5;
  u.X8 = 5;
  u.GY0 = 24;
  u.A41 = -1;
  u.CCC2 = 40;
  u.CCC3 = -25;
  u.XCompact = 1;
  u.ZX1 = "stale";
}

struct MoveCase {
  std::string name;
  std::function<void(cw::Courseware&)> move;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FigureMoves : public FigureTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FigureMoves, DrawsTheSameAfterADisturbingCall) {
  PlacePoints(u);
  Mark();
  GetParam().move(u);
  const auto first = OpsBetween(run.recorder, mark, run.recorder.Mark());
  Disturb(u);
  PlacePoints(u);
  Mark();
  GetParam().move(u);
  ExpectSameOps(first, OpsBetween(run.recorder, mark, run.recorder.Mark()), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FigureMoves,
    ::testing::Values(MoveCase{"TicksInColour", [](cw::Courseware& u) { u.TickSide(1, 2, {.count = 2, .colour = 5}); }},
                      MoveCase{"ParallelArrows",
                               [](cw::Courseware& u) {
                                 u.ParallelArrows(1, 2, {.ratioFirst = 6, .ratioSecond = 4, .size = 24, .colour = 5});
                               }},
                      MoveCase{"RightAngleMark", [](cw::Courseware& u) { u.RightAngleMark(1, 2, 3, 25, 3); }},
                      MoveCase{"AngleLabel",
                               [](cw::Courseware& u) {
                                 u.AngleLabel(1, 2, 3, "50%", {.colour = 7, .distance = 70, .dy = -20});
                               }},
                      MoveCase{"BisectorDot", [](cw::Courseware& u) { u.BisectorDot(1, 2, 3, {.colour = 7}); }},
                      MoveCase{"PointOnBisector",
                               [](cw::Courseware& u) {
                                 u.SetPointOnBisector(4, 1, 2, 3, 100);
                                 u.SegmentBetween(1, 4, 0);
                               }}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

class FigureMoveLooks : public FigureTest {
 protected:
  FigureMoveLooks() {
    PlacePoints(u);
    Disturb(u);
    PlacePoints(u);
    Mark();
  }
  static void ExpectLine(const rt::RecordedOp& op, float x1, float y1, float x2, float y2, float colour) {
    EXPECT_NEAR(op.x1, x1, kTol);
    EXPECT_NEAR(op.y1, y1, kTol);
    EXPECT_NEAR(op.x2, x2, kTol);
    EXPECT_NEAR(op.y2, y2, kTol);
    EXPECT_EQ(op.colour, colour);
  }
  const float kDiagonal = 50 * std::sqrt(0.5f);
};

TEST_F(FigureMoveLooks, TicksSpacedEightFromTheMidpointInTheirColour) {
  u.TickSide(1, 2, {.count = 2, .halfLength = 16, .colour = 5});
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 208, 284, 208, 316, 5);
  ExpectLine(lines[1], 216, 284, 216, 316, 5);
}

TEST_F(FigureMoveLooks, ArrowheadsAtTheirRatioPointingToTheSecondEnd) {
  // Base at 6:4 from point 1 is x 220; the head's tip 16 beyond it.
  u.ParallelArrows(1, 2, {.ratioFirst = 6, .ratioSecond = 4, .count = 1, .size = 24, .colour = 5});
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], 212, 312, 236, 300, 5);
  ExpectLine(lines[1], 212, 288, 236, 300, 5);
  EXPECT_EQ(u.ENZAN, 6);
  EXPECT_EQ(u.B, 4);
}

TEST_F(FigureMoveLooks, RightAngleSquareAlongBothRays) {
  u.RightAngleMark(1, 2, 3, 25, 3);
  auto corner = Ops("connect");
  ASSERT_EQ(corner.size(), 1u);
  ASSERT_EQ(corner[0].points.size(), 3u);
  const std::pair<float, float> expected[] = {{125, 300}, {125, 275}, {100, 275}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(corner[0].points[k].first, expected[k].first, kTol) << k;
    EXPECT_NEAR(corner[0].points[k].second, expected[k].second, kTol) << k;
  }
  EXPECT_EQ(corner[0].colour, 3);
}

TEST_F(FigureMoveLooks, LabelOnTheBisectorOfTheAngleFromFirstToSecondRay) {
  // Bisector at 45 degrees; the 44-pixel-high box stands against the point
  // `distance` out, then moves by the offsets. A swapped angle would put it
  // down-left of the vertex.
  u.AngleLabel(1, 2, 3, "x", {.colour = 7, .distance = 50, .dx = 3, .dy = -20});
  auto texts = CallsOf(run.recorder, "DrawText", mark);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "x");
  EXPECT_EQ(texts[0].colour, 7);
  const float c = std::cos(3.14159f / 4);
  EXPECT_NEAR(texts[0].y, 300 - 50 * c - 44 * (c / 2 + 0.5f) - 20, 1e-2);
  EXPECT_GT(texts[0].x, 100);
  EXPECT_EQ(u.A41, 0);
  EXPECT_EQ(u.XCompact, 0);
}

TEST_F(FigureMoveLooks, DotAndPointOnTheBisector) {
  u.BisectorDot(1, 2, 3, {.distance = 50, .radius = 8, .colour = 7});
  auto dots = Ops("circle");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(dots[0].x, 100 + kDiagonal, 1e-2);
  EXPECT_NEAR(dots[0].y, 300 - kDiagonal, 1e-2);
  EXPECT_EQ(dots[0].r, 8);
  EXPECT_EQ(dots[0].colour, 7);
  EXPECT_TRUE(dots[0].filled);
  EXPECT_EQ(u.DSM1, dots[0].x);
  EXPECT_EQ(u.DSM2, dots[0].y);

  u.SetPointOnBisector(9, 1, 3, 2, 50);  // the other, three-quarter angle
  EXPECT_NEAR(u.GY5(9), 100 - kDiagonal, 1e-2);
  EXPECT_NEAR(u.t0015(9), 300 + kDiagonal, 1e-2);
}

}  // namespace
}  // namespace cwtest
