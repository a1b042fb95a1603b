// Section 2: the congruence conditions of triangles. The goal screen, the
// section's sub-menu, and the three constructions of a triangle DEF congruent
// to ABC from a side EF equal to BC: by three sides, by two sides and the
// included angle, and by one side and both adjacent angles (with a bold copy
// of ABC slid onto DEF one key at a time).
#include <span>

#include "units/congruence/varnet.h"

namespace cw {

namespace {

enum : int { kA = 1, kB = 2, kC = 3, kCopyA = 5, kCopyB = 6, kCopyC = 7 };
enum : int { kD = 11, kE = 12, kF = 13, kRayFromE = 14, kRayFromF = 15 };

// The construction figure: DEF is ABC moved 11 cells to the right; points 14
// and 15 end the rays from E and from F through D.
constexpr Varnet::FigurePoint kConstructionPoints[] = {
    {kA, 7, 10}, {kB, 1, 2},  {kC, 9, 2},          {kD, 18, 10},
    {kE, 12, 2}, {kF, 20, 2}, {kRayFromE, 21, 14}, {kRayFromF, 17, 14},
};
// The three-side construction uses the two triangles only, the two-side one
// also the ray from E, the two-angle one both rays.
constexpr std::span<const Varnet::FigurePoint> kSssPoints{kConstructionPoints, 6};
constexpr std::span<const Varnet::FigurePoint> kSasPoints{kConstructionPoints, 7};
constexpr std::span<const Varnet::FigurePoint> kAsaPoints{kConstructionPoints, 8};

constexpr float kTickHalfLength = 20;
constexpr float kSectorRadius = 80;

void ConstructionHeading(Courseware& c) {
  c.OpenLessonScreen({.margin = 40, .pen = 5});
  c.TextAt(40, 30, 3, "△ABCと合同な△DEFをかこう。");
}

// The invisible grid of the three- and two-side constructions (the two-angle
// one lies 55 pixels lower on a taller grid).
void UpperConstructionGrid(Courseware& c) { c.SetUpGrid(400, 150, 21, 12, 35, 15); }
void LowerConstructionGrid(Courseware& c) { c.SetUpGrid(400, 100, 22, 15, 35, 15); }

void TriangleAbc(Courseware& c) { c.PolygonOfPoints({kA, kB, kC}, 5, 0, 10, 3, "A"); }

// Only D is lettered by the polygon; E and F are placed by hand below their corners.
void TriangleDef(Courseware& c) {
  c.XText(1) = "D";
  c.XText(2) = "";
  c.XText(3) = "";
  c.PolygonOfPoints({kD, kE, kF}, 5, 0, 30, 3, "1");
}

// The given side EF with its letters, equal to BC.
void GivenSideEf(Courseware& c) {
  c.LabelAt(kE, -14, 8, 3, "E");
  c.LabelAt(kF, -14, 8, 3, "F");
  c.SegmentBetween(kE, kF, 0);
  c.TickSide(kB, kC, 2, kTickHalfLength);
  c.TickSide(kE, kF, 2, kTickHalfLength);
}

// The angle B copied to E, with the ray from E that D lies on.
void AngleAtBCopiedToE(Courseware& c) {
  c.MarkAngle(kE, kD, kF, {.radius = kSectorRadius, .fill = 5, .side = -1});
  c.SegmentBetween(kE, kRayFromE, 0);
  c.MarkAngle(kB, kA, kC, {.radius = kSectorRadius, .fill = 5, .side = -1});
}

void AngleAtCCopiedToF(Courseware& c) {
  c.MarkAngle(kF, kD, kE, {.radius = kSectorRadius, .fill = 7});
  c.SegmentBetween(kF, kRayFromF, 0);
  c.MarkAngle(kC, kA, kB, {.radius = kSectorRadius, .fill = 7});
}

void Dot(Courseware& c, int point, float colour) { c.Rt().Circle(c.GY5(point), c.t0015(point), 6, colour, 0, 0, true); }

// A short compass arc of radius `radius` about `point`, centred on the
// direction `fraction` (a fraction of a turn, as the circle operation takes it).
void CompassArc(Courseware& c, int point, float radius, float fraction, float colour) {
  c.Rt().Circle(c.GY5(point), c.t0015(point), radius, colour, fraction - 0.03f, fraction + 0.03f);
}

// The direction from B towards A, left in R1.
void DirectionFromBToA(Courseware& c) {
  c.AAVertex = c.GY5(kB);
  c.IB8 = c.t0015(kB);
  c.ZY0 = c.GY5(kC);
  c.A21 = c.t0015(kC);
  c.ZY1 = c.GY5(kA);
  c.t0000 = c.t0015(kA);
  c.A41 = 1;
  c.ComputeAngleArc();
}

// The direction from C towards A, left in C.
void DirectionFromCToA(Courseware& c) {
  c.AAVertex = c.GY5(kC);
  c.IB8 = c.t0015(kC);
  c.ZY0 = c.GY5(kA);
  c.A21 = c.t0015(kA);
  c.ZY1 = c.GY5(kB);
  c.t0000 = c.t0015(kB);
  c.A41 = 1;
  c.ComputeAngleArc();
}

// Side pivot-A taken with the compass at B or C and carried to E or F: a dot
// and an arc at each end, a key between the steps (also between the second
// dot and its arc when `pauseAtTarget`).
void CarrySideToA(Courseware& c, int pivot, int target, float colour, bool pauseAtTarget) {
  Dot(c, pivot, colour);
  c.PressAnyKey();
  c.ZX0 = c.PointDistance(pivot, kA);
  float direction;
  if (pivot == kB) {
    DirectionFromBToA(c);
    direction = c.R1;
  } else {
    DirectionFromCToA(c);
    direction = c.C;
  }
  CompassArc(c, pivot, c.ZX0, direction, colour);
  c.PressAnyKey();
  Dot(c, target, colour);
  if (pauseAtTarget) c.PressAnyKey();
  CompassArc(c, target, c.ZX0, direction, colour);
  c.PressAnyKey();
}

void ClosingLine(Courseware& c, const Text& equalities) {
  c.TextBelow(7, equalities, 60);
  c.TextAfter(5, "1通りに決まる。");
}

}  // namespace

void Varnet::DrawCongruenceConditionsGoal() {
  DrawGoalScreen(
      {"1 2つの三角形が合同かどうか判断する方法を考えよう。", "2 三角形の合同条件を使って合同な三角形をさがそう。"});
}

void Varnet::RunCongruenceConditionsSection() {
  for (;;) {
    switch (AskSubmenuItem("①2角　②2辺　③3辺　④合同条件　⑤練習　⑥ランダム　⑦問４　⑧例　⑨問５　⑩終了", 10)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ShowAsaConstruction();
        break;
      case 2:
        ShowSasConstruction();
        break;
      case 3:
        ShowSssConstruction();
        break;
      case 4:
        ShowCongruenceConditionsSummary();
        break;
      case 5:
        RunConditionPracticeRounds();
        break;
      case 6:
        RunRandomConditionPractice();
        break;
      case 7:
        ShowTextbookQ4Answers();
        break;
      case 8:
        ShowCongruentPairExample();
        break;
      case 9:
        ShowTextbookQ5Answer();
        break;
      default:
        return;
    }
  }
}

void Varnet::ShowSssConstruction() {
  ConstructionHeading(*this);
  TextAfter(7, "(問3)");
  UpperConstructionGrid(*this);
  PlaceGridPoints(kSssPoints);
  TriangleAbc(*this);
  PressAnyKey();
  GivenSideEf(*this);
  PressAnyKey();

  // Side BA carried to E, then side CA to F: the two arcs cross at D.
  CarrySideToA(*this, kB, kE, 3, false);
  CarrySideToA(*this, kC, kF, 7, true);

  TriangleDef(*this);
  PressAnyKey();
  TickSide(kA, kB, 1, kTickHalfLength);
  TickSide(kD, kE, 1, kTickHalfLength);
  PressAnyKey();
  TickSide(kA, kC, 3, kTickHalfLength);
  TickSide(kD, kF, 3, kTickHalfLength);
  PressAnyKey();
  ClosingLine(*this, "AB=DE,BC=EF,CA=FD とすれば ");
}

void Varnet::ShowSasConstruction() {
  ConstructionHeading(*this);
  TextAfter(7, "(問2)");
  UpperConstructionGrid(*this);
  PlaceGridPoints(kSasPoints);
  TriangleAbc(*this);
  PressAnyKey();
  GivenSideEf(*this);
  PressAnyKey();
  AngleAtBCopiedToE(*this);
  PressAnyKey();

  // Side BA carried to E along the ray: its end is D.
  CarrySideToA(*this, kB, kE, 3, true);

  TriangleDef(*this);
  PressAnyKey();
  TickSide(kA, kB, 1, kTickHalfLength);
  TickSide(kD, kE, 1, kTickHalfLength);
  PressAnyKey();
  ClosingLine(*this, "∠B=∠E,AB=DE,BC=EF とすれば ");
}

void Varnet::RedrawAsaConstruction() {
  TriangleAbc(*this);
  GivenSideEf(*this);
  AngleAtBCopiedToE(*this);
  AngleAtCCopiedToF(*this);
  TriangleDef(*this);
}

void Varnet::ShowAsaConstruction() {
  ConstructionHeading(*this);
  LowerConstructionGrid(*this);
  PlaceGridPoints(kAsaPoints);
  TriangleAbc(*this);
  PressAnyKey();
  GivenSideEf(*this);
  PressAnyKey();
  AngleAtBCopiedToE(*this);
  PressAnyKey();
  AngleAtCCopiedToF(*this);
  PressAnyKey();
  TriangleDef(*this);
  PressAnyKey();

  // A bold copy of ABC slides onto DEF in eight steps, one per key, and starts
  // again from ABC after DEF, until the learner types 1.
  const float step = (GY5(kD) - GY5(kA)) / 8;
  for (int k : {kCopyA, kCopyB, kCopyC}) {
    GY5(k) = GY5(k - 4);
    t0015(k) = t0015(k - 4);
  }
  for (;;) {
    RedrawAsaConstruction();
    const float copyColour = GY5(kCopyA) == GY5(kA) ? 0 : 3;
    for (int row = 1; row <= 3; ++row) {
      R1A(row, 1) = GY5(kCopyA + row - 1);
      R1A(row, 2) = t0015(kA + row - 1);
    }
    HABA = 3;
    NAGASA = 7;
    NO = copyColour;
    XW = 10;
    ZX1 = "";
    DrawPolygon();

    KKAI = " 1で終了。他のキーで平行移動";
    ShowKeyBanner();
    if (GGY == "1") break;
    EraseBox(AIDA, II, GY1, XI1);
    for (int k : {kCopyA, kCopyB, kCopyC}) GY5(k) = GY5(k) + step;
    if (GY5(kCopyA) > GY5(kD)) {
      for (int k : {kCopyA, kCopyB, kCopyC}) GY5(k) = GY5(k - 4);
    }
  }
  PressAnyKey();
  ClosingLine(*this, "∠B=∠E,∠C=∠F,BC=EF とすれば ");
}

}  // namespace cw
