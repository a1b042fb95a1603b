// The moves every lesson repeats: texts placed at a point, below or after the
// previous one, labels, answer slots, a cleared screen, the sub-menu's item
// choice, figure points on a grid, and lines and marks between numbered points.
#include <cmath>
#include <vector>

#include "framework/courseware.h"

namespace cw {

namespace {
// The grid routine likewise treats colour 15 as the background.
constexpr float kBackground = 15;
constexpr float kMarkColour = 3;
constexpr float kAnswerColour = 5;
constexpr float kPi = 3.14159f;
}  // namespace

// After drawing, DSM1 and DSM2 hold where the text ended.
void Courseware::Label(float x, float y, float colour, const Text& text) {
  YMOTO = colour;
  DSM1 = x;
  DSM2 = y;
  KKAI = text;
  DrawText();
}

// Recording the end in YI1 and B2 lets TextAfter continue on the same line and TextBelow step down
// from it.
void Courseware::TextAt(float x, float y, float colour, const Text& text) {
  Label(x, y, colour, text);
  YI1 = DSM1;
  B2 = DSM2;
}

// Starts at x B1, step below the last B2: B2 100 and step 40 give y 140.
void Courseware::TextBelow(float colour, const Text& text, float step) { TextAt(B1, B2 + step, colour, text); }

void Courseware::TextAfter(float colour, const Text& text, float gap) { TextAt(YI1 + gap, B2, colour, text); }

// YI1 is left unchanged, so the next TextAfter starts from the same x as this text did.
void Courseware::TextAfterKeepingIndent(float colour, const Text& text) {
  Label(YI1, B2, colour, text);
  B2 = DSM2;
}

void Courseware::LabelAt(int point, float dx, float dy, float colour, const Text& text) {
  Label(GY5(point) + dx, t0015(point) + dy, colour, text);
}

// Stores the current pen position, normally just after the last text, so WriteAnswer later draws
// there in colour 5.
void Courseware::KeepAnswerSlot(int slot) {
  GX3(slot) = DSM1;
  GY3(slot) = DSM2;
}

void Courseware::WriteAnswer(int slot, const Text& answer) { TextAt(GX3(slot), GY3(slot), kAnswerColour, answer); }

void Courseware::ClearScreen(float width, float height) {
  rt_.Line(0, 0, true, width, height, kBackground, 2, kBackground);
}

// Returns the chosen item or 0: with itemCount 4, an answer of 2 returns 2 and 5 returns 0.
int Courseware::AskSubmenuItem(const Text& line, int itemCount) {
  KKAI = line;
  AskSubmenuNumber();
  A = AINP;
  ClearBottomLine();
  // Tested as "within the range", so that a value that is no number at all
  // fails the test like 0 does instead of reaching the dispatch.
  if (A >= 1 && A <= static_cast<float>(itemCount)) return rt::WholeNumber(A);
  return 0;
}

// DrawGrid sets the origin in TATE and t0001 even when the colour is the background, so this must
// run before PlaceGridPoints.
void Courseware::SetUpGrid(float left, float top, float columns, float rows, float cell, float colour) {
  ITI = left;
  I = top;
  AAA = columns;
  HONSU = rows;
  NAKA = cell;
  NO = colour;
  DrawGrid();
}

void Courseware::PlaceGridPoints(std::initializer_list<FigurePoint> points) {
  PlaceGridPoints(std::span<const FigurePoint>(points.begin(), points.size()));
}

void Courseware::PlaceGridPoints(std::span<const FigurePoint> points) {
  for (const FigurePoint& p : points) {
    // Grid y counts upward: TATE 100, t0001 400 and NAKA 20 place gx 3, gy 2 at (160, 360).
    GY5(p.point) = TATE + NAKA * p.gx;
    t0015(p.point) = t0001 - NAKA * p.gy;
  }
}

void Courseware::SetPointFrom(int point, int from, float distance, float degrees) {
  // pi as the figure routines take it, whatever AX was left holding.
  const float direction = degrees * kPi / 180;
  // Screen y grows downward, so a positive sine moves the point up: 10 at 90 degrees lowers y by
  // 10.
  GY5(point) = GY5(from) + distance * std::cos(direction);
  t0015(point) = t0015(from) - distance * std::sin(direction);
}

void Courseware::SetPointAtCrossing(int point, int line1a, int line1b, int line2a, int line2b) {
  SetSegmentEnds(line1a, line1b);
  // SetSegmentEnds fills only the first line's fields, so the second line's four are set here.
  BY = GY5(line2a);
  HENK3 = t0015(line2a);
  CY = GY5(line2b);
  SIZE = t0015(line2b);
  IntersectLines();
  GY5(point) = M;
  t0015(point) = DPX;
}

float Courseware::PointDistance(int p, int q) {
  const float dx = GY5(q) - GY5(p);
  const float dy = t0015(q) - t0015(p);
  return std::sqrt(dx * dx + dy * dy);
}

void Courseware::SetAnglePoints(int vertex, int first, int second) {
  AAVertex = GY5(vertex);
  IB8 = t0015(vertex);
  ZY0 = GY5(first);
  A21 = t0015(first);
  ZY1 = GY5(second);
  t0000 = t0015(second);
}

void Courseware::SetSegmentEnds(int from, int to) {
  TAKASA = GY5(from);
  HENK1 = t0015(from);
  AY = GY5(to);
  HENK2 = t0015(to);
}

void Courseware::SegmentBetween(int p, int q, float colour) {
  rt_.Line(GY5(p), t0015(p), false, GY5(q), t0015(q), colour);
}

void Courseware::OutlineOfPoints(std::initializer_list<int> points, float colour, std::optional<float> paint) {
  std::vector<rt::ConnectPoint> path;
  for (int k : points) path.push_back({GY5(k), t0015(k), false});
  // Appending the first point again closes the outline.
  path.push_back(path.front());
  rt_.Connect(path, colour, paint);
}

void Courseware::PathOfPoints(std::initializer_list<int> points, float colour) {
  std::vector<rt::ConnectPoint> path;
  for (int k : points) path.push_back({GY5(k), t0015(k), false});
  rt_.Connect(path, colour, std::nullopt);
}

// DrawPolygon raises a subscript error unless 1 to 10 points are given; labels "1" takes names
// from XText, while any other non-empty text counts letters up from its first character, so "A" on
// three points gives A, B and C.
void Courseware::PolygonOfPoints(std::initializer_list<int> points, float pen, float colour, float labelDistance,
                                 float labelColour, const Text& labels, float firstLabelDx, float firstLabelDy) {
  int row = 0;
  for (int k : points) {
    ++row;
    R1A(row, 1) = GY5(k);
    R1A(row, 2) = t0015(k);
  }
  HABA = static_cast<float>(row);
  NAGASA = pen;
  NO = colour;
  XW = labelDistance;
  YMOTO = labelColour;
  ZX1 = labels;
  CCC2 = firstLabelDx;
  CCC3 = firstLabelDy;
  XCompact = 0;
  DrawPolygon();
}

void Courseware::TickSide(int p, int q, float count, float halfLength) {
  TickSide(p, q, TickLook{.count = count, .halfLength = halfLength, .colour = kMarkColour});
}

void Courseware::MarkAngle(int vertex, int first, int second, const AngleLook& look) {
  SetAnglePoints(vertex, first, second);
  X8 = look.arcs;
  XW = look.radius;
  NO = look.outline;
  TKAI2 = look.fill;
  A41 = look.side;
  ZX1 = look.label;
  XCompact = 0;
  // Without a label colour, YMOTO, CCC2 and CCC3 keep whatever earlier calls left in them.
  if (look.labelColour) {
    YMOTO = *look.labelColour;
    CCC2 = look.labelDx;
    CCC3 = look.labelDy;
  }
  DrawAngleMark();
}

void Courseware::DottedBow(int first, int second, float colour, float side, float bulge, float step, const Text& label,
                           float raise, std::optional<float> labelColour) {
  AAVertex = GY5(first);
  IB8 = t0015(first);
  ZY0 = GY5(second);
  A21 = t0015(second);
  NO = colour;
  YMOTO = labelColour.value_or(colour);
  LEM = side;
  YBulge = bulge;
  TANI = step;
  // With AAAX 0 the bow spans a full half: 180 to 360 degrees for a positive side, else 0 to 180,
  // with a dot every step degrees.
  AAAX = 0;
  ZX1 = label;
  CCC2 = 0;
  CCC3 = raise;
  XCompact = 0;
  DrawDottedArcWithLabel();
}

}  // namespace cw
