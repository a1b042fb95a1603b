// The figure grid, polygons with lettered corners, and line geometry.
#include <cmath>
#include <functional>

#include "tests/figure_fixture.h"

namespace cwtest {
namespace {

// Each helper only writes the unit's input fields and draws nothing. Grid feeds DrawGrid, Lines
// feeds IntersectLines, MarkPerpendicularFoot and CompletePointOnLine, and Vertex feeds
// DrawPolygon.
class GridPolygons : public FigureTest {
 protected:
  // columns and rows count cells and cell is a cell's side in pixels. With left 840, top 120, 7
  // columns, 10 rows and cell 50, the grid spans x 840 to 1190 and y 120 to 620.
  void Grid(float left, float top, float columns, float rows, float cell, float colour) {
    u.ITI = left;
    u.I = top;
    u.AAA = columns;
    u.HONSU = rows;
    u.NAKA = cell;
    u.NO = colour;
  }
  // The first line runs through (x1, y1) and (x2, y2), the second through (x3, y3) and (x4, y4).
  // Tests that need one line and one point pass the point as the third pair and zeros as the
  // fourth.
  void Lines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    u.TAKASA = x1;
    u.HENK1 = y1;
    u.AY = x2;
    u.HENK2 = y2;
    u.BY = x3;
    u.HENK3 = y3;
    u.CY = x4;
    u.SIZE = y4;
  }
  // Writes columns 1 and 2 of row i of the vertex table. The tests fill rows from 1 up to the
  // vertex count given in HABA.
  void Vertex(int i, float x, float y) {
    u.R1A(i, 1) = x;
    u.R1A(i, 2) = y;
  }
};

TEST_F(GridPolygons, GridLinesEdgesAndOrigin) {
  // 7 columns and 10 rows give 8 vertical and 11 horizontal lines, all verticals first, from left
  // to right.
  Grid(840, 120, 7, 10, 50, 0);
  // TKAI2 starts at 3 so the test can show DrawGrid replaces it: it ends at 14, the colour the
  // thick lines carry.
  u.TKAI2 = 3;
  // The draw width is set to 2 first, so the test can check DrawGrid puts it back after drawing
  // with pens 3 and 1.
  u.Rt().SetDrawWidth(2);
  u.DrawGrid();
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 8u + 11u);
  for (int k = 0; k <= 7; ++k) {
    const auto& l = lines[k];
    // Every fifth line from the left edge is thick. For 7 columns that is k = 0 and k = 5, so the
    // right edge at k = 7 stays thin.
    const bool thick = k == 0 || k == 5;
    EXPECT_FLOAT_EQ(l.x1, 840 + 50 * k);
    EXPECT_FLOAT_EQ(l.x2, 840 + 50 * k);
    EXPECT_FLOAT_EQ(l.y1, 120);
    EXPECT_FLOAT_EQ(l.y2, 620);
    EXPECT_FLOAT_EQ(l.pen, thick ? 3 : 1) << k;
    EXPECT_FLOAT_EQ(l.colour, thick ? 14 : 0) << k;
  }
  for (int k = 0; k <= 10; ++k) {
    // Horizontal lines go from the bottom up: k = 0 is y 620 = 120 + 10 * 50, and k = 10 is the
    // top at 120.
    const auto& l = lines[8 + k];
    const bool thick = k % 5 == 0;
    EXPECT_FLOAT_EQ(l.y1, 620 - 50 * k);
    EXPECT_FLOAT_EQ(l.x1, 840);
    EXPECT_FLOAT_EQ(l.x2, 1190);
    EXPECT_FLOAT_EQ(l.pen, thick ? 3 : 1) << k;
    EXPECT_FLOAT_EQ(l.colour, thick ? 14 : 0) << k;
  }
  // After drawing, the fields checked below hold the bottom-left corner (840, 620), the right edge
  // 1190 and the bottom 620.
  EXPECT_FLOAT_EQ(u.TATE, 840);
  EXPECT_FLOAT_EQ(u.t0001, 620);
  EXPECT_FLOAT_EQ(u.GY1, 1190);
  EXPECT_FLOAT_EQ(u.XI1, 620);
  EXPECT_FLOAT_EQ(u.TKAI2, 14);
  EXPECT_FLOAT_EQ(u.AX, 3.14159f);
  EXPECT_FLOAT_EQ(u.Rt().GetDrawWidth(), 2);
}

