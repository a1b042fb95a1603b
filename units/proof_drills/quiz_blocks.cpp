// The six problems of the hypothesis-and-conclusion quiz: their texts, the
// marks of each hypothesis and the marks the congruence condition adds; and
// the five kinds of mark every quiz and drill block draws.

#include "units/proof_drills/proof_drills.h"

namespace cw {

using namespace proof_marks;

// Marks are drawn in the span's order, so later marks lie on top of earlier ones; an empty span
// draws nothing.
void ProofDrills::DrawProofMarks(std::span<const ProofMark> marks) {
  for (const ProofMark& mark : marks) DrawProofMark(mark);
}

// Each kind reads value in its own way: as the tick count, as the fill or dot colour, or as the
// bow's side (1 or -1 in the shared-vertex marks). Every sector uses radius 60 with a colour-3
// label raised by 20, and every Segment mark redraws its side in colour 5.
void ProofDrills::DrawProofMark(const ProofMark& mark) {
  switch (mark.kind) {
    case ProofMark::Ticks:
      TickSide(mark.from, mark.to, mark.value);
      break;
    case ProofMark::Sector:
      MarkAngle(mark.vertex, mark.from, mark.to, {.radius = 60, .fill = mark.value, .labelColour = 3, .labelDy = -20});
      break;
    case ProofMark::Dot:
      BisectorDot(mark.vertex, mark.from, mark.to, {.distance = 30, .radius = 8, .colour = mark.value});
      break;
    case ProofMark::Segment:
      SegmentBetween(mark.from, mark.to, 5);
      break;
    case ProofMark::Bow:
      DottedBow(mark.from, mark.to, 3, mark.value, 50, 3, "○");
      break;
  }
}

// The pen goes back to 5 afterwards, not to whatever width was set before the call, which matches
// the width StartProofRound sets. The paint covers marks already on ABC, so callers draw the
// givens again after this.
void ProofDrills::HighlightSharedVertexTriangles() {
  OutlineOfPoints({kA, kB, kC}, 0, 13);
  rt_.SetDrawWidth(8);
  OutlineOfPoints({kA, kE, kD}, 9);
  rt_.SetDrawWidth(5);
}

// ShowQuizQuestion reads XText(1) and XText(2) back into its "ならば" line, so this must run before
// that line is drawn.
void ProofDrills::SetQuizTexts(const Text& hypothesis, const Text& conclusion, const Text& condition) {
  XText(1) = hypothesis;
  XText(2) = conclusion;
  XText(3) = condition;
}

// Problems 1 and 2 belong to the kite figure, 3 and 4 to the crossing figure and 5 and 6 to the
// shared-vertex figure. This matches T(3) = 2 * (T(1) - 1) + T(2) when StartProofRound draws two
// variants per figure.
void ProofDrills::SetQuizProblem1() { SetQuizTexts("AB=AD,BC=DC", "△ABC≡△ADC", "3組の辺がそれぞれ等しい"); }
void ProofDrills::SetQuizProblem2() {
  SetQuizTexts("AB=AD,∠BAC=∠DAC", "△ABC≡△ADC", "2組の辺とその間の角がそれぞれ等しい");
}
void ProofDrills::SetQuizProblem3() { SetQuizTexts("AE=CE,BE=DE", "△ABE≡△CDE", "2組の辺とその間の角がそれぞれ等しい"); }
void ProofDrills::SetQuizProblem4() {
  SetQuizTexts("AE=CE,∠A=∠C", "△ABE≡△CDE", "1組の辺とその両端の角がそれぞれ等しい");
}
void ProofDrills::SetQuizProblem5() {
  SetQuizTexts("AB=AD,∠B=∠D", "△ABC≡△ADE", "1組の辺とその両端の角がそれぞれ等しい");
}
void ProofDrills::SetQuizProblem6() { SetQuizTexts("AE=AC,BE=DC", "△ABC≡△ADE", "2組の辺とその間の角がそれぞれ等しい"); }

void ProofDrills::MarkQuizGivens1() { DrawProofMarks(kKiteSides); }
void ProofDrills::MarkQuizGivens2() { DrawProofMarks(kKiteSideAndAngle); }
void ProofDrills::MarkQuizGivens3() { DrawProofMarks(kCrossingSides); }
void ProofDrills::MarkQuizGivens4() { DrawProofMarks(kCrossingSideAndAngles); }
void ProofDrills::MarkQuizGivens5() { DrawProofMarks(kSharedVertexSideAndAngles); }
void ProofDrills::MarkQuizGivens6() { DrawProofMarks(kSharedVertexSides); }

// The common side AC gets a tick count the givens do not use: 3 next to their 1 and 2 in problem
// 1, and 2 next to the single ticks in problem 2. Problems 3 and 4 add the vertical angles at E
// instead.
void ProofDrills::MarkQuizDerived1() { DrawProofMarks({Ticks(kA, kC, 3)}); }
void ProofDrills::MarkQuizDerived2() { DrawProofMarks({Ticks(kA, kC, 2)}); }
void ProofDrills::MarkQuizDerived3() { DrawProofMarks({Sector(kE, kA, kB, 3), Sector(kE, kD, kC, 3)}); }
void ProofDrills::MarkQuizDerived4() { DrawProofMarks({Sector(kE, kA, kB, 7), Sector(kE, kD, kC, 7)}); }
// The highlight paints over ABC, so the problem's givens are drawn again on top before the common
// angle A is marked. Reversing these steps would bury the givens under the paint.
void ProofDrills::MarkQuizDerived5() {
  HighlightSharedVertexTriangles();
  MarkQuizGivens5();
  DrawProofMarks({Sector(kA, kB, kD, 7)});
}
// Problem 6 also marks AB = AD, with bows on opposite sides (1 and -1), as well as the common
// angle A.
void ProofDrills::MarkQuizDerived6() {
  HighlightSharedVertexTriangles();
  MarkQuizGivens6();
  DrawProofMarks({Bow(kA, kB, 1), Bow(kA, kD, -1), Sector(kA, kB, kD, 3)});
}

namespace {
using Block = void (ProofDrills::*)();
// Index 0 holds a null so that problem n sits at index n; QuizBlock rejects numbers below 1 before
// it indexes.
constexpr std::array<Block, 7> kQuizTexts{nullptr,
                                          &ProofDrills::SetQuizProblem1,
                                          &ProofDrills::SetQuizProblem2,
                                          &ProofDrills::SetQuizProblem3,
                                          &ProofDrills::SetQuizProblem4,
                                          &ProofDrills::SetQuizProblem5,
                                          &ProofDrills::SetQuizProblem6};
constexpr std::array<Block, 7> kQuizGivens{nullptr,
                                           &ProofDrills::MarkQuizGivens1,
                                           &ProofDrills::MarkQuizGivens2,
                                           &ProofDrills::MarkQuizGivens3,
                                           &ProofDrills::MarkQuizGivens4,
                                           &ProofDrills::MarkQuizGivens5,
                                           &ProofDrills::MarkQuizGivens6};
constexpr std::array<Block, 7> kQuizDerived{nullptr,
                                            &ProofDrills::MarkQuizDerived1,
                                            &ProofDrills::MarkQuizDerived2,
                                            &ProofDrills::MarkQuizDerived3,
                                            &ProofDrills::MarkQuizDerived4,
                                            &ProofDrills::MarkQuizDerived5,
                                            &ProofDrills::MarkQuizDerived6};

// The block of a problem number, or a run-time error for a number outside 1 to 6.
Block QuizBlock(const std::array<Block, 7>& blocks, float problem) {
  // For example, T(3) = 4 selects SetQuizProblem4, MarkQuizGivens4 or MarkQuizDerived4, depending
  // on the table passed in.
  int k = rt::WholeNumber(problem);
  if (k < 1 || k > 6) rt::Raise(rt::kSubscriptOutOfRange);
  return blocks[static_cast<size_t>(k)];
}
}  // namespace

// All three dispatch on the same T(3), so they pick blocks of one problem only while T(3) stays
// unchanged between their calls.
void ProofDrills::SetQuizProblem() { (this->*QuizBlock(kQuizTexts, T(3)))(); }
void ProofDrills::MarkQuizGivens() { (this->*QuizBlock(kQuizGivens, T(3)))(); }
void ProofDrills::MarkQuizDerived() { (this->*QuizBlock(kQuizDerived, T(3)))(); }

// StartProofRound has to come first, because it sets B1, B2 and T(3) and draws the figure that the
// later marks refer to. Rows are given as offsets from B2, and KeepAnswerSlot(n) follows the
// heading of answer line n.
void ProofDrills::ShowQuizQuestion() {
  StartProofRound(2);
  TextAt(B1, B2, 0, "Q　仮定と結論、合同条件をいいなさい。");
  SetQuizProblem();
  TextAt(B1, B2 + 60, 3, XText(1) + " ならば " + XText(2));
  TextAt(B1, B2 + 60, 0, "①仮定…");
  KeepAnswerSlot(1);
  TextAt(B1, B2 + 110, 0, "②結論…");
  KeepAnswerSlot(2);
  TextAt(B1, B2 + 110, 0, "③合同条件");
  // The condition's "…" sits on its own row below the heading, so slot 3 is kept after it rather
  // than after the heading.
  TextAt(B1, B2 + 50, 0, " …");
  KeepAnswerSlot(3);
}

}  // namespace cw
