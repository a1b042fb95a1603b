// The two angle properties of a triangle side by side with a figure that shows
// them in colour: the interior angles at A and B, and in the same two colours
// the two parts of the exterior angle at C.
#include "units/polygon_angles/triangle_family.h"

namespace cw {

using namespace triangle_family;

void Dostrin::DrawSummaryTriangleFigure() {
  SetUpGrid(720, 30, 14, 10, 35);
  PlaceTriangleFamily();
  // E of this figure: on BC extended, four cells past C.
  GY5(kE) = GY5(kC) + 140;
  t0015(kE) = t0015(kC);
  SegmentBetween(kA, kB, 0);
  SegmentBetween(kB, kE, 0);
  SegmentBetween(kC, kA, 0);
  MarkAngle(kA, kB, kC, Sector(3));
  MarkAngle(kB, kC, kA, Sector(5));
  MarkAngle(kC, kD, kMidCa, Sector(3));
  MarkAngle(kC, kE, kD, Sector(5));
}

void Dostrin::ShowTriangleAnglePropertiesSummary() {
  ClearScreen(1600, 1800);
  DrawSummaryTriangleFigure();
  B1 = 38;
  B2 = 30;
  Rt().SetDrawWidth(5);
  TextAt(38, 30, 3, "<三角形の内角・外角の性質>");
  TextAt(38, 100, 0, "① ");
  TextAfter(5, "三角形の3つの内角の和は180%である。");
  TextAt(38, 170, 0, "② ");
  TextAfter(5, "三角形の1つの外角は、そのとなりにない");
  TextAt(38, 220, 5, " 2つの内角の和に等しい。");
  PressAnyKey();
  TextAt(38, 370, 0, "教科書P103 問2　をしなさい。");
}

}  // namespace cw
