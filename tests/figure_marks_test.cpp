// Figure marks: angle marks and labels, ticks, parallel arrowheads, right-angle
// squares, dotted bows and arrows, with their exact coordinates and the fields
// they normalise, reset and leave behind.
#include <array>
#include <cmath>

#include "tests/figure_fixture.h"

namespace cwtest {
namespace {

constexpr float kAX = 3.14159f;

class FigureMarks : public FigureTest {
 protected:
  // Vertex (100, 100), first ray to the right, second ray straight up.
  void RightAngleAtHundred() {
    u.AAVertex = 100;
    u.IB8 = 100;
    u.ZY0 = 200;
    u.A21 = 100;
    u.ZY1 = 100;
    u.t0000 = 0;
  }
  void Segment(float x1, float y1, float x2, float y2) {
    u.TAKASA = x1;
    u.HENK1 = y1;
    u.AY = x2;
    u.HENK2 = y2;
  }
  static void ExpectLine(const rt::RecordedOp& op, float x1, float y1, float x2, float y2) {
    EXPECT_NEAR(op.x1, x1, kTol);
    EXPECT_NEAR(op.y1, y1, kTol);
    EXPECT_NEAR(op.x2, x2, kTol);
    EXPECT_NEAR(op.y2, y2, kTol);
  }
};

TEST_F(FigureMarks, AngleArcGivesDirectionsFractionsAndBisector) {
  struct Case {
    float a41, yy1, r3, c, r1, zy2;
  } cases[] = {
      {0, 0, kAX / 2, 1, 0.75f, kAX / 4},
      // The other, three-quarter angle.
      {-1, kAX / 2, 0, 0.75f, 1, kAX / 4 + kAX},
  };
  for (const Case& k : cases) {
    RightAngleAtHundred();
    u.A41 = k.a41;
    u.ComputeAngleArc();
    EXPECT_FLOAT_EQ(u.AX, kAX);
    EXPECT_NEAR(u.YY1, k.yy1, 1e-6);
    EXPECT_NEAR(u.R3, k.r3, 1e-6);
    EXPECT_NEAR(u.C, k.c, 1e-6);
    EXPECT_NEAR(u.R1, k.r1, 1e-6);
    EXPECT_NEAR(u.ZY2, k.zy2, 1e-6);
  }
  // A ray point on the vertex has the direction pi; directions of the four quarters.
  u.ZY1 = 100;
  u.t0000 = 100;
  u.A41 = 0;
  u.ComputeAngleArc();
  EXPECT_FLOAT_EQ(u.R3, kAX);
  struct Dir {
    float qx, qy, direction;
  } dirs[] = {{200, 0, kAX / 4}, {0, 0, 3 * kAX / 4}, {0, 200, 5 * kAX / 4}, {200, 200, 7 * kAX / 4}};
  for (const Dir& d : dirs) {
    u.AAVertex = 100;
    u.IB8 = 100;
    u.ZY0 = d.qx;
    u.A21 = d.qy;
    u.DirectionAngle();
    EXPECT_NEAR(u.NAGASA1, d.direction, 1e-5) << d.qx << "," << d.qy;
    EXPECT_NEAR(u.t0005, d.direction * 180 / kAX, 1e-3);
  }
}

TEST_F(FigureMarks, AngleMarkWithTwoArcs) {
  RightAngleAtHundred();
  u.X8 = 2;
  u.XW = 40;
  u.TKAI2 = 5;
  u.A41 = 0;
  u.ZX1 = "";
  Mark();
  u.DrawAngleMark();
  auto arcs = Ops("circle");
  ASSERT_EQ(arcs.size(), 2u);
  const float radii[] = {32, 24};
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(arcs[i].x, 100);
    EXPECT_FLOAT_EQ(arcs[i].y, 100);
    EXPECT_FLOAT_EQ(arcs[i].r, radii[i]);
    EXPECT_FLOAT_EQ(arcs[i].colour, 5);
    EXPECT_NEAR(arcs[i].start, 0.75f, 1e-6);
    EXPECT_NEAR(arcs[i].end, 1.0f, 1e-6);
    EXPECT_FALSE(arcs[i].filled);
  }
  EXPECT_EQ(u.X8, 2);
  EXPECT_EQ(u.A41, 0);
  EXPECT_EQ(u.XW, 0);
}

TEST_F(FigureMarks, ArcCountNormalisedAndArcsWithoutRadiusSkipped) {
  struct Case {
    float x8, xw;
    std::vector<float> radii;
    float x8After;
  } cases[] = {
      {9, 40, {32}, 1},     // more than six arcs means one
      {3, 20, {12, 4}, 3},  // the third arc would have radius -4
      {1, 8, {}, 1},        // radius 0: nothing
  };
  for (const Case& k : cases) {
    RightAngleAtHundred();
    u.X8 = k.x8;
    u.XW = k.xw;
    Mark();
    u.DrawAngleMark();
    auto arcs = Ops("circle");
    ASSERT_EQ(arcs.size(), k.radii.size()) << k.x8;
    for (size_t i = 0; i < arcs.size(); ++i) EXPECT_FLOAT_EQ(arcs[i].r, k.radii[i]);
    EXPECT_EQ(u.X8, k.x8After);
  }
}

TEST_F(FigureMarks, FilledSectorAndLabelOfTheOtherAngle) {
  RightAngleAtHundred();
  u.X8 = 0;
  u.XW = 40;
  u.NO = 0;
  u.TKAI2 = 7;
  u.A41 = -1;
  u.YMOTO = 3;
  u.ZX1 = "50%";
  u.CCC2 = 0;
  u.CCC3 = 0;
  Mark();
  u.DrawAngleMark();
  auto sector = Ops("circle");
  ASSERT_EQ(sector.size(), 1u);
  EXPECT_FLOAT_EQ(sector[0].r, 40);
  EXPECT_FLOAT_EQ(sector[0].colour, 0);
  ASSERT_TRUE(sector[0].paint.has_value());
  EXPECT_FLOAT_EQ(*sector[0].paint, 7);
  // The three-quarter angle runs from the up ray clockwise round to the right ray.
  EXPECT_NEAR(sector[0].start, 1.0f, 1e-6);
  EXPECT_NEAR(sector[0].end, 0.75f, 1e-6);
  // "50%" is 66 wide; on the bisector pointing down-left its box touches the
  // point 40 from the vertex from the far side.
  auto glyphs = Ops("symbol");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs[0].text, "5");
  EXPECT_NEAR(glyphs[0].x, 15.381034f, kTol);
  EXPECT_NEAR(glyphs[0].y, 121.840475f, kTol);
  EXPECT_FLOAT_EQ(glyphs[0].colour, 3);
  EXPECT_EQ(u.A41, 0);
  EXPECT_TRUE(u.ZX1.Empty());
  EXPECT_EQ(u.XW, 0);
  // The angle results are the label's, without the wrap.
  EXPECT_NEAR(u.ZY2, kAX / 4 + kAX, 1e-6);
  // Afterwards the first angle again, and no label.
  u.XW = 40;
  Mark();
  u.DrawAngleMark();
  EXPECT_NEAR(Ops("circle")[0].start, 0.75f, 1e-6);
  EXPECT_TRUE(Ops("symbol").empty());
}

