// Section 4: the exterior angles of every polygon add up to 360°: measured on a
// triangle and a quadrilateral, explained on a regular pentagon and for any
// n-gon, and the answers to textbook questions 7 and 8. Items 5 to 7, the
// dart-shaped quadrilateral, are in dart_angles.cpp.
#include <array>
#include <cmath>

#include "units/polygon_angles/dostrin.h"

namespace cw {

namespace {

// The boxes of the two fill-in explanations.
constexpr Courseware::CellLook Box(float width) {
  return {.width = width, .height = 50, .border = 3, .fill = 13, .text = 5};
}

// Item 1's exterior-angle marks: one arc of radius 42, the label 50 out.
Courseware::AngleLook ExteriorMark(const char* label) {
  return {.radius = 50, .fill = 3, .outline = 3, .arcs = 1, .side = 1, .label = label, .labelColour = 3};
}

// A box and its answer, filled in order.
struct BoxAnswer {
  int box;
  float width;
  const char* answer;
};

// The quadrilateral's sides in order, with the point 60 pixels beyond each side's end.
struct ExtendedSide {
  int from, to, extension;
};
constexpr std::array<ExtendedSide, 4> kQuadrilateralSides{{{11, 12, 16}, {12, 13, 17}, {13, 14, 18}, {14, 11, 15}}};

}  // namespace

void Dostrin::EnterExteriorAngleSumSection() {
  DrawExteriorAngleSumGoal();
  RunExteriorAngleSumSection();
}

void Dostrin::DrawExteriorAngleSumGoal() { DrawGoalScreen({"多角形の外角の和の求め方を考えよう。"}); }

void Dostrin::RunExteriorAngleSumSection() {
  for (;;) {
    switch (AskSubmenuItem("①導入　②五角形　③n角形　④問7,8　⑤話しあおう1　⑥2　⑦3　⑧終了", 8)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        MeasureExteriorAngleSums();
        break;
      case 2:
        ExplainPentagonExteriorAngleSum();
        break;
      case 3:
        ExplainPolygonExteriorAngleSum();
        break;
      case 4:
        ShowTextbookQ7Q8Answers();
        break;
      case 5:
        SolveDartAngleWithAuxiliaryLine();
        break;
      case 6:
        SolveDartAngleWithParallelLine();
        break;
      case 7:
        SolveDartAngleWithTriangleSum();
        break;
      default:
        return;
    }
  }
}

void Dostrin::MeasureExteriorAngleSums() {
  ClearScreen();
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(40, 30, 7, "三角形と四角形の外角の和を分度器を使って求めよう。");

  // The triangle: 60° at P2, 50° at P3, 70° at P1, each side extended.
  SetUpGrid(80, 200, 9, 8, 60);
  PlaceGridPoints({{2, 1, 2}, {3, 7, 2}, {6, 9, 2}});
  SetPointFrom(7, 3, 6 * 60, 130);
  SetPointFrom(8, 2, 6 * 60, 60);
  SetPointAtCrossing(1, 3, 7, 2, 8);
  SetPointFrom(4, 3, 7.5f * 60, 130);
  AAVertex = GY5(1);
  IB8 = t0015(1);
  ZY0 = GY5(2);
  A21 = t0015(2);
  DirectionAngle();
  GY5(5) = GY5(1) + 6.5f * 60 * std::cos(NAGASA1);
  t0015(5) = t0015(1) - 6.5f * 60 * std::sin(NAGASA1);
  SegmentBetween(1, 5, 0);
  SegmentBetween(2, 6, 0);
  SegmentBetween(3, 4, 0);
  OutlineOfPoints({1, 2, 3}, 0, 13);
  MarkAngle(1, 4, 2, ExteriorMark("ア"));
  MarkAngle(2, 5, 3, ExteriorMark("イ"));
  MarkAngle(3, 6, 1, ExteriorMark("ウ"));
  A1Text(21) = "110%";
  A1Text(22) = "120%";
  A1Text(23) = "130%";

  // The quadrilateral, on the grid to the right; its exterior angles are
  // measured from its own sides.
  SetUpGrid(620, 200, 9, 8, 60);
  PlaceGridPoints({{11, 3, 6}, {12, 1, 2}, {13, 8, 2}, {14, 7, 7}});
  OutlineOfPoints({11, 12, 13, 14}, 0, 13);
  for (int i = 1; i <= 4; ++i) {
    const ExtendedSide& side = kQuadrilateralSides[static_cast<size_t>(i - 1)];
    AAVertex = GY5(side.from);
    IB8 = t0015(side.from);
    ZY0 = GY5(side.to);
    A21 = t0015(side.to);
    DirectionAngle();
    CC(i) = NAGASA1;
    const float reach = PointDistance(side.from, side.to) + 60;
    GY5(side.extension) = GY5(side.from) + reach * std::cos(CC(i));
    t0015(side.extension) = t0015(side.from) - reach * std::sin(CC(i));
  }
  SegmentBetween(11, 15, 0);
  SegmentBetween(12, 16, 0);
  SegmentBetween(13, 17, 0);
  SegmentBetween(14, 18, 0);
  MarkAngle(11, 15, 12, ExteriorMark("エ"));
  MarkAngle(12, 16, 13, ExteriorMark("オ"));
  MarkAngle(13, 17, 14, ExteriorMark("カ"));
  MarkAngle(14, 18, 11, ExteriorMark("キ"));
  // The turn at each vertex, to a tenth of a degree: rounded to the nearest
  // tenth, so that 49.39 shows as 49.4 and not 49.3.
  const std::array<float, 4> turns{CC(1) - CC(4), 2 * AX - CC(1), CC(3), CC(4) - CC(3)};
  for (int k = 0; k < 4; ++k) {
    const int tenths = rt::WholeNumber(turns[static_cast<size_t>(k)] * 10 * 180 / AX);
    T(24 + k) = static_cast<float>(tenths) / 10;
    AText = rt::Str(T(24 + k));
    StripSpaces();
    A1Text(24 + k) = AText + "%";
  }
  PressAnyKey();

  TextAt(40, 80, 3, " ア+イ+ウ");
  TextAt(600, 80, 3, " エ+オ+カ+キ");
  PressAnyKey();
  TextAt(40, 130, 0, Text("=") + A1Text(21) + "+" + A1Text(22) + "+" + A1Text(23));
  PressAnyKey();
  TextAt(40, 180, 5, "=360%");
  PressAnyKey();
  TextAt(600, 130, 0, Text("=") + A1Text(24) + "+" + A1Text(25) + "+" + A1Text(26) + "+" + A1Text(27));
  PressAnyKey();
  TextAt(600, 180, 5, "=360%");
}

void Dostrin::DrawPentagonWithExteriorAngles() {
  SetUpGrid(810, 80, 10, 10, 40);
  PlaceGridPoints({{0, 5, 5}});
  rt_.SetDrawWidth(5);
  constexpr std::array<float, 5> kDirections{90, 162, 234, 306, 378};
  PlacePolygonVertices(1, 5 * 40, kDirections);
  for (int k = 1; k <= 5; ++k) {
    const int previous = k == 1 ? 5 : k - 1;
    GY5(k + 10) = (4 * GY5(k) - GY5(previous)) / 3;
    t0015(k + 10) = (4 * t0015(k) - t0015(previous)) / 3;
  }
  PolygonOfPoints({1, 2, 3, 4, 5}, 5, 0, 0, 0, "");
}

namespace {

// The pentagon of items 2 and 3 with every side extended, the interior angles
// in colour 3 and the exterior ones in colour 5.
void DrawPentagonFigure(Dostrin& d) {
  d.DrawPentagonWithExteriorAngles();
  for (int k = 1; k <= 5; ++k) {
    const int next = k == 5 ? 1 : k + 1;
    const int previous = k == 1 ? 5 : k - 1;
    d.MarkAngle(k, next, previous, {.radius = 50, .fill = 3, .outline = 0, .arcs = 0, .side = 1});
    d.SegmentBetween(k, k + 10, 0);
    d.MarkAngle(k, k + 10, next, {.radius = 50, .fill = 5, .outline = 0, .arcs = 0, .side = 1});
  }
}

// The boxes answered in order; a pause after each but the last.
template <size_t N>
void FillBoxes(Dostrin& d, const std::array<BoxAnswer, N>& answers) {
  d.PressAnyKey();
  for (size_t k = 0; k < N; ++k) {
    if (k > 0) d.PressAnyKey();
    d.FillInAnswer(answers[k].box, Box(answers[k].width), answers[k].answer);
  }
}

}  // namespace

void Dostrin::ExplainPentagonExteriorAngleSum() {
  ClearScreen();
  DrawPentagonFigure(*this);
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 3, "<五角形の外角の和の求め方　説明>");
  TextAt(36, 90, 0, "どの頂点でも、内角と外角の和は");
  FillInCell(1, Box(108), "ア", 10);
  // "したがて" is the lesson's own wording.
  TextAt(36, 150, 0, "したがて、5つすべての内角と外角の和は、");
  FillInCellAt(2, 46, 210, Box(108), "イ");
  TextAfter(0, "*5=", 10);
  FillInCell(3, Box(108), "ウ", 10);
  TextAt(36, 270, 0, "五角形の内角の和は、");
  TextAt(36, 330, 0, "180°*");
  FillInCell(4, Box(144), "エ", 4);
  TextAfter(0, "=", 4);
  FillInCell(5, Box(108), "オ", 10);
  TextAt(36, 390, 0, "したがって、外角の和は、");
  FillInCellAt(6, 46, 450, Box(108), "ウ");
  TextAfter(0, "-", 4);
  FillInCell(7, Box(108), "オ", 10);
  TextAfter(0, "=", 4);
  FillInCell(8, Box(108), "カ", 10);

