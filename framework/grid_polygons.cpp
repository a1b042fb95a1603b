// The figure grid (and the origin through which lessons turn grid units into
// pixels), polygons with lettered corners, and line geometry.
#include <cmath>

#include "framework/courseware.h"

namespace cw {

namespace {
constexpr float kPi = 3.14159f;
constexpr int kMaxVertices = 10;
constexpr float kVerticalSlope = 1000;  // kept in the slope field of a vertical line
}  // namespace

void Courseware::DrawGrid() {
  const float pen = rt_.GetDrawWidth();
  AX = kPi;
  AIDA = ITI;
  II = I;
  GY1 = AIDA + NAKA * AAA;
  XI1 = II + NAKA * HONSU;
  TATE = AIDA;
  t0001 = XI1;
  if (NO == 15) {  // the background colour: only the origin is wanted
    rt_.SetDrawWidth(pen);
    return;
  }
  TKAI2 = 14;
  rt::CheckLoopBound(AAA);
  rt::CheckLoopBound(HONSU);
  // Every fifth line counted from the left and bottom edges is thick.
  auto drawLine = [&](int k, float x1, float y1, float x2, float y2) {
    const bool thick = k % 5 == 0;
    rt_.SetDrawWidth(thick ? 3 : 1);
    rt_.Line(x1, y1, false, x2, y2, thick ? TKAI2 : NO);
  };
  int k = 0;
  do {
    A1 = static_cast<float>(k);
    const float x = AIDA + NAKA * k;
    drawLine(k, x, II, x, XI1);
    ++k;
  } while (k <= AAA);
  k = 0;
  do {
    A1 = static_cast<float>(k);
    const float y = XI1 - NAKA * k;
    drawLine(k, AIDA, y, GY1, y);
    ++k;
  } while (k <= HONSU);
  rt_.SetDrawWidth(pen);
}

void Courseware::DrawPolygon() {
  // The vertex table holds vertices 1 to 10.
  if (!(HABA >= 1 && HABA <= kMaxVertices)) rt::Raise(rt::kSubscriptOutOfRange);
  const float pen = rt_.GetDrawWidth();
  for (int i = 1; i <= HABA; ++i) {
    A1 = static_cast<float>(i);
    const int j = i == HABA ? 1 : i + 1;
    rt_.SetDrawWidth(static_cast<float>(rt::WholeNumber(NAGASA)));
    rt_.Line(R1A(i, 1), R1A(i, 2), false, R1A(j, 1), R1A(j, 2), NO);
  }
  polygonLabelDistance_ = XW;
  if (ZX1 == "1") {
    LabelVerticesByName();
  } else if (!ZX1.Empty()) {
    LabelVerticesByLetter();
  }
  ZX1 = Text();
  rt_.SetDrawWidth(pen);
}

// Each corner label lies on the bisector of the angle swept counter-clockwise
// from the direction of vertex i + 2 to that of vertex i + 1 (A41 = -1): for a
// polygon listed counter-clockwise on the screen that is the outer bisector.
void Courseware::LabelVertex(int i, const Text& label) {
  auto wrap = [&](int v) { return v > HABA ? v - rt::WholeNumber(HABA) : v; };
  const int p = wrap(i + 1), q = wrap(i + 2);
  AAVertex = R1A(i, 1);
  IB8 = R1A(i, 2);
  ZY0 = R1A(p, 1);
  A21 = R1A(p, 2);
  ZY1 = R1A(q, 1);
  t0000 = R1A(q, 2);
  A41 = -1;
  XW = polygonLabelDistance_;
  ZX1 = label;
  DrawAngleLabel();
}

void Courseware::LabelVerticesByLetter() {
  const int first = rt::Asc(ZX1);
  for (int i = 1; i <= HABA; ++i) {
    A1 = static_cast<float>(i);
    LabelVertex(i, rt::Chr(first + i - 1));
  }
}

void Courseware::LabelVerticesByName() {
  for (int i = 1; i <= HABA; ++i) {
    A1 = static_cast<float>(i);
    LabelVertex(i, XText(i));
  }
}

void Courseware::IntersectLines() {
  // Slopes and intercepts are worked out in double: a line turned a right angle
  // with pi as 3.14159 is nearly vertical, its slope near a million, and in
  // single precision its intercept alone would move the crossing many pixels.
  // A vertical line is told by its own flag, so an oblique line whose slope
  // happens to equal the marker value is still an oblique line.
  bool vertical1 = false, vertical2 = false;
  double slope1 = 0, intercept1 = 0, slope2 = 0, intercept2 = 0, x = M;
  if (HENK2 == HENK1) {
    intercept1 = HENK1;
  } else if (AY == TAKASA) {
    vertical1 = true;
    slope1 = kVerticalSlope;
    x = TAKASA;
  } else {
    slope1 = (static_cast<double>(HENK2) - HENK1) / (static_cast<double>(AY) - TAKASA);
    intercept1 = HENK1 - slope1 * TAKASA;
  }
  if (SIZE == HENK3) {
    intercept2 = HENK3;
  } else if (CY == BY) {
    vertical2 = true;
    slope2 = kVerticalSlope;
    x = BY;
  } else {
    slope2 = (static_cast<double>(SIZE) - HENK3) / (static_cast<double>(CY) - BY);
    intercept2 = HENK3 - slope2 * BY;
  }
  // The fields keep what the single-precision working left in them.
  LT1 = static_cast<float>(slope1);
  if (!vertical1) ZY = static_cast<float>(intercept1);
  B1Slope = static_cast<float>(slope2);
  if (!vertical2) AA1Intercept = static_cast<float>(intercept2);
  M = static_cast<float>(x);
  if (vertical1 && vertical2) return;  // parallel: no crossing point
  if (vertical1) {
    DPX = static_cast<float>(slope2 * x + intercept2);
    return;
  }
  if (vertical2) {
    DPX = static_cast<float>(slope1 * x + intercept1);
    return;
  }
  if (slope1 == slope2) return;  // parallel: no crossing point
  x = (intercept1 - intercept2) / (slope2 - slope1);
  M = static_cast<float>(x);
  DPX = static_cast<float>(intercept1 + slope1 * x);
}

void Courseware::MarkPerpendicularFoot() {
  float fx, fy;
  if (AY == TAKASA) {
    fx = TAKASA;
    fy = HENK3;
  } else if (HENK2 == HENK1) {
    fx = BY;
    fy = HENK1;
  } else {
    const float a = (HENK2 - HENK1) / (AY - TAKASA);
    const float b = HENK1 - a * TAKASA;
    const float m = -1 / a;
    const float c = HENK3 - m * BY;
    fx = (c - b) / (a - m);
    fy = (a * c - m * b) / (a - m);
  }
  rt_.Circle(fx, fy, 2, 15, 0, 0, true);
}

void Courseware::CompletePointOnLine() {
  if (AY == TAKASA) {
    // A vertical line fixes x only: a missing x is the line's.
    if (BY < 0) {
      DS1 = TAKASA;
      AINPAlt = HENK3;
    }
    return;
  }
  ENZAN = (HENK2 - HENK1) / (AY - TAKASA);
  B = HENK1 - ENZAN * TAKASA;
  if (BY < 0 && ENZAN != 0) {
    DS1 = (HENK3 - B) / ENZAN;
    AINPAlt = HENK3;
  }
  if (HENK3 < 0) {
    AINPAlt = ENZAN * BY + B;
    DS1 = BY;
  }
}

}  // namespace cw