TEST_F(FigureMarks, LabelPlacement) {
  // Bisector straight down with XW = 0: the label hangs below the vertex, centred.
  u.AAVertex = 100;
  u.IB8 = 100;
  u.ZY0 = 0;
  u.A21 = 200;
  u.ZY1 = 200;
  u.t0000 = 200;
  u.XW = 0;
  u.ZX1 = "AB";  // 54 wide
  u.DrawAngleLabel();
  EXPECT_NEAR(u.ZY2, 3 * kAX / 2, 1e-5);
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_NEAR(glyphs[0].x, 73, kTol);
  EXPECT_NEAR(glyphs[0].y, 100, kTol);
  EXPECT_NEAR(u.DSM1, 127, kTol);
  // A stacked fraction takes the half height 40: pointing up, the box sits 80 above.
  u.AAVertex = 100;
  u.IB8 = 100;
  u.ZY0 = 200;
  u.A21 = 0;
  u.ZY1 = 0;
  u.t0000 = 0;
  u.ZX1 = "ﾀ1/2ﾀ";
  u.XW = 10;
  u.CCC2 = 5;
  u.CCC3 = -7;
  u.DrawAngleLabel();
  EXPECT_NEAR(u.DSM2, 100 - 10 - 80 - 7, kTol);
  EXPECT_EQ(u.CCC2, 0);
  EXPECT_EQ(u.CCC3, 0);
  // The compact text draws the label when asked, once.
  u.ZX1 = "AB";
  u.XCompact = 1;
  Mark();
  u.DrawAngleLabel();
  ASSERT_EQ(Ops("symbol").size(), 2u);
  EXPECT_FLOAT_EQ(Ops("symbol")[0].sy, 2);
  EXPECT_FLOAT_EQ(u.DSM1 - Ops("symbol")[0].x, 40);
  EXPECT_EQ(u.XCompact, 0);
}

