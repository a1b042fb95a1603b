// The x-y plane, plotted points and graphs, vertical lines and the slope triangle.
#include <cmath>

#include "tests/figure_fixture.h"

namespace cwtest {
namespace {

class CoordinatePlane : public FigureTest {
 protected:
  // x from -5 to 10, y from -5 to 5, 30 pixels a cell, at the default corner.
  void Plane(float gridColour) {
    u.ITI = 0;
    u.I = 0;
    u.TBSI = -5;
    u.JYOUK = 10;
    u.TBSIYAKY = -5;
    u.t000D = 5;
    u.R1BAlt = 1;
    u.RTASKAI2 = 1;
    u.NAKA = 30;
    u.NO = gridColour;
  }
  std::vector<rt::RecordedOp> SymbolsWith(const std::string& text) const {
    std::vector<rt::RecordedOp> found;
    for (const auto& s : Ops("symbol"))
      if (s.text == text) found.push_back(s);
    return found;
  }
};

TEST_F(CoordinatePlane, PlaneEdgesOriginAndNumbers) {
  Plane(0);
  u.R1I = 0;
  u.DrawCoordinatePlane();
  EXPECT_FLOAT_EQ(u.TATE, 790);
  EXPECT_FLOAT_EQ(u.t0001, 330);
  EXPECT_FLOAT_EQ(u.AIDA, 640);
  EXPECT_FLOAT_EQ(u.II, 180);
  EXPECT_FLOAT_EQ(u.GY1, 1090);
  EXPECT_FLOAT_EQ(u.XI1, 480);
  EXPECT_FLOAT_EQ(u.NAGASA, 26);
  // Under the x axis, centred: -5, 5, 10 (none at 0). Left of the y axis: -5, 5.
  auto minusFive = SymbolsWith("-5");
  ASSERT_EQ(minusFive.size(), 2u);
  EXPECT_FLOAT_EQ(minusFive[0].x, 640 - 26);
  EXPECT_FLOAT_EQ(minusFive[0].y, 330);
  EXPECT_FLOAT_EQ(minusFive[1].x, 790 - 52);
  EXPECT_FLOAT_EQ(minusFive[1].y, 480 - 13 - 4);
  auto five = SymbolsWith("5");
  ASSERT_EQ(five.size(), 2u);
  EXPECT_FLOAT_EQ(five[0].x, 940 - 13);
  EXPECT_FLOAT_EQ(five[1].y, 180 - 17);
  ASSERT_EQ(SymbolsWith("10").size(), 1u);
  EXPECT_FLOAT_EQ(SymbolsWith("10")[0].x, 1090 - 26);
  EXPECT_EQ(SymbolsWith("0").size(), 1u);  // only the origin's name
  // 16 + 11 thin lines, 4 + 3 thick ones, 2 axes.
  EXPECT_EQ(Ops("line").size(), 16u + 11u + 4u + 3u + 2u);
  EXPECT_FALSE(u.Rt().Font().bold);
  EXPECT_FLOAT_EQ(u.Rt().Font().size, 16);
}

TEST_F(CoordinatePlane, PlaneWithoutGridOrWithoutNumbers) {
  Plane(1);
  u.DrawCoordinatePlane();
  EXPECT_EQ(Ops("line").size(), 2u);
  EXPECT_EQ(Glyphs(), "x0y");
  Plane(0);
  u.R1I = -1;
  Mark();
  u.DrawCoordinatePlane();
  EXPECT_EQ(Glyphs(), "x0y");
  EXPECT_EQ(Ops("line").size(), 36u);
  EXPECT_EQ(u.R1I, 0);
}

TEST_F(CoordinatePlane, TenthsLabels) {
  // Half a unit per cell: the thick lines stand at -2.5, 2.5, 5 ... along x.
  Plane(0);
  u.R1BAlt = 0.5f;
  u.R1I = -1;
  u.DrawCoordinatePlane();
  EXPECT_FLOAT_EQ(u.TBSI, -10);
  EXPECT_FLOAT_EQ(u.JYOUK, 20);
  Mark();
  u.LabelAxesWithTenths();
  std::vector<std::string> texts;
  for (const auto& s : Ops("symbol")) texts.push_back(s.text);
  // -5, then -2 "5" "." (written as -2.5, not -3.5), 2 5 ., 5, 7 5 ., 10; then y: -5, 5.
  const std::vector<std::string> expected = {"-5", "-2", "5", ".", "2", "5", ".", "5", "7", "5", ".", "10", "-5", "5"};
  EXPECT_EQ(texts, expected);
  auto glyphs = Ops("symbol");
  // The origin moves to 940; "-2.5" is three characters wide, centred on x = 940 - 150.
  EXPECT_FLOAT_EQ(u.TATE, 940);
  EXPECT_FLOAT_EQ(glyphs[1].x, 940 - 150 - 39);
  EXPECT_FLOAT_EQ(glyphs[2].x, 940 - 150 - 39 + 52);
  EXPECT_FLOAT_EQ(glyphs[3].x, 940 - 150 - 39 + 52 - 6);
  EXPECT_FLOAT_EQ(glyphs[3].y, 330 + 8);
}

TEST_F(CoordinatePlane, TenthsOfInexactUnitsAreNotRoundedDown) {
  // 25 cells of 2.1 is 52.4999962 in floats and 30 cells 62.9999962: written
  // 52.5 and 63, not 52.4 and 62.9.
  Plane(0);
  u.TBSI = 0;
  u.JYOUK = 66;
  u.R1BAlt = 2.1f;
  u.t000D = 1;
  u.TBSIYAKY = 0;
  u.R1I = -1;
  u.DrawCoordinatePlane();
  Mark();
  u.LabelAxesWithTenths();
  std::string texts;
  for (const auto& g : Ops("symbol")) texts += g.text + " ";
  EXPECT_EQ(texts, "10 5 . 21 31 5 . 42 52 5 . 63 ");
}

TEST_F(CoordinatePlane, PointAndItsLabel) {
  Plane(1);
  u.DrawCoordinatePlane();
  u.GX = 2;
  u.GY = 3;
  u.GX1 = 4;
  u.TKAI2 = 5;
  u.ZX1 = "P";
  u.TBBO = 3;
  u.TBBOYAKX = -2;
  u.R1BAlt = 0;
  Mark();
  u.PlotPoint();
  auto dot = Ops("circle");
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_FLOAT_EQ(dot[0].x, 850);
  EXPECT_FLOAT_EQ(dot[0].y, 240);
  EXPECT_FLOAT_EQ(dot[0].r, 4);
  EXPECT_FLOAT_EQ(dot[0].colour, 5);
  auto label = Ops("symbol");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_FLOAT_EQ(label[0].x, 833);
  EXPECT_FLOAT_EQ(label[0].y, 198);
  EXPECT_FLOAT_EQ(label[0].colour, 5);
  EXPECT_EQ(u.TBBO, 0);
  EXPECT_EQ(u.TBBOYAKX, 0);
  EXPECT_EQ(u.R1BAlt, 1);
}

TEST_F(CoordinatePlane, CurvesStartAwayFromZeroExceptLines) {
  struct Case {
    float kind, a, b;
    float firstX;  // in plane units
  } cases[] = {{1, 6, 0, 0.002f}, {2, 0.5f, 0, 0.002f}, {3, 0.5f, 1, 0}};
  for (const Case& k : cases) {
    Plane(1);
    u.TBSI = 0;
    u.JYOUK = 5;
    u.TBSIYAKY = -5;
    u.t000D = 4000;
    u.DrawCoordinatePlane();
    u.R1B1 = k.kind;
    u.P2Alt = k.a;
    u.RABM = k.b;
    u.TKAI2 = 3;
    u.ZX1 = "";
    Mark();
    u.PlotFunctionGraph();
    auto dots = Ops("circle");
    ASSERT_EQ(dots.size(), 5001u) << k.kind;
    EXPECT_NEAR(dots.front().x, 640 + 30 * k.firstX, kTol);
    EXPECT_NEAR(dots.back().x, 640 + 30 * (k.firstX + 5), 0.1);
    // The text cursor ends at the last dot.
    EXPECT_FLOAT_EQ(u.DSM1, dots.back().x);
    EXPECT_FLOAT_EQ(u.DSM2, dots.back().y);
  }
}

TEST_F(CoordinatePlane, DotsOutsideThePlaneAreLeftOut) {
  Plane(1);
  u.DrawCoordinatePlane();
  u.R1B1 = 3;
  u.P2Alt = 2;  // y = 2x - 0: inside for x from -2.5 to 2.5
  u.RABM = 0;
  u.TKAI2 = 3;
  u.ZX1 = "";
  u.PlotFunctionGraph();
  auto dots = Ops("circle");
  ASSERT_FALSE(dots.empty());
  for (const auto& d : dots) {
    EXPECT_GE(d.y, 180);
    EXPECT_LE(d.y, 480);
  }
  EXPECT_LT(dots.size(), 5001u);
}

TEST_F(CoordinatePlane, GeneralLineFormAndVerticalLine) {
  Plane(1);
  u.DrawCoordinatePlane();
  // 2x + 0y = 6: the line x = 3.
  u.R1B1 = 4;
  u.P2Alt = 2;
  u.RABM = 0;
  u.BAIX = 6;
  u.TKAI2 = 3;
  u.ZX1 = "L";
  u.Rt().SetDrawWidth(2);
  Mark();
  u.PlotFunctionGraph();
  auto line = Ops("line");
  ASSERT_EQ(line.size(), 1u);
  EXPECT_FLOAT_EQ(line[0].x1, 880);
  EXPECT_FLOAT_EQ(line[0].y1, 480);
  EXPECT_FLOAT_EQ(line[0].y2, 180);
  EXPECT_FLOAT_EQ(line[0].pen, 5);
  EXPECT_FLOAT_EQ(Ops("symbol")[0].x, 890);
  EXPECT_FLOAT_EQ(Ops("symbol")[0].y, 180);
  EXPECT_FLOAT_EQ(u.Rt().GetDrawWidth(), 2);
  // 0x + 0y = 6 has no line at all.
  u.R1B1 = 4;
  u.P2Alt = 0;
  u.RABM = 0;
  u.BAIX = 6;
  Mark();
  u.PlotFunctionGraph();
  EXPECT_TRUE(Ops("line").empty());
  // x + 2y = 4 is y = -x/2 + 2.
  u.R1B1 = 4;
  u.P2Alt = 1;
  u.RABM = 2;
  u.BAIX = 4;
  u.PlotFunctionGraph();
  EXPECT_FLOAT_EQ(u.P2Alt, -0.5f);
  EXPECT_FLOAT_EQ(u.RABM, 2);
  EXPECT_EQ(u.R1B1, 3);
}

TEST_F(CoordinatePlane, SlopeTriangleIsTheSameEitherWay) {
  auto draw = [&](float x1, float y1, float x2, float y2) {
    u.NAKA = 30;
    u.LT2 = x1;
    u.GX4 = y1;
    u.B2Alt = x2;
    u.XI3 = y2;
    u.DX = "yy";
    Mark();
    u.DrawSlopeTriangle();
    return Ops("line");
  };
  auto forward = draw(100, 300, 160, 255);
  const std::string run = u.t0013.Utf8(), rise = u.IROIRO.Utf8();
  const std::string glyphs = Glyphs();
  auto backward = draw(160, 255, 100, 300);
  ASSERT_EQ(forward.size(), 6u);
  ASSERT_EQ(backward.size(), forward.size());
  for (size_t i = 0; i < forward.size(); ++i) {
    EXPECT_FLOAT_EQ(forward[i].x1, backward[i].x1);
    EXPECT_FLOAT_EQ(forward[i].y1, backward[i].y1);
    EXPECT_FLOAT_EQ(forward[i].x2, backward[i].x2);
    EXPECT_FLOAT_EQ(forward[i].y2, backward[i].y2);
  }
  EXPECT_FLOAT_EQ(forward[0].colour, 7);
  EXPECT_FLOAT_EQ(forward[3].colour, 3);
  EXPECT_EQ(run, "2");
  EXPECT_EQ(rise, "1.5");
  EXPECT_EQ(glyphs, Glyphs());
  // Run label above the run when the first point is the lower one.
  auto runLabel = Ops("symbol")[0];
  EXPECT_FLOAT_EQ(runLabel.x, 130 - 14);
  EXPECT_FLOAT_EQ(runLabel.y, 300 - 44);
  // A rise below 1 keeps one leading zero; a flat run has no rise and no NaN.
  draw(100, 300, 160, 285);
  EXPECT_EQ(u.IROIRO.Utf8(), "0.5");
  auto flat = draw(100, 300, 160, 300);
  EXPECT_EQ(u.IROIRO.Utf8(), "0");
  for (const auto& l : flat) EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1));
  draw(100, 300, 100, 240);
  EXPECT_EQ(u.t0013.Utf8(), "0");
  EXPECT_EQ(u.IROIRO.Utf8(), "2");
}

}  // namespace
}  // namespace cwtest
