#pragma once
// The moves every Varnet lesson repeats: texts placed at a point, below or
// after the previous one, a cleared screen, figure points on a grid, marks
// between numbered points, and the sub-menu's item choice.
#include <initializer_list>

#include "framework/courseware.h"

namespace cw {

// A text of the lesson's text block at (x, y) in `colour`; afterwards YI1 is
// just after it and B2 is its line, so the next text can go after or below it.
void TextAt(Courseware& c, float x, float y, float colour, const Text& text);
// A text at the left margin B1, `step` pixels below the current line B2.
void TextBelow(Courseware& c, float colour, const Text& text, float step = 50);
// A text on the current line, `gap` pixels after the end of the previous one.
void TextAfter(Courseware& c, float colour, const Text& text, float gap = 0);
// A letter beside a figure point: drawn at the point moved by (dx, dy); the
// layout of the text block is left alone.
void LabelAt(Courseware& c, int point, float dx, float dy, float colour, const Text& text);

// Clears the screen from the top-left corner: a filled box `width` x `height` in colour 15.
void ClearScreen(Courseware& c, float width = 1760, float height = 1800);

// DrawGrid with its inputs; colour 15 draws nothing and only sets the origin.
void SetUpGrid(Courseware& c, float left, float top, float columns, float rows, float cell,
               float colour);
// Distance in pixels between two points of the point table.
float PointDistance(Courseware& c, int p, int q);

// A line between two points of the point table.
void Segment(Courseware& c, int p, int q, float colour);
// A closed polyline through the points; painted in `paint` when it is 0 or more.
void OutlineOfPoints(Courseware& c, std::initializer_list<int> points, float colour,
                     float paint = -1);
// DrawPolygon through points of the point table with pen `pen` and outline
// `colour`; labels as DrawPolygon letters them (`labels` empty = none).
void PolygonOfPoints(Courseware& c, std::initializer_list<int> points, float pen, float colour,
                     float labelDistance, float labelColour, const Text& labels);
// `count` equal-length ticks on the segment from point p to point q (colour 3, spacing 8).
void Ticks(Courseware& c, float count, int p, int q, float halfLength);
// One filled sector at `vertex` between the rays through p and q, no label;
// `side` -1 marks the angle from q round to p.
void AngleSector(Courseware& c, int vertex, int p, int q, float radius, float fill, float side);

// Shows the sub-menu line and reads numbers until one lies from 1 to
// `itemCount`; the bottom strip is cleared after each and the work area kept.
// Leaves the chosen value in A and returns it as an item number.
int AskSubmenuItem(Courseware& c, const Text& line, int itemCount);

}  // namespace cw