TEST_F(GridPolygons, BackgroundGridOnlySetsTheOrigin) {
  // With colour 15, DrawGrid draws no line, but it still sets the origin fields and leaves TKAI2
  // and the draw width as it found them.
  Grid(640, 50, 10, 8, 55, 15);
  u.TKAI2 = 5;
  u.AX = 0;
  u.Rt().SetDrawWidth(2);
  u.DrawGrid();
  EXPECT_TRUE(Ops("line").empty());
  EXPECT_FLOAT_EQ(u.TKAI2, 5);
  EXPECT_FLOAT_EQ(u.Rt().GetDrawWidth(), 2);
  // AX is set to 3.14159 here too, although no line is drawn.
  EXPECT_FLOAT_EQ(u.AX, 3.14159f);
  EXPECT_FLOAT_EQ(u.AIDA, 640);
  EXPECT_FLOAT_EQ(u.II, 50);
  EXPECT_FLOAT_EQ(u.GY1, 1190);
  // The grid point (5, 1).
  EXPECT_FLOAT_EQ(u.TATE + u.NAKA * 5, 915);
  // The bottom is 50 + 8 * 55 = 490, so grid row 1 lies at 490 - 55 = 435: rows count upwards from
  // the bottom edge.
  EXPECT_FLOAT_EQ(u.t0001 - u.NAKA * 1, 435);
}

TEST_F(GridPolygons, GridWithoutColumnsDrawsItsLeftEdge) {
  // A column count of zero or below still draws one vertical line, the thick left edge, plus the
  // row lines: one row gives two of them.
  for (float columns : {0.0f, -3.0f}) {
    Grid(100, 100, columns, 1, 20, 0);
    // Mark before each drawing, so that the three lines counted below are this pass's only.
    Mark();
    u.DrawGrid();
    auto lines = Ops("line");
    ASSERT_EQ(lines.size(), 1u + 2u);
    EXPECT_FLOAT_EQ(lines[0].x1, 100);
    EXPECT_FLOAT_EQ(lines[0].pen, 3);
  }
}

TEST_F(GridPolygons, TriangleLetteredOnItsOuterBisectors) {
  // Listed counter-clockwise on the screen.
  Vertex(1, 100, 300);
  Vertex(2, 300, 300);
  Vertex(3, 200, 100);
  // HABA is the vertex count and NAGASA the pen, as the pen-4 check on the sides shows.
  u.HABA = 3;
  u.NAGASA = 4;
  u.NO = 0;
  // ZX1 sets the first corner's letter, and each later corner takes the next letter: A, B, C.
  u.ZX1 = "A";
  u.XW = 20;
  u.YMOTO = 0;
  u.Rt().SetDrawWidth(2);
  u.DrawPolygon();
  auto sides = Ops("line");
  ASSERT_EQ(sides.size(), 3u);
  // Sides go 1-2, then 2-3, then 3-1 back to the first vertex.
  EXPECT_FLOAT_EQ(sides[2].x1, 200);
  EXPECT_FLOAT_EQ(sides[2].x2, 100);
  EXPECT_FLOAT_EQ(sides[0].pen, 4);
  auto glyphs = Ops("symbol");
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].text, "A");
  EXPECT_EQ(glyphs[1].text, "B");
  EXPECT_EQ(glyphs[2].text, "C");
  EXPECT_NEAR(glyphs[0].x, 58.003140f, kTol);
  EXPECT_NEAR(glyphs[0].y, 300.080588f, kTol);
  // Every label box lies outside the corner, away from the triangle's inside.
  const float centroid[2] = {200, 233.33f};
  const float corners[3][2] = {{100, 300}, {300, 300}, {200, 100}};
  for (int i = 0; i < 3; ++i) {
    // Adding 13.5 and 22 to a glyph's position gives its box centre. A negative dot product with
    // the corner-to-centroid direction puts the box on the far side of the corner.
    const float cx = glyphs[i].x + 13.5f - corners[i][0], cy = glyphs[i].y + 22 - corners[i][1];
    const float ix = centroid[0] - corners[i][0], iy = centroid[1] - corners[i][1];
    EXPECT_LT(cx * ix + cy * iy, 0) << i;
  }
  // DrawPolygon ends with ZX1 empty, XW and A41 at 0, and the draw width back at 2.
  EXPECT_TRUE(u.ZX1.Empty());
  EXPECT_EQ(u.XW, 0);
  EXPECT_EQ(u.A41, 0);
  EXPECT_FLOAT_EQ(u.Rt().GetDrawWidth(), 2);
}

