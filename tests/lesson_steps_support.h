#pragma once
// Reading one lesson out of a recorded run: the ops between the sub-menu prompt
// that chose it and the next prompt, its texts step by step (split at the key
// pauses), and lookups of drawn texts and shapes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/recorder.h"
#include "tests/lesson_test_support.h"

namespace cwtest {

// A half-open range of recorded ops.
struct Span {
  size_t begin = 0, end = 0;
};

// The ops from the n-th sub-menu prompt (from 1) up to the next one (or the end).
inline Span SubmenuSpan(const rt::Recorder& r, int n) {
  const auto& ops = r.Ops();
  Span s{ops.size(), ops.size()};
  int seen = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].op != "call" || ops[i].name != "AskSubmenuNumber") continue;
    ++seen;
    if (seen == n) s.begin = i;
    if (seen == n + 1) {
      s.end = i;
      break;
    }
  }
  return s;
}

// True when the lesson of the span returned to the sub-menu (another prompt follows).
inline bool ReturnsToSubmenu(const rt::Recorder& r, Span s) { return s.end < r.Ops().size(); }

// The non-empty DrawText texts of each step of the span; a new step starts at every PressAnyKey.
inline std::vector<std::vector<std::string>> StepTexts(const rt::Recorder& r, Span s) {
  std::vector<std::vector<std::string>> steps(1);
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = r.Ops()[i];
    if (op.op != "call") continue;
    if (op.name == "PressAnyKey") steps.emplace_back();
    if (op.name == "DrawText" && !op.text.empty()) steps.back().push_back(op.text);
  }
  return steps;
}

// The k-th DrawText call (from 1) of `text` within the span, or null.
inline const rt::RecordedOp* FindText(const rt::Recorder& r, Span s, const std::string& text, int k = 1) {
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = r.Ops()[i];
    if (op.op == "call" && op.name == "DrawText" && op.text == text && --k == 0) return &op;
  }
  return nullptr;
}

// Index of the first op in the span that matches, or the span's end.
template <class Pred>
size_t FindOp(const rt::Recorder& r, Span s, Pred pred) {
  for (size_t i = s.begin; i < s.end; ++i)
    if (pred(r.Ops()[i])) return i;
  return s.end;
}

inline bool Near(float a, float b, float tolerance = kPlaceTolerance) { return std::fabs(a - b) <= tolerance; }

// The text's `occurrence`-th drawing in the span stands at its place in its colour.
inline void ExpectPlaced(const rt::Recorder& r, Span s, const Placed& t) {
  const rt::RecordedOp* op = FindText(r, s, t.text, t.occurrence);
  ASSERT_NE(op, nullptr) << t.text;
  EXPECT_NEAR(op->x, t.x, kPlaceTolerance) << t.text;
  EXPECT_NEAR(op->y, t.y, kPlaceTolerance) << t.text;
  EXPECT_EQ(op->colour, t.colour) << t.text;
}

// A filled box (border `colour`, fill `fill`) between two corners, anywhere in the span.
inline bool HasFilledBox(const rt::Recorder& r, Span s, float x1, float y1, float x2, float y2, float colour,
                         float fill) {
  return FindOp(r, s, [&](const rt::RecordedOp& o) {
           return o.op == "line" && o.mode == 2 && Near(o.x1, x1) && Near(o.y1, y1) && Near(o.x2, x2) &&
                  Near(o.y2, y2) && o.colour == colour && o.fill == fill;
         }) != s.end;
}

}  // namespace cwtest
