#pragma once
// The points and looks the figures of the triangle-angles section share.
#include "units/polygon_angles/dostrin.h"

namespace cw::triangle_family {

// Point numbers of the triangle family.
enum : int {
  kCentre = 0,
  kA = 1,
  kB = 2,
  kC = 3,
  kMidAb = 4,
  kMidBc = 5,
  kMidCa = 6,
  kD = 7,
  kE = 8,
};

// The filled sector of radius 50 outlined in colour 0 that marks every angle
// of the section, with its label (if any) in colour 3. Side 1 always: the
// angle from the first ray counter-clockwise to the second, whatever flag an
// earlier mark left behind.
inline Courseware::AngleLook Sector(float fill, const Text& label = "", float radius = 50) {
  return {.radius = radius, .fill = fill, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = 3};
}

// Letters beside the figure's points, in colour 0: above for A and D, below
// and to the left for B and E, below for C.
inline void LetterAbove(Courseware& c, int point, const Text& letter) { c.LabelAt(point, -14, -48, 0, letter); }
inline void LetterBelowLeft(Courseware& c, int point, const Text& letter) { c.LabelAt(point, -27, 4, 0, letter); }
inline void LetterBelow(Courseware& c, int point, const Text& letter) { c.LabelAt(point, 0, 4, 0, letter); }

}  // namespace cw::triangle_family
