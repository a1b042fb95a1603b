// How long the screens take to draw: the whole main menu, one long lesson line,
// and start-up to the first menu frame.
#include <benchmark/benchmark.h>

#include "runtime/headless.h"
#include "runtime/renderer.h"
#include "units/congruence/varnet.h"

namespace {

struct Fixture {
  Fixture() : runtime(std::make_unique<rt::HeadlessBackend>(std::vector<int>{}, "00:00:00")), unit(runtime) {
    unit.StartUp("Varnet");
  }
  rt::Runtime runtime;
  cw::Varnet unit;
};

void BM_MainMenuScreen(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Everything the menu draws before it waits for the number.
    try {
      f.unit.ChooseMainMenuItem({"1　合同な図形の性質", "2　三角形の合同条件", "3　練習問題", "4　仮定と結論、証明",
                                 "5　証明のしくみ(角の二等分線)", "6　", "7　終了"});
    } catch (const rt::QuitProgram&) {
    }
  }
}
BENCHMARK(BM_MainMenuScreen)->Unit(benchmark::kMillisecond);

void BM_DrawTextLongLine(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.unit.YMOTO = 4;
    f.unit.DSM1 = 40;
    f.unit.DSM2 = 300;
    f.unit.KKAI = "△ABCと△DEFで、AB=DE、∠B=∠E=60%、ﾀ1/2ﾀx^2+!2ﾝcm、5lの水";
    f.unit.DrawText();
  }
}
BENCHMARK(BM_DrawTextLongLine)->Unit(benchmark::kMicrosecond);

void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    rt::Runtime runtime(std::make_unique<rt::HeadlessBackend>(std::vector<int>{}, "12:34:56"));
    cw::Varnet unit(runtime);
    unit.ProgramStart("Varnet");
    cairo_surface_flush(runtime.Canvas().Surface());
  }
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
