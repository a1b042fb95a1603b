// Hypothesis and conclusion: the goal screen, the sub-menu, the kite ABCD the
// lessons are built on, the kite lesson, the hypothesis-and-conclusion lesson
// and the answers to textbook P114 question 1.
#include <array>
#include <cmath>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

// Points 1 to 4 of the kite: A, B, C, D.
constexpr int kA = 1, kB = 2, kC = 3, kD = 4;

// The kite in grid units (x to the right, y upward); AC is its axis.
constexpr Courseware::FigurePoint kKiteGrid[] = {{kA, 4, 7}, {kB, 1, 5}, {kC, 4, 1}, {kD, 7, 5}};

constexpr float kDotRadius = 6;

void Dot(Courseware& cw, int point, float colour) {
  cw.Rt().Circle(cw.GY5(point), cw.t0015(point), kDotRadius, colour, 0, 0, true);
}

// The compass arc of the kite's construction: a dot at v, then the arc about v
// through q and p (v is as far from both), between the rays vq and vp and
// 0.03 of a turn beyond each of them.
void CompassArc(Courseware& cw, int v, int p, int q, float colour) {
  constexpr float kOvershoot = 0.03f;
  Dot(cw, v, colour);
  cw.ZX0 = std::hypot(cw.GY5(q) - cw.GY5(v), cw.t0015(q) - cw.t0015(v));
  cw.SetAnglePoints(v, p, q);
  cw.A41 = 1;
  cw.ComputeAngleArc();
  if (cw.R1 - kOvershoot < 0) cw.R1 += 1;
  if (cw.C + kOvershoot > 1) cw.C -= 1;
  cw.Rt().Circle(cw.GY5(v), cw.t0015(v), cw.ZX0, colour, cw.R1 - kOvershoot, cw.C + kOvershoot);
}

}  // namespace

void Varnet::DrawHypothesisConclusionGoal() {
  DrawGoalScreen({"１　仮定と結論がいえるようになろう。", "２　根拠となることがらを考えよう。"});
}

void Varnet::RunHypothesisConclusionSection() {
  for (;;) {
    switch (AskSubmenuItem("①たこ形　②仮定と結論　③問１　④すじ道　⑤証明例　⑥練習　⑦問２　⑧終了", 8)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ExplainKiteSidesAndAngles();
        break;
      case 2:
        ExplainHypothesisAndConclusion();
        break;
      case 3:
        ShowTextbookP114Q1Answers();
        break;
      case 4:
        ShowProofPathDiagram();
        break;
      case 5:
        ShowKiteProof();
        break;
      case 6:
        RunHypothesisConclusionQuiz();
        break;
      case 7:
        ShowTextbookP115Q2Answer();
        break;
      default:
        return;  // 8: back to the main menu
    }
  }
}

void Varnet::DrawKiteAxisVertices() {
  PlaceGridPoints(kKiteGrid);
  Dot(*this, kA, 0);
  LabelAt(kA, -14, -50, 0, "A");
  Dot(*this, kC, 0);
  LabelAt(kC, -14, 8, 0, "C");
}

void Varnet::DrawKiteSideVertices() {
  OutlineOfPoints({kA, kB, kC, kD});
  LabelAt(kB, -40, -25, 0, "B");
  LabelAt(kD, 10, -25, 0, "D");
}

void Varnet::MarkKiteSides() {
  TickSide(kA, kB, 1);
  TickSide(kA, kD, 1);
  TickSide(kC, kB, 2);
  TickSide(kC, kD, 2);
}

void Varnet::MarkKiteAngles() {
  constexpr float kFill = 5;
  MarkAngle(kB, kC, kA, {.fill = kFill, .labelColour = 3});
  MarkAngle(kD, kA, kC, {.fill = kFill, .labelColour = 3});
}