TEST_F(FigureMarks, EqualLengthTicks) {
  // One case a line, each with its note.
  // clang-format off
  struct Case {
    float x8, gy0;
    int ticks;
    float spacing, gy0After, x8After;
  } cases[] = {
      {3, 8, 3, 8, 32, 3},
      {0, 8, 1, 8, 16, 0},  // 0 is kept and draws one tick
      {7, 8, 1, 8, 16, 1},
      {-1, 8, 1, 8, 16, 1},
      {1, 31, 1, 8, 16, 1},
      {1, 0, 1, 8, 16, 1},
      {2, 30, 2, 30, 90, 2},
  };
  // clang-format on
  for (const Case& k : cases) {
    Segment(100, 200, 300, 200);
    u.X8 = k.x8;
    u.GY0 = k.gy0;
    u.A41 = 0;
    u.XW = 16;
    u.NO = 3;
    Mark();
    u.DrawEqualLengthTicks();
    auto ticks = Ops("line");
    ASSERT_EQ(ticks.size(), static_cast<size_t>(k.ticks)) << k.x8 << " " << k.gy0;
    for (int i = 0; i < k.ticks; ++i) {
      const float x = 200 + k.spacing * (i + 1);
      ExpectLine(ticks[i], x, 184, x, 216);
      EXPECT_FLOAT_EQ(ticks[i].colour, 3);
    }
    EXPECT_FLOAT_EQ(u.GY0, k.gy0After);
    EXPECT_FLOAT_EQ(u.X8, k.x8After);
  }
  // An oblique side (a 3-4-5 triangle) with the group shifted 10 along it.
  Segment(0, 0, 30, 40);
  u.X8 = 1;
  u.GY0 = 8;
  u.A41 = 10;
  u.XW = 10;
  Mark();
  u.DrawEqualLengthTicks();
  auto ticks = Ops("line");
  ASSERT_EQ(ticks.size(), 1u);
  // Centre (15, 20) + 18 * (0.6, 0.8) = (25.8, 34.4); across by 10 * (0.8, -0.6).
  ExpectLine(ticks[0], 33.8f, 28.4f, 17.8f, 40.4f);
}

TEST_F(FigureMarks, ParallelArrowheads) {
  Segment(100, 300, 300, 300);
  u.ENZAN = 1;
  u.B = 1;
  u.X8 = 2;
  u.XW = 12;
  u.NO = 3;
  u.DrawParallelArrowMarks();
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], 204, 306, 216, 300);
  ExpectLine(lines[1], 204, 294, 216, 300);
  ExpectLine(lines[2], 220, 306, 232, 300);
  ExpectLine(lines[3], 220, 294, 232, 300);
  // A vertical side divided 1 : 3; X8 = 0 draws one mark.
  Segment(0, 0, 0, 100);
  u.ENZAN = 1;
  u.B = 3;
  u.X8 = 0;
  u.XW = 10;
  Mark();
  u.DrawParallelArrowMarks();
  lines = Ops("line");
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], -5, 31, 0, 41);
  ExpectLine(lines[1], 5, 31, 0, 41);
  EXPECT_EQ(u.X8, 1);
}

TEST_F(FigureMarks, DegenerateMarksDrawNoNaN) {
  // A side without length, a ratio without parts: no line with NaN coordinates.
  Segment(50, 50, 50, 50);
  u.X8 = 2;
  u.GY0 = 8;
  u.XW = 16;
  u.ENZAN = 1;
  u.B = 1;
  u.DrawEqualLengthTicks();
  EXPECT_FLOAT_EQ(u.GY0, 24);  // the spacing still advances
  u.DrawParallelArrowMarks();
  Segment(0, 0, 100, 0);
  u.ENZAN = 1;
  u.B = -1;
  u.DrawParallelArrowMarks();
  EXPECT_TRUE(Ops("line").empty());
  // An arrow without length: the shaft only, no heads.
  u.AAVertex = 40;
  u.IB8 = 40;
  u.XI0 = 40;
  u.IJ = 40;
  u.BX = 2;
  u.XW = 16;
  u.DrawArrow();
  for (const auto& l : Ops("line")) {
    EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
  }
  EXPECT_EQ(Ops("line").size(), 2u);
}

