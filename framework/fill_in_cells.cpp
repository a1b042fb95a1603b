// Fill-in cells: blanks in a line of lesson text that a later step fills with
// the answer, drawn again at the very place and size of the blank so that the
// answer covers the placeholder completely.
#include "framework/courseware.h"

namespace cw {

void Courseware::FillInCellAt(int k, float x, float y, const CellLook& look, const Text& placeholder) {
  T(k) = x;
  F(k) = y;
  TableCellAroundLine(x, y, look, placeholder);
  YI1 = DSM1;
  B2 = DSM2;
}

void Courseware::FillInCell(int k, const CellLook& look, const Text& placeholder, float gap) {
  FillInCellAt(k, YI1 + gap, B2, look, placeholder);
}

void Courseware::FillInAnswer(int k, const CellLook& look, const Text& answer) {
  TableCellAroundLine(T(k), F(k), look, answer);
}

}  // namespace cw
