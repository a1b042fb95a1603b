// Figure marks: equal-length ticks, parallel arrowheads, angle marks and their
// labels, right-angle squares, dotted bows and arrows, with the direction and
// arc geometry lessons also use to place their own arcs and labels.
//
// Directions are radians counter-clockwise with y up, pi taken as AX = 3.14159;
// a direction a from P points at (Px + cos a, Py - sin a) on the screen, and the
// circle operation takes it as the fraction 1 - a / (2 AX) of a clockwise turn.
#include <cmath>
#include <utility>

#include "framework/courseware.h"

namespace cw {

namespace {

constexpr float kPi = 3.14159f;

// A unit vector from (x1, y1) to (x2, y2); false for a segment of length 0,
// which has no direction and gets no mark.
bool UnitVector(float x1, float y1, float x2, float y2, float& ux, float& uy, float& length) {
  const float dx = x2 - x1, dy = y2 - y1;
  length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0) || !std::isfinite(length)) {
    ux = uy = 0;
    return false;
  }
  ux = dx / length;
  uy = dy / length;
  return true;
}

}  // namespace

float Courseware::DirectionOf(float vx, float vy, float qx, float qy) const {
  const float dx = qx - vx, dy = qy - vy;
  if (dy > 0) return 3 * AX / 2 + std::atan(dx / dy);
  if (dy < 0) return AX / 2 + std::atan(dx / dy);
  return dx > 0 ? 0.0f : AX;
}

void Courseware::ComputeAngleArc() {
  AX = kPi;
  const float d1 = DirectionOf(AAVertex, IB8, ZY0, A21);
  C = 1 - d1 / (2 * AX);
  YY1 = d1;
  const float d2 = DirectionOf(AAVertex, IB8, ZY1, t0000);
  R1 = 1 - d2 / (2 * AX);
  R3 = d2;
  NAGASA1 = d2;
  if (A41 == -1) {
    std::swap(R1, C);
    std::swap(R3, YY1);
  }
  ZY2 = (YY1 + R3) / 2;
  if (R3 < YY1) ZY2 += AX;
}

void Courseware::DirectionAngle() {
  AX = kPi;
  NAGASA1 = DirectionOf(AAVertex, IB8, ZY0, A21);
  t0005 = NAGASA1 * 180 / AX;
}

void Courseware::AngleSizeText() {
  ComputeAngleArc();
  if (R3 < YY1) R3 += 2 * AX;
  ZY2 = R3 - YY1;
  t0005 = ZY2 * 180 / AX;
  const float tenths = static_cast<float>(rt::WholeNumber(t0005 * 10));
  AIDA1 = NumberText(tenths / 10);
}

void Courseware::DrawAngleMark() {
  ComputeAngleArc();
  if (X8 > 6) X8 = 1;
  auto wrap = [](float& f) {
    if (f < 0) f += 1;
    if (f > 1) f -= 1;
  };
  wrap(R1);
  wrap(C);
  if (X8 > 0) {
    // Concentric arcs of radii XW - 8, XW - 16, ...; an arc that would have no
    // radius left is not drawn.
    float r = XW;
    int k = 1;
    do {
      r -= 8;
      if (r > 0) rt_.Circle(AAVertex, IB8, r, TKAI2, R1, C);
      ++k;
    } while (k <= X8);
  } else if (XW > 0) {
    rt_.Circle(AAVertex, IB8, XW, NO, R1, C, true, TKAI2);
  }
  DrawAngleLabel();
  A41 = 0;
  ZX1 = Text();
}

void Courseware::DrawAngleLabel() {
  AText = ZX1;
  MeasureText();
  ComputeAngleArc();
  SOSU1 = static_cast<float>(ZX1.KInstr("ﾀ"));
  const float halfHeight = SOSU1 > 0 ? 40.0f : 22.0f;
  const float s = std::sin(ZY2), c = std::cos(ZY2);
  DSM1 = AAVertex + XW * c + X5 * (c / 2 - 0.5f) + CCC2;
  DSM2 = IB8 - XW * s - 2 * halfHeight * (s / 2 + 0.5f) + CCC3;
  KKAI = ZX1;
  if (XCompact == 1) {
    DrawCompactText();
  } else {
    DrawText();
  }
  A41 = 0;
  XW = 0;
  CCC2 = 0;
  CCC3 = 0;
  XCompact = 0;
  ZX1 = Text();
}

void Courseware::DrawRightAngleMark() {
  ComputeAngleArc();
  const float x1 = AAVertex + XW * std::cos(YY1), y1 = IB8 - XW * std::sin(YY1);
  const float x2 = AAVertex + XW * std::cos(R3), y2 = IB8 - XW * std::sin(R3);
  const float kx = x1 + XW * std::cos(R3), ky = y1 - XW * std::sin(R3);
  rt_.Connect({{x1, y1}, {kx, ky}, {x2, y2}}, NO);
}

void Courseware::DrawParallelArrowMarks() {
  float ux, uy, length;
  const bool hasDirection = UnitVector(TAKASA, HENK1, AY, HENK2, ux, uy, length);
  const float ratioSum = ENZAN + B;
  if (X8 <= 0 || X8 > 6) X8 = 1;
  // A segment without length or a ratio without parts has no base point.
  if (!hasDirection || ratioSum == 0) return;
  const float px = TAKASA + (AY - TAKASA) * ENZAN / ratioSum;
  const float py = HENK1 + (HENK2 - HENK1) * ENZAN / ratioSum;
  for (int k = 1; k <= X8; ++k) {
    HH2 = static_cast<float>(k);
    const float tx = px + 16 * k * ux, ty = py + 16 * k * uy;
    const float kx = tx - XW * ux, ky = ty - XW * uy;
    rt_.Line(kx + XW / 2 * -uy, ky + XW / 2 * ux, false, tx, ty, NO);
    rt_.Line(kx + XW / 2 * uy, ky + XW / 2 * -ux, false, tx, ty, NO);
  }
}

