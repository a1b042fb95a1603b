#pragma once
// Checks for Halvek's answer screens: each step's texts in order, where and in
// which colour they stand, and texts that continue the line of the one before.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/test_support.h"

namespace cwtest {

// x of a text placed right after the text before it in the same step list.
inline constexpr float kSameLine = -1;
// A label drawn by a mark: only its colour is checked.
inline constexpr float kByMark = -2;

using AnswerStep = std::vector<Placed>;

// How far DrawText moves the cursor over `text` (on a unit of its own, so the
// run being checked is left alone).
inline float AdvanceOf(const std::string& text) {
  HalvekRun measure;
  measure.StartUpOnly();
  cw::Halvek& u = *measure.unit;
  u.DSM1 = 0;
  u.DSM2 = 100;
  u.YMOTO = 0;
  u.KKAI = cw::Text(text);
  u.DrawText();
  return u.DSM1;
}

// The answer of span `s` draws exactly these steps (split at its pauses), each
// text at its place and in its colour, and returns to the sub-menu with no
// pause after its last text.
inline void ExpectAnswerSteps(const rt::Recorder& r, Span s, const std::vector<AnswerStep>& steps,
                              const std::string& what) {
  ASSERT_TRUE(ReturnsToSubmenu(r, s)) << what << ": no sub-menu after the last text";
  std::vector<std::vector<std::string>> expectedTexts;
  for (const AnswerStep& step : steps) {
    expectedTexts.emplace_back();
    for (const Placed& t : step) {
      if (!t.text.empty()) expectedTexts.back().push_back(t.text);
    }
  }
  ASSERT_EQ(StepTexts(r, s), expectedTexts) << what;

  std::vector<rt::RecordedOp> drawn;
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = r.Ops()[i];
    if (op.op == "call" && op.name == "DrawText") drawn.push_back(op);
  }
  size_t k = 0;
  const rt::RecordedOp* previous = nullptr;
  for (const AnswerStep& step : steps) {
    for (const Placed& t : step) {
      while (k < drawn.size() && drawn[k].text != t.text) ++k;
      ASSERT_LT(k, drawn.size()) << what << ": " << t.text;
      const rt::RecordedOp& op = drawn[k];
      EXPECT_EQ(op.colour, t.colour) << what << ": " << t.text;
      if (t.x == kSameLine) {
        ASSERT_NE(previous, nullptr) << what << ": " << t.text;
        EXPECT_NEAR(op.x, previous->x + AdvanceOf(previous->text), kPlaceTolerance) << what << ": " << t.text;
        EXPECT_NEAR(op.y, previous->y, kPlaceTolerance) << what << ": " << t.text;
      } else if (t.x != kByMark) {
        EXPECT_NEAR(op.x, t.x, kPlaceTolerance) << what << ": " << t.text;
        EXPECT_NEAR(op.y, t.y, kPlaceTolerance) << what << ": " << t.text;
      }
      if (t.x != kByMark) previous = &op;
      ++k;
    }
  }
}

// One answer of a sub-menu: the item that draws it and its steps, the first of
// which holds the frame.
struct WorkedAnswer {
  const char* name;
  int item;
  std::vector<AnswerStep> steps;
};
// Printed by its name, not as bytes.
inline void PrintTo(const WorkedAnswer& c, std::ostream* os) { *os << c.name; }

// Between the ends of `s`, no line is drawn above the bottom strip.
inline void ExpectLinesOnlyInBottomStrip(const rt::Recorder& r, Span s) {
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = r.Ops()[i];
    if (op.op == "line") {
      EXPECT_GE(std::min(op.y1, op.y2), 600) << i;
    }
  }
}

// Pauses in the span.
inline int PausesIn(const rt::Recorder& r, Span s) {
  int n = 0;
  for (size_t i = s.begin; i < s.end; ++i) {
    if (r.Ops()[i].op == "call" && r.Ops()[i].name == "PressAnyKey") ++n;
  }
  return n;
}

}  // namespace cwtest
