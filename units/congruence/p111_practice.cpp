// The worked answers to the two practice problems of textbook page 111: two
// triangles sharing an angle, made congruent through the exterior-angle theorem;
// and three statements about pairs of triangles judged one by one.
#include <cmath>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

// Points of problem 1.
enum : int { kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kRayFromD = 10, kRayFromB = 11 };
// Helper points on the rays of problem 2's angle triangles.
constexpr int kRayPoint1 = 21;
constexpr int kRayPoint2 = 22;

// Where problem 1 letters its points, as offsets from each point.
struct PointLetter {
  int point;
  const char* letter;
  float dx, dy;
};
constexpr PointLetter kExteriorAngleLetters[] = {
    {kA, "A", 10, -25}, {kB, "B", -40, -25}, {kC, "C", -14, 0}, {kD, "D", -40, -25}, {kE, "E", 10, -25},
};

// An angle of the figure in arcs: one arc in 3 and its size below or above it.
void ArcMark(Courseware& c, int vertex, int firstRay, int secondRay, float radius, const Text& label, float offset) {
  c.MarkAngle(
      vertex, firstRay, secondRay,
      {.radius = radius, .fill = 3, .outline = 3, .arcs = 1, .label = label, .labelColour = 3, .labelDy = offset});
}

// An angle filled in `colour`; the worked-out one also shows its 50 degrees in 5.
void SectorMark(Courseware& c, int vertex, int firstRay, int secondRay, float radius, float colour) {
  c.MarkAngle(vertex, firstRay, secondRay, {.radius = radius, .fill = colour, .outline = colour});
}
void FiftyDegreeMark(Courseware& c, int vertex, int firstRay, int secondRay, float colour, float offset) {
  c.MarkAngle(vertex, firstRay, secondRay,
              {.radius = 40, .fill = colour, .outline = colour, .label = "50%", .labelColour = 5, .labelDy = offset});
}

// A side's length on a dotted bow in 3.
void LengthBow(Courseware& c, int first, int second, float side, float bulge, const Text& label, float offset) {
  c.DottedBow(first, second, 3, side, bulge, 3, label, offset);
}

}  // namespace

void Varnet::RunP111PracticeSection() {
  for (;;) {
    switch (AskSubmenuItem("P111 練習問題 ①～②解答　　③終了", 3)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowP111Problem1Answer();
        break;
      case 2:
        ShowP111Problem2Answer();
        break;
      default:
        return;
    }
  }
}

void Varnet::DrawExteriorAngleFigure() {
  for (const PointLetter& letter : kExteriorAngleLetters) {
    LabelAt(letter.point, letter.dx, letter.dy, 0, letter.letter);
  }
  ArcMark(*this, kA, kB, kD, 60, "35%", 0);
  ArcMark(*this, kC, kB, kD, 40, "85%", -20);
  ArcMark(*this, kE, kB, kD, 40, "85%", 30);
  LengthBow(*this, kA, kB, 1, 50, "5cm", 0);
  LengthBow(*this, kA, kD, -1, 50, "5cm", 0);
}

void Varnet::ShowP111Problem1Answer() {
  AnswerScreenFrame(kDarkPracticeFrame, "練習問題", "1", 40, 40, FramePen::FiveBeforeCells);

  // AB = AD = 12 cells with the angle A = 35 degrees between them; C is where the
  // line from B at 275 degrees meets AD, E where the line from D at 50 degrees meets AB.
  SetUpGrid(660, 80, 14, 11, 40);
  PlaceGridPoints({{kA, 13, 3}, {kD, 1, 3}});
  SetPointFrom(kB, kA, 12 * NAKA, 145);
  SetPointFrom(kRayFromB, kB, 6 * NAKA, 275);
  SetPointAtCrossing(kC, kB, kRayFromB, kA, kD);
  SetPointFrom(kRayFromD, kD, 6 * NAKA, 50);
  SetPointAtCrossing(kE, kD, kRayFromD, kA, kB);

  OutlineOfPoints({kA, kB, kC}, 0);
  OutlineOfPoints({kA, kE, kD}, 0);
  DrawExteriorAngleFigure();
  PressAnyKey();

  OutlineOfPoints({kA, kB, kC}, 0, 13);
  rt_.SetDrawWidth(8);
  OutlineOfPoints({kA, kE, kD}, 7);
  rt_.SetDrawWidth(5);
  DrawExteriorAngleFigure();
  PressAnyKey();

  TextBelow(3, "△ABCで、", 60);
  PressAnyKey();
  TextAfter(0, "三角形の外角は、");
  TextBelow(0, "そのとなりにない内角の和に等しいから　");
  PressAnyKey();

  SectorMark(*this, kC, kB, kD, 40, 3);
  SectorMark(*this, kA, kB, kD, 60, 3);
  SectorMark(*this, kB, kC, kA, 40, 3);
  PressAnyKey();
  TextBelow(0, "85%=35%+∠B ");
  TextBelow(0, "∠B=85%-35%=50%");
  FiftyDegreeMark(*this, kB, kC, kA, 3, 0);
  PressAnyKey();
  TextBelow(3, "AB=5cm,∠A=35%,∠B=50%　");
  PressAnyKey();

  TextBelow(3, "△ADEで、");
  PressAnyKey();
  SectorMark(*this, kE, kB, kD, 40, 7);
  SectorMark(*this, kA, kB, kD, 60, 7);
  SectorMark(*this, kD, kA, kE, 40, 7);
  PressAnyKey();
  TextBelow(0, "85%=35%+∠D");
  TextBelow(0, "∠D=85%-35%=50%");
  FiftyDegreeMark(*this, kD, kA, kE, 7, 20);
  PressAnyKey();
  TextBelow(3, "AD=5cm,∠A=35%,∠D=50%　");
  PressAnyKey();

  TextBelow(0, "したがって、");
  TextAfter(3, "１組の辺とその両端の角がそれぞれ等しい ");
  TextAfter(0, "から合同である。");
}