TEST_F(GridPolygons, PolygonLabelsByLetterAndByName) {
  Vertex(1, 100, 300);
  Vertex(2, 300, 300);
  Vertex(3, 200, 100);
  u.HABA = 3;
  u.NAGASA = 3;
  // Starting at D, the three corners read DEF.
  u.ZX1 = "D";
  u.DrawPolygon();
  EXPECT_EQ(Glyphs(), "DEF");
  u.XText(1) = "P";
  u.XText(2) = "Q";
  u.XText(3) = "R";
  // With ZX1 set to "1", the corners take their names from XText, one per vertex, instead of
  // letters.
  u.ZX1 = "1";
  Mark();
  u.DrawPolygon();
  EXPECT_EQ(Glyphs(), "PQR");
  // An empty ZX1 draws no label at all.
  u.ZX1 = "";
  Mark();
  u.DrawPolygon();
  EXPECT_EQ(Glyphs(), "");
  // One vertex: a line of no length at it.
  u.HABA = 1;
  Mark();
  u.DrawPolygon();
  auto lines = Ops("line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].x1, 100);
  EXPECT_FLOAT_EQ(lines[0].x2, 100);
}

TEST_F(GridPolygons, VertexCountOutsideTheTableIsARuntimeError) {
  // Counts 0, 11 and -2 each throw kSubscriptOutOfRange, and no side is drawn before the throw.
  for (float count : {0.0f, 11.0f, -2.0f}) {
    u.HABA = count;
    Mark();
    try {
      u.DrawPolygon();
      ADD_FAILURE() << count;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.code, rt::kSubscriptOutOfRange);
    }
    EXPECT_TRUE(Ops("line").empty());
  }
}

// A loop whose bound no count reaches would never end: it is an overflow error.
TEST_F(GridPolygons, LoopsWithoutAReachableBoundAreRuntimeErrors) {
  const float inf = INFINITY;
  // Bow fixes the fields DrawDottedArcWithLabel reads, so that each case varies only the sweep and
  // the step.
  auto Bow = [&](float sweep, float step) {
    u.AAVertex = u.IB8 = u.A21 = 100;
    u.ZY0 = 300;
    u.LEM = 1;
    u.AAAX = sweep;
    u.TANI = step;
  };
  struct Case {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"grid columns",
       [&] {
         Grid(0, 0, inf, 2, 10, 0);
         u.DrawGrid();
       }},
      {"grid rows",
       [&] {
         // 3e9 rows is finite but still expected to overflow, the same as an infinite column
         // count.
         Grid(0, 0, 2, 3e9f, 10, 0);
         u.DrawGrid();
       }},
      {"divisors",
       [&] {
         u.SIZE = -inf;
         u.ListDivisorPairs();
       }},
      {"plane x range",
       [&] {
         // Both ends are finite, yet a range from -1e30 to 1e30 must raise kOverflow.
         u.TBSI = -1e30f;
         u.JYOUK = 1e30f;
         u.R1BAlt = u.RTASKAI2 = u.NO = 0;
         u.DrawCoordinatePlane();
       }},
      {"bow sweep",
       [&] {
         Bow(inf, 5);
         u.DrawDottedArcWithLabel();
       }},
      {"bow step",
       [&] {
         // A sweep of 0 with a step of 1e-30 is also expected to overflow, not to return at once.
         Bow(0, 1e-30f);
         u.DrawDottedArcWithLabel();
       }},
  };
  // Each case must throw. A case that returns normally is recorded by ADD_FAILURE, and only the
  // code kOverflow passes.
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << c.what;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.code, rt::kOverflow) << c.what;
    }
  }
}

