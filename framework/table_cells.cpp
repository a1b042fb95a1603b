// Table cells (a filled, outlined box with a text centred across it), the left
// brace and the written-division layout.
#include "framework/courseware.h"

namespace cw {

namespace {
const Text kFractionMark = "ﾀ";
}  // namespace

// Measures AText with the routine of the cell kind, puts the tall-parenthesis
// flag back to the value the caller had set on entering the cell (so every line
// of a cell is drawn with it), and gives the left offset that centres the text
// in TANI (never below 0: a wide text starts at the left edge).
float Courseware::CellTextOffset(bool compact, float callersAA1) {
  if (compact) {
    MeasureCompactText();
  } else {
    MeasureText();
  }
  AA1 = callersAA1;
  const float dx = (TANI - X5) / 2;
  return dx < 0 ? 0 : dx;
}

void Courseware::DrawCellText(bool compact, float x, float top) {
  DSM1 = x;
  DSM2 = top;
  if (compact) {
    DrawCompactText();
  } else {
    DrawText();
  }
}

void Courseware::DrawTableCell() {
  const float x = DSM1, y = DSM2, callersAA1 = AA1;
  const Text text = AText;
  SOSU1 = static_cast<float>(text.KInstr(kFractionMark));
  const float dx = CellTextOffset(false, callersAA1);
  const float top = y + rt::Int((HONSU - (SOSU1 > 0 ? 50 : 44)) / 2);
  rt_.Line(x, y, false, x + TANI, y + HONSU, NO, 2, TKAI2);
  SENTAKU = HONSU >= 80 ? 30 : 20;
  KKAI = text;
  DrawCellText(false, x + dx, top);
  DSM1 = x + TANI;
  DSM2 = y;
}

void Courseware::DrawTableCellAroundBaseline() {
  const float x = DSM1, y = DSM2, callersAA1 = AA1;
  const Text text = AText;
  SOSU1 = static_cast<float>(text.KInstr(kFractionMark));
  const float dx = CellTextOffset(false, callersAA1);
  const float rise = rt::Int((HONSU - 44) / 2);
  rt_.Line(x, y - rise, false, x + TANI, y + HONSU - rise, NO, 2, TKAI2);
  SENTAKU = HONSU >= 80 ? 30 : 20;
  KKAI = text;
  DrawCellText(false, x + dx, y);
  DSM1 = x + TANI;
  DSM2 = y;
}

void Courseware::DrawCompactTableCell() {
  const float x = DSM1, y = DSM2, callersAA1 = AA1;
  const Text text = AText;
  const float dx = CellTextOffset(true, callersAA1);
  const float top = y + rt::Int((HONSU - 26) / 2);
  rt_.Line(x, y, false, x + TANI, y + HONSU, NO, 2, TKAI2);
  KKAI = text;
  DrawCellText(true, x + dx, top);
  DSM1 = x + TANI;
  DSM2 = y;
}

void Courseware::DrawTwoLineTableCell() {
  const float x = DSM1, y = DSM2, callersAA1 = AA1;
  const bool single = TText.Empty();
  // Upper line.
  AText = YYText;
  SOSU1 = static_cast<float>(YYText.KInstr(kFractionMark));
  float dx = CellTextOffset(false, callersAA1);
  float top = SOSU1 > 0 ? y + rt::Int((HONSU / 2 - 50) / 2) : y + rt::Int((HONSU / 2 - 44) / 2);
  if (single) top += 25;
  rt_.Line(x, y, false, x + TANI, y + HONSU, NO, 2, TKAI2);
  SENTAKU = HONSU >= 80 ? 30 : 20;
  KKAI = YYText;
  DrawCellText(false, x + dx, top);
  // Lower line.
  AText = TText;
  SOSU1 = static_cast<float>(TText.KInstr(kFractionMark));
  dx = CellTextOffset(false, callersAA1);
  top = SOSU1 > 0 ? y + 50 + rt::Int((HONSU / 2 - 50) / 2) : y + 44 + rt::Int((HONSU / 2 - 44) / 2);
  KKAI = TText;
  DrawCellText(false, x + dx, top);
  DSM1 = x + TANI;
  DSM2 = y;
}

void Courseware::DrawCompactTwoLineCell() {
  const float x = DSM1, y = DSM2, callersAA1 = AA1;
  const float upper = y + rt::Int((HONSU / 2 - 26) / 2);
  AText = YYText;
  float dx = CellTextOffset(true, callersAA1);
  rt_.Line(x, y, false, x + TANI, y + HONSU, NO, 2, TKAI2);
  KKAI = YYText;
  DrawCellText(true, x + dx, TText.Empty() ? upper + 15 : upper);
  AText = TText;
  dx = CellTextOffset(true, callersAA1);
  KKAI = TText;
  DrawCellText(true, x + dx, upper + 30);
  DSM1 = x + TANI;
  DSM2 = y;
}

void Courseware::DrawLeftBrace() {
  const float x0 = DSM1, y0 = DSM2;
  const float top = y0 + 5, bottom = y0 + TANI - 10, middle = (top + bottom) / 2;
  const float pen = rt_.GetDrawWidth();
  rt_.SetDrawWidth(5);
  rt_.Connect({{x0 + 35, top},
               {x0 + 23, y0 + 8},
               {x0 + 23, middle - 7},
               {x0 + 8, middle},
               {x0 + 23, middle + 7},
               {x0 + 23, bottom - 3},
               {x0 + 35, bottom}},
              YMOTO);
  rt_.SetDrawWidth(pen);
}

void Courseware::DrawLongDivisionLayout() {
  const float x = DSM1, y = DSM2, d = YBulge;
  AText = YYText;
  MeasureText();
  float widest = X5;
  AText = TText;
  MeasureText();
  if (X5 > widest) widest = X5;
  const Text dividend = TText;
  KKAI = YYText;
  DSM1 = x + 54;
  DSM2 = y;
  DrawText();
  KKAI = XG;
  DSM1 = x;
  DSM2 = y + d + 6;
  DrawText();
  KKAI = ")";
  DrawText();
  KKAI = dividend;
  DSM1 = x + 54;
  DSM2 = y + d;
  DrawText();
  const float pen = rt_.GetDrawWidth();
  rt_.SetDrawWidth(3);
  rt_.Line(x + 27, y + 2 * d, false, x + 57 + widest, y + 2 * d, NO);
  rt_.SetDrawWidth(pen);
  B2 = y + d;
  GX5 = x + 54;
  // Continue right after the end of the bar.
  YI1 = x + 57 + widest;
}

}  // namespace cw
