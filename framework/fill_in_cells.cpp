// Fill-in cells: blanks in a line of lesson text that a later step fills with
// the answer, drawn again at the very place and size of the blank so that the
// answer covers the placeholder completely.
#include "framework/courseware.h"

namespace cw {

namespace {

void DrawFillInCell(Courseware& cw, float x, float y, const Courseware::CellLook& look, const Text& text) {
  // Every field the cell reads is set here: a grid, a polygon or an angle mark
  // drawn between the blank and its answer leaves HONSU, NO, TKAI2 and YMOTO changed.
  cw.DSM1 = x;
  cw.DSM2 = y;
  cw.TANI = look.width;
  cw.HONSU = look.height;
  cw.NO = look.border;
  cw.TKAI2 = look.fill;
  cw.YMOTO = look.text;
  cw.AA1 = 0;
  cw.AText = text;
  cw.DrawTableCellAroundBaseline();
}

}  // namespace

void Courseware::FillInCellAt(int k, float x, float y, const CellLook& look, const Text& placeholder) {
  T(k) = x;
  F(k) = y;
  DrawFillInCell(*this, x, y, look, placeholder);
  YI1 = DSM1;
  B2 = DSM2;
}

void Courseware::FillInCell(int k, const CellLook& look, const Text& placeholder, float gap) {
  FillInCellAt(k, YI1 + gap, B2, look, placeholder);
}

void Courseware::FillInAnswer(int k, const CellLook& look, const Text& answer) {
  DrawFillInCell(*this, T(k), F(k), look, answer);
}

}  // namespace cw
