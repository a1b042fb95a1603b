// The triangle-focus drill: twelve problems on the three quiz figures. Each
// marks two givens and the part to be proved; the learner names the congruent
// triangles and their condition, which are revealed one per key.
#include "units/proof_method/halvek.h"

namespace cw {

namespace {

// The three congruence conditions are shared by the twelve problems.
constexpr const char* kThreeSides = "3組の辺がそれぞれ等しい";
constexpr const char* kTwoSidesAndAngle = "2組の辺とその間の角がそれぞれ等しい";
constexpr const char* kSideAndTwoAngles = "1組の辺とその両端の角がそれぞれ等しい";

// XText(1) to XText(4) of each problem: the givens, the conclusion, the
// congruent triangles, their condition.
using FocusTexts = std::array<const char*, 4>;

// Entry 0 is empty so that a problem number indexes the table directly. Entries 1 to 12 give the
// givens, conclusion, triangles and condition.
const std::array<FocusTexts, 13> kFocusProblems{{
    {},  // no problem 0
    {"AB=AD,BC=DC", "∠B=∠D", "△ABC≡△ADC", kThreeSides},
    {"AB=AD,BC=DC", "∠BAC=∠DAC", "△ABC≡△ADC", kThreeSides},
    {"AB=AD,∠BAC=∠DAC", "BC=DC", "△ABC≡△ADC", kTwoSidesAndAngle},
    {"AB=AD,∠BAC=∠DAC", "∠B=∠D", "△ABC≡△ADC", kTwoSidesAndAngle},
    {"AE=CE,BE=DE", "AB=CD", "△ABE≡△CDE", kTwoSidesAndAngle},
    {"AE=CE,BE=DE", "∠A=∠C", "△ABE≡△CDE", kTwoSidesAndAngle},
    {"AE=CE,∠A=∠C", "BE=DE", "△ABE≡△CDE", kSideAndTwoAngles},
    {"AE=CE,∠A=∠C", "∠B=∠D", "△ABE≡△CDE", kSideAndTwoAngles},
    {"AB=AD,∠B=∠D", "BC=DE", "△ABC≡△ADE", kSideAndTwoAngles},
    {"AB=AD,∠B=∠D", "∠BCA=∠DEA", "△ABC≡△ADE", kSideAndTwoAngles},
    {"AE=AC,BE=DC", "BC=DE", "△ABC≡△ADE", kTwoSidesAndAngle},
    {"AE=AC,BE=DC", "∠B=∠D", "△ABC≡△ADE", kTwoSidesAndAngle},
}};

}  // namespace

void Halvek::SetFocusDrillProblem(int problem) {
  // Any number outside 1 to 12 raises the runtime's subscript error, so entry 0 is never read.
  if (problem < 1 || problem > 12) rt::Raise(rt::kSubscriptOutOfRange);
  const FocusTexts& texts = kFocusProblems[static_cast<size_t>(problem)];
  // texts[k-1] goes into XText(k). For problem 5, XText(3) becomes "△ABE≡△CDE".
  for (int k : {1, 2, 3, 4}) XText(k) = texts[static_cast<size_t>(k - 1)];
  // The problem's marks are drawn only after its four texts are set.
  MarkDrillProblem(problem);
}

// These are fixed-number entry points that all go through the checked SetFocusDrillProblem.
void Halvek::SetFocusDrillProblem1() { SetFocusDrillProblem(1); }
void Halvek::SetFocusDrillProblem2() { SetFocusDrillProblem(2); }
void Halvek::SetFocusDrillProblem3() { SetFocusDrillProblem(3); }
void Halvek::SetFocusDrillProblem4() { SetFocusDrillProblem(4); }
void Halvek::SetFocusDrillProblem5() { SetFocusDrillProblem(5); }
void Halvek::SetFocusDrillProblem6() { SetFocusDrillProblem(6); }
void Halvek::SetFocusDrillProblem7() { SetFocusDrillProblem(7); }
void Halvek::SetFocusDrillProblem8() { SetFocusDrillProblem(8); }
void Halvek::SetFocusDrillProblem9() { SetFocusDrillProblem(9); }
void Halvek::SetFocusDrillProblem10() { SetFocusDrillProblem(10); }
void Halvek::SetFocusDrillProblem11() { SetFocusDrillProblem(11); }
void Halvek::SetFocusDrillProblem12() { SetFocusDrillProblem(12); }

// AINP is set to 3 before the loop so the first round always runs. Rounds repeat until AINP is 1.
void Halvek::RunTriangleFocusDrill() {
  ClearScreen();
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  AINP = 3;
  while (AINP != 1) {
    StartProofRound(4);
    TextAt(B1, B2, 0, "Q　結論を導くための合同な三角形と合同条件をいいなさい。");
    // The problem block is chosen by the whole-number part of T(3).
    RunDrillProblemBlock(rt::WholeNumber(T(3)));
    TextAt(B1, B2 + 60, 3, XText(1) + " ならば " + XText(2));
    TextAt(B1, B2 + 60, 0, "①合同な三角形…");
    // The slots kept here are where WriteAnswer later puts the triangles and the condition, one
    // per key.
    KeepAnswerSlot(1);
    TextAt(B1, B2 + 110, 0, "②合同条件");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(2);
    PressAnyKey();
    WriteAnswer(1, XText(3));
    PressAnyKey();
    WriteAnswer(2, XText(4));
    MarkDrillDerived();
    AskNextStep();
  }
  // After the last round, one more key is awaited before the textbook exercise is shown.
  PressAnyKey();
  TextAt(360, 590, 7, "教科書P119 問1　をしなさい。");
}

}  // namespace cw
