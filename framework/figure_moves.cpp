// Figure moves between numbered points: ticks, parallel arrowheads, right-angle
// squares, labels on angles and dots and points on an angle's bisector. Each
// sets every field its routine reads, since the marks leave many of them
// changed (ticks the spacing, marks the side flag and the point selectors).
#include <cmath>

#include "framework/courseware.h"

namespace cw {

void Courseware::TickSide(int p, int q, const TickLook& look) {
  SetSegmentEnds(p, q);
  X8 = look.count;
  GY0 = 8;
  XW = look.halfLength;
  NO = look.colour;
  A41 = 0;
  DrawEqualLengthTicks();
}

void Courseware::ParallelArrows(int p, int q, const ArrowLook& look) {
  SetSegmentEnds(p, q);
  // The ratio lives in the point selectors, which the marks use for point numbers.
  ENZAN = look.ratioFirst;
  B = look.ratioSecond;
  X8 = look.count;
  XW = look.size;
  NO = look.colour;
  DrawParallelArrowMarks();
}

void Courseware::RightAngleMark(int vertex, int first, int second, float side, float colour, float sideFlag) {
  SetAnglePoints(vertex, first, second);
  A41 = sideFlag;
  XW = side;
  NO = colour;
  DrawRightAngleMark();
}

void Courseware::AngleLabel(int vertex, int first, int second, const Text& text, const LabelLook& look) {
  SetAnglePoints(vertex, first, second);
  // A side flag of -1 left by a polygon's letters would swap the rays.
  A41 = 1;
  XW = look.distance;
  CCC2 = look.dx;
  CCC3 = look.dy;
  XCompact = 0;
  YMOTO = look.colour;
  ZX1 = text;
  DrawAngleLabel();
}

void Courseware::SetPointOnBisector(int point, int vertex, int first, int second, float distance) {
  SetAnglePoints(vertex, first, second);
  A41 = 1;
  ComputeAngleArc();
  GY5(point) = AAVertex + distance * std::cos(ZY2);
  t0015(point) = IB8 - distance * std::sin(ZY2);
}

void Courseware::BisectorDot(int vertex, int first, int second, const DotLook& look) {
  SetAnglePoints(vertex, first, second);
  A41 = 1;
  ComputeAngleArc();
  DSM1 = AAVertex + look.distance * std::cos(ZY2);
  DSM2 = IB8 - look.distance * std::sin(ZY2);
  rt_.Circle(DSM1, DSM2, look.radius, look.colour, 0, 0, true);
}

}  // namespace cw
