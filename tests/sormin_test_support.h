#pragma once
// Checks shared by Sormin's scenario tests: the main menu's work-area clear and
// the mark circles of a figure.
#include <vector>

#include "tests/lesson_test_support.h"

namespace cwtest {

// The main menu's first step: the work area (0,54)-(1440,900) painted in colour 15.
inline bool IsWorkAreaClear(const rt::RecordedOp& op) {
  return op.op == "line" && op.mode == 2 && op.x1 == 0 && op.y1 == 54 && op.x2 == 1440 && op.y2 == 900;
}
inline int WorkAreaClears(const rt::Recorder& r) {
  int n = 0;
  for (const auto& op : r.Ops()) n += IsWorkAreaClear(op);
  return n;
}

// The sectors and arcs of the figures from `from` on (not the blinking dot of
// the number input).
inline std::vector<rt::RecordedOp> MarkCircles(const rt::Recorder& r, size_t from) {
  std::vector<rt::RecordedOp> out;
  for (const auto& c : OpsBetween(r, from, r.Ops().size()))
    if (c.op == "circle" && c.r > 10) out.push_back(c);
  return out;
}

}  // namespace cwtest
