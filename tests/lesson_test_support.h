#pragma once
// Checks shared by the lesson scenario tests: texts at their
// places, the record between two routine calls, and key scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace cwtest {

// How far a drawn text or point may sit from where a test expects it: the
// figures compute with pi = 3.14159, so points sit a little off round numbers.
inline constexpr float kPlaceTolerance = 0.06f;

// A text the lesson draws, where and in which colour; `occurrence` picks the
// n-th drawing of the same text (from 1) where a check looks one text up.
struct Placed {
  std::string text;
  float x, y, colour;
  int occurrence = 1;
};

// Each expected text is found among the DrawText calls from `from` on, in this
// order (other texts may come between), at its place and in its colour.
inline void ExpectPlacedInOrder(const rt::Recorder& r, std::span<const Placed> expected, size_t from = 0) {
  auto calls = CallsOf(r, "DrawText", from);
  size_t k = 0;
  for (const Placed& e : expected) {
    while (k < calls.size() && calls[k].text != e.text) ++k;
    ASSERT_LT(k, calls.size()) << "not drawn (in this order): " << e.text;
    EXPECT_NEAR(calls[k].x, e.x, kPlaceTolerance) << e.text;
    EXPECT_NEAR(calls[k].y, e.y, kPlaceTolerance) << e.text;
    EXPECT_EQ(calls[k].colour, e.colour) << e.text;
    ++k;
  }
}
inline void ExpectPlaced(const rt::Recorder& r, const std::vector<Placed>& expected, size_t from = 0) {
  ExpectPlacedInOrder(r, expected, from);
}

// As ExpectPlaced, but an expected x below 0 marks a text that continues its
// line: only its line and colour are checked.
inline void ExpectPlacedOnLines(const rt::Recorder& r, std::initializer_list<Placed> expected, size_t from = 0) {
  auto calls = CallsOf(r, "DrawText", from);
  size_t k = 0;
  for (const Placed& e : expected) {
    while (k < calls.size() && calls[k].text != e.text) ++k;
    ASSERT_LT(k, calls.size()) << "not drawn (in this order): " << e.text;
    if (e.x >= 0) {
      EXPECT_NEAR(calls[k].x, e.x, kPlaceTolerance) << e.text;
    }
    EXPECT_NEAR(calls[k].y, e.y, kPlaceTolerance) << e.text;
    EXPECT_EQ(calls[k].colour, e.colour) << e.text;
    ++k;
  }
}

// Index in the record of the n-th call (from 1) of a routine; the record's size if there is none.
inline size_t NthCall(const rt::Recorder& r, rt::TracedName name, int n) {
  const auto& ops = r.Ops();
  for (size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].op == "call" && ops[i].name == name.View() && --n == 0) return i;
  }
  return ops.size();
}

// The recorded ops from `from` up to `to` (excluded).
inline std::vector<rt::RecordedOp> OpsBetween(const rt::Recorder& r, size_t from, size_t to) {
  const auto& ops = r.Ops();
  return {ops.begin() + static_cast<long>(from), ops.begin() + static_cast<long>(to)};
}

// The ops a lesson draws when it runs for the n-th time from its sub-menu:
// after its first full-screen clear (recorded with whatever pen came before)
// up to the next number read.
inline std::vector<rt::RecordedOp> NthLessonRun(const rt::Recorder& r, int n) {
  size_t from = NthCall(r, "AskSubmenuNumber", n);
  size_t to = NthCall(r, "AskSubmenuNumber", n + 1);
  const auto& ops = r.Ops();
  while (from < to && !(ops[from].op == "line" && ops[from].mode == 2 && ops[from].x1 == 0 && ops[from].y1 == 0 &&
                        ops[from].y2 == 1800)) {
    ++from;
  }
  return OpsBetween(r, std::min(from + 1, to), to);
}

// Compares two runs of a lesson op by op.
inline void ExpectSameOps(const std::vector<rt::RecordedOp>& a, const std::vector<rt::RecordedOp>& b,
                          const std::string& what) {
  ASSERT_FALSE(a.empty()) << what;
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t k = 0; k < a.size(); ++k) {
    ASSERT_EQ(rt::Recorder::Json(a[k]), rt::Recorder::Json(b[k])) << what << " op " << k;
  }
}

// `n` keys for `n` pauses.
inline std::string Pauses(int n) { return std::string(static_cast<size_t>(n), 'x'); }

// A full-screen clear: a filled box in colour 15 from the top-left corner.
inline bool IsScreenClear(const rt::RecordedOp& op) {
  return op.op == "line" && op.mode == 2 && op.x1 == 0 && op.y1 == 0 && op.x2 >= 1440 && op.y2 >= 900 &&
         op.colour == 15;
}

// The keys that enter `section` from the main menu and run its sub-menu item
// `item` `times` times over, a key for each of its `pauses`.
inline std::string LessonKeys(const std::string& section, const std::string& item, int pauses, int times = 1) {
  std::string keys = section + "\\n";
  for (int k = 0; k < times; ++k) keys += item + "\\n" + Pauses(pauses);
  return keys;
}

// The last DrawText with a text from `from` up to `to` (an angle mark without a
// label draws an empty one); an op with no text if there is none.
inline rt::RecordedOp LastTextBetween(const rt::Recorder& r, size_t from, size_t to) {
  rt::RecordedOp last;
  for (const auto& op : OpsBetween(r, from, to)) {
    if (op.op == "call" && op.name == "DrawText" && !op.text.empty()) last = op;
  }
  return last;
}

// The full-screen clears from `from` up to `to`.
inline std::vector<rt::RecordedOp> ScreenClearsBetween(const rt::Recorder& r, size_t from, size_t to) {
  std::vector<rt::RecordedOp> clears;
  for (const auto& op : OpsBetween(r, from, to)) {
    if (IsScreenClear(op)) clears.push_back(op);
  }
  return clears;
}

// How many times the line `text` is drawn as plain text (a sub-menu's item line).
inline int PlainTextCount(const rt::Recorder& r, const std::string& text) {
  int n = 0;
  for (const auto& op : r.Ops()) n += op.op == "call" && op.name == "DrawPlainText" && op.text == text;
  return n;
}

// A lesson run twice by LessonKeys(..., 2) ended on the sub-menu when the keys
// ran out, took every pause of both runs and asked for an item three times.
inline void ExpectLessonRanTwice(const rt::Recorder& r, int pauses) {
  EXPECT_EQ(EndReason(r), "keys");
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 2 * pauses);
  ASSERT_EQ(CountCalls(r, "AskSubmenuNumber"), 3);
}

}  // namespace cwtest
