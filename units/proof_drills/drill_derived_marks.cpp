// The drill's derived-mark blocks: what the two congruent triangles of a drill
// problem share (a common side, the vertical angles at E, the common angle A).
// Blocks 9 to 12 paint over the figure and so run the unit's own problem block
// of their number again, to bring its texts and marks back on top.
#include "units/proof_drills/proof_drills.h"

namespace cw {

using namespace proof_marks;

void ProofDrills::RunDrillProblemBlock(int problem) {
  // A problem number outside the table is the run-time subscript error, like
  // any other table index.
  if (problem < 1 || problem > 12) rt::Raise(rt::kSubscriptOutOfRange);
  SetDrillProblemBlock(problem);
}

void ProofDrills::MarkDrillDerived1() { DrawProofMarks({Ticks(kA, kC, 3)}); }
void ProofDrills::MarkDrillDerived2() { DrawProofMarks({Ticks(kA, kC, 3)}); }
void ProofDrills::MarkDrillDerived3() { DrawProofMarks({Ticks(kA, kC, 2)}); }
void ProofDrills::MarkDrillDerived4() { DrawProofMarks({Ticks(kA, kC, 2)}); }
void ProofDrills::MarkDrillDerived5() { DrawProofMarks({Sector(kE, kA, kB, 3), Sector(kE, kD, kC, 3)}); }
void ProofDrills::MarkDrillDerived6() { DrawProofMarks({Sector(kE, kA, kB, 3), Sector(kE, kD, kC, 3)}); }
void ProofDrills::MarkDrillDerived7() { DrawProofMarks({Sector(kE, kA, kB, 7), Sector(kE, kD, kC, 7)}); }
void ProofDrills::MarkDrillDerived8() { DrawProofMarks({Sector(kE, kA, kB, 7), Sector(kE, kD, kC, 7)}); }

void ProofDrills::MarkDrillDerived9() {
  HighlightSharedVertexTriangles();
  RunDrillProblemBlock(9);
  DrawProofMarks({Sector(kA, kB, kD, 7)});
}
void ProofDrills::MarkDrillDerived10() {
  HighlightSharedVertexTriangles();
  RunDrillProblemBlock(10);
  DrawProofMarks({Sector(kA, kB, kD, 7)});
}
void ProofDrills::MarkDrillDerived11() {
  HighlightSharedVertexTriangles();
  RunDrillProblemBlock(11);
  DrawProofMarks({Bow(kA, kB, 1), Bow(kA, kD, -1), Sector(kA, kB, kD, 3)});
}
void ProofDrills::MarkDrillDerived12() {
  HighlightSharedVertexTriangles();
  RunDrillProblemBlock(12);
  DrawProofMarks({Bow(kA, kB, 1), Bow(kA, kD, -1), Sector(kA, kB, kD, 3)});
}

void ProofDrills::MarkDrillDerived() {
  using Block = void (ProofDrills::*)();
  static constexpr std::array<Block, 13> kBlocks{
      nullptr,
      &ProofDrills::MarkDrillDerived1,
      &ProofDrills::MarkDrillDerived2,
      &ProofDrills::MarkDrillDerived3,
      &ProofDrills::MarkDrillDerived4,
      &ProofDrills::MarkDrillDerived5,
      &ProofDrills::MarkDrillDerived6,
      &ProofDrills::MarkDrillDerived7,
      &ProofDrills::MarkDrillDerived8,
      &ProofDrills::MarkDrillDerived9,
      &ProofDrills::MarkDrillDerived10,
      &ProofDrills::MarkDrillDerived11,
      &ProofDrills::MarkDrillDerived12,
  };
  int k = rt::WholeNumber(T(3));
  if (k < 1 || k > 12) rt::Raise(rt::kSubscriptOutOfRange);
  (this->*kBlocks[static_cast<size_t>(k)])();
}

}  // namespace cw