TEST_F(GridPolygons, IntersectLines) {
  // l holds x1, y1, x2, y2 of the first line, then those of the second. For example, y = 1000x
  // through (0, 0) and (1, 1000) meets x = 2 at (2, 2000), so even so steep a line is solved as
  // oblique.
  struct Case {
    const char* what;
    float l[8];
    float m, dpx;
  } cases[] = {
      {"vertical x oblique", {100, 0, 100, 50, 0, 0, 200, 100}, 100, 50},
      {"oblique x vertical", {0, 0, 200, 100, 100, 0, 100, 50}, 100, 50},
      {"horizontal x oblique", {0, 80, 200, 80, 0, 0, 200, 100}, 160, 80},
      {"horizontal x vertical", {0, 80, 200, 80, 50, 0, 50, 200}, 50, 80},
      {"oblique x oblique", {0, 0, 100, 100, 0, 100, 100, 0}, 50, 50},
      {"two equal points are a horizontal line", {50, 80, 50, 80, 20, 0, 20, 10}, 20, 80},
      {"slope 1000 is not vertical", {0, 0, 1, 1000, 2, 0, 2, 10}, 2, 2000},
      {"vertical x slope 1000", {2, 0, 2, 10, 0, 0, 1, 1000}, 2, 2000},
      {"parallel oblique lines keep M and DPX", {0, 0, 10, 20, 5, 0, 15, 20}, 7, 9},
      {"parallel horizontal lines", {0, 1, 10, 1, 0, 5, 10, 5}, 7, 9},
      {"two vertical lines leave the second x", {100, 0, 100, 50, 300, 0, 300, 10}, 300, 9},
  };
  for (const Case& k : cases) {
    Lines(k.l[0], k.l[1], k.l[2], k.l[3], k.l[4], k.l[5], k.l[6], k.l[7]);
    // M and DPX start at 7 and 9, so the parallel cases can show both are kept. In the
    // two-verticals case only M changes, to 300.
    u.M = 7;
    u.DPX = 9;
    u.IntersectLines();
    EXPECT_NEAR(u.M, k.m, kTol) << k.what;
    EXPECT_NEAR(u.DPX, k.dpx, kTol) << k.what;
  }
}

