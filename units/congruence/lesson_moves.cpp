// Moves the practice lessons repeat: points picked for a mark, dotted bows, and
// grid points turned into pixels.
#include "units/congruence/varnet.h"

namespace cw {

// Stores the three point numbers as floats in ENZAN, B and AA, then copies each point's
// coordinates from the point table into the vertex and ray fields the angle routines read. GY5
// holds x and t0015 holds y, so the points must already be placed in pixels.
void Varnet::SelectAnglePoints(int vertex, int firstRay, int secondRay) {
  ENZAN = static_cast<float>(vertex);
  B = static_cast<float>(firstRay);
  AA = static_cast<float>(secondRay);
  AAVertex = GY5(ENZAN);
  IB8 = t0015(ENZAN);
  ZY0 = GY5(B);
  A21 = t0015(B);
  ZY1 = GY5(AA);
  t0000 = t0015(AA);
}

// This is the two-point form of the same selection; ZY1 and t0000 keep whatever an earlier angle
// selection left there.
void Varnet::SelectBowEnds(int first, int second) {
  ENZAN = static_cast<float>(first);
  B = static_cast<float>(second);
  AAVertex = GY5(ENZAN);
  IB8 = t0015(ENZAN);
  ZY0 = GY5(B);
  A21 = t0015(B);
}

// The one colour goes to both NO and YMOTO, and CCC2 is cleared, before DrawDottedArcWithLabel
// reads these fields.
void Varnet::DrawDottedBow(int first, int second, float colour, float side, float bulge,
                           float step, const Text& label, float raise) {
  SelectBowEnds(first, second);
  NO = colour;
  YMOTO = colour;
  LEM = side;
  YBulge = bulge;
  TANI = step;
  ZX1 = label;
  CCC2 = 0;
  CCC3 = raise;
  DrawDottedArcWithLabel();
}

void Varnet::PlaceGridPoints(std::initializer_list<FigurePoint> points) {
  PlaceGridPoints(std::span<const FigurePoint>(points.begin(), points.size()));
}

// The points are converted straight into pixels. For example, with TATE 660, NAKA 40 and gx 13,
// the x is 1180. gy is subtracted, so grid y grows upward on the screen.
void Varnet::PlaceGridPoints(std::span<const FigurePoint> points) {
  for (const FigurePoint& p : points) {
    GY5(p.point) = TATE + NAKA * p.gx;
    t0015(p.point) = t0001 - NAKA * p.gy;
  }
}

}  // namespace cw
