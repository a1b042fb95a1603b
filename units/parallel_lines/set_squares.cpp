// Set squares: a 30-60-90 or a 45-degree triangle ruler, filled, with a
// triangular hole whose sides run parallel to the outer sides at a fixed inset.
// A caller places one by its corner (GX3(1), GY3(1)), a point on the ray of the
// first edge (GX3(31), GY3(31)), its size ZX0 and its side YArrowSide; the
// corners are built in the second point table, so the lesson's own points in
// GY5/t0015 stay as they were.
#include <cmath>

#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

enum : int { kCorner = 1, kSecond = 2, kThird = 3, kDirection = 31 };
enum : int { kHoleFirst = 11, kHoleSecond = 12, kHoleThird = 13 };
enum : int { kInset1 = 21, kInset2, kInset3, kInset4, kInset5, kInset6 };

// Which working length an edge has: the short leg s, the long leg L = ZX0·√3
// (taken from the size the caller set), or the hypotenuse 2s of a 30-60-90 square.
enum class Edge { Short, Long, Double };

// The two directions the inset points are moved along: the first edge's θ and
// the second's φ, or, when the right angle is not at the corner, the directions
// from point 3 towards point 2 (β) and towards point 1 (γ).
enum class Insets { ThetaPhi, PhiTheta, BetaGamma };

}  // namespace

struct Sormin::SetSquareShape {
  bool fortyFive;  // the leg becomes L/√2, the inset is leg/6 and the fill 11
  Edge toSecond, toThird;
  float turnDegrees;  // from the first edge to the second, times the side
  Insets insets;
  // Points 21, 22 lie d along the first inset direction from these corners,
  // points 23, 24 d along the second; point 25 lies along the first and point
  // 26 along the second, at these multiples of d (the hypotenuse's inset line
  // meets a leg d/sin(angle) from the acute corner).
  int from21, from22, from23, from24, from25, from26;
  float times25, times26;
};

namespace {

constexpr float kRoot3 = 1.7320508f;
constexpr float kRoot2 = 1.4142136f;
constexpr float kTwoOverRoot3 = 2 / kRoot3;

using Shape = Sormin::SetSquareShape;
constexpr Shape kThirtyOnLongLeg{false, Edge::Long, Edge::Short, 90, Insets::PhiTheta, 1, 2,
                                 1,     3,          3,           2,  -kTwoOverRoot3,   -2};
constexpr Shape kThirtyOnShortLeg{false, Edge::Short, Edge::Long, 90, Insets::PhiTheta, 1, 2, 1,
                                  3,     3,           2,          -2, -kTwoOverRoot3};
constexpr Shape kThirtyOnHypotenuse{false, Edge::Double,   Edge::Long, 30, Insets::BetaGamma, 3, 1, 3, 2, 2,
                                    1,     -kTwoOverRoot3, -2};
constexpr Shape kFortyFiveOnHypotenuse{true, Edge::Long, Edge::Short, 45, Insets::BetaGamma, 3,      1,
                                       3,    2,          2,           1,  -kRoot2,           -kRoot2};
constexpr Shape kFortyFiveOnLeg{true, Edge::Short, Edge::Short, 90, Insets::ThetaPhi, 1,      3,
                                1,    2,           2,           3,  -kRoot2,          -kRoot2};

bool IsFinite(float v) { return std::isfinite(v); }

}  // namespace

void Sormin::DrawSetSquare30OnLongLeg() { DrawSetSquare(kThirtyOnLongLeg); }
void Sormin::DrawSetSquare30OnShortLeg() { DrawSetSquare(kThirtyOnShortLeg); }
void Sormin::DrawSetSquare30OnHypotenuse() { DrawSetSquare(kThirtyOnHypotenuse); }
void Sormin::DrawSetSquare45OnHypotenuse() { DrawSetSquare(kFortyFiveOnHypotenuse); }
void Sormin::DrawSetSquare45OnLeg() { DrawSetSquare(kFortyFiveOnLeg); }

void Sormin::SetSquarePointAlong(int point, int from, float distance, float direction) {
  GX3(point) = GX3(from) + distance * std::cos(direction);
  GY3(point) = GY3(from) - distance * std::sin(direction);
}