// A line turned a right angle with pi as 3.14159 is nearly vertical, its slope
// near a million: worked in single precision the crossing came out up to 60
// pixels off. Expected values: the crossing of the same points, in double.
TEST_F(GridPolygons, CrossingOfANearlyVerticalLine) {
  struct Case {
    const char* what;
    float px, py, degrees;  // line 1: from P, 300 px in this direction
    float ax, ay, bx, by;   // line 2
  } cases[] = {
      {"turned 90 degrees, falling line", 1000, 500, 90, 700, 200, 1300, 450},
      {"turned 270 degrees, nearly level line", 1180, 400, 270, 600, 610, 1400, 590},
      {"turned 90 degrees, gently rising line", 850, 190, 90, 600, 300, 1300, 360},
      {"turned -90 degrees, steep line", 1010, 350, -90, 800, 100, 1200, 600},
  };
  u.SetUpGrid(0, 0, 1, 1, 40);  // pi as the lessons have it
  for (const Case& c : cases) {
    u.GY5(1) = c.px;
    u.t0015(1) = c.py;
    // Point 2 lies 300 px from point 1 at the case's angle. At 90, 270 or -90 degrees it stays
    // within 0.01 px of point 1's x, which is asserted before the crossing is judged.
    u.SetPointFrom(2, 1, 300, c.degrees);
    u.GY5(3) = c.ax;
    u.t0015(3) = c.ay;
    u.GY5(4) = c.bx;
    u.t0015(4) = c.by;
    u.SetPointAtCrossing(5, 1, 2, 3, 4);
    ASSERT_LT(std::abs(u.GY5(2) - c.px), 0.01) << c.what;
    const double x1 = u.GY5(1), y1 = u.t0015(1), x2 = u.GY5(2), y2 = u.t0015(2);
    const double d = (x2 - x1) * (c.by - c.ay) - (y2 - y1) * (c.bx - c.ax);
    const double t = ((c.ax - x1) * (c.by - c.ay) - (c.ay - y1) * (c.bx - c.ax)) / d;
    EXPECT_NEAR(u.GY5(5), x1 + t * (x2 - x1), 0.01) << c.what;
    EXPECT_NEAR(u.t0015(5), y1 + t * (y2 - y1), 0.01) << c.what;
  }
}

TEST_F(GridPolygons, PerpendicularFootAndCompletedPoint) {
  struct Foot {
    float l[6];
    float x, y;
  } feet[] = {{{0, 0, 100, 100, 100, 0}, 50, 50}, {{10, 0, 10, 90, 50, 70}, 10, 70}, {{0, 40, 90, 40, 30, 5}, 30, 40}};
  for (const Foot& f : feet) {
    Lines(f.l[0], f.l[1], f.l[2], f.l[3], f.l[4], f.l[5], 0, 0);
    Mark();
    // The foot is drawn as one filled circle of radius 2 in colour 15, and its centre is checked
    // against the expected foot.
    u.MarkPerpendicularFoot();
    auto dot = Ops("circle");
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_NEAR(dot[0].x, f.x, kTol);
    EXPECT_NEAR(dot[0].y, f.y, kTol);
    EXPECT_FLOAT_EQ(dot[0].r, 2);
    EXPECT_FLOAT_EQ(dot[0].colour, 15);
    EXPECT_TRUE(dot[0].filled);
  }
  // -1 marks the missing coordinate of the third point, and the completed x and y come back in DS1
  // and AINPAlt. On y = 2x + 10, a y of 50 gives an x of 20.
  struct Completion {
    float l[6];
    float ds1, ainpAlt;
  } points[] = {
      {{0, 10, 10, 30, -1, 50}, 20, 50},  // x missing on y = 2x + 10
      {{0, 10, 10, 30, 5, -1}, 5, 20},    // y missing
      {{5, 0, 5, 10, -1, 7}, 5, 7},       // a vertical line fixes x
      {{0, 4, 10, 4, 3, -1}, 3, 4},       // a horizontal line fixes y
  };
  for (const Completion& c : points) {
    Lines(c.l[0], c.l[1], c.l[2], c.l[3], c.l[4], c.l[5], 0, 0);
    u.DS1 = 0;
    u.AINPAlt = 0;
    u.CompletePointOnLine();
    EXPECT_FLOAT_EQ(u.DS1, c.ds1);
    EXPECT_FLOAT_EQ(u.AINPAlt, c.ainpAlt);
  }
  Lines(0, 10, 10, 30, -1, 50, 0, 0);
  u.CompletePointOnLine();
  // The values 2 and 10 are the slope and the intercept of y = 2x + 10, the line through (0, 10)
  // and (10, 30).
  EXPECT_FLOAT_EQ(u.ENZAN, 2);
  EXPECT_FLOAT_EQ(u.B, 10);
}

}  // namespace
}  // namespace cwtest
