// Hypothesis and conclusion: the goal screen, the sub-menu, the kite ABCD the
// lessons are built on, the kite lesson, the hypothesis-and-conclusion lesson
// and the answers to textbook P114 question 1.
#include <array>
#include <cmath>

#include "units/congruence/proof_lesson_steps.h"
#include "units/congruence/varnet.h"

namespace cw {

using namespace proof_steps;

namespace {

// Points 1 to 4 of the kite: A, B, C, D.
constexpr float kA = 1, kB = 2, kC = 3, kD = 4;

// The kite in grid units (x to the right, y upward); AC is its axis.
struct GridPoint {
  float x, y;
};
constexpr std::array<GridPoint, 4> kKiteGrid = {{{4, 7}, {1, 5}, {4, 1}, {7, 5}}};

constexpr float kDotRadius = 6;

void Dot(Courseware& cw, float point, float colour) {
  cw.Rt().Circle(cw.GY5(point), cw.t0015(point), kDotRadius, colour, 0, 0, true);
}

// The compass arc of the kite's construction: a dot at v, then the arc about v
// through q and p (v is as far from both), between the rays vq and vp and
// 0.03 of a turn beyond each of them.
void CompassArc(Courseware& cw, float v, float p, float q, float colour) {
  constexpr float kOvershoot = 0.03f;
  Dot(cw, v, colour);
  cw.ZX0 = std::hypot(cw.GY5(q) - cw.GY5(v), cw.t0015(q) - cw.t0015(v));
  cw.AAVertex = cw.GY5(v);
  cw.IB8 = cw.t0015(v);
  cw.ZY0 = cw.GY5(p);
  cw.A21 = cw.t0015(p);
  cw.ZY1 = cw.GY5(q);
  cw.t0000 = cw.t0015(q);
  cw.A41 = 1;
  cw.ComputeAngleArc();
  if (cw.R1 - kOvershoot < 0) cw.R1 += 1;
  if (cw.C + kOvershoot > 1) cw.C -= 1;
  cw.Rt().Circle(cw.GY5(v), cw.t0015(v), cw.ZX0, colour, cw.R1 - kOvershoot, cw.C + kOvershoot);
}

}  // namespace

void Varnet::DrawHypothesisConclusionGoal() {
  ClearArea(*this, 1760, 1800);
  B1 = 44;
  B2 = 240;
  TextAt(*this, 44, 240, 3, "<めあて>");
  TextBelow(*this, 0, "１　仮定と結論がいえるようになろう。", 65);
  TextBelow(*this, 0, "２　根拠となることがらを考えよう。", 65);
}

void Varnet::RunHypothesisConclusionSection() {
  while (true) {
    KKAI = "①たこ形　②仮定と結論　③問１　④すじ道　⑤証明例　⑥練習　⑦問２　⑧終了";
    AskSubmenuNumber();
    A = AINP;
    ClearBottomLine();
    // Written so that a value that is no number at all (0/0) is out of range too.
    if (!(A >= 1 && A <= 8)) continue;
    switch (rt::WholeNumber(A)) {
      case 1: ExplainKiteSidesAndAngles(); break;
      case 2: ExplainHypothesisAndConclusion(); break;
      case 3: ShowTextbookP114Q1Answers(); break;
      case 4: ShowProofPathDiagram(); break;
      case 5: ShowKiteProof(); break;
      case 6: RunHypothesisConclusionQuiz(); break;
      case 7: ShowTextbookP115Q2Answer(); break;
      default: return;  // 8: back to the main menu
    }
  }
}

void Varnet::DrawKiteAxisVertices() {
  for (int k = 0; k < 4; ++k) SetPoint(k + 1, kKiteGrid[k].x, kKiteGrid[k].y);
  GridPointsToPixels(1, 4);
  ENZAN = kA;
  Dot(*this, ENZAN, 0);
  Label(*this, GY5(ENZAN) - 14, t0015(ENZAN) - 50, 0, "A");
  ENZAN = kC;
  Dot(*this, ENZAN, 0);
  Label(*this, GY5(ENZAN) - 14, t0015(ENZAN) + 8, 0, "C");
}

void Varnet::DrawKiteSideVertices() {
  ENZAN = kA;
  B = kB;
  AA = kC;
  HH2 = kD;
  Rt().Connect({{GY5(ENZAN), t0015(ENZAN)},
                {GY5(B), t0015(B)},
                {GY5(AA), t0015(AA)},
                {GY5(HH2), t0015(HH2)},
                {GY5(ENZAN), t0015(ENZAN)}},
               0);
  Label(*this, GY5(B) - 40, t0015(B) - 25, 0, "B");
  Label(*this, GY5(HH2) + 10, t0015(HH2) - 25, 0, "D");
}

void Varnet::ExplainKiteSidesAndAngles() {
  ClearArea(*this, 1760, 1800);
  GX2 = 40;
  B1 = GX2 + 81;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(*this, 40, 30, 3, "右の図はたこ形四角形です。");

  // The questions (1) to (3); the answers to (1) and (2) are written later
  // where their questions end (the answer slots).
  struct Question {
    float y;
    const char* number;
    const char* text;
  };
  constexpr std::array<Question, 3> kQuestions = {{
      {80, "(1)", "等しい辺は？"},
      {130, "(2)", "等しい角は？"},
      {180, "(3)", "説明しよう。"},
  }};
  for (size_t k = 0; k < kQuestions.size(); ++k) {
    TextAt(*this, GX2, kQuestions[k].y, 3, kQuestions[k].number);
    TextAt(*this, B1, kQuestions[k].y, 0, kQuestions[k].text);
    KeepAnswerSlot(static_cast<int>(k) + 1);
  }

  InvisibleGrid(*this, 680, 50, 8, 8, 60);
  DrawKiteAxisVertices();
  PressAnyKey();
  CompassArc(*this, kA, kB, kD, 9);
  PressAnyKey();
  CompassArc(*this, kC, kD, kB, 11);
  PressAnyKey();
  DrawKiteSideVertices();
  PressAnyKey();

  TextAt(*this, GX3(1), GY3(1), 5, "AB=AD");
  Ticks(*this, kA, kB, 1);
  Ticks(*this, kA, kD, 1);
  PressAnyKey();
  TextAfter(*this, 5, ",BC=DC");
  Ticks(*this, kC, kB, 2);
  Ticks(*this, kC, kD, 2);
  PressAnyKey();
  TextAt(*this, GX3(2), GY3(2), 5, "∠ABC=∠ADC");
  KiteAngleMarks(*this);
  PressAnyKey();

  B2 = GY3(3);
  TextBelow(*this, 0, "対角線ACをひくと");
  Segment(*this, kA, kC, 0);
  PressAnyKey();
  TextBelow(*this, 0, "AB=AD,BC=DC");
  TextAfter(*this, 0, " だから");
  PressAnyKey();
  TextBelow(*this, 0, "△ABC≡△ADC になるから");
  PressAnyKey();
  TextBelow(*this, 0, "∠ABC=∠ADC");
  PressAnyKey();

  TextAt(*this, GX2, 430, 3, "(4)");
  TextAt(*this, B1, 430, 0, "合同になるのはなぜ？");
  PressAnyKey();
  TextBelow(*this, 3, "3組の辺がそれぞれ等しいから");
  Ticks(*this, kA, kC, 3);
  PressAnyKey();
  TextAt(*this, GX2, 530, 3, "(5)");
  TextAt(*this, B1, 530, 0, "∠ABC=∠ADC となるのはなぜ？");
  PressAnyKey();
  TextBelow(*this, 3, "合同な図形では、対応する角の大きさは等しいから");
}

void Varnet::ExplainHypothesisAndConclusion() {
  ClearArea(*this, 1760, 1800);
  B1 = 38;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(*this, 38, 30, 0, "たこ形四角形の説明");
  InvisibleGrid(*this, 800, 200, 8, 8, 50);
  DrawKiteAxisVertices();
  DrawKiteSideVertices();
  PressAnyKey();

  TextBelow(*this, 3, "AB=AD,BC=DC ", 60);
  PressAnyKey();
  KiteSideTicks(*this);
  PressAnyKey();
  TextAfter(*this, 0, "ならば ");
  TextAfter(*this, 5, "∠ABC=∠ADC");
  KiteAngleMarks(*this);
  PressAnyKey();

  TextBelow(*this, 3, "<仮定と結論>", 60);
  TextBelow(*this, 5, "仮定");
  TextAfter(*this, 0, "…「ならば」の前の部分(AB=AD,BC=DC)");
  TextBelow(*this, 5, "結論");
  TextAfter(*this, 0, "…「ならば」のあとの部分(∠ABC=∠ADC)");
  PressAnyKey();

  TextBelow(*this, 3, "例 ", 80);
  TextAfter(*this, 0, "△ABC≡△DEF ならば ∠C=∠F");
  TextAt(*this, B1 + 76, B2 + 50, 0, "の仮定と結論をいいなさい。");
  PressAnyKey();
  TextBelow(*this, 3, "仮定…");
  TextAfter(*this, 5, "△ABC≡△DEF");
  TextBelow(*this, 3, "結論…");
  TextAfter(*this, 5, "∠C=∠F");
  PressAnyKey();

  TextAt(*this, 40, 590, 7, "教科書P114 問1　をしなさい。");
}

void Varnet::ShowTextbookP114Q1Answers() {
  ClearArea(*this, 1760, 1800);
  B1 = 114;
  B2 = 30;
  TextAt(*this, 114, 30, 3, "教科書P114 問1 解答");

  struct Answer {
    const char* number;
    const char* hypothesis;
    const char* conclusion;
  };
  constexpr std::array<Answer, 2> kAnswers = {{
      {"(1)", "△ABC≡△DEF", "AB=DE"},
      {"(2)", "l∥m,m∥n", "l∥n"},
  }};
  for (const Answer& answer : kAnswers) {
    TextAt(*this, B1 - 76, B2 + 80, 3, answer.number);
    TextAfter(*this, 0, "仮定…");
    TextAfter(*this, 5, answer.hypothesis);
    TextBelow(*this, 0, "結論…");
    TextAfter(*this, 5, answer.conclusion);
  }
}

}  // namespace cw
