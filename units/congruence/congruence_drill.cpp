// The congruence drill: twelve problems on the three quiz figures. Each states
// two givens and a conclusion; the learner names the congruent triangles, the
// condition and the property of congruent figures that yields the conclusion.
#include "units/congruence/varnet.h"

namespace cw {

namespace {

using namespace proof_marks;

constexpr const char* kThreeSides = "3組の辺がそれぞれ等しい";
constexpr const char* kTwoSidesAndAngle = "2組の辺とその間の角がそれぞれ等しい";
constexpr const char* kSideAndTwoAngles = "1組の辺とその両端の角がそれぞれ等しい";
constexpr const char* kSidesProperty = "合同な図形では対応する辺は等しい";
constexpr const char* kAnglesProperty = "合同な図形では対応する角は等しい";

struct DrillProblem {
  // XText(1) to XText(5) and XText(8): two givens, the conclusion, the
  // congruent triangles, their condition, the property used.
  std::array<const char*, 6> texts;
  const Givens& givens;
  std::array<ProofMark, 2> conclusion;
};

const std::array<DrillProblem, 13> kDrillProblems{{
    {{}, kKiteSides, {}},
    {{"AB=AD", "BC=DC", "∠B=∠D", "△ABC≡△ADC", kThreeSides, kAnglesProperty},
     kKiteSides,
     {Sector(kB, kC, kA, 5), Sector(kD, kA, kC, 5)}},
    {{"AB=AD", "BC=DC", "∠BAC=∠DAC", "△ABC≡△ADC", kThreeSides, kAnglesProperty},
     kKiteSides,
     {Dot(kA, kB, kC, 5), Dot(kA, kC, kD, 5)}},
    {{"AB=AD", "∠BAC=∠DAC", "BC=DC", "△ABC≡△ADC", kTwoSidesAndAngle, kSidesProperty},
     kKiteSideAndAngle,
     {Segment(kB, kC), Segment(kD, kC)}},
    {{"AB=AD", "∠BAC=∠DAC", "∠B=∠D", "△ABC≡△ADC", kTwoSidesAndAngle, kAnglesProperty},
     kKiteSideAndAngle,
     {Sector(kB, kC, kA, 5), Sector(kD, kA, kC, 5)}},
    {{"AE=CE", "BE=DE", "AB=CD", "△ABE≡△CDE", kTwoSidesAndAngle, kSidesProperty},
     kCrossingSides,
     {Segment(kA, kB), Segment(kC, kD)}},
    {{"AE=CE", "BE=DE", "∠A=∠C", "△ABE≡△CDE", kTwoSidesAndAngle, kAnglesProperty},
     kCrossingSides,
     {Sector(kA, kB, kE, 5), Sector(kC, kE, kD, 5)}},
    {{"AE=CE", "∠A=∠C", "BE=DE", "△ABE≡△CDE", kSideAndTwoAngles, kSidesProperty},
     kCrossingSideAndAngles,
     {Segment(kB, kE), Segment(kD, kE)}},
    {{"AE=CE", "∠A=∠C", "∠B=∠D", "△ABE≡△CDE", kSideAndTwoAngles, kAnglesProperty},
     kCrossingSideAndAngles,
     {Sector(kB, kE, kA, 5), Sector(kD, kC, kE, 5)}},
    {{"AB=AD", "∠B=∠D", "BC=DE", "△ABC≡△ADE", kSideAndTwoAngles, kSidesProperty},
     kSharedVertexSideAndAngles,
     {Segment(kB, kC), Segment(kD, kE)}},
    {{"AB=AD", "∠B=∠D", "∠BCA=∠DEA", "△ABC≡△ADE", kSideAndTwoAngles, kAnglesProperty},
     kSharedVertexSideAndAngles,
     {Sector(kC, kA, kB, 5), Sector(kE, kD, kA, 5)}},
    {{"AC=AE", "BE=DC", "BC=DE", "△ABC≡△ADE", kTwoSidesAndAngle, kSidesProperty},
     kSharedVertexSides,
     {Segment(kB, kC), Segment(kD, kE)}},
    {{"AC=AE", "BE=DC", "∠B=∠D", "△ABC≡△ADE", kTwoSidesAndAngle, kAnglesProperty},
     kSharedVertexSides,
     {Sector(kB, kC, kA, 5), Sector(kD, kA, kE, 5)}},
}};

}  // namespace

void Varnet::SetDrillProblem(int problem) {
  const DrillProblem& p = kDrillProblems.at(static_cast<size_t>(problem));
  for (int k : {1, 2, 3, 4, 5}) XText(k) = p.texts[static_cast<size_t>(k - 1)];
  XText(8) = p.texts[5];
  DrawProofMarks(p.givens);
  DrawProofMarks(p.conclusion);
}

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

void Varnet::InstallDrillProblemBlocks() {
  drillProblemBlocks = {nullptr,
                        [this] { SetDrillProblem1(); },
                        [this] { SetDrillProblem2(); },
                        [this] { SetDrillProblem3(); },
                        [this] { SetDrillProblem4(); },
                        [this] { SetDrillProblem5(); },
                        [this] { SetDrillProblem6(); },
                        [this] { SetDrillProblem7(); },
                        [this] { SetDrillProblem8(); },
                        [this] { SetDrillProblem9(); },
                        [this] { SetDrillProblem10(); },
                        [this] { SetDrillProblem11(); },
                        [this] { SetDrillProblem12(); }};
}

void Varnet::RunCongruenceDrill() {
  AINP = 3;
  while (AINP != 1) {
    StartProofRound(4);
    TextAt(B1, B2, 0, "Q　結論を導くための合同な三角形と合同条件、");
    TextAt(B1, B2 + 50, 0, " 　合同な図形の性質をいいなさい。");
    RunDrillProblemBlock(rt::WholeNumber(T(3)));
    TextAt(B1, B2 + 60, 3, XText(1) + "," + XText(2) + " ならば " + XText(3));
    TextAt(B1, B2 + 60, 0, "①合同な三角形…");
    KeepAnswerSlot(1);
    TextAt(B1, B2 + 70, 0, "②合同条件");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(2);
    TextAt(B1, B2 + 70, 0, "③合同な図形の性質");
    TextAt(B1, B2 + 50, 0, " …");
    KeepAnswerSlot(3);
    PressAnyKey();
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
