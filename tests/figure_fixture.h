#pragma once
// A started bare unit on the headless backend for calling framework routines
// directly and reading the calls they record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace cwtest {

class FigureTest : public ::testing::Test {
 protected:
  FigureTest() : u(Start(run)) { mark = run.recorder.Mark(); }

  // Ops of one kind recorded since the last Mark().
  std::vector<rt::RecordedOp> Ops(const std::string& op) const { return OpsOf(run.recorder, op, mark); }
  void Mark() { mark = run.recorder.Mark(); }
  // The glyphs drawn since the last Mark(), as one UTF-8 text.
  std::string Glyphs() const {
    std::string all;
    for (const auto& s : Ops("symbol")) all += s.text;
    return all;
  }

  FrameworkRun run;
  cw::Courseware& u;
  size_t mark = 0;

 private:
  static cw::Courseware& Start(FrameworkRun& r) {
    r.StartUpOnly();
    return *r.unit;
  }
};

inline constexpr float kTol = 1e-3f;

}  // namespace cwtest