void Varnet::ShowP111Problem2Answer() {
  // The cells stand over the margin; the item numbers keep the column at 40.
  GX2 = 40;
  AnswerScreenFrame(kDarkPracticeFrame, "練習問題", "2", GX2 + 81, GX2 + 81, FramePen::FiveBeforeCells);

  // Upper grid: triangle 1-2-3 with sides 7, 7, 5 cells and the equilateral 4-5-6.
  SetUpGrid(690, 50, 13, 6, 40);
  PlaceGridPoints({{2, 0, 0},
                   {1, 2.5f, std::sqrt(49 - 2.5f * 2.5f)},
                   {3, 5, 0},
                   {4, 6, 0},
                   {5, 9.5f, std::sqrt(49 - 3.5f * 3.5f)},
                   {6, 13, 0}});
  // Lower grid, 80 below the upper one: two triangles with the angles 60 and 80
  // degrees on bases of 4 and 5 cells; the apexes are where the two rays cross.
  SetUpGrid(AIDA, XI1 + 80, 13, 6, 40);
  PlaceGridPoints({{12, 2, 0}, {13, 6, 0}, {15, 8, 0}, {16, 13, 0}});
  for (int apex : {11, 14}) {
    SetPointFrom(kRayPoint1, apex + 1, 5 * NAKA, 60);
    SetPointFrom(kRayPoint2, apex + 2, 5 * NAKA, 100);
    SetPointAtCrossing(apex, apex + 1, kRayPoint1, apex + 2, kRayPoint2);
  }
  PressAnyKey();

  TextAt(GX2, B2 + 60, 3, "(1)");
  TextAt(B1, B2, 0, "3組の辺がそれぞれ等しいので、");
  TextBelow(5, "合同であるといえる。");
  PressAnyKey();

  TextAt(GX2, B2 + 80, 3, "(2)");
  PressAnyKey();
  OutlineOfPoints({1, 2, 3}, 0);
  OutlineOfPoints({4, 5, 6}, 0);
  LengthBow(*this, 1, 2, 1, 20, "7cm", 0);
  LengthBow(*this, 1, 3, -1, 20, "7cm", -20);
  LengthBow(*this, 4, 5, -1, 20, "7cm", 20);
  LengthBow(*this, 4, 6, 1, 20, "7cm", 0);
  LengthBow(*this, 5, 6, -1, 20, "7cm", 0);
  PressAnyKey();
  TextAt(B1, B2, 0, "2組の辺はそれぞれ等しいが、");
  TextBelow(0, "その間の角は");
  TextBelow(0, "等しいとはいえないので、");
  TextBelow(5, "合同であるとはいえない。");
  PressAnyKey();

  TextAt(GX2, B2 + 80, 3, "(3)");
  PressAnyKey();
  OutlineOfPoints({11, 12, 13}, 0);
  OutlineOfPoints({14, 15, 16}, 0);
  ArcMark(*this, 12, 13, 11, 40, "60%", 10);
  ArcMark(*this, 13, 11, 12, 40, "80%", -20);
  ArcMark(*this, 15, 16, 14, 40, "60%", 0);
  ArcMark(*this, 16, 14, 15, 40, "80%", 0);
  PressAnyKey();
  TextAt(B1, B2, 0, "3つの角は等しくなるが、");
  TextBelow(0, "辺の長さは");
  TextBelow(0, "等しいとはいえないので、");
  TextBelow(5, "合同であるとはいえない。");
}

}  // namespace cw
