// How long the heaviest figure routines take: a graph of 5001 dots, a shown
// grid, a dotted bow and an angle mark with its label.
#include <benchmark/benchmark.h>

#include "runtime/headless.h"
#include "runtime/renderer.h"
#include "units/congruence/varnet.h"

namespace {

struct FigureFixture {
  FigureFixture() : runtime(std::make_unique<rt::HeadlessBackend>(std::vector<int>{}, "00:00:00")), unit(runtime) {
    unit.StartUp("Varnet");
  }
  // Every drawing reaches the screen image before the clock stops.
  void Flush() { cairo_surface_flush(runtime.Canvas().Surface()); }
  rt::Runtime runtime;
  cw::Varnet unit;
};

void BM_PlotFunctionGraph5001Dots(benchmark::State& state) {
  FigureFixture f;
  auto& u = f.unit;
  for (auto _ : state) {
    u.ITI = 0;
    u.I = 0;
    u.TBSI = -5;
    u.JYOUK = 10;
    u.TBSIYAKY = -5;
    u.t000D = 5;
    u.R1BAlt = 1;
    u.RTASKAI2 = 1;
    u.NAKA = 30;
    u.NO = 1;
    u.DrawCoordinatePlane();
    u.R1B1 = 2;  // y = 0.05 x^2: every dot inside the plane
    u.P2Alt = 0.05f;
    u.RABM = 0;
    u.TKAI2 = 3;
    u.ZX1 = "y=0.05x^2";
    u.PlotFunctionGraph();
    f.Flush();
  }
}
BENCHMARK(BM_PlotFunctionGraph5001Dots)->Unit(benchmark::kMillisecond);

void BM_DrawGridShown(benchmark::State& state) {
  FigureFixture f;
  auto& u = f.unit;
  for (auto _ : state) {
    u.ITI = 60;
    u.I = 60;
    u.AAA = 26;
    u.HONSU = 14;
    u.NAKA = 50;
    u.NO = 0;
    u.DrawGrid();
    f.Flush();
  }
}
BENCHMARK(BM_DrawGridShown)->Unit(benchmark::kMicrosecond);

void BM_DottedBowWithLabel(benchmark::State& state) {
  FigureFixture f;
  auto& u = f.unit;
  for (auto _ : state) {
    u.AAVertex = 200;
    u.IB8 = 400;
    u.ZY0 = 700;
    u.A21 = 300;
    u.YBulge = 50;
    u.LEM = 1;
    u.TANI = 3;
    u.NO = 7;
    u.YMOTO = 7;
    u.ZX1 = "12cm";
    u.DrawDottedArcWithLabel();
    f.Flush();
  }
}
BENCHMARK(BM_DottedBowWithLabel)->Unit(benchmark::kMicrosecond);

void BM_AngleMarkWithLabel(benchmark::State& state) {
  FigureFixture f;
  auto& u = f.unit;
  for (auto _ : state) {
    u.AAVertex = 300;
    u.IB8 = 500;
    u.ZY0 = 600;
    u.A21 = 500;
    u.ZY1 = 400;
    u.t0000 = 200;
    u.X8 = 0;
    u.XW = 60;
    u.NO = 0;
    u.TKAI2 = 7;
    u.A41 = 0;
    u.ZX1 = "72%";
    u.DrawAngleMark();
    f.Flush();
  }
}
BENCHMARK(BM_AngleMarkWithLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