  FillBoxes<8>(*this, {{{1, 108, "180°"},
                        {2, 108, "180°"},
                        {3, 108, "900°"},
                        {4, 144, "(5-2)"},
                        {5, 108, "540°"},
                        {6, 108, "900°"},
                        {7, 108, "540°"},
                        {8, 108, "360°"}}});
}

void Dostrin::ExplainPolygonExteriorAngleSum() {
  ClearScreen();
  DrawPentagonFigure(*this);
  B1 = 36;
  B2 = 30;
  TextAt(36, 30, 3, "<n角形の外角の和>");
  TextAt(36, 90, 0, "どの頂点でも、内角と外角の和は");
  FillInCell(1, Box(108), "ア", 10);
  TextAt(36, 150, 0, "したがて、n個すべての内角と外角の和は、");
  FillInCellAt(2, 46, 210, Box(180), "イ");
  TextAt(36, 270, 0, "n角形の内角の和は、");
  FillInCell(3, Box(252), "ウ", 4);
  TextAt(36, 330, 0, "したがって、外角の和は、");
  // A repeated label is the same quantity again.
  TextAt(36, 390, 0, "=");
  FillInCell(4, Box(180), "イ", 10);
  TextAfter(0, "-", 4);
  FillInCell(5, Box(252), "ウ", 10);
  TextAt(36, 450, 0, " ");
  FillInCell(6, Box(180), "イ", 10);
  TextAfter(0, "-180%*n+180%*", 4);
  FillInCell(7, Box(72), "エ", 10);
  TextAt(36, 510, 0, "=");
  FillInCell(8, Box(108), "カ", 10);

  FillBoxes<8>(*this, {{{1, 108, "180°"},
                        {2, 180, "180%*n"},
                        {3, 252, "180%*(n-2)"},
                        {4, 180, "180%*n"},
                        {5, 252, "180%*(n-2)"},
                        {6, 180, "180%*n"},
                        {7, 72, "2"},
                        {8, 108, "360°"}}});
  PressAnyKey();
  B1 = T(8) + 108 + 50;
  TextAt(B1, 510, 3, "<多角形の外角の和>");
  TextAt(B1, 560, 5, "多角形の外角の和は、360°である。");
  PressAnyKey();
  TextAt(B1, 610, 7, "教科書P106 問7,問8　をやろう。");
}

