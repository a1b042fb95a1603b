// Self-check practice on the congruence conditions: triangle ABC and two other
// triangles with random measures, one of them congruent to ABC, the other off by
// 1 to 3 in one measure. The learner names the congruent one and the condition;
// the answer is revealed key by key.
#include <array>
#include <span>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

constexpr const char* kPracticeTask = "図で、△ABCと合同な三角形と合同条件をいいなさい。";

// Point numbers of the practice figure.
enum : int { kA = 1, kB, kC, kD, kE, kF, kG, kH, kI };
// Slots of the point table that keep the answer positions during an exercise.
constexpr int kAnswerCellSlot = 31;
constexpr int kConditionSlot = 32;

// An angle mark: vertex, first and second ray point, side (A41), and the
// A1Text entry its degree label shows.
struct PracticeAngle {
  int vertex, firstRay, secondRay;
  float side;
  int label;
};

// A dotted bow over a side: its ends, colour, side (LEM), the label's raise
// (CCC3) and the TITLE entry its length label shows.
struct PracticeBow {
  int first, second;
  float colour, side, raise;
  int label;
};

constexpr PracticeBow kBowAB{kA, kB, 3, 1, 0, 1};
constexpr PracticeBow kBowBC{kB, kC, 3, 1, 0, 2};
constexpr PracticeBow kBowCA{kC, kA, 3, 1, 0, 3};
constexpr PracticeBow kBowDE{kD, kE, 7, -1, -40, 4};
constexpr PracticeBow kBowEF{kE, kF, 7, -1, 0, 5};
constexpr PracticeBow kBowFD{kF, kD, 7, -1, -40, 6};
constexpr PracticeBow kBowGH{kG, kH, 3, -1, 0, 7};
constexpr PracticeBow kBowHI{kH, kI, 3, -1, 0, 8};
constexpr PracticeBow kBowIG{kI, kG, 3, -1, 0, 9};

constexpr PracticeAngle kAngleAtB{kB, kC, kA, 1, 2};
constexpr PracticeAngle kAngleAtC{kC, kA, kB, 1, 3};

// Three sides: every side, and ABC's angles at B and C.
constexpr std::array kSssAngles{kAngleAtB, kAngleAtC};
constexpr std::array kSssBows{kBowAB, kBowBC, kBowCA, kBowDE, kBowEF, kBowFD, kBowGH, kBowHI, kBowIG};

// Two sides and the included angle: DE, FD with the angle at D; GH, IG with the angle at G.
constexpr std::array kSasAngles{kAngleAtB, kAngleAtC, PracticeAngle{kD, kF, kE, 1, 4}, PracticeAngle{kG, kI, kH, 1, 7}};
constexpr std::array kSasBows{kBowAB, kBowBC, kBowCA, kBowDE, kBowFD, kBowGH, kBowIG};

// One side and both adjacent angles: FD with the angles at E and F; IG with those at H and I.
constexpr std::array kAsaAngles{PracticeAngle{kA, kB, kC, 1, 1}, kAngleAtB,
                                PracticeAngle{kE, kD, kF, 1, 5}, PracticeAngle{kF, kE, kD, 1, 6},
                                PracticeAngle{kH, kG, kI, 1, 8}, PracticeAngle{kI, kH, kG, 1, 9}};
constexpr std::array kAsaBows{kBowAB, kBowBC, kBowCA, kBowFD, kBowIG};

// Angles revealed with the answer: the one the learner works out first.
constexpr std::array kSasReveal{PracticeAngle{kA, kC, kB, -1, 1}};
constexpr std::array kAsaReveal{kAngleAtC, PracticeAngle{kD, kF, kE, 1, 4}, PracticeAngle{kG, kI, kH, 1, 7}};

struct QuestionKind {
  const char* condition;
  void (Varnet::*make)();
  std::span<const PracticeAngle> reveal;
};