void Varnet::ExplainKiteSidesAndAngles() {
  ClearScreen();
  GX2 = 40;
  B1 = GX2 + 81;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(40, 30, 3, "右の図はたこ形四角形です。");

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
    TextAt(GX2, kQuestions[k].y, 3, kQuestions[k].number);
    TextAt(B1, kQuestions[k].y, 0, kQuestions[k].text);
    KeepAnswerSlot(static_cast<int>(k) + 1);
  }

  SetUpGrid(680, 50, 8, 8, 60);
  DrawKiteAxisVertices();
  PressAnyKey();
  CompassArc(*this, kA, kB, kD, 9);
  PressAnyKey();
  CompassArc(*this, kC, kD, kB, 11);
  PressAnyKey();
  DrawKiteSideVertices();
  PressAnyKey();

  TextAt(GX3(1), GY3(1), 5, "AB=AD");
  TickSide(kA, kB, 1);
  TickSide(kA, kD, 1);
  PressAnyKey();
  TextAfter(5, ",BC=DC");
  TickSide(kC, kB, 2);
  TickSide(kC, kD, 2);
  PressAnyKey();
  TextAt(GX3(2), GY3(2), 5, "∠ABC=∠ADC");
  MarkKiteAngles();
  PressAnyKey();

  B2 = GY3(3);
  TextBelow(0, "対角線ACをひくと");
  SegmentBetween(kA, kC, 0);
  PressAnyKey();
  TextBelow(0, "AB=AD,BC=DC");
  TextAfter(0, " だから");
  PressAnyKey();
  TextBelow(0, "△ABC≡△ADC になるから");
  PressAnyKey();
  TextBelow(0, "∠ABC=∠ADC");
  PressAnyKey();

  TextAt(GX2, 430, 3, "(4)");
  TextAt(B1, 430, 0, "合同になるのはなぜ？");
  PressAnyKey();
  TextBelow(3, "3組の辺がそれぞれ等しいから");
  TickSide(kA, kC, 3);
  PressAnyKey();
  TextAt(GX2, 530, 3, "(5)");
  TextAt(B1, 530, 0, "∠ABC=∠ADC となるのはなぜ？");
  PressAnyKey();
  TextBelow(3, "合同な図形では、対応する角の大きさは等しいから");
}

void Varnet::ExplainHypothesisAndConclusion() {
  OpenLessonScreen({.margin = 38, .pen = 5});
  TextAt(38, 30, 0, "たこ形四角形の説明");
  SetUpGrid(800, 200, 8, 8, 50);
  DrawKiteAxisVertices();
  DrawKiteSideVertices();
  PressAnyKey();

  TextBelow(3, "AB=AD,BC=DC ", 60);
  PressAnyKey();
  MarkKiteSides();
  PressAnyKey();
  TextAfter(0, "ならば ");
  TextAfter(5, "∠ABC=∠ADC");
  MarkKiteAngles();
  PressAnyKey();

  TextBelow(3, "<仮定と結論>", 60);
  TextBelow(5, "仮定");
  TextAfter(0, "…「ならば」の前の部分(AB=AD,BC=DC)");
  TextBelow(5, "結論");
  TextAfter(0, "…「ならば」のあとの部分(∠ABC=∠ADC)");
  PressAnyKey();

  TextBelow(3, "例 ", 80);
  TextAfter(0, "△ABC≡△DEF ならば ∠C=∠F");
  TextAt(B1 + 76, B2 + 50, 0, "の仮定と結論をいいなさい。");
  PressAnyKey();
  TextBelow(3, "仮定…");
  TextAfter(5, "△ABC≡△DEF");
  TextBelow(3, "結論…");
  TextAfter(5, "∠C=∠F");
  PressAnyKey();

  TextAt(40, 590, 7, "教科書P114 問1　をしなさい。");
}

void Varnet::ShowTextbookP114Q1Answers() {
  OpenLessonScreen({.margin = 114});
  TextAt(114, 30, 3, "教科書P114 問1 解答");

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
    TextAt(B1 - 76, B2 + 80, 3, answer.number);
    TextAfter(0, "仮定…");
    TextAfter(5, answer.hypothesis);
    TextBelow(0, "結論…");
    TextAfter(5, answer.conclusion);
  }
}

}  // namespace cw
