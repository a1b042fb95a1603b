#pragma once
// Reading Dostrin's figures back from the record: angle sectors by the angle
// they sweep, arrowheads by their base point, points with a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/lesson_test_support.h"

namespace cwtest {

// The angle a circle op sweeps counter-clockwise (y upward), in degrees.
inline float SweepDegrees(const rt::RecordedOp& circle) {
  float turns = std::fmod(circle.end - circle.start, 1.0f);
  if (turns < 0) turns += 1;
  return turns * 360;
}

// The filled angle sectors among `ops` (the input cursor's dot is a small disc
// without start or end and is left out).
inline std::vector<rt::RecordedOp> Sectors(const std::vector<rt::RecordedOp>& ops) {
  std::vector<rt::RecordedOp> out;
  for (const auto& op : ops) {
    if (op.op == "circle" && op.filled && op.r >= 20 && op.start != op.end) out.push_back(op);
  }
  return out;
}

// The first sector at the vertex (x, y); ADD_FAILURE when there is none.
inline rt::RecordedOp SectorAt(const std::vector<rt::RecordedOp>& ops, float x, float y, const std::string& what) {
  for (const auto& s : Sectors(ops)) {
    if (std::abs(s.x - x) < kPlaceTolerance && std::abs(s.y - y) < kPlaceTolerance) return s;
  }
  ADD_FAILURE() << "no sector at " << x << "," << y << ": " << what;
  return {};
}

// True when an arrowhead in `colour` stands on the segment (px,py)-(qx,qy)
// with its base `fraction` of the way from the first end: both of its strokes
// end at the tip, 16 pixels on from the base towards the second end.
inline bool HasArrowheadAt(const std::vector<rt::RecordedOp>& ops, float colour, float px, float py, float qx, float qy,
                           float fraction) {
  const float length = std::hypot(qx - px, qy - py);
  const float ux = (qx - px) / length, uy = (qy - py) / length;
  const float tipX = px + fraction * (qx - px) + 16 * ux, tipY = py + fraction * (qy - py) + 16 * uy;
  int strokes = 0;
  for (const auto& op : ops) {
    if (op.op == "line" && op.mode == 0 && op.colour == colour && std::abs(op.x2 - tipX) < kPlaceTolerance &&
        std::abs(op.y2 - tipY) < kPlaceTolerance) {
      ++strokes;
    }
  }
  return strokes == 2;
}

// A cell box (a filled box op) with its corners, border and fill.
struct CellBox {
  float x1, y1, x2, y2, border, fill;
};
inline std::vector<CellBox> CellBoxes(const std::vector<rt::RecordedOp>& ops, float fill) {
  std::vector<CellBox> out;
  for (const auto& op : ops) {
    if (op.op == "line" && op.mode == 2 && op.fill == fill && op.y1 < 640) {
      out.push_back({op.x1, op.y1, op.x2, op.y2, op.colour, op.fill});
    }
  }
  return out;
}

}  // namespace cwtest

namespace cwtest {

// A text of a lesson step: drawn after `pauses` key pauses of the lesson, at
// (x, y) in `colour`; x < 0 for a text that goes on after the one before it,
// y < 0 for a label placed by its mark.
struct StepText {
  int pauses;
  Placed placed;
};
inline constexpr float kAfter = -1;

// Each expected text is found, in this order, among the DrawText calls from
// `from` on (others may come between) with its colour, place and step.
inline void ExpectStepTexts(const rt::Recorder& r, const std::vector<StepText>& expected, size_t from,
                            const std::string& lesson) {
  struct Drawn {
    rt::RecordedOp op;
    int pauses;
  };
  std::vector<Drawn> drawn;
  int pauses = 0;
  const auto& ops = r.Ops();
  for (size_t i = from; i < ops.size(); ++i) {
    if (ops[i].op != "call") continue;
    if (ops[i].name == "PressAnyKey") ++pauses;
    if (ops[i].name == "DrawText") drawn.push_back({ops[i], pauses});
  }
  size_t k = 0;
  for (const StepText& step : expected) {
    const Placed& e = step.placed;
    while (k < drawn.size() && !(drawn[k].op.text == e.text && drawn[k].op.colour == e.colour)) ++k;
    ASSERT_LT(k, drawn.size()) << lesson << ": not drawn (in this order, colour " << e.colour << "): " << e.text;
    EXPECT_EQ(drawn[k].pauses, step.pauses) << lesson << ": " << e.text;
    if (e.x >= 0) {
      EXPECT_NEAR(drawn[k].op.x, e.x, kPlaceTolerance) << lesson << ": " << e.text;
    }
    if (e.y >= 0) {
      EXPECT_NEAR(drawn[k].op.y, e.y, kPlaceTolerance) << lesson << ": " << e.text;
    }
    ++k;
  }
}

}  // namespace cwtest
