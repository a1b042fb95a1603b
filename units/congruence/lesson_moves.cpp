// Moves the practice lessons repeat: texts placed at, below or after the last
// text, points picked for a mark, and grid points turned into pixels.
#include "units/congruence/varnet.h"

namespace cw {

void Varnet::TextAt(float x, float y, float colour, const Text& text) {
  DSM1 = x;
  DSM2 = y;
  YMOTO = colour;
  KKAI = text;
  DrawText();
  YI1 = DSM1;
  B2 = DSM2;
}

void Varnet::TextBelow(float step, float colour, const Text& text) {
  TextAt(B1, B2 + step, colour, text);
}

void Varnet::TextAfter(float colour, const Text& text) { TextAt(YI1, B2, colour, text); }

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

void Varnet::SelectBowEnds(int first, int second) {
  ENZAN = static_cast<float>(first);
  B = static_cast<float>(second);
  AAVertex = GY5(ENZAN);
  IB8 = t0015(ENZAN);
  ZY0 = GY5(B);
  A21 = t0015(B);
}

void Varnet::PlaceGridPoints(std::initializer_list<GridPoint> points) {
  for (const GridPoint& p : points) {
    GY5(p.point) = TATE + NAKA * p.gx;
    t0015(p.point) = t0001 - NAKA * p.gy;
  }
}

}  // namespace cw
