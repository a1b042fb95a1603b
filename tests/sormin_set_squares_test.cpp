// Sormin's set squares: every member in every direction, on both sides and at
// two sizes; corners, hole corners on the inset lines, the size left behind,
// and the inputs that are the caller's fault.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using Member = void (cw::Sormin::*)();

// What each member is, worked out from its shape alone: the first edge's and
// the second edge's lengths in units of the size s the caller set, the turn
// between them, where the right angle is, the inset and the fill.
struct MemberCase {
  const char* name;
  Member draw;
  double toSecond, toThird;  // times s
  double turn;               // degrees from the first edge to the second, times the side
  int rightAngleAt;
  double inset;  // times s
  float fill;
  double sizeAfter;  // ZX0 after the call, times s
};

const double kR3 = std::sqrt(3.0);
const double kLeg45 = std::sqrt(1.5);  // the 45-degree leg: s·√3/√2

const MemberCase kMembers[] = {
    {"ThirtyOnLongLeg", &cw::Sormin::DrawSetSquare30OnLongLeg, kR3, 1, 90, 1, 0.2, 13, 1},
    {"ThirtyOnShortLeg", &cw::Sormin::DrawSetSquare30OnShortLeg, 1, kR3, 90, 1, 0.2, 13, 1},
    {"ThirtyOnHypotenuse", &cw::Sormin::DrawSetSquare30OnHypotenuse, 2, kR3, 30, 3, 0.2, 13, 1},
    {"FortyFiveOnHypotenuse", &cw::Sormin::DrawSetSquare45OnHypotenuse, kR3, kLeg45, 45, 3, kLeg45 / 6, 11, kLeg45},
    {"FortyFiveOnLeg", &cw::Sormin::DrawSetSquare45OnLeg, kLeg45, kLeg45, 90, 1, kLeg45 / 6, 11, kLeg45},
};

struct Direction {
  const char* name;
  double dx, dy;  // on the screen, y downward
};
const Direction kDirections[] = {
    {"Right", 90, 0}, {"Down", 0, 40}, {"Left", -300, 0}, {"Up", 0, -7}, {"DownRight", 50, 50}, {"UpLeft", -30, -52},
};

struct SquareCase {
  MemberCase member;
  Direction direction;
  float side;
  float size;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
  *os << c.member.name << " towards " << c.direction.name << " side " << c.side << " size " << c.size;
}

std::vector<SquareCase> AllCases() {
  std::vector<SquareCase> cases;
  for (const MemberCase& m : kMembers) {
    for (const Direction& d : kDirections) {
      for (float side : {-1.0f, 1.0f}) {
        for (float size : {160.0f, 37.5f}) cases.push_back({m, d, side, size});
      }
    }
  }
  return cases;
}