void Courseware::DrawEqualLengthTicks() {
  if (GY0 == 0 || GY0 > 30) GY0 = 8;
  float ux, uy, length;
  // A segment without length has no direction: the spacing still advances, but
  // no tick is drawn.
  const bool hasDirection = UnitVector(TAKASA, HENK1, AY, HENK2, ux, uy, length);
  const float qx = (TAKASA + AY) / 2 + A41 * ux, qy = (HENK1 + HENK2) / 2 + A41 * uy;
  if (X8 < 0 || X8 > 6) X8 = 1;
  const float spacing = GY0;
  int k = 1;
  do {
    HH2 = static_cast<float>(k);
    const float zx = qx + GY0 * ux, zy = qy + GY0 * uy;
    if (hasDirection) {
      rt_.Line(zx + XW * uy, zy - XW * ux, false, zx - XW * uy, zy + XW * ux, NO);
    }
    GY0 += spacing;
    ++k;
  } while (k <= X8);
}

void Courseware::DrawArrowHead(float tx, float ty, float hx, float hy) {
  float ux, uy, length;
  if (!UnitVector(tx, ty, hx, hy, ux, uy, length)) return;  // no shaft, no direction
  const float kx = hx - XW * ux, ky = hy - XW * uy;
  ZY0 = kx + XW / 2 * -uy;
  A21 = ky + XW / 2 * ux;
  ZY1 = kx + XW / 2 * uy;
  t0000 = ky + XW / 2 * -ux;
  rt_.Line(ZY0, A21, false, hx, hy, NO);
  rt_.Line(ZY1, t0000, false, hx, hy, NO);
}

void Courseware::DrawArrow() {
  float hx = XI0, hy = IJ, tx = AAVertex, ty = IB8;
  if (YArrowSide == -1) {
    std::swap(hx, tx);
    std::swap(hy, ty);
  }
  HH2 = std::hypot(hx - tx, hy - ty);
  rt_.Line(tx, ty, false, hx, hy, NO);
  DrawArrowHead(tx, ty, hx, hy);
  if (BX == 2) {
    BX = 0;
    std::swap(hx, tx);
    std::swap(hy, ty);
    rt_.Line(tx, ty, false, hx, hy, NO);
    DrawArrowHead(tx, ty, hx, hy);
  }
  YArrowSide = 0;
  AAVertex = hx;
  IB8 = hy;
  XI0 = tx;
  IJ = ty;
}

void Courseware::BowPoint(float tDegrees, float& x, float& y) const {
  float ux, uy, length;
  UnitVector(AAVertex, IB8, ZY0, A21, ux, uy, length);
  const float h = length / 2, b = YBulge;
  const float t = tDegrees * kPi / 180;
  // n: u turned a quarter turn counter-clockwise as seen on the screen.
  const float nx = uy, ny = -ux;
  const float along = h + h * std::cos(t), across = b * std::sin(t);
  x = AAVertex + along * ux + across * nx;
  y = IB8 + along * uy + across * ny;
}

void Courseware::DrawDottedArcWithLabel() {
  if (YBulge > 0 && YBulge < 16) {
    YBulge *= 16;
  } else if (YBulge < 0) {
    YBulge = -YBulge;
  }
  float start = 0, end = 180;
  if (LEM > 0) {
    start = 180;
    end = AAAX > 0 ? 180 + AAAX : 360;
  } else if (LEM < 0 && AAAX > 0) {
    end = AAAX;
  }
  const float p1x = AAVertex, p1y = IB8, p2x = ZY0, p2y = A21;
  GX1 = std::hypot(p2x - p1x, p2y - p1y) / 2;
  // Ends that coincide span no side: no dots, only the label at the point.
  if (GX1 > 0) {
    // A step that does not go forward dots the start only.
    const double step = TANI > 0 ? TANI : 0;
    if (step > 0) rt::CheckLoopBound((static_cast<double>(end) - start) / step);
    for (double i = 0;; ++i) {
      const float t = static_cast<float>(start + i * step);
      if (t > end || (i > 0 && step == 0)) break;
      A1 = t;
      BowPoint(t, XI0, IJ);
      rt_.Circle(XI0, IJ, 0.5f, NO, 0, 0, true);
    }
  }
  float mx, my;
  BowPoint((start + end) / 2, mx, my);
  AAVertex = mx;
  IB8 = my;
  ZY0 = p1x;
  A21 = p1y;
  ZY1 = p2x;
  t0000 = p2y;
  XW = 0;
  A41 = LEM;
  DrawAngleLabel();
  ZX1 = Text();
  AAAX = 0;
}

void Courseware::PointOnDottedArc() {
  const float p1x = AAVertex, p1y = IB8;
  float ux, uy, length;
  UnitVector(AAVertex, IB8, ZY0, A21, ux, uy, length);
  const float h = length / 2;
  const float t = KAKUDO * kPi / 180;
  BowPoint(KAKUDO, XI0, IJ);
  // The half-ellipse about P1 before it is turned to the side's direction.
  ZY1 = p1x + h;
  t0000 = p1y;
  ZY0 = p1x + h + h * std::cos(t);
  A21 = p1y - YBulge * std::sin(t);
}

}  // namespace cw