void Dostrin::ShowTextbookQ7Q8Answers() {
  ClearScreen();
  GX2 = 40;
  B1 = GX2 + 81;
  B2 = 30;
  TextAt(B1, 30, 3, "問7 解答");
  PressAnyKey();
  TextAt(GX2, 80, 3, "(1)");
  TextAfter(0, "∠x=360%-(120%+140%)=");
  PressAnyKey();
  TextAfter(5, "100%");
  PressAnyKey();
  TextAt(GX2, 140, 3, "(2)");
  TextAt(B1, 140, 0, "∠xの外角の大きさは、");
  TextAt(B1, 190, 0, " 360%-(50%+75%+60%+90%)");
  TextAt(B1, 240, 0, "=360%-275%=85% だから");
  PressAnyKey();
  TextAt(B1, 290, 0, "∠x=180%-85%=");
  PressAnyKey();
  TextAfter(5, "95%");
  PressAnyKey();
  TextAt(B1, 360, 3, "問8 解答");
  TextAt(GX2, 410, 0, "正十二角形の１つの外角の大きさは、");
  TextAt(GX2, 460, 0, "360%/12=");
  TextAfter(3, "30%");
  PressAnyKey();
  TextAt(GX2, 510, 0, "内角と外角の和は180% だから、正十二角形の１つの内角の大きさは、");
  PressAnyKey();
  TextAt(GX2, 560, 0, "180%-30%=");
  TextAfter(5, "150%");
}

}  // namespace cw
