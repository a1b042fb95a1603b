// Moves for the boxes and arrows of lesson screens: table cells with every
// field their routine reads set from a look, an arrow between two points, and
// the opening of a lesson screen.
#include "framework/courseware.h"

namespace cw {

namespace {

// Every field a cell routine reads, so that a grid, a polygon or an angle mark
// drawn before it (they leave HONSU, NO, TKAI2 and YMOTO changed) cannot show.
void SetCell(Courseware& c, float x, float y, const Courseware::CellLook& look) {
  c.DSM1 = x;
  c.DSM2 = y;
  c.TANI = look.width;
  c.HONSU = look.height;
  c.NO = look.border;
  c.TKAI2 = look.fill;
  c.YMOTO = look.text;
  c.AA1 = 0;
}

}  // namespace

void Courseware::TableCell(float x, float y, const CellLook& look, const Text& text) {
  SetCell(*this, x, y, look);
  AText = text;
  DrawTableCell();
}

void Courseware::TableCellAroundLine(float x, float y, const CellLook& look, const Text& text) {
  SetCell(*this, x, y, look);
  AText = text;
  DrawTableCellAroundBaseline();
}

void Courseware::TwoLineTableCell(float x, float y, const CellLook& look, const Text& upper, const Text& lower) {
  SetCell(*this, x, y, look);
  YYText = upper;
  TText = lower;
  DrawTwoLineTableCell();
}

void Courseware::ArrowTo(float x1, float y1, float x2, float y2, const LineArrowLook& look) {
  AAVertex = x1;
  IB8 = y1;
  XI0 = x2;
  IJ = y2;
  // One head, at the far end.
  YArrowSide = 1;
  BX = 1;
  NO = look.colour;
  XW = look.length;
  DrawArrow();
}

void Courseware::OpenLessonScreen(const LessonScreen& screen) {
  ClearScreen(screen.width, 1800);
  B1 = screen.margin;
  B2 = 30;
  if (screen.pen) rt_.SetDrawWidth(*screen.pen);
}

}  // namespace cw
