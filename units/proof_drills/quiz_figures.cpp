// The three figures of the proof quiz and drill, and the problem number drawn
// for each round.
#include "units/proof_drills/proof_drills.h"

namespace cw {

using namespace proof_marks;

// A and C lie on grid column 5, and B and D mirror each other at columns 1 and 9 on row 6.5, so AB
// = AD and CB = CD as the kite problems state. AC is drawn as the common side.
void ProofDrills::DrawQuizKiteFigure() {
  SetUpGrid(800, 80, 11, 11, 40);
  PlaceGridPoints({{kA, 5, 9}, {kB, 1, 6.5f}, {kC, 5, 2}, {kD, 9, 6.5f}});
  LabelAt(kA, -14, -50, 0, "A");
  LabelAt(kC, -14, 8, 0, "C");
  LabelAt(kB, -40, -25, 0, "B");
  LabelAt(kD, 10, -25, 0, "D");
  OutlineOfPoints({kA, kB, kC, kD});
  SegmentBetween(kA, kC, 0);
}

// A, C and B, D mirror each other about column 5. The outline A-B-C-D draws AB, BC, CD and DA, so
// BC and AD are the sides that cross, and E is placed where they meet.
void ProofDrills::DrawQuizCrossingFigure() {
  SetUpGrid(800, 80, 11, 11, 40);
  PlaceGridPoints({{kA, 1, 9}, {kB, 2, 1}, {kC, 9, 9}, {kD, 8, 1}});
  SetPointAtCrossing(kE, kA, kD, kB, kC);
  LabelAt(kA, -14, -50, 0, "A");
  LabelAt(kC, -14, -50, 0, "C");
  LabelAt(kB, -40, -25, 0, "B");
  LabelAt(kD, 10, -25, 0, "D");
  LabelAt(kE, -14, -60, 0, "E");
  OutlineOfPoints({kA, kB, kC, kD});
}

// C is where the ray from B at 275 degrees meets AD, and E is where the ray from D at 35 degrees
// meets AB, so the two triangles share the angle at A. Points 10 and 11 are only construction ends
// and are never drawn.
void ProofDrills::DrawQuizSharedVertexFigure() {
  constexpr int kBFoot = 11, kDFoot = 10;  // construction points of C and E
  SetUpGrid(800, 80, 11, 11, 40);
  PlaceGridPoints({{kA, 10, 3}, {kD, 1, 3}});
  SetPointFrom(kB, kA, 9 * NAKA, 130);
  SetPointFrom(kBFoot, kB, 6 * NAKA, 275);
  SetPointAtCrossing(kC, kB, kBFoot, kA, kD);
  SetPointFrom(kDFoot, kD, 6 * NAKA, 35);
  SetPointAtCrossing(kE, kD, kDFoot, kA, kB);
  OutlineOfPoints({kA, kB, kC});
  OutlineOfPoints({kA, kE, kD});
  LabelAt(kA, 10, -25, 0, "A");
  LabelAt(kB, -40, -25, 0, "B");
  LabelAt(kC, -14, 0, 0, "C");
  LabelAt(kD, -40, -25, 0, "D");
  LabelAt(kE, 10, -25, 0, "E");
}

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

void ProofDrills::StartProofRound(float variants) {
  ClearScreen();
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  DrawNewProblemNumber(3, variants);
  DrawQuizFigure();
}

// With two variants, T(1) = 3 and T(2) = 2 give T(3) = 2 * 2 + 2 = 6. Redrawing while T(3) equals
// ZX2 avoids repeating the last problem; on the first call ZX2 is 0, which no draw produces.
void ProofDrills::DrawNewProblemNumber(float figures, float variants) {
  do {
    T(1) = RandomWhole(figures, 1);
    T(2) = RandomWhole(variants, 1);
    T(3) = variants * (T(1) - 1) + T(2);
  } while (T(3) == ZX2);
  ZX2 = T(3);
}

}  // namespace cw
