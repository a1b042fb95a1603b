// Interior and exterior angles: on an equilateral triangle whose sides are
// extended past C and past A, the three interior angles, the two exterior
// angles at C and, after the textbook question, the two at A.
#include <cmath>

#include "units/polygon_angles/triangle_family.h"

namespace cw {

namespace {

// A, B, C and the ends of the extended sides: D and E past C, 6 and 7 past A.
enum : int { kCentre = 0, kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kPastAFromB = 6, kPastAFromC = 7 };

constexpr float kExtension = 100;  // two cells

Courseware::AngleLook Mark(float fill, const Text& label) { return triangle_family::Sector(fill, label); }

}  // namespace

void Dostrin::DrawTriangleWithExtendedSides() {
  SetUpGrid(640, 110, 10, 10, 50);
  PlaceGridPoints({{kCentre, 5, 5}});
  ZX0 = 4 * NAKA;
  for (int k = 1; k <= 3; ++k) {
    Q(k) = (90 + 120 * static_cast<float>(k - 1)) * AX / 180;
    GY5(k) = GY5(kCentre) + ZX0 * std::cos(Q(k));
    t0015(k) = t0015(kCentre) - ZX0 * std::sin(Q(k));
  }
  Rt().SetDrawWidth(5);
  // Each extension goes on from `base` in the direction from `from` to `to`.
  auto extend = [this](int point, int base, int from, int to) {
    AAVertex = GY5(from);
    IB8 = t0015(from);
    ZY0 = GY5(to);
    A21 = t0015(to);
    DirectionAngle();
    GY5(point) = GY5(base) + kExtension * std::cos(NAGASA1);
    t0015(point) = t0015(base) - kExtension * std::sin(NAGASA1);
  };
  extend(kD, kC, kB, kC);
  extend(kE, kC, kA, kC);
  extend(kPastAFromB, kA, kB, kA);
  extend(kPastAFromC, kA, kC, kA);

  OutlineOfPoints({kA, kB, kC}, 0);
  LabelAt(kA, -14, -70, 0, "A");
  LabelAt(kB, -14, 10, 0, "B");
  LabelAt(kC, 25, 0, 0, "C");
}

void Dostrin::ShowInteriorAndExteriorAngles() {
  ClearScreen();
  DrawTriangleWithExtendedSides();
  B1 = 38;
  B2 = 30;
  TextAt(110, 30, 3, "<内角と外角>");
  TextAt(38, 90, 5, "内角");
  PressAnyKey();

  MarkAngle(kA, kB, kE, Mark(5, "内角"));
  TextAfter(0, "…∠A");
  PressAnyKey();

  MarkAngle(kB, kC, kA, Mark(5, "内角"));
  MarkAngle(kC, kA, kB, Mark(5, "内角"));
  TextAfter(0, ",∠B,∠C");
  PressAnyKey();

  TextAt(38, 150, 3, "頂点Cの");
  TextAfter(5, "外角");
  PressAnyKey();

  SegmentBetween(kC, kD, 0);
  LabelAt(kD, 0, 0, 0, "D");
  TextAfter(0, "…∠ACD");
  KeepAnswerSlot(1);  // where the second exterior angle's name goes
  TextAt(38, 200, 0, "１つの辺と、");
  TextAt(38, 250, 0, "となりの辺の延長とがつくる角");
  MarkAngle(kC, kD, kA, Mark(3, "外角"));
  PressAnyKey();

  SegmentBetween(kC, kE, 0);
  LabelAt(kE, 0, 0, 0, "E");
  TextAt(GX3(1), GY3(1), 0, ",∠BCE");
  MarkAngle(kC, kB, kE, Mark(3, "外角"));
  PressAnyKey();

  TextAt(38, 330, 7, "教科書P102 問1　をしなさい。");
  PressAnyKey();

  SegmentBetween(kA, kPastAFromB, 0);
  MarkAngle(kA, kC, kPastAFromB, Mark(3, "外角"));
  SegmentBetween(kA, kPastAFromC, 0);
  MarkAngle(kA, kPastAFromC, kB, Mark(3, "外角"));
}

}  // namespace cw
