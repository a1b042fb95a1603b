// Section 1: the angles of a triangle. The goal screen, the section's sub-menu,
// the triangle family most of its figures stand on, and the first lesson: the
// angle sum found in elementary school by measuring the three angles and by
// cutting off two corners and gathering them at the third.
#include <cmath>

#include "units/polygon_angles/triangle_family.h"

namespace cw {

using namespace triangle_family;

namespace {

// The left triangle of the first lesson, which keeps its corners.
enum : int { kWholeA = 21, kWholeB = 22, kWholeC = 23 };

// The answer boxes of the first lesson.
constexpr Courseware::CellLook kAnswerBox{.width = 108, .height = 50, .border = 5, .fill = 4, .text = 13};

// The centre at grid point (5,5) of the grid just set up and the corners A, B,
// C as points first to first + 2, five cells out at 70, 210 and 330 degrees
// (radius in ZX0, directions in Q(1..3)); the figure's pen is 5 wide.
void PlaceCorners(Courseware& c, int first) {
  c.PlaceGridPoints({{kCentre, 5, 5}});
  c.Rt().SetDrawWidth(5);
  c.ZX0 = 5 * c.NAKA;
  const float degrees[] = {70, 210, 330};
  for (int k = 1; k <= 3; ++k) {
    c.Q(k) = degrees[k - 1] * c.AX / 180;
    c.GY5(first + k - 1) = c.GY5(kCentre) + c.ZX0 * std::cos(c.Q(k));
    c.t0015(first + k - 1) = c.t0015(kCentre) - c.ZX0 * std::sin(c.Q(k));
  }
}

// Corner letters A, B, C drawn by DrawPolygon 10 pixels out, the first one
// moved 10 to the left.
void LetteredTriangle(Courseware& c, int a, int b, int cc, float letterColour) {
  c.PolygonOfPoints({a, b, cc}, 5, 0, 10, letterColour, "A", -10);
}

void MarkedCorners(Courseware& c, int a, int b, int cc) {
  c.MarkAngle(a, b, cc, Sector(3));
  c.MarkAngle(b, cc, a, Sector(5));
  c.MarkAngle(cc, a, b, Sector(7));
}

}  // namespace

void Dostrin::EnterTriangleAnglesSection() {
  DrawTriangleAnglesGoal();
  RunTriangleAnglesSection();
}

void Dostrin::DrawTriangleAnglesGoal() {
  DrawGoalScreen({"平行線と角の性質をもとにして、三角形の角の性質を説明しよう。"});
}

void Dostrin::RunTriangleAnglesSection() {
  for (;;) {
    switch (AskSubmenuItem(
        "①小学校　②位置関係　③内角の和　④内角・外角　⑤外角の性質　⑥まとめ　⑦問２　⑧鋭角・鈍角　⑨問３　⑩終了", 10)) {
      case 0:
        break;  // out of range: the line again over the same screen
      case 1:
        ShowElementarySchoolAngleSum();
        break;
      case 2:
        AskPositionOfLinesAbDe();
        break;
      case 3:
        ExplainTriangleAngleSum();
        break;
      case 4:
        ShowInteriorAndExteriorAngles();
        break;
      case 5:
        ExplainExteriorAngleProperty();
        break;
      case 6:
        ShowTriangleAnglePropertiesSummary();
        break;
      case 7:
        ShowTextbookQ2Answers();
        break;
      case 8:
        ShowAcuteAndObtuseAngles();
        break;
      case 9:
        ShowTextbookQ3Answers();
        break;
      default:
        return;  // item 10: back to the main menu
    }
  }
}

void Dostrin::PlaceTriangleFamily() {
  PlaceCorners(*this, kA);
  auto midpoint = [this](int m, int p, int q) {
    GY5(m) = (GY5(p) + GY5(q)) / 2;
    t0015(m) = (t0015(p) + t0015(q)) / 2;
  };
  midpoint(kMidAb, kA, kB);
  midpoint(kMidBc, kB, kC);
  midpoint(kMidCa, kC, kA);
  // Half a turn of the corner about the midpoint of the side it is cut along.
  auto turned = [this](int p, int about) {
    GY5(p) = 2 * GY5(about) - GY5(kMidAb);
    t0015(p) = 2 * t0015(about) - t0015(kMidAb);
  };
  turned(kD, kMidCa);
  turned(kE, kMidBc);
}

void Dostrin::DrawCutCornersFigure() {
  // Left: the triangle as it was measured, its corners at 21 to 23.
  SetUpGrid(40, 170, 10, 10, 40);
  PlaceCorners(*this, kWholeA);
  // The letters in the answers' colour 5, set here rather than left by the number input.
  LetteredTriangle(*this, kWholeA, kWholeB, kWholeC, 5);
  MarkedCorners(*this, kWholeA, kWholeB, kWholeC);

  // Right: the same triangle, whose corners are cut off later.
  SetUpGrid(720, 180, 10, 10, 40);
  PlaceTriangleFamily();
  LetteredTriangle(*this, kA, kB, kC, 0);
  MarkedCorners(*this, kA, kB, kC);
}

void Dostrin::ShowElementarySchoolAngleSum() {
  ClearScreen();
  DrawCutCornersFigure();

  B1 = 38;
  B2 = 30;
  TextAt(38, 30, 7, "小学校で三角形の3つの角の和を求めた方法");
  TextAt(38, 80, 3, "(ア)実際にはかってたした");
  B1 = 380;
  const char* const corners[] = {"角A…", "角B…", "角C…"};
  const char* const blanks[] = {"ア", "イ", "ウ"};
  for (int k = 0; k < 3; ++k) {
    TextAt(B1, 140 + 60 * static_cast<float>(k), 0, corners[k]);
    FillInCell(k + 1, kAnswerBox, blanks[k], 10);
  }
  TextAt(380, 320, 0, "3つの角の大きさ");
  TextAt(380, 370, 0, " の和は180°");
  B1 = 720;
  B2 = 30;
  TextAt(720, 80, 3, "(イ)3つの角を切って集めた");

  PressAnyKey();
  FillInAnswer(1, kAnswerBox, "60°");
  PressAnyKey();
  FillInAnswer(2, kAnswerBox, "50°");
  PressAnyKey();
  FillInAnswer(3, kAnswerBox, "70°");
  PressAnyKey();

  // Corner A cut off the right triangle (with its letter and mark) and laid at C.
  EraseBox(AIDA - 50, II - 50, GY1, t0015(kMidCa));
  SegmentBetween(kMidAb, kD, 0);
  SegmentBetween(kD, kC, 0);
  MarkAngle(kC, kD, kMidCa, Sector(3));
  PressAnyKey();

  // Corner B likewise: the half of BC next to B and the rest of the corner go.
  SegmentBetween(kB, kMidBc, 15);
  EraseBox(AIDA - 50, t0015(kMidCa), GY5(kMidAb), XI1);
  SegmentBetween(kMidAb, kE, 0);
  SegmentBetween(kE, kC, 0);
  MarkAngle(kC, kMidBc, kE, Sector(5));
}

}  // namespace cw
