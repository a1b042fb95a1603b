// The three figures of the proof quiz and drill, and the drawing helpers their
// problem blocks share.
#include <cmath>

#include "units/congruence/proof_drills/proof_drills.h"

namespace cw {

using namespace proof_marks;

// DSM2 and DSM1 are copied into B2 and YI1 as DrawText leaves them. The next text can then start
// from where this one ended; DrawLabel does not do this step.
void ProofDrills::WriteText(float x, float y, float colour, const Text& text) {
  DrawLabel(x, y, colour, text);
  B2 = DSM2;
  YI1 = DSM1;
}

// DrawText takes its colour, position and text from YMOTO, DSM1, DSM2 and KKAI, so all four must
// be set before the call.
void ProofDrills::DrawLabel(float x, float y, float colour, const Text& text) {
  YMOTO = colour;
  DSM1 = x;
  DSM2 = y;
  KKAI = text;
  DrawText();
}

// The slot records DSM1 and DSM2 as they stand now, usually just after a WriteText. WriteAnswer
// later draws in colour 5 at that spot and moves the layout on from there.
void ProofDrills::KeepAnswerSlot(int slot) {
  GX3(slot) = DSM1;
  GY3(slot) = DSM2;
}

void ProofDrills::WriteAnswer(int slot, const Text& answer) { WriteText(GX3(slot), GY3(slot), 5, answer); }

void ProofDrills::ClearLessonScreen() { rt_.Line(0, 0, true, 1760, 1800, 15, 2, 15); }

void ProofDrills::SetPoint(int k, float x, float y) {
  GY5(k) = x;
  t0015(k) = y;
}

// The loop rewrites each point's grid units into pixels in place, so calling it twice on a point
// scales it twice. It uses the shared field A1 as its counter, which is left at last + 1. For
// example, kite point A at (5, 9) with NAKA 40 becomes x TATE + 200 and y t0001 - 360.
void ProofDrills::GridPointsToPixels(int first, int last) {
  for (A1 = static_cast<float>(first); A1 <= static_cast<float>(last); ++A1) {
    GY5(A1) = TATE + NAKA * GY5(A1);
    t0015(A1) = t0001 - NAKA * t0015(A1);
  }
}

// r is the angle scaled by AX / 180 for std::cos and std::sin. The sine is subtracted because
// screen y grows downward, which makes the angle turn counter-clockwise on screen.
void ProofDrills::MovePoint(int target, int from, float cells, float degrees) {
  const float r = degrees * AX / 180;
  GY5(target) = GY5(from) + NAKA * cells * std::cos(r);
  t0015(target) = t0015(from) - NAKA * cells * std::sin(r);
}

// The two lines' end points are loaded into the eight fields IntersectLines reads, and the
// crossing is taken back from M and DPX. The given points must already be in pixels.
void ProofDrills::IntersectInto(int target, int p1, int p2, int q1, int q2) {
  TAKASA = GY5(p1);
  HENK1 = t0015(p1);
  AY = GY5(p2);
  HENK2 = t0015(p2);
  BY = GY5(q1);
  HENK3 = t0015(q1);
  CY = GY5(q2);
  SIZE = t0015(q2);
  IntersectLines();
  GY5(target) = M;
  t0015(target) = DPX;
}

// The points are joined in the order given; nothing closes the path unless the first point is
// repeated.
void ProofDrills::OutlineThrough(std::initializer_list<int> points, float colour, std::optional<float> paint) {
  std::vector<rt::ConnectPoint> path;
  for (int k : points) path.push_back({GY5(k), t0015(k)});
  rt_.Connect(path, colour, paint);
}

void ProofDrills::SetAnglePoints(int vertex, int first, int second) {
  AAVertex = GY5(vertex);
  IB8 = t0015(vertex);
  ZY0 = GY5(first);
  A21 = t0015(first);
  ZY1 = GY5(second);
  t0000 = t0015(second);
}

void ProofDrills::SetSegmentEnds(int from, int to) {
  TAKASA = GY5(from);
  HENK1 = t0015(from);
  AY = GY5(to);
  HENK2 = t0015(to);
}

void ProofDrills::LayInvisibleGrid(float left, float top, float columns, float rows, float cell) {
  ITI = left;
  I = top;
  AAA = columns;
  HONSU = rows;
  NAKA = cell;
  NO = 15;
  DrawGrid();
}

// A (5, 9) and C (5, 2) lie on the vertical x = 5, and B and D sit at equal distances either side
// at height 6.5. This gives AB = AD and CB = CD; the diagonal AC is drawn after the outline.
void ProofDrills::DrawQuizKiteFigure() {
  LayInvisibleGrid(800, 80, 11, 11, 40);
  SetPoint(kA, 5, 9);
  SetPoint(kB, 1, 6.5f);
  SetPoint(kC, 5, 2);
  SetPoint(kD, 9, 6.5f);
  GridPointsToPixels(kA, kD);
  DrawLabel(GY5(kA) - 14, t0015(kA) - 50, 0, "A");
  DrawLabel(GY5(kC) - 14, t0015(kC) + 8, 0, "C");
  DrawLabel(GY5(kB) - 40, t0015(kB) - 25, 0, "B");
  DrawLabel(GY5(kD) + 10, t0015(kD) - 25, 0, "D");
  OutlineThrough({kA, kB, kC, kD, kA});
  rt_.Line(GY5(kA), t0015(kA), false, GY5(kC), t0015(kC), 0);
}

// E is computed only after the conversion, because IntersectInto works on pixel coordinates.
void ProofDrills::DrawQuizCrossingFigure() {
  LayInvisibleGrid(800, 80, 11, 11, 40);
  SetPoint(kA, 1, 9);
  SetPoint(kB, 2, 1);
  SetPoint(kC, 9, 9);
  SetPoint(kD, 8, 1);
  GridPointsToPixels(kA, kD);
  IntersectInto(kE, kA, kD, kB, kC);
  DrawLabel(GY5(kA) - 14, t0015(kA) - 50, 0, "A");
  DrawLabel(GY5(kC) - 14, t0015(kC) - 50, 0, "C");
  DrawLabel(GY5(kB) - 40, t0015(kB) - 25, 0, "B");
  DrawLabel(GY5(kD) + 10, t0015(kD) - 25, 0, "D");
  DrawLabel(GY5(kE) - 14, t0015(kE) - 60, 0, "E");
  OutlineThrough({kA, kB, kC, kD, kA});
}

// A and D are converted one at a time because B, C and E are placed later, in pixels, by MovePoint
// and IntersectInto. Converting the range 1 to 4 would also rescale the still unset points B and
// C. C is where the line from B at 275 degrees meets AD, and E is where the line from D at 35
// degrees meets AB.
void ProofDrills::DrawQuizSharedVertexFigure() {
  constexpr int kBFoot = 11, kDFoot = 10;  // construction points of C and E
  LayInvisibleGrid(800, 80, 11, 11, 40);
  SetPoint(kA, 10, 3);
  SetPoint(kD, 1, 3);
  GridPointsToPixels(kA, kA);
  GridPointsToPixels(kD, kD);
  MovePoint(kB, kA, 9, 130);
  MovePoint(kBFoot, kB, 6, 275);
  IntersectInto(kC, kB, kBFoot, kA, kD);
  MovePoint(kDFoot, kD, 6, 35);
  IntersectInto(kE, kD, kDFoot, kA, kB);
  OutlineThrough({kA, kB, kC, kA});
  OutlineThrough({kA, kE, kD, kA});
  DrawLabel(GY5(kA) + 10, t0015(kA) - 25, 0, "A");
  DrawLabel(GY5(kB) - 40, t0015(kB) - 25, 0, "B");
  DrawLabel(GY5(kC) - 14, t0015(kC), 0, "C");
  DrawLabel(GY5(kD) - 40, t0015(kD) - 25, 0, "D");
  DrawLabel(GY5(kE) + 10, t0015(kE) - 25, 0, "E");
}

// Only the whole part of T(1) chooses the figure; any value other than 1, 2 or 3 raises subscript
// out of range.
void ProofDrills::DrawQuizFigure() {
  switch (rt::WholeNumber(T(1))) {
    case 1:
      DrawQuizKiteFigure();
      break;
    case 2:
      DrawQuizCrossingFigure();
      break;
    case 3:
      DrawQuizSharedVertexFigure();
      break;
    default:
      rt::Raise(rt::kSubscriptOutOfRange);
  }
}

// For example, with figures 3, variants 2, T(1) 2 and T(2) 1, T(3) is 2 * 1 + 1 = 3. A repeat of
// the last problem is drawn again, so the same problem never comes twice in a row. On the first
// call ZX2 is 0, and T(3) is at least 1, so the first draw stands.
void ProofDrills::DrawNewProblemNumber(float figures, float variants) {
  do {
    T(1) = RandomWhole(figures, 1);
    T(2) = RandomWhole(variants, 1);
    T(3) = variants * (T(1) - 1) + T(2);
  } while (T(3) == ZX2);
  ZX2 = T(3);
}

}  // namespace cw
