// Marks, cells and a grid drawn together, as a lesson draws a textbook figure:
// the picture is written to test-output/figure_marks.png and spot-checked.
#include <cairo.h>

#include "runtime/palette.h"
#include "runtime/renderer.h"
#include "tests/figure_fixture.h"
#include "tests/pictures.h"

namespace cwtest {
namespace {

class FigurePicture : public FigureTest {
 protected:
  // The palette index whose colour the screen shows at (x, y), or -1.
  int ColourAt(int x, int y) {
    rt::Renderer& canvas = run.runtime->Canvas();
    cairo_surface_t* surface = canvas.Surface();
    cairo_surface_flush(surface);
    const double scale = static_cast<double>(canvas.PixelWidth()) / rt::kScreenWidth;
    const int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    const unsigned char* row = cairo_image_surface_get_data(surface) + py * cairo_image_surface_get_stride(surface);
    const uint32_t argb = reinterpret_cast<const uint32_t*>(row)[px];
    for (int i = 0; i < 16; ++i) {
      const rt::Rgb c = rt::PaletteColour(i);
      if (((argb >> 16) & 0xff) == c.r && ((argb >> 8) & 0xff) == c.g && (argb & 0xff) == c.b) return i;
    }
    return -1;
  }
  void Point(int k, float gx, float gy) {
    u.GY5(k) = u.TATE + u.NAKA * gx;
    u.t0015(k) = u.t0001 - u.NAKA * gy;
  }
  void Ray(int vertex, int first, int second) {
    u.AAVertex = u.GY5(vertex);
    u.IB8 = u.t0015(vertex);
    u.ZY0 = u.GY5(first);
    u.A21 = u.t0015(first);
    u.ZY1 = u.GY5(second);
    u.t0000 = u.t0015(second);
  }
  void Side(int a, int b) {
    u.TAKASA = u.GY5(a);
    u.HENK1 = u.t0015(a);
    u.AY = u.GY5(b);
    u.HENK2 = u.t0015(b);
  }
};

TEST_F(FigurePicture, TextbookFigure) {
  u.Rt().Cls();
  // A shown grid on the right; its origin places a parallelogram ABCD.
  u.ITI = 840;
  u.I = 120;
  u.AAA = 7;
  u.HONSU = 10;
  u.NAKA = 50;
  u.NO = 0;
  u.DrawGrid();
  Point(1, 0.5f, 1);
  Point(2, 5.5f, 1);
  Point(3, 6.5f, 5);
  Point(4, 1.5f, 5);
  for (int k = 1; k <= 4; ++k) {
    u.R1A(k, 1) = u.GY5(k);
    u.R1A(k, 2) = u.t0015(k);
  }
  u.HABA = 4;
  u.NAGASA = 3;
  u.NO = 0;
  u.ZX1 = "A";
  u.XW = 8;
  u.YMOTO = 0;
  u.DrawPolygon();
  // Equal opposite sides: one tick on AB and DC, two on BC and AD.
  const int sides[4][3] = {{1, 2, 1}, {4, 3, 1}, {2, 3, 2}, {1, 4, 2}};
  for (const auto& s : sides) {
    Side(s[0], s[1]);
    u.X8 = s[2];
    u.GY0 = 8;
    u.A41 = 0;
    u.XW = 12;
    u.NO = 3;
    u.DrawEqualLengthTicks();
  }
  // Parallel arrowheads on AB and DC, a third of the way along.
  for (const auto& s : {std::pair{1, 2}, std::pair{4, 3}}) {
    Side(s.first, s.second);
    u.ENZAN = 1;
    u.B = 2;
    u.X8 = 1;
    u.XW = 14;
    u.NO = 3;
    u.DrawParallelArrowMarks();
  }
  // Angle A as a filled sector with its size, angle C with two arcs.
  Ray(1, 2, 4);
  u.X8 = 0;
  u.XW = 50;
  u.NO = 0;
  u.TKAI2 = 7;
  u.A41 = 0;
  u.YMOTO = 7;
  u.ZX1 = "76%";
  u.DrawAngleMark();
  Ray(3, 4, 2);
  u.X8 = 2;
  u.XW = 44;
  u.TKAI2 = 5;
  u.ZX1 = "○";
  u.YMOTO = 5;
  u.DrawAngleMark();
  // A dotted bow with the length of AB below it.
  u.AAVertex = u.GY5(1);
  u.IB8 = u.t0015(1);
  u.ZY0 = u.GY5(2);
  u.A21 = u.t0015(2);
  u.YBulge = 30;
  u.LEM = 1;
  u.TANI = 5;
  u.NO = 3;
  u.YMOTO = 3;
  u.ZX1 = "5cm";
  u.DrawDottedArcWithLabel();

  // On the left: a right triangle with a right-angle mark and a bow, and an arrow.
  u.ITI = 60;
  u.I = 120;
  u.AAA = 10;
  u.HONSU = 8;
  u.NAKA = 40;
  u.NO = 15;
  u.DrawGrid();
  Point(11, 1, 1);
  Point(12, 9, 1);
  Point(13, 1, 7);
  for (int k = 1; k <= 3; ++k) {
    u.R1A(k, 1) = u.GY5(10 + k);
    u.R1A(k, 2) = u.t0015(10 + k);
  }
  u.HABA = 3;
  u.NO = 0;
  u.ZX1 = "P";
  u.XW = 6;
  u.YMOTO = 0;
  u.DrawPolygon();
  Ray(11, 12, 13);
  u.XW = 20;
  u.NO = 3;
  u.DrawRightAngleMark();
  Ray(12, 13, 11);
  u.X8 = 0;
  u.XW = 60;
  u.NO = 0;
  u.TKAI2 = 3;
  u.A41 = 0;
  u.YMOTO = 3;
  u.ZX1 = "ﾀ1/2ﾀ";
  u.DrawAngleMark();
  u.AAVertex = u.GY5(12);
  u.IB8 = u.t0015(12);
  u.ZY0 = u.GY5(13);
  u.A21 = u.t0015(13);
  u.YBulge = 30;
  u.LEM = 1;
  u.TANI = 5;
  u.NO = 7;
  u.YMOTO = 7;
  u.ZX1 = "10cm";
  u.DrawDottedArcWithLabel();

  // A row of answer cells and a two-line cell joined by an arrow.
  u.DSM1 = 60;
  u.DSM2 = 560;
  u.YMOTO = 13;
  for (const char* text : {"1", "2", "練習問題"}) {
    u.AText = text;
    u.TANI = text[1] ? 170 : 48;
    u.HONSU = 48;
    u.NO = 4;
    u.TKAI2 = 3;
    u.DrawTableCell();
  }
  u.DSM1 = 60;
  u.DSM2 = 660;
  u.TANI = 150;
  u.HONSU = 90;
  u.NO = 3;
  u.TKAI2 = 13;
  u.YMOTO = 5;
  u.YYText = "OA=OB";
  u.TText = "AP=BP";
  u.DrawTwoLineTableCell();
  u.DSM1 = 420;
  u.DSM2 = 690;
  u.TANI = 90;
  u.HONSU = 60;
  u.AText = "ﾀ1/2ﾀ";
  u.DrawTableCellAroundBaseline();
  u.AAVertex = 215;
  u.IB8 = 705;
  u.XI0 = 415;
  u.IJ = 705;
  u.YArrowSide = 1;
  u.BX = 1;
  u.XW = 16;
  u.NO = 0;
  u.DrawArrow();

  ExpectPicture(*run.runtime, "figure_marks");
  // The thick grid lines, the filled sector, the answer cell and the arrow shaft.
  EXPECT_EQ(ColourAt(840, 400), 14);
  EXPECT_EQ(ColourAt(1090, 300), 14);
  EXPECT_EQ(ColourAt(u.GY5(1) + 30, u.t0015(1) - 6), 7);
  EXPECT_EQ(ColourAt(70, 600), 3);
  EXPECT_EQ(ColourAt(300, 705), 0);
  EXPECT_EQ(ColourAt(700, 300), 15);
}

TEST_F(FigurePicture, CoordinatePlaneWithGraphs) {
  u.Rt().Cls();
  u.ITI = 0;
  u.I = 0;
  u.TBSI = -5;
  u.JYOUK = 10;
  u.TBSIYAKY = -5;
  u.t000D = 10;
  u.R1BAlt = 1;
  u.RTASKAI2 = 1;
  u.NAKA = 30;
  u.NO = 0;
  u.R1I = 0;
  u.DrawCoordinatePlane();
  struct Graph {
    float kind, a, b, c, colour;
    const char* label;
  } graphs[] = {{1, 6, 0, 0, 3, "y=ﾀ6/xﾀ"}, {2, 0.5f, 0, 0, 5, "y=ﾀ1/2ﾀx^2"}, {3, -1, 4, 0, 7, "y=-x+4"}};
  for (const Graph& g : graphs) {
    u.TBSI = 0;
    u.JYOUK = 10;
    u.R1B1 = g.kind;
    u.P2Alt = g.a;
    u.RABM = g.b;
    u.BAIX = g.c;
    u.TKAI2 = g.colour;
    u.ZX1 = g.label;
    u.TBBO = 8;
    u.PlotFunctionGraph();
  }
  // The vertical line 2x = -6.
  u.R1B1 = 4;
  u.P2Alt = 2;
  u.RABM = 0;
  u.BAIX = -6;
  u.TKAI2 = 1;
  u.ZX1 = "x=-3";
  u.PlotFunctionGraph();
  u.GX = 7;
  u.GY = 7;
  u.GX1 = 5;
  u.TKAI2 = 0;
  u.ZX1 = "P";
  u.PlotPoint();
  // Slope triangle of y = -x + 4 from x = 1 to x = 3.
  u.LT2 = u.TATE + 30 * 1;
  u.GX4 = u.t0001 - 30 * 3;
  u.B2Alt = u.TATE + 30 * 3;
  u.XI3 = u.t0001 - 30 * 1;
  u.DX = "yy";
  u.DrawSlopeTriangle();
  ExpectPicture(*run.runtime, "coordinate_plane");
  EXPECT_EQ(ColourAt(790, 560), 0);   // the y axis
  EXPECT_EQ(ColourAt(940, 560), 1);   // the thick grid line at x = 5
  EXPECT_EQ(ColourAt(1000, 270), 0);  // the point (7, 7)
  EXPECT_EQ(ColourAt(300, 500), 15);
}

}  // namespace
}  // namespace cwtest