struct P {
  double x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
double Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
double Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
double Norm(P a) { return std::hypot(a.x, a.y); }

// Distance of q from the line through a and b, positive on the side of `inside`.
double InwardDistance(P a, P b, P inside, P q) {
  const double s = Cross(b - a, inside - a) > 0 ? 1 : -1;
  return s * Cross(b - a, q - a) / Norm(b - a);
}

class SetSquare : public testing::TestWithParam<SquareCase> {};

TEST_P(SetSquare, CornersHoleAndSize) {
  const SquareCase& c = GetParam();
  cwtest::SorminRun run;
  run.StartUpOnly();
  cw::Sormin& u = *run.unit;
  for (int k = 0; k <= 40; ++k) {
    u.GY5(k) = 1000.0f + static_cast<float>(k);
    u.t0015(k) = -static_cast<float>(k);
  }
  const P corner{700, 400};
  u.GX3(1) = static_cast<float>(corner.x);
  u.GY3(1) = static_cast<float>(corner.y);
  u.GX3(31) = static_cast<float>(corner.x + c.direction.dx);
  u.GY3(31) = static_cast<float>(corner.y + c.direction.dy);
  u.ZX0 = c.size;
  u.YArrowSide = c.side;
  const size_t before = run.recorder.Ops().size();
  (u.*c.member.draw)();

  auto at = [&](int k) { return P{u.GX3(k), u.GY3(k)}; };
  const P p1 = at(1), p2 = at(2), p3 = at(3);
  const double s = c.size;
  // Corner 2 along the given direction, corner 3 turned to the given side.
  EXPECT_NEAR(Norm(p2 - p1), c.member.toSecond * s, 1e-3 * s);
  EXPECT_NEAR(Norm(p3 - p1), c.member.toThird * s, 1e-3 * s);
  const P dir{c.direction.dx, c.direction.dy};
  EXPECT_NEAR(Cross(dir, p2 - p1) / Norm(dir), 0, 1e-3 * s);
  EXPECT_GT(Dot(dir, p2 - p1), 0);
  // y runs downward, so "right of the edge as seen on the screen" is a positive screen cross product.
  const double turn = std::atan2(Cross(p2 - p1, p3 - p1), Dot(p2 - p1, p3 - p1)) * 180 / M_PI;
  EXPECT_NEAR(turn, -c.side * c.member.turn, 0.01);
  if (c.member.rightAngleAt == 1) {
    EXPECT_NEAR(Dot(p2 - p1, p3 - p1) / (Norm(p2 - p1) * Norm(p3 - p1)), 0, 1e-5);
  } else {
    EXPECT_NEAR(Dot(p1 - p3, p2 - p3) / (Norm(p1 - p3) * Norm(p2 - p3)), 0, 1e-5);
  }

  // Each hole corner lies on two of the inset lines, d inside two sides, and
  // inside the third; each inset line carries two hole corners.
  const double d = c.member.inset * s;
  const P sides[3][3] = {{p1, p2, p3}, {p2, p3, p1}, {p3, p1, p2}};
  int onSide[3] = {0, 0, 0};
  for (int k = 11; k <= 13; ++k) {
    const P q = at(k);
    int on = 0;
    for (int e = 0; e < 3; ++e) {
      const double dist = InwardDistance(sides[e][0], sides[e][1], sides[e][2], q);
      EXPECT_GT(dist, d - 0.01) << "hole corner " << k << " side " << e;
      if (std::abs(dist - d) <= 0.01) {
        ++on;
        ++onSide[e];
      }
    }
    EXPECT_EQ(on, 2) << "hole corner " << k;
  }
  for (int e = 0; e < 3; ++e) EXPECT_EQ(onSide[e], 2) << "inset line of side " << e;

  EXPECT_NEAR(u.ZX0, c.member.sizeAfter * s, 1e-4 * s);
  // The lesson's points are not touched.
  for (int k = 0; k <= 40; ++k) {
    ASSERT_EQ(u.GY5(k), 1000.0f + static_cast<float>(k)) << k;
    ASSERT_EQ(u.t0015(k), -static_cast<float>(k)) << k;
  }

  // Drawn: the square through 1, 2, 3 in its fill, then the hole in the background.
  auto polys = cwtest::OpsOf(run.recorder, "connect", before);
  ASSERT_EQ(polys.size(), 2u);
  EXPECT_EQ(polys[0].colour, 0);
  EXPECT_EQ(polys[0].paint, c.member.fill);
  EXPECT_EQ(polys[1].colour, 0);
  EXPECT_EQ(polys[1].paint, 15.0f);
  ASSERT_EQ(polys[0].points.size(), 4u);
  EXPECT_FLOAT_EQ(polys[0].points[1].first, u.GX3(2));
  EXPECT_FLOAT_EQ(polys[0].points[2].second, u.GY3(3));
  EXPECT_FLOAT_EQ(polys[0].points[3].first, u.GX3(1));
  ASSERT_EQ(polys[1].points.size(), 4u);
  EXPECT_FLOAT_EQ(polys[1].points[0].first, u.GX3(11));
  EXPECT_FLOAT_EQ(polys[1].points[2].second, u.GY3(13));
}

INSTANTIATE_TEST_SUITE_P(EveryMember, SetSquare, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<SquareCase>& info) {
                           const SquareCase& c = info.param;
                           return std::string(c.member.name) + "_" + c.direction.name +
                                  (c.side < 0 ? "_RightSide_" : "_LeftSide_") +
                                  (c.size == 160 ? "Size160" : "Size37_5");
                         });

cw::Sormin& Placed(cwtest::SorminRun& run, float size, float side) {
  run.StartUpOnly();
  cw::Sormin& u = *run.unit;
  u.GX3(1) = 760;
  u.GY3(1) = 260;
  u.GX3(31) = 1040;
  u.GY3(31) = 260;
  u.ZX0 = size;
  u.YArrowSide = side;
  return u;
}