float Sormin::SetSquareDirection(int from, int to) {
  AAVertex = GX3(from);
  IB8 = GY3(from);
  ZY0 = GX3(to);
  A21 = GY3(to);
  DirectionAngle();
  return NAGASA1;
}

void Sormin::SetSquareHoleCorner(int point, int line1a, int line1b, int line2a, int line2b) {
  XT = static_cast<float>(point);
  ENZAN = static_cast<float>(line1a);
  B = static_cast<float>(line1b);
  AA = static_cast<float>(line2a);
  HH2 = static_cast<float>(line2b);
  TAKASA = GX3(ENZAN);
  HENK1 = GY3(ENZAN);
  AY = GX3(B);
  HENK2 = GY3(B);
  BY = GX3(AA);
  HENK3 = GY3(AA);
  CY = GX3(HH2);
  SIZE = GY3(HH2);
  IntersectLines();
  GX3(XT) = M;
  GY3(XT) = DPX;
}

void Sormin::DrawSetSquare(const SetSquareShape& shape) {
  // A size that is no positive number or a side other than ±1 gives no
  // triangle: the inset lines would not cross, and the hole would be drawn
  // from whatever crossing was computed before. That is the caller's fault.
  if (!(ZX0 > 0 && IsFinite(ZX0)) || (YArrowSide != 1 && YArrowSide != -1)) rt::Raise(rt::kIllegalCall);
  if (!IsFinite(GX3(kCorner)) || !IsFinite(GY3(kCorner)) || !IsFinite(GX3(kDirection)) || !IsFinite(GY3(kDirection))) {
    rt::Raise(rt::kIllegalCall);
  }
  const float longLeg = ZX0 * kRoot3;
  if (!IsFinite(2 * longLeg)) rt::Raise(rt::kOverflow);
  if (shape.fortyFive) ZX0 = longLeg / kRoot2;
  const float leg = ZX0;
  auto length = [&](Edge e) { return e == Edge::Short ? leg : e == Edge::Long ? longLeg : 2 * leg; };

  const float theta = SetSquareDirection(kCorner, kDirection);
  SetSquarePointAlong(kSecond, kCorner, length(shape.toSecond), theta);
  const float phi = theta + YArrowSide * shape.turnDegrees * AX / 180;
  SetSquarePointAlong(kThird, kCorner, length(shape.toThird), phi);

  float first = phi, second = theta;
  if (shape.insets == Insets::ThetaPhi) {
    first = theta;
    second = phi;
  } else if (shape.insets == Insets::BetaGamma) {
    first = SetSquareDirection(kThird, kSecond);
    second = SetSquareDirection(kThird, kCorner);
  }
  const float d = shape.fortyFive ? leg / 6 : leg / 5;
  SetSquarePointAlong(kInset1, shape.from21, d, first);
  SetSquarePointAlong(kInset2, shape.from22, d, first);
  SetSquarePointAlong(kInset3, shape.from23, d, second);
  SetSquarePointAlong(kInset4, shape.from24, d, second);
  SetSquarePointAlong(kInset5, shape.from25, shape.times25 * d, first);
  SetSquarePointAlong(kInset6, shape.from26, shape.times26 * d, second);

  SetSquareHoleCorner(kHoleFirst, kInset3, kInset4, kInset1, kInset2);
  SetSquareHoleCorner(kHoleSecond, kInset1, kInset2, kInset5, kInset6);
  SetSquareHoleCorner(kHoleThird, kInset5, kInset6, kInset3, kInset4);

  auto closed = [&](int a, int b, int c) {
    return std::vector<rt::ConnectPoint>{{GX3(a), GY3(a)}, {GX3(b), GY3(b)}, {GX3(c), GY3(c)}, {GX3(a), GY3(a)}};
  };
  rt_.Connect(closed(kCorner, kSecond, kThird), 0, shape.fortyFive ? 11 : 13);
  rt_.Connect(closed(kHoleFirst, kHoleSecond, kHoleThird), 0, 15);
}

}  // namespace cw
