// The worked answers to the two practice problems of textbook page 111: two
// triangles sharing an angle, made congruent through the exterior-angle theorem;
// and three statements about pairs of triangles judged one by one.
#include <cmath>

#include "units/congruence/proof_lesson_steps.h"
#include "units/congruence/varnet.h"

namespace cw {

using namespace proof_steps;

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
    {kA, "A", 10, -25}, {kB, "B", -40, -25}, {kC, "C", -14, 0},
    {kD, "D", -40, -25}, {kE, "E", 10, -25},
};

}  // namespace

void Varnet::RunP111PracticeSection() {
  while (true) {
    KKAI = "P111 練習問題 ①～②解答　　③終了";
    AskSubmenuNumber();
    A = AINP;
    ClearBottomLine();
    // Written so that a value that is not a number (0/0) is out of range too.
    if (!(A >= 1 && A <= 3)) continue;
    switch (rt::WholeNumber(A)) {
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

void Varnet::DrawP111TitleCell(const Text& title, float width, float x, float y) {
  DSM1 = x;
  DSM2 = y;
  TANI = width;
  HONSU = 48;
  NO = 4;
  TKAI2 = 3;
  YMOTO = 13;
  AText = title;
  DrawTableCell();
}

void Varnet::SetPointFrom(int point, int from, float distance, float degrees) {
  float direction = degrees * AX / 180;
  GY5(point) = GY5(from) + distance * std::cos(direction);
  t0015(point) = t0015(from) - distance * std::sin(direction);
}

void Varnet::SetPointAtCrossing(int point, int line1a, int line1b, int line2a, int line2b) {
  TAKASA = GY5(line1a);
  HENK1 = t0015(line1a);
  AY = GY5(line1b);
  HENK2 = t0015(line1b);
  BY = GY5(line2a);
  HENK3 = t0015(line2a);
  CY = GY5(line2b);
  SIZE = t0015(line2b);
  IntersectLines();
  GY5(point) = M;
  t0015(point) = DPX;
}

void Varnet::DrawTriangleOutline(int p, int q, int r, float colour) {
  rt_.Connect({{GY5(p), t0015(p)}, {GY5(q), t0015(q)}, {GY5(r), t0015(r)}, {GY5(p), t0015(p)}},
              colour);
}

void Varnet::DrawArcMark(int vertex, int firstRay, int secondRay, float radius,
                         const Text& label, float offset) {
  SelectAnglePoints(vertex, firstRay, secondRay);
  X8 = 1;
  XW = radius;
  NO = 3;
  TKAI2 = 3;
  A41 = 1;
  ZX1 = label;
  CCC2 = 0;
  CCC3 = offset;
  YMOTO = 3;
  DrawAngleMark();
}

void Varnet::DrawSectorMark(int vertex, int firstRay, int secondRay, float radius,
                            float colour) {
  SelectAnglePoints(vertex, firstRay, secondRay);
  X8 = 0;
  XW = radius;
  NO = colour;
  TKAI2 = colour;
  A41 = 1;
  ZX1 = "";
  DrawAngleMark();
}

void Varnet::DrawLabelledSector(int vertex, int firstRay, int secondRay, float radius,
                                float colour, float offset) {
  SelectAnglePoints(vertex, firstRay, secondRay);
  X8 = 0;
  XW = radius;
  NO = colour;
  TKAI2 = colour;
  A41 = 1;
  ZX1 = "50%";
  YMOTO = 5;
  CCC2 = 0;
  CCC3 = offset;
  DrawAngleMark();
}

void Varnet::DrawLengthBow(int first, int second, float side, float bulge, const Text& label,
                           float offset) {
  DrawDottedBow(first, second, 3, side, bulge, 3, label, offset);
}

void Varnet::DrawExteriorAngleFigure() {
  for (const PointLetter& letter : kExteriorAngleLetters) {
    Label(*this, GY5(letter.point) + letter.dx, t0015(letter.point) + letter.dy, 0,
          letter.letter);
  }
  DrawArcMark(kA, kB, kD, 60, "35%", 0);
  DrawArcMark(kC, kB, kD, 40, "85%", -20);
  DrawArcMark(kE, kB, kD, 40, "85%", 30);
  DrawLengthBow(kA, kB, 1, 50, "5cm", 0);
  DrawLengthBow(kA, kD, -1, 50, "5cm", 0);
}

void Varnet::ShowP111Problem1Answer() {
  ClearArea(*this, 1760, 1800);
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  DrawP111TitleCell("練習問題", 170, 40, 30);
  DrawP111TitleCell("1", 44, DSM1 + 30, 30);

  // AB = AD = 12 cells with the angle A = 35 degrees between them; C is where the
  // line from B at 275 degrees meets AD, E where the line from D at 50 degrees meets AB.
  InvisibleGrid(*this, 660, 80, 14, 11, 40);
  PlaceGridPoints({{kA, 13, 3}, {kD, 1, 3}});
  SetPointFrom(kB, kA, 12 * NAKA, 145);
  SetPointFrom(kRayFromB, kB, 6 * NAKA, 275);
  SetPointAtCrossing(kC, kB, kRayFromB, kA, kD);
  SetPointFrom(kRayFromD, kD, 6 * NAKA, 50);
  SetPointAtCrossing(kE, kD, kRayFromD, kA, kB);

  DrawTriangleOutline(kA, kB, kC, 0);
  DrawTriangleOutline(kA, kE, kD, 0);
  DrawExteriorAngleFigure();
  PressAnyKey();

  rt_.Connect({{GY5(kA), t0015(kA)}, {GY5(kB), t0015(kB)}, {GY5(kC), t0015(kC)},
               {GY5(kA), t0015(kA)}},
              0, 13);
  rt_.SetDrawWidth(8);
  DrawTriangleOutline(kA, kE, kD, 7);
  rt_.SetDrawWidth(5);
  DrawExteriorAngleFigure();
  PressAnyKey();

  TextBelow(*this, 3, "△ABCで、", 60);
  PressAnyKey();
  TextAfter(*this, 0, "三角形の外角は、");
  TextBelow(*this, 0, "そのとなりにない内角の和に等しいから　");
  PressAnyKey();

  DrawSectorMark(kC, kB, kD, 40, 3);
  DrawSectorMark(kA, kB, kD, 60, 3);
  DrawSectorMark(kB, kC, kA, 40, 3);
  PressAnyKey();
  TextBelow(*this, 0, "85%=35%+∠B ");
  TextBelow(*this, 0, "∠B=85%-35%=50%");
  DrawLabelledSector(kB, kC, kA, 40, 3, 0);
  PressAnyKey();
  TextBelow(*this, 3, "AB=5cm,∠A=35%,∠B=50%　");
  PressAnyKey();

  TextBelow(*this, 3, "△ADEで、");
  PressAnyKey();
  DrawSectorMark(kE, kB, kD, 40, 7);
  DrawSectorMark(kA, kB, kD, 60, 7);
  DrawSectorMark(kD, kA, kE, 40, 7);
  PressAnyKey();
  TextBelow(*this, 0, "85%=35%+∠D");
  TextBelow(*this, 0, "∠D=85%-35%=50%");
  DrawLabelledSector(kD, kA, kE, 40, 7, 20);
  PressAnyKey();
  TextBelow(*this, 3, "AD=5cm,∠A=35%,∠D=50%　");
  PressAnyKey();

  TextBelow(*this, 0, "したがって、");
  TextAfter(*this, 3, "１組の辺とその両端の角がそれぞれ等しい ");
  TextAfter(*this, 0, "から合同である。");
}

void Varnet::ShowP111Problem2Answer() {
  ClearArea(*this, 1760, 1800);
  GX2 = 40;
  B1 = GX2 + 81;
  B2 = 30;
  rt_.SetDrawWidth(5);
  DrawP111TitleCell("練習問題", 170, B1, 30);
  DrawP111TitleCell("2", 44, DSM1 + 30, 30);

  // Upper grid: triangle 1-2-3 with sides 7, 7, 5 cells and the equilateral 4-5-6.
  InvisibleGrid(*this, 690, 50, 13, 6, 40);
  PlaceGridPoints({{2, 0, 0},
                   {1, 2.5f, std::sqrt(49 - 2.5f * 2.5f)},
                   {3, 5, 0},
                   {4, 6, 0},
                   {5, 9.5f, std::sqrt(49 - 3.5f * 3.5f)},
                   {6, 13, 0}});
  // Lower grid, 80 below the upper one: two triangles with the angles 60 and 80
  // degrees on bases of 4 and 5 cells; the apexes are where the two rays cross.
  InvisibleGrid(*this, AIDA, XI1 + 80, 13, 6, 40);
  PlaceGridPoints({{12, 2, 0}, {13, 6, 0}, {15, 8, 0}, {16, 13, 0}});
  for (int apex : {11, 14}) {
    SetPointFrom(kRayPoint1, apex + 1, 5 * NAKA, 60);
    SetPointFrom(kRayPoint2, apex + 2, 5 * NAKA, 100);
    SetPointAtCrossing(apex, apex + 1, kRayPoint1, apex + 2, kRayPoint2);
  }
  PressAnyKey();

  TextAt(*this, GX2, B2 + 60, 3, "(1)");
  TextAt(*this, B1, B2, 0, "3組の辺がそれぞれ等しいので、");
  TextBelow(*this, 5, "合同であるといえる。");
  PressAnyKey();

  TextAt(*this, GX2, B2 + 80, 3, "(2)");
  PressAnyKey();
  DrawTriangleOutline(1, 2, 3, 0);
  DrawTriangleOutline(4, 5, 6, 0);
  DrawLengthBow(1, 2, 1, 20, "7cm", 0);
  DrawLengthBow(1, 3, -1, 20, "7cm", -20);
  DrawLengthBow(4, 5, -1, 20, "7cm", 20);
  DrawLengthBow(4, 6, 1, 20, "7cm", 0);
  DrawLengthBow(5, 6, -1, 20, "7cm", 0);
  PressAnyKey();
  TextAt(*this, B1, B2, 0, "2組の辺はそれぞれ等しいが、");
  TextBelow(*this, 0, "その間の角は");
  TextBelow(*this, 0, "等しいとはいえないので、");
  TextBelow(*this, 5, "合同であるとはいえない。");
  PressAnyKey();

  TextAt(*this, GX2, B2 + 80, 3, "(3)");
  PressAnyKey();
  DrawTriangleOutline(11, 12, 13, 0);
  DrawTriangleOutline(14, 15, 16, 0);
  DrawArcMark(12, 13, 11, 40, "60%", 10);
  DrawArcMark(13, 11, 12, 40, "80%", -20);
  DrawArcMark(15, 16, 14, 40, "60%", 0);
  DrawArcMark(16, 14, 15, 40, "80%", 0);
  PressAnyKey();
  TextAt(*this, B1, B2, 0, "3つの角は等しくなるが、");
  TextBelow(*this, 0, "辺の長さは");
  TextBelow(*this, 0, "等しいとはいえないので、");
  TextBelow(*this, 5, "合同であるとはいえない。");
}

}  // namespace cw
