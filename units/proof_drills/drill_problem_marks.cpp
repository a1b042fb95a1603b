// The marks of the twelve drill problems: the two givens and the part to be
// proved, on the quiz figure of the problem. Every unit's drill draws the same
// marks; only the texts of its problems are its own.
#include "units/proof_drills/proof_drills.h"

namespace cw {

using namespace proof_marks;

namespace {

struct DrillProblemMarks {
  const Givens& givens;
  std::array<ProofMark, 2> conclusion;
};

// Colour 3 marks what is given, colour 5 what is to be proved.
const std::array<DrillProblemMarks, 13> kDrillProblemMarks{{
    {kKiteSides, {}},  // no problem 0
    {kKiteSides, {Sector(kB, kC, kA, 5), Sector(kD, kA, kC, 5)}},
    {kKiteSides, {Dot(kA, kB, kC, 5), Dot(kA, kC, kD, 5)}},
    {kKiteSideAndAngle, {Segment(kB, kC), Segment(kD, kC)}},
    {kKiteSideAndAngle, {Sector(kB, kC, kA, 5), Sector(kD, kA, kC, 5)}},
    {kCrossingSides, {Segment(kA, kB), Segment(kC, kD)}},
    {kCrossingSides, {Sector(kA, kB, kE, 5), Sector(kC, kE, kD, 5)}},
    {kCrossingSideAndAngles, {Segment(kB, kE), Segment(kD, kE)}},
    {kCrossingSideAndAngles, {Sector(kB, kE, kA, 5), Sector(kD, kC, kE, 5)}},
    {kSharedVertexSideAndAngles, {Segment(kB, kC), Segment(kD, kE)}},
    {kSharedVertexSideAndAngles, {Sector(kC, kA, kB, 5), Sector(kE, kD, kA, 5)}},
    {kSharedVertexSides, {Segment(kB, kC), Segment(kD, kE)}},
    {kSharedVertexSides, {Sector(kB, kC, kA, 5), Sector(kD, kA, kE, 5)}},
}};

}  // namespace

void ProofDrills::MarkDrillProblem(int problem) {
  if (problem < 1 || problem > 12) rt::Raise(rt::kSubscriptOutOfRange);
  const DrillProblemMarks& marks = kDrillProblemMarks[static_cast<size_t>(problem)];
  DrawProofMarks(marks.givens);
  DrawProofMarks(marks.conclusion);
}

}  // namespace cw
