#pragma once
// Helpers of the quiz, drill and angle-bisector tests: random values that pick
// a problem, and lookups in the recorded calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"

namespace cwtest {

// The two random values that draw figure `figure` and variant `variant` of
// `variants`: INT(r * 3 + 1) and INT(r * variants + 1).
inline std::vector<double> Pick(int figure, int variant, int variants) {
  return {(figure - 1) / 3.0 + 0.01, (variant - 1.0) / variants + 0.01};
}

inline std::vector<double> Picks(std::initializer_list<std::vector<double>> picks) {
  std::vector<double> all;
  for (const auto& p : picks) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Index of the first recorded op from `from` on that matches, or -1.
inline long FindOp(const rt::Recorder& r, const std::function<bool(const rt::RecordedOp&)>& match, size_t from = 0) {
  const Span rest{from, r.Ops().size()};
  const size_t i = FindOp(r, rest, match);
  return i < rest.end ? static_cast<long>(i) : -1;
}

inline long FindCall(const rt::Recorder& r, rt::TracedName name, size_t from = 0) {
  return FindOp(
      r, [&](const rt::RecordedOp& op) { return op.op == "call" && op.name == name.View(); }, from);
}

inline long FindText(const rt::Recorder& r, const std::string& text, size_t from = 0) {
  return FindOp(
      r, [&](const rt::RecordedOp& op) { return op.op == "call" && op.name == "DrawText" && op.text == text; }, from);
}

}  // namespace cwtest