// Kinds 1 to 3: three sides, two sides and the included angle, one side and both
// adjacent angles. The digits are stored as the learner sees them.
const std::array<QuestionKind, 3> kQuestionKinds{{
    {"3組の辺がそれぞれ等しい。", &Varnet::MakeRandomSssQuestion, {}},
    {"2組の辺とその間の角がそれぞれ等しい。", &Varnet::MakeRandomSasQuestion, kSasReveal},
    {"１組の辺とその両端の角がそれぞれ等しい。", &Varnet::MakeRandomAsaQuestion, kAsaReveal},
}};

const QuestionKind& KindOf(float kind) {
  int k = rt::WholeNumber(kind);
  if (k < 1 || k > static_cast<int>(kQuestionKinds.size())) rt::Raise(rt::kSubscriptOutOfRange);
  return kQuestionKinds[static_cast<size_t>(k - 1)];
}

// The three outlines: first vertex, first letter and the letters' distance.
struct PracticeTriangle {
  int first;
  const char* letter;
  float labelDistance;
};
constexpr std::array<PracticeTriangle, 3> kPracticeTriangles{{{kA, "A", 0}, {kD, "D", -40}, {kG, "G", -40}}};

// Angle marks are filled in 3 with their degrees; bows are dotted every 8 degrees
// with a bulge of 20 and their length in centimetres.
void DrawMarks(Varnet& lesson, std::span<const PracticeAngle> angles, std::span<const PracticeBow> bows) {
  for (const PracticeAngle& a : angles) {
    lesson.MarkAngle(a.vertex, a.firstRay, a.secondRay,
                     {.fill = 3, .side = a.side, .label = lesson.A1Text(a.label) + "%", .labelColour = 3});
  }
  for (const PracticeBow& b : bows) {
    lesson.DottedBow(b.first, b.second, b.colour, b.side, 20, 8, lesson.TITLE(b.label) + "cm", b.raise);
  }
}

// The decoy of the two angle kinds: its angle at D (or G) grows by HH1 and its
// angle at F (or I) shrinks by as much, so its angles still sum to 180.
void SpoilDecoyAngles(Varnet& lesson) {
  int first = lesson.T(21) == 3 ? kD : kG;
  lesson.T(first) = lesson.T(first) + lesson.HH1;
  lesson.T(first + 2) = lesson.T(first + 2) - lesson.HH1;
}

}  // namespace

void Varnet::DrawPracticeTrianglesFigure() {
  SetUpGrid(80, 200, 37, 13, 30);
  rt_.SetDrawWidth(5);
  // DEF mirrors ABC; GHI is DEF moved 13 units to the right.
  PlaceGridPoints({{kA, 7, 11},
                   {kB, 0, 1},
                   {kC, 10, 1},
                   {kD, 16, 11},
                   {kE, 23, 1},
                   {kF, 13, 1},
                   {kG, 29, 11},
                   {kH, 36, 1},
                   {kI, 26, 1}});
  // The letters take the colour the caller left in YMOTO.
  for (const PracticeTriangle& triangle : kPracticeTriangles) {
    for (int row = 1; row <= 3; ++row) {
      R1A(row, 1) = GY5(triangle.first + row - 1);
      R1A(row, 2) = t0015(triangle.first + row - 1);
    }
    HABA = 3;
    NAGASA = 5;
    NO = 0;
    ZX1 = triangle.letter;
    XW = triangle.labelDistance;
    DrawPolygon();
  }
}

// The measures every question starts from, drawn in a fixed order: the angles at
// A and B, the sides BC, CA and AB, the answer triangle, the spoil's sign and size.
void Varnet::PickRandomTriangleMeasures() {
  T(1) = RandomWhole(7, 46);
  T(2) = RandomWhole(5, 3 + T(1));
  T(3) = 180 - T(1) - T(2);
  F(2) = RandomWhole(5, 7);
  F(3) = RandomWhole(5, 1 + F(2));
  F(1) = RandomWhole(5, 2 + F(3));
  for (int k = 1; k <= 3; ++k) {
    T(k + 3) = T(k + 6) = T(k);
    F(k + 3) = F(k + 6) = F(k);
  }
  T(21) = RandomWhole(2, 2);
  BAlt = RandomWhole(2, 0);
  HH1 = RandomWhole(3, 1);
  if (BAlt == 0) HH1 = -HH1;
}

