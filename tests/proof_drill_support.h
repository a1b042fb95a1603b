#pragma once
// Helpers of the quiz, drill and angle-bisector tests: random values that pick
// a problem, and lookups in the recorded calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
  const auto& ops = r.Ops();
  for (size_t i = from; i < ops.size(); ++i)
    if (match(ops[i])) return static_cast<long>(i);
  return -1;
}

inline long FindCall(const rt::Recorder& r, rt::TracedName name, size_t from = 0) {
  return FindOp(
      r, [&](const rt::RecordedOp& op) { return op.op == "call" && op.name == name.View(); }, from);
}

inline long FindText(const rt::Recorder& r, const std::string& text, size_t from = 0) {
  return FindOp(
      r, [&](const rt::RecordedOp& op) { return op.op == "call" && op.name == "DrawText" && op.text == text; }, from);
}

// A text the lesson draws: where, in which colour.
struct ExpectedText {
  float x, y, colour;
  std::string text;
};

// Every expected text is drawn, in this order, at its place and in its colour.
inline void ExpectTextsInOrder(const rt::Recorder& r, const std::vector<ExpectedText>& texts, size_t from = 0) {
  std::vector<Placed> placed;
  for (const auto& t : texts) placed.push_back({t.text.c_str(), t.x, t.y, t.colour});
  ExpectPlacedInOrder(r, placed, from, 0.05);
}

}  // namespace cwtest
