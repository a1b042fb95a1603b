/*
 * Wraps the Courseware routines by loading their shared input fields and then calling them. Text
 * placement is chained: TextAt leaves the end of a text in YI1 and its line in B2, which
 * TextBelow, using the margin B1, and TextAfter build on. Figure points are read from the point
 * table through GY5 for x and t0015 for y. Several helpers overwrite shared fields such as NO, XW,
 * YMOTO and A41, so any later routine that reads them needs them set again.
 */
#include "units/congruence/lesson_helpers.h"

#include <cmath>
#include <vector>

namespace cw {

void TextAt(Courseware& c, float x, float y, float colour, const Text& text) {
  c.YMOTO = colour;
  c.DSM1 = x;
  c.DSM2 = y;
  c.KKAI = text;
  c.DrawText();
  // Whatever DrawText leaves in DSM1 and DSM2 becomes the starting point for TextAfter and
  // TextBelow.
  c.YI1 = c.DSM1;
  c.B2 = c.DSM2;
}

void TextBelow(Courseware& c, float colour, const Text& text, float step) {
  // With B1 40, B2 30 and the default step 50, the text goes to (40, 80).
  TextAt(c, c.B1, c.B2 + step, colour, text);
}

void TextAfter(Courseware& c, float colour, const Text& text, float gap) {
  TextAt(c, c.YI1 + gap, c.B2, colour, text);
}

void LabelAt(Courseware& c, int point, float dx, float dy, float colour, const Text& text) {
  // Overwrites YMOTO, DSM1, DSM2 and KKAI, but leaves YI1 and B2 alone.
  c.YMOTO = colour;
  c.DSM1 = c.GY5(point) + dx;
  c.DSM2 = c.t0015(point) + dy;
  c.KKAI = text;
  c.DrawText();
}

void ClearScreen(Courseware& c, float width, float height) {
  c.Rt().Line(0, 0, true, width, height, 15, 2, 15);
}

void SetUpGrid(Courseware& c, float left, float top, float columns, float rows, float cell,
               float colour) {
  c.ITI = left;
  c.I = top;
  c.AAA = columns;
  c.HONSU = rows;
  c.NAKA = cell;
  c.NO = colour;
  c.DrawGrid();
}

float PointDistance(Courseware& c, int p, int q) {
  float dx = c.GY5(q) - c.GY5(p);
  float dy = c.t0015(q) - c.t0015(p);
  // Points at (0, 0) and (30, 40) give 50.
  return std::sqrt(dx * dx + dy * dy);
}

void Segment(Courseware& c, int p, int q, float colour) {
  c.Rt().Line(c.GY5(p), c.t0015(p), false, c.GY5(q), c.t0015(q), colour);
}

void OutlineOfPoints(Courseware& c, std::initializer_list<int> points, float colour, float paint) {
  std::vector<rt::ConnectPoint> path;
  for (int k : points) path.push_back({c.GY5(k), c.t0015(k), false});
  // The first point is repeated at the end to close the outline.
  path.push_back(path.front());
  if (paint >= 0) {
    c.Rt().Connect(path, colour, paint);
  } else {
    c.Rt().Connect(path, colour);
  }
}

void PolygonOfPoints(Courseware& c, std::initializer_list<int> points, float pen, float colour,
                     float labelDistance, float labelColour, const Text& labels) {
  // Rows 1 to n of R1A receive x and y. With three points, rows 1 to 3 are filled and HABA is 3.
  int row = 0;
  for (int k : points) {
    ++row;
    c.R1A(row, 1) = c.GY5(k);
    c.R1A(row, 2) = c.t0015(k);
  }
  c.HABA = static_cast<float>(row);
  c.NAGASA = pen;
  c.NO = colour;
  c.XW = labelDistance;
  c.YMOTO = labelColour;
  c.ZX1 = labels;
  c.DrawPolygon();
}

void Ticks(Courseware& c, float count, int p, int q, float halfLength) {
  c.TAKASA = c.GY5(p);
  c.HENK1 = c.t0015(p);
  c.AY = c.GY5(q);
  c.HENK2 = c.t0015(q);
  c.X8 = count;
  c.GY0 = 8;
  c.XW = halfLength;
  c.NO = 3;
  c.A41 = 0;
  c.DrawEqualLengthTicks();
}

void AngleSector(Courseware& c, int vertex, int p, int q, float radius, float fill, float side) {
  c.AAVertex = c.GY5(vertex);
  c.IB8 = c.t0015(vertex);
  c.ZY0 = c.GY5(p);
  c.A21 = c.t0015(p);
  c.ZY1 = c.GY5(q);
  c.t0000 = c.t0015(q);
  // X8 0 and an empty ZX1 leave the sector unlabelled.
  c.X8 = 0;
  c.XW = radius;
  c.NO = 0;
  c.TKAI2 = fill;
  c.A41 = side;
  c.ZX1 = "";
  c.DrawAngleMark();
}

int AskSubmenuItem(Courseware& c, const Text& line, int itemCount) {
  for (;;) {
    c.KKAI = line;
    c.AskSubmenuNumber();
    c.A = c.AINP;
    c.ClearBottomLine();
    // Tested as "within the range", so that a typed 0/0, which gives no number
    // at all, counts as out of range like 0 instead of reaching the dispatch.
    if (c.A >= 1 && c.A <= static_cast<float>(itemCount)) {
      // Only values from 1 to itemCount get here; every other number asks again.
      return rt::WholeNumber(c.A);
    }
  }
}

}  // namespace cw
