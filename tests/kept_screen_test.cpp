// What the window keeps to redraw itself is what it shows: number fields typed
// into after the cursor has blinked for a while, redrawn at the same size,
// match the screen pixel for pixel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/proof_drill_support.h"
#include "tests/test_support.h"

namespace {

std::vector<unsigned char> Pixels(rt::Renderer& renderer) {
  cairo_surface_t* s = renderer.Surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  return {data, data + cairo_image_surface_get_stride(s) * cairo_image_surface_get_height(s)};
}

long DifferingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
  long n = 0;
  for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
    n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
  return n + static_cast<long>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) / 4;
}

// Runs `start` on `run`'s keys with the window's keeping of drawings on and
// `polls` empty polls before every key, then redraws from what was kept.
void ExpectRedrawIsTheScreen(cwtest::Headless& run, int polls, const std::function<void()>& start) {
  rt::Renderer& renderer = run.runtime->Canvas();
  renderer.KeepOperations(true);
  run.backend->SetEmptyPollsBeforeEachKey(polls);
  try {
    start();
  } catch (const rt::QuitProgram&) {
  }
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  const std::vector<unsigned char> shown = Pixels(renderer);
  renderer.Resize(renderer.PixelWidth(), renderer.PixelHeight());
  EXPECT_EQ(DifferingPixels(Pixels(renderer), shown), 0);
}

// A digit typed at a main menu, at a sub-menu and at the next-step prompt of a
// drill, after every number of half blinks of the cursor: the cursor's dot is
// drawn and erased in turn meanwhile, and the digit stands where it stood.
TEST(KeptScreen, ADigitTypedAfterTheCursorBlinkedRedrawsAsShown) {
  for (int polls = 0; polls <= 5; ++polls) {
    SCOPED_TRACE(std::to_string(polls) + " empty polls before each key");
    {
      SCOPED_TRACE("Varnet main menu, keys 1");
      cwtest::VarnetRun run("1");
      ExpectRedrawIsTheScreen(run, polls, [&] { run.Start(); });
    }
    {
      SCOPED_TRACE("Sormin sub-menu, keys 2 Enter 3");
      cwtest::SorminRun run("2\\n3");
      ExpectRedrawIsTheScreen(run, polls, [&] { run.Start(); });
    }
    {
      SCOPED_TRACE("Varnet drill problem 1, four keys, then 2 at the next-step prompt");
      cwtest::VarnetRun run("abcd2", {.randoms = cwtest::Pick(1, 1, 4)});
      run.StartUpOnly();
      ExpectRedrawIsTheScreen(run, polls, [&] { run.unit->RunCongruenceDrill(); });
    }
  }
}

}  // namespace
