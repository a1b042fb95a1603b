// The exterior angle of a triangle equals the sum of the two interior angles
// not next to it: asked, explained by the angle sum and the straight angle at
// C, then explained by the line through C parallel to AB, with fill-in cells.
#include "units/polygon_angles/triangle_family.h"

namespace cw {

using namespace triangle_family;

namespace {

// E of this figure: on BC extended, four cells past C.
constexpr float kCToE = 140;

constexpr Courseware::CellLook kCell{.width = 108, .height = 50, .border = 11, .fill = 13, .text = 13};
constexpr Courseware::CellLook kWideCell{.width = 180, .height = 50, .border = 11, .fill = 13, .text = 13};
constexpr Courseware::CellLook kLineCell{.width = 252, .height = 50, .border = 11, .fill = 13, .text = 13};
// The answers are written in colour 5 into the same cells.
constexpr Courseware::CellLook Answered(Courseware::CellLook look) {
  look.text = 5;
  return look;
}

// The question of the explanation screens.
void ExplainQuestion(Courseware& c) {
  c.TextAt(38, 30, 3, "Q ");
  c.TextAfter(0, "△ABCの辺BCを延長した直線上の点をEとすると、");
  c.TextAt(38, 80, 3, "∠ACE=∠a+∠b");
  c.TextAfter(0, "であることを説明しなさい。");
  c.TextAt(38, 130, 3, "<説明>");
}

}  // namespace

void Dostrin::DrawTriangleWithPointE() {
  SetUpGrid(760, 120, 14, 10, 35);
  PlaceTriangleFamily();
  GY5(kE) = GY5(kC) + kCToE;
  t0015(kE) = t0015(kC);
  SegmentBetween(kA, kB, 0);
  SegmentBetween(kB, kE, 0);
  SegmentBetween(kC, kA, 0);
  LetterAbove(*this, kA, "A");
  LetterBelowLeft(*this, kB, "B");
  LetterBelow(*this, kC, "C");
  LetterBelow(*this, kE, "E");
  MarkAngle(kA, kB, kC, Sector(3, "a"));
  MarkAngle(kB, kC, kA, Sector(5, "b"));
  MarkAngle(kC, kA, kB, Sector(7, "c"));
}

void Dostrin::ExplainExteriorAngleProperty() {
  auto newScreen = [this] {
    ClearScreen(1600, 1800);
    DrawTriangleWithPointE();
    B1 = 38;
    B2 = 30;
    Rt().SetDrawWidth(5);
  };

  // Which angle equals a + b?
  newScreen();
  TextAt(38, 30, 3, "説明しよう");
  TextAfter(0, "△ABCの辺BCを延長した直線上の点をEとすると、");
  TextAt(38, 80, 3, "∠a+∠b");
  TextAfter(0, "と等しい角はどれですか。");
  PressAnyKey();
  TextAt(38, 130, 3, "∠ACE");
  PressAnyKey();

  // By the angle sum and the straight angle at C.
  newScreen();
  ExplainQuestion(*this);
  PressAnyKey();
  struct Step {
    const char* text;
    float colour;
    bool pause;
  };
  constexpr Step kSteps[] = {
      {"三角形の3つの内角の和は180%だから", 0, true},
      {"∠a+∠b+∠C=180%…①", 0, true},
      {"一直線の角は180%だから", 0, true},
      {"∠ACE+∠C=180%…②", 0, true},
      {"①②から", 0, false},
      {"∠ACE=∠a+∠b", 3, true},
  };
  for (const Step& step : kSteps) {
    TextBelow(step.colour, step.text);
    if (step.pause) PressAnyKey();
  }

  // By the line DC through C parallel to AB.
  newScreen();
  ExplainQuestion(*this);
  PressAnyKey();
  LetterAbove(*this, kD, "D");
  SegmentBetween(kD, kC, 0);
  ParallelArrows(kA, kB, {.ratioFirst = 6, .ratioSecond = 4, .count = 1, .size = 24, .colour = 3});
  ParallelArrows(kD, kC, {.ratioFirst = 1, .ratioSecond = 1, .count = 1, .size = 24, .colour = 3});
  TextAt(38, 190, 0, "辺ABに");
  FillInCell(1, kLineCell, "", 10);
  TextAfter(0, "をひき、", 4);
  PressAnyKey();
  FillInAnswer(1, Answered(kLineCell), "平行な直線DC");
  PressAnyKey();

  TextAt(38, 250, 0, "できる角を∠d,∠eとする。");
  MarkAngle(kC, kD, kMidCa, Sector(3, "d"));
  MarkAngle(kC, kE, kD, Sector(5, "e"));
  FillInCellAt(2, 38, 310, kCell, "①");
  TextAfter(0, "は等しいから　∠a＝", 4);
  FillInCell(3, kCell, "②");
  FillInCellAt(4, 38, 370, kCell, "③");
  TextAfter(0, "は等しいから　∠b＝", 4);
  FillInCell(5, kCell, "④");
  TextAt(38, 430, 0, "よって、∠ACE=");
  FillInCell(6, kWideCell, "⑤");
  TextAfter(0, "=∠a+∠b");
  PressAnyKey();

  FillInAnswer(2, Answered(kCell), "錯角");
  PressAnyKey();
  FillInAnswer(3, Answered(kCell), "∠d");
  PressAnyKey();
  FillInAnswer(4, Answered(kCell), "同位角");
  PressAnyKey();
  FillInAnswer(5, Answered(kCell), "∠e");
  PressAnyKey();
  FillInAnswer(6, Answered(kWideCell), "∠d+∠e");
  PressAnyKey();

  TextAt(38, 530, 5, "<ポイント>");
  TextAt(38, 580, 3, "三角形の1つの外角は、そのとなりにない2つの内角の和に等しい。");
}

}  // namespace cw