TEST(SetSquareLengths, TheLessonsSquaresAtSize160) {
  cwtest::SorminRun run;
  cw::Sormin& u = Placed(run, 160, -1);
  u.DrawSetSquare30OnLongLeg();
  EXPECT_NEAR(u.GX3(2) - 760, 277.13, 0.01);
  EXPECT_FLOAT_EQ(u.GX3(3), 760);
  EXPECT_NEAR(u.GY3(3), 420, 1e-3);
  // The hole's right-angle corner: 32 pixels in from both legs.
  EXPECT_NEAR(u.GX3(11), 792, 0.01);
  EXPECT_NEAR(u.GY3(11), 292, 0.01);

  u.DrawSetSquare30OnHypotenuse();
  EXPECT_NEAR(u.GX3(2), 1080, 1e-3);
  EXPECT_NEAR(std::hypot(u.GX3(3) - 760, u.GY3(3) - 260), 277.13, 0.01);
  EXPECT_GT(u.GY3(3), 260);  // 30 degrees below the first edge

  u.DrawSetSquare45OnHypotenuse();
  EXPECT_NEAR(u.GX3(2) - 760, 277.13, 0.01);
  EXPECT_NEAR(u.ZX0, 195.96, 0.01);
  // Called again without setting the size: 1.2247 times as large.
  u.DrawSetSquare45OnHypotenuse();
  EXPECT_NEAR(u.GX3(2) - 760, 339.41, 0.01);
}

TEST(SetSquareLengths, SideOnePutsTheSquareAboveARightwardEdge) {
  cwtest::SorminRun run;
  cw::Sormin& u = Placed(run, 160, 1);
  u.DrawSetSquare30OnLongLeg();
  EXPECT_NEAR(u.GY3(3), 100, 1e-3);
}

TEST(SetSquareLengths, DirectionPointOnTheCornerPointsLeft) {
  cwtest::SorminRun run;
  cw::Sormin& u = Placed(run, 160, -1);
  u.GX3(31) = u.GX3(1);
  u.GY3(31) = u.GY3(1);
  u.DrawSetSquare30OnLongLeg();
  EXPECT_NEAR(u.GX3(2), 760 - 277.13, 0.01);
  EXPECT_NEAR(u.GY3(2), 260, 0.01);
  EXPECT_NEAR(u.GY3(3), 100, 0.01);  // right of a leftward edge is up
}

TEST(SetSquareLengths, NearAndFarDirectionPointsGiveOneSquare) {
  std::vector<float> corners;
  for (float reach : {0.01f, 5000.0f}) {
    cwtest::SorminRun run;
    cw::Sormin& u = Placed(run, 160, -1);
    u.GX3(31) = 760 + reach;
    u.GY3(31) = 260 - reach;
    u.DrawSetSquare45OnLeg();
    for (int k : {2, 3, 11, 12, 13}) {
      corners.push_back(u.GX3(k));
      corners.push_back(u.GY3(k));
    }
  }
  for (size_t k = 0; k < corners.size() / 2; ++k) EXPECT_NEAR(corners[k], corners[k + corners.size() / 2], 1e-3);
}

struct BadInput {
  const char* name;
  float size, side;
  float directionX = 1040;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class SetSquareBadInput : public testing::TestWithParam<BadInput> {};

TEST_P(SetSquareBadInput, IsAnIllegalCallAndDrawsNothing) {
  const BadInput& c = GetParam();
  for (const MemberCase& m : kMembers) {
    cwtest::SorminRun run;
    cw::Sormin& u = Placed(run, c.size, c.side);
    u.GX3(31) = c.directionX;
    const size_t before = run.recorder.Ops().size();
    try {
      (u.*m.draw)();
      ADD_FAILURE() << m.name << " drew with " << c.name;
    } catch (const rt::RuntimeError& e) {
      EXPECT_TRUE(e.code == rt::kIllegalCall || e.code == rt::kOverflow) << m.name;
    }
    EXPECT_TRUE(cwtest::OpsOf(run.recorder, "connect", before).empty()) << m.name;
  }
}

INSTANTIATE_TEST_SUITE_P(CallersFault, SetSquareBadInput,
                         testing::Values(BadInput{"SizeZero", 0, -1}, BadInput{"SizeNegative", -160, -1},
                                         BadInput{"SizeNotANumber", NAN, -1}, BadInput{"SizeInfinite", INFINITY, -1},
                                         BadInput{"SizeTooLargeForTheHypotenuse", 3e38f, -1},
                                         BadInput{"SideZero", 160, 0}, BadInput{"SideTwo", 160, 2},
                                         BadInput{"SideHalf", 160, -0.5f}, BadInput{"SideNotANumber", 160, NAN},
                                         BadInput{"DirectionNotANumber", 160, -1, NAN}),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(SetSquareBadInput, ReachesTheErrorScreenThroughTheProgram) {
  // A unit whose menu draws one square with a size of 0.
  struct Caller : cw::Sormin {
    using Sormin::Sormin;
    void MainMenu() override {
      ZX0 = 0;
      YArrowSide = -1;
      DrawSetSquare30OnLongLeg();
    }
  };
  cwtest::UnitRun<Caller> run("");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "error");
}

}  // namespace