TEST_F(FigureMarks, RightAngleSquare) {
  RightAngleAtHundred();
  u.XW = 10;
  u.NO = 3;
  u.DrawRightAngleMark();
  auto square = Ops("connect");
  ASSERT_EQ(square.size(), 1u);
  ASSERT_EQ(square[0].points.size(), 3u);
  const float expected[3][2] = {{110, 100}, {110, 90}, {100, 90}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(square[0].points[i].first, expected[i][0], kTol);
    EXPECT_NEAR(square[0].points[i].second, expected[i][1], kTol);
  }
}

TEST_F(FigureMarks, AngleSizeText) {
  struct Case {
    float degrees, a41;
    const char* text;
  } cases[] = {{90, 0, "90"}, {90, -1, "270"}, {60, 0, "60"}, {49.4f, 0, "49.4"}, {127.3f, 0, "127.3"}};
  for (const Case& k : cases) {
    const double a = k.degrees * 3.14159265358979 / 180;
    u.AAVertex = 0;
    u.IB8 = 0;
    u.ZY0 = 100;
    u.A21 = 0;
    u.ZY1 = static_cast<float>(100 * std::cos(a));
    u.t0000 = static_cast<float>(-100 * std::sin(a));
    u.A41 = k.a41;
    u.AngleSizeText();
    EXPECT_EQ(u.AIDA1.Utf8(), k.text) << k.degrees;
  }
}

TEST_F(FigureMarks, DottedBow) {
  u.AAVertex = 100;
  u.IB8 = 100;
  u.ZY0 = 300;
  u.A21 = 100;
  u.YBulge = 2;  // taken 16 times
  u.LEM = 1;     // right of the way from the first end to the second: below
  u.AAAX = 0;
  u.TANI = 8;
  u.NO = 7;
  u.YMOTO = 7;
  u.ZX1 = "5cm";  // 81 wide
  u.DrawDottedArcWithLabel();
  EXPECT_FLOAT_EQ(u.YBulge, 32);
  auto dots = Ops("circle");
  ASSERT_EQ(dots.size(), 23u);  // 180, 188, ..., 356
  EXPECT_NEAR(dots[0].x, 100, kTol);
  EXPECT_NEAR(dots[0].y, 100, kTol);
  EXPECT_FLOAT_EQ(dots[0].r, 0.5f);
  EXPECT_TRUE(dots[0].filled);
  EXPECT_FLOAT_EQ(dots[0].colour, 7);
  // t = 276: 100 + 100 (1 + cos t), 100 - 32 sin t.
  EXPECT_NEAR(dots[12].x, 210.4528f, kTol);
  EXPECT_NEAR(dots[12].y, 131.8247f, kTol);
  // The label hangs below the middle of the bow (200, 132), centred.
  auto glyphs = Ops("symbol");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_NEAR(glyphs[0].x, 200 - 40.5f, kTol);
  EXPECT_NEAR(glyphs[0].y, 132, kTol);
  EXPECT_NEAR(u.AAVertex, 200, kTol);
  EXPECT_NEAR(u.IB8, 132, kTol);
  EXPECT_FLOAT_EQ(u.ZY0, 100);
  EXPECT_FLOAT_EQ(u.ZY1, 300);
  EXPECT_EQ(u.AAAX, 0);
  EXPECT_TRUE(u.ZX1.Empty());
}

