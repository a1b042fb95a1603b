// The congruence drill: twelve problems on the three quiz figures. Each states
// two givens and a conclusion; the learner names the congruent triangles, the
// condition and the property of congruent figures that yields the conclusion.
#include "units/congruence/varnet.h"

namespace cw {

namespace {

// Every problem names one of these three congruence conditions and one of these two properties of
// congruent figures.
constexpr const char* kThreeSides = "3組の辺がそれぞれ等しい";
constexpr const char* kTwoSidesAndAngle = "2組の辺とその間の角がそれぞれ等しい";
constexpr const char* kSideAndTwoAngles = "1組の辺とその両端の角がそれぞれ等しい";
constexpr const char* kSidesProperty = "合同な図形では対応する辺は等しい";
constexpr const char* kAnglesProperty = "合同な図形では対応する角は等しい";

// XText(1) to XText(5) and XText(8) of each problem: two givens, the
// conclusion, the congruent triangles, their condition, the property used.
using DrillTexts = std::array<const char*, 6>;

// Indexed by problem number, so entry 0 stays empty and problems 1 to 12 fill 13 slots. For
// example, problem 3 gives AB=AD and ∠BAC=∠DAC, concludes BC=DC, and reaches it through △ABC≡△ADC
// by two sides and the included angle and the property on sides.
const std::array<DrillTexts, 13> kDrillProblems{{
    {},  // no problem 0
    {"AB=AD", "BC=DC", "∠B=∠D", "△ABC≡△ADC", kThreeSides, kAnglesProperty},
    {"AB=AD", "BC=DC", "∠BAC=∠DAC", "△ABC≡△ADC", kThreeSides, kAnglesProperty},
    {"AB=AD", "∠BAC=∠DAC", "BC=DC", "△ABC≡△ADC", kTwoSidesAndAngle, kSidesProperty},
    {"AB=AD", "∠BAC=∠DAC", "∠B=∠D", "△ABC≡△ADC", kTwoSidesAndAngle, kAnglesProperty},
    {"AE=CE", "BE=DE", "AB=CD", "△ABE≡△CDE", kTwoSidesAndAngle, kSidesProperty},
    {"AE=CE", "BE=DE", "∠A=∠C", "△ABE≡△CDE", kTwoSidesAndAngle, kAnglesProperty},
    {"AE=CE", "∠A=∠C", "BE=DE", "△ABE≡△CDE", kSideAndTwoAngles, kSidesProperty},
    {"AE=CE", "∠A=∠C", "∠B=∠D", "△ABE≡△CDE", kSideAndTwoAngles, kAnglesProperty},
    {"AB=AD", "∠B=∠D", "BC=DE", "△ABC≡△ADE", kSideAndTwoAngles, kSidesProperty},
    {"AB=AD", "∠B=∠D", "∠BCA=∠DEA", "△ABC≡△ADE", kSideAndTwoAngles, kAnglesProperty},
    {"AC=AE", "BE=DC", "BC=DE", "△ABC≡△ADE", kTwoSidesAndAngle, kSidesProperty},
    {"AC=AE", "BE=DC", "∠B=∠D", "△ABC≡△ADE", kTwoSidesAndAngle, kAnglesProperty},
}};

}  // namespace

void Varnet::SetDrillProblem(int problem) {
  // Numbers outside 1 to 12 are rejected before the table is indexed, so the empty entry 0 never
  // reaches XText.
  if (problem < 1 || problem > 12) rt::Raise(rt::kSubscriptOutOfRange);
  const DrillTexts& texts = kDrillProblems[static_cast<size_t>(problem)];
  // Entry k-1 goes to XText(k): givens, conclusion, triangles and condition. The property skips to
  // XText(8).
  for (int k : {1, 2, 3, 4, 5}) XText(k) = texts[static_cast<size_t>(k - 1)];
  XText(8) = texts[5];
  MarkDrillProblem(problem);
}

// Fixed-number entry points, each forwarding to SetDrillProblem with its own number.
void Varnet::SetDrillProblem1() { SetDrillProblem(1); }
void Varnet::SetDrillProblem2() { SetDrillProblem(2); }
void Varnet::SetDrillProblem3() { SetDrillProblem(3); }
void Varnet::SetDrillProblem4() { SetDrillProblem(4); }
void Varnet::SetDrillProblem5() { SetDrillProblem(5); }
void Varnet::SetDrillProblem6() { SetDrillProblem(6); }
void Varnet::SetDrillProblem7() { SetDrillProblem(7); }
void Varnet::SetDrillProblem8() { SetDrillProblem(8); }
void Varnet::SetDrillProblem9() { SetDrillProblem(9); }
void Varnet::SetDrillProblem10() { SetDrillProblem(10); }
void Varnet::SetDrillProblem11() { SetDrillProblem(11); }
void Varnet::SetDrillProblem12() { SetDrillProblem(12); }

void Varnet::RunCongruenceDrill() {
  // AINP starts at 3, so the first round always runs. The loop stops only when AINP is 1 at the
  // check after a round.
  AINP = 3;
  while (AINP != 1) {
    StartProofRound(4);
    TextAt(B1, B2, 0, "Q　結論を導くための合同な三角形と合同条件、");
    TextAt(B1, B2 + 50, 0, " 　合同な図形の性質をいいなさい。");
    // The texts printed after this call are read from XText, which SetDrillProblem fills. T(3) is
    // cut to a whole number first.
    RunDrillProblemBlock(rt::WholeNumber(T(3)));
    // Givens joined by a comma, then ならば and the conclusion; problem 1 reads "AB=AD,BC=DC ならば
    // ∠B=∠D".
    TextAt(B1, B2 + 60, 3, XText(1) + "," + XText(2) + " ならば " + XText(3));
    TextAt(B1, B2 + 60, 0, "①合同な三角形…");
    // Keeps the place after this prompt, where WriteAnswer(1, ...) later writes the congruent
    // triangles; slots 2 and 3 work the same way.
    KeepAnswerSlot(1);
    TextAt(B1, B2 + 70, 0, "②合同条件");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(2);
    TextAt(B1, B2 + 70, 0, "③合同な図形の性質");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(3);
    PressAnyKey();
    // Answers come one key apart: the triangles, then the derived mark on the figure, then the
    // condition, then the property.
    WriteAnswer(1, XText(4));
    PressAnyKey();
    MarkDrillDerived();
    PressAnyKey();
    WriteAnswer(2, XText(5));
    PressAnyKey();
    WriteAnswer(3, XText(8));
    AskNextStep();
  }
}

}  // namespace cw
