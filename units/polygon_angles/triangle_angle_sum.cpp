// Why the angles of a triangle add up to 180 degrees: the corners at A and B
// moved to C name the points D and E, the alternate angles make AB parallel to
// DE, and the line DE through C turns the three angles into a straight angle.
#include "units/polygon_angles/triangle_family.h"

namespace cw {

using namespace triangle_family;

namespace {

// The triangle ABC of the family with its letters and its three marked angles.
void FamilyTriangle(Courseware& c, const Text& a, const Text& b, const Text& cc) {
  c.SegmentBetween(kA, kB, 0);
  c.SegmentBetween(kB, kC, 0);
  c.SegmentBetween(kC, kA, 0);
  LetterAbove(c, kA, "A");
  LetterBelowLeft(c, kB, "B");
  LetterBelow(c, kC, "C");
  c.MarkAngle(kA, kB, kC, Sector(3, a));
  c.MarkAngle(kB, kC, kA, Sector(5, b));
  c.MarkAngle(kC, kA, kB, Sector(7, cc));
}

// A side of a cut-off corner, dotted where it stood.
void DottedSide(Courseware& c, int from, int to) { c.DottedBow(from, to, 0, -1, 0, 5); }

// The blanks of the explanation and the wide one for the sum.
constexpr Courseware::CellLook kBlank{.width = 108, .height = 50, .border = 11, .fill = 10, .text = 13};
constexpr Courseware::CellLook kWideBlank{.width = 288, .height = 50, .border = 11, .fill = 10, .text = 13};

}  // namespace

void Dostrin::DrawTriangleWithParallelFigure() {
  SetUpGrid(600, 120, 10, 10, 40);
  PlaceTriangleFamily();
  FamilyTriangle(*this, "", "", "");
}

void Dostrin::DrawTriangleAbcFigure() {
  SetUpGrid(720, 120, 10, 10, 40);
  PlaceTriangleFamily();
  FamilyTriangle(*this, "a", "b", "c");
}

void Dostrin::AskPositionOfLinesAbDe() {
  ClearScreen();
  DrawTriangleWithParallelFigure();
  B1 = 38;
  B2 = 30;
  TextAt(38, 30, 3, "直線ABとDEは");
  TextBelow(3, "どんな位置関係ですか。");
  PressAnyKey();

  // Corner A goes to C; where it stood, its letter, mark and dotted outline stay.
  EraseBox(AIDA - 50, II - 50, GY1, t0015(kMidCa));
  LetterAbove(*this, kA, "A");
  DottedSide(*this, kMidAb, kA);
  DottedSide(*this, kMidCa, kA);
  MarkAngle(kA, kB, kC, Sector(3));
  LetterAbove(*this, kD, "D");
  SegmentBetween(kMidAb, kD, 0);
  SegmentBetween(kD, kC, 0);
  MarkAngle(kC, kD, kMidCa, Sector(3));
  PressAnyKey();

  // Corner B likewise.
  SegmentBetween(kB, kMidBc, 15);
  EraseBox(AIDA - 50, t0015(kMidCa), GY5(kMidAb), XI1);
  LetterBelowLeft(*this, kB, "B");
  DottedSide(*this, kMidAb, kB);
  DottedSide(*this, kMidBc, kB);
  MarkAngle(kB, kC, kA, Sector(5));
  LetterBelowLeft(*this, kE, "E");
  SegmentBetween(kMidAb, kE, 0);
  SegmentBetween(kE, kC, 0);
  MarkAngle(kC, kMidBc, kE, Sector(5));
  PressAnyKey();

  TextAt(38, 180, 3, "<解答>");
  TextAt(38, 240, 0, "錯角が等しいから");
  TextAt(38, 300, 5, "  AB∥DE");
  ParallelArrows(kA, kB, {.ratioFirst = 6, .ratioSecond = 4, .count = 1, .size = 24, .colour = 5});
  ParallelArrows(kD, kE, {.ratioFirst = 8, .ratioSecond = 4, .count = 1, .size = 24, .colour = 5});
}

void Dostrin::ExplainTriangleAngleSum() {
  ClearScreen(1600, 1800);
  DrawTriangleAbcFigure();
  B1 = 38;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(38, 30, 5, "三角形の3つの内角の和は180%である");
  TextAfter(0, " ことを説明しなさい。");
  TextAt(38, 80, 3, "<説明>");
  PressAnyKey();

  TextAt(38, 130, 0, "辺ABに平行な直線DEをひき、");
  LetterAbove(*this, kD, "D");
  SegmentBetween(kD, kC, 0);
  LetterBelowLeft(*this, kE, "E");
  SegmentBetween(kE, kC, 0);
  ParallelArrows(kA, kB, {.ratioFirst = 6, .ratioSecond = 4, .count = 1, .size = 24, .colour = 3});
  ParallelArrows(kD, kE, {.ratioFirst = 9, .ratioSecond = 3, .count = 1, .size = 24, .colour = 3});
  PressAnyKey();

  TextAt(38, 180, 0, "できる角を∠d,∠eとする。");
  MarkAngle(kC, kD, kMidCa, Sector(3, "d"));
  MarkAngle(kC, kMidBc, kE, Sector(5, "e"));
  PressAnyKey();

  // The cut lines through the midpoints and the two moved corners.
  SegmentBetween(kMidAb, kD, 0);
  SegmentBetween(kD, kC, 0);
  SegmentBetween(kMidAb, kE, 0);
  SegmentBetween(kE, kC, 0);
  PressAnyKey();

  FillInCellAt(1, 48, 240, kBlank, "①");
  TextAfter(0, "は等しいから　∠a＝", 4);
  FillInCell(2, kBlank, "②", 10);
  TextAt(38, 300, 0, "同様に　∠b=");
  FillInCell(3, kBlank, "③", 10);
  TextAfter(0, "よって", 40);
  TextAt(38, 360, 5, "∠a+∠b+∠c=");
  FillInCell(4, kWideBlank, "④", 10);
  TextAfter(5, "=180%");

  PressAnyKey();
  FillInAnswer(1, kBlank, "錯角");
  PressAnyKey();
  FillInAnswer(2, kBlank, "∠d");
  PressAnyKey();
  FillInAnswer(3, kBlank, "∠e");
  PressAnyKey();
  FillInAnswer(4, kWideBlank, "∠d+∠e+∠c");
  PressAnyKey();

  TextAt(38, 460, 3, "<ポイント>");
  TextAt(38, 510, 5, "補助線");
  TextAfter(0, "…ひいた直線DE");
}

}  // namespace cw