TEST_F(FigureMarks, DottedBowRangesAndSteps) {
  // One case a line, each with its note.
  // clang-format off
  struct Case {
    float bulge, lem, aaax, tani;
    size_t dots;
    float bulgeAfter, firstT, lastT;
  } cases[] = {
      {-20, 1, 0, 3, 61, 20, 180, 360},
      {20, 1, 90, 3, 31, 20, 180, 270},  // to the bow's middle only
      {20, 0, 90, 3, 61, 20, 0, 180},  // LEM = 0: the whole left half
      {20, -1, 90, 3, 31, 20, 0, 90},
      {20, -1, 0, 0, 1, 20, 0, 0},  // a step of 0 dots the start only
      {20, -1, 0, -5, 1, 20, 0, 0},
  };
  // clang-format on
  for (const Case& k : cases) {
    u.AAVertex = 0;
    u.IB8 = 0;
    u.ZY0 = 200;
    u.A21 = 0;
    u.YBulge = k.bulge;
    u.LEM = k.lem;
    u.AAAX = k.aaax;
    u.TANI = k.tani;
    Mark();
    u.DrawDottedArcWithLabel();
    auto dots = Ops("circle");
    ASSERT_EQ(dots.size(), k.dots) << k.lem << " " << k.aaax << " " << k.tani;
    auto at = [&](float t) {
      const double r = t * 3.14159 / 180;
      return std::pair<float, float>(static_cast<float>(100 + 100 * std::cos(r)),
                                     static_cast<float>(-k.bulgeAfter * std::sin(r)));
    };
    EXPECT_NEAR(dots.front().x, at(k.firstT).first, kTol);
    EXPECT_NEAR(dots.front().y, at(k.firstT).second, kTol);
    EXPECT_NEAR(dots.back().x, at(k.lastT).first, kTol);
    EXPECT_NEAR(dots.back().y, at(k.lastT).second, kTol);
    EXPECT_FLOAT_EQ(u.YBulge, k.bulgeAfter);
    EXPECT_EQ(u.AAAX, 0);
  }
  // Ends that coincide: no dots, the label at the point.
  u.AAVertex = 50;
  u.IB8 = 60;
  u.ZY0 = 50;
  u.A21 = 60;
  u.TANI = 5;
  u.LEM = 1;
  Mark();
  u.DrawDottedArcWithLabel();
  EXPECT_TRUE(Ops("circle").empty());
  EXPECT_FLOAT_EQ(u.AAVertex, 50);
  EXPECT_FLOAT_EQ(u.IB8, 60);
}

TEST_F(FigureMarks, PointOnDottedBow) {
  u.AAVertex = 100;
  u.IB8 = 100;
  u.ZY0 = 100;
  u.A21 = 300;  // a side straight down
  u.YBulge = 30;
  u.KAKUDO = 90;
  u.PointOnDottedArc();
  EXPECT_NEAR(u.XI0, 130, kTol);  // left of the way down is to the right on the screen
  EXPECT_NEAR(u.IJ, 200, kTol);
  EXPECT_NEAR(u.ZY1, 200, kTol);  // centre of the half-ellipse before it is turned
  EXPECT_NEAR(u.t0000, 100, kTol);
  EXPECT_NEAR(u.ZY0, 200, kTol);  // the point before it is turned
  EXPECT_NEAR(u.A21, 70, kTol);
  EXPECT_FLOAT_EQ(u.YBulge, 30);
}

TEST_F(FigureMarks, Arrows) {
  struct Case {
    float side, bx;
    std::vector<std::array<float, 4>> lines;
    float tipX, otherX, bxAfter;
  } cases[] = {
      {1, 1, {{100, 100, 200, 100}, {184, 108, 200, 100}, {184, 92, 200, 100}}, 200, 100, 1},
      {-1, 1, {{200, 100, 100, 100}, {116, 92, 100, 100}, {116, 108, 100, 100}}, 100, 200, 1},
      {1,
       2,
       {{100, 100, 200, 100},
        {184, 108, 200, 100},
        {184, 92, 200, 100},
        {200, 100, 100, 100},
        {116, 92, 100, 100},
        {116, 108, 100, 100}},
       100,
       200,
       0},
      {-1,
       2,
       {{200, 100, 100, 100},
        {116, 92, 100, 100},
        {116, 108, 100, 100},
        {100, 100, 200, 100},
        {184, 108, 200, 100},
        {184, 92, 200, 100}},
       200,
       100,
       0},
  };
  for (const Case& k : cases) {
    u.AAVertex = 100;
    u.IB8 = 100;
    u.XI0 = 200;
    u.IJ = 100;
    u.YArrowSide = k.side;
    u.BX = k.bx;
    u.XW = 16;
    u.NO = 3;
    Mark();
    u.DrawArrow();
    auto lines = Ops("line");
    ASSERT_EQ(lines.size(), k.lines.size()) << k.side << " " << k.bx;
    for (size_t i = 0; i < lines.size(); ++i) {
      ExpectLine(lines[i], k.lines[i][0], k.lines[i][1], k.lines[i][2], k.lines[i][3]);
      EXPECT_FLOAT_EQ(lines[i].colour, 3);
    }
    EXPECT_FLOAT_EQ(u.AAVertex, k.tipX);
    EXPECT_FLOAT_EQ(u.XI0, k.otherX);
    EXPECT_EQ(u.YArrowSide, 0);
    EXPECT_EQ(u.BX, k.bxAfter);
    // The wing points of the last head.
    const auto& wing = lines[lines.size() - 2];
    EXPECT_NEAR(u.ZY0, wing.x1, kTol);
    EXPECT_NEAR(u.A21, wing.y1, kTol);
  }
}

}  // namespace
}  // namespace cwtest