void Varnet::SetQuestionAnswerTexts(int kind) {
  ArraysToTextAndMapKey();
  A1Text(21) = T(21) == 2 ? "DEF" : "GHI";
  A1Text(22) = KindOf(static_cast<float>(kind)).condition;
  T(22) = static_cast<float>(kind);
}

void Varnet::MakeRandomSssQuestion() {
  PickRandomTriangleMeasures();
  // The decoy has one side off: DE when GHI is the answer, else GH.
  if (T(21) == 3) {
    F(4) = F(4) + HH1;
  } else {
    F(7) = F(7) + HH1;
  }
  SetQuestionAnswerTexts(1);
  DrawMarks(*this, kSssAngles, kSssBows);
}

void Varnet::MakeRandomSasQuestion() {
  PickRandomTriangleMeasures();
  SpoilDecoyAngles(*this);
  SetQuestionAnswerTexts(2);
  DrawMarks(*this, kSasAngles, kSasBows);
}

void Varnet::MakeRandomAsaQuestion() {
  PickRandomTriangleMeasures();
  SpoilDecoyAngles(*this);
  SetQuestionAnswerTexts(3);
  DrawMarks(*this, kAsaAngles, kAsaBows);
}

void Varnet::DrawPracticeAnswerCell(const Text& answer) {
  TableCellAroundLine(GY5(kAnswerCellSlot), t0015(kAnswerCellSlot),
                      {.width = 90, .height = 60, .border = 3, .fill = 13, .text = 5}, answer);
}

void Varnet::RunConditionExercise(int kind) {
  B1 = 38;
  B2 = 30;
  EraseBox(0, B2 + 70, 1320, B2 + 70 + 1300);
  DrawPracticeTrianglesFigure();
  if (kind == 0) {
    XJ2 = RandomWhole(30, 1);
    kind = XJ2 <= 10 ? 1 : XJ2 <= 20 ? 2 : 3;
  }
  (this->*KindOf(static_cast<float>(kind)).make)();

  TextAt(B1, B2 + 80, 3, "△ABC≡△");
  GY5(kAnswerCellSlot) = YI1 + 10;
  t0015(kAnswerCellSlot) = B2;
  DrawPracticeAnswerCell("");
  YI1 = DSM1;
  B2 = DSM2;
  TextAt(YI1 + 20, B2, 0, "合同条件　");
  GY5(kConditionSlot) = DSM1;
  t0015(kConditionSlot) = DSM2;
  PressAnyKey();

  const QuestionKind& shown = KindOf(T(22));
  DrawMarks(*this, shown.reveal, {});
  DrawPracticeAnswerCell(A1Text(21));
  PressAnyKey();

  TextAt(GY5(kConditionSlot), t0015(kConditionSlot), 5, A1Text(22));
  AskNextStep();
}

void Varnet::ShowPracticeTask() {
  OpenLessonScreen({.margin = 38, .width = 1600});
  TextAt(B1, B2, 0, kPracticeTask);
  AINP = 3;
}

void Varnet::RunConditionPracticeRounds() {
  for (int kind = 1; kind <= 3; ++kind) {
    ShowPracticeTask();
    while (AINP != 1) RunConditionExercise(kind);
  }
}

void Varnet::RunRandomConditionPractice() {
  ShowPracticeTask();
  while (AINP != 1) RunConditionExercise(0);
  PressAnyKey();
  TextAt(360, B2 + 50, 0, "教科書P110 問4　をしなさい。");
}

}  // namespace cw
