// The compact text: bold size-15 glyphs with narrow fixed advances and no markup,
// for labels and compact table cells.
#include "framework/courseware.h"

namespace cw {

// Draws KKAI one character at a time from (DSM1, DSM2) in colour YMOTO and consumes it. On return
// KKAI is empty, DSM1 is just past the last glyph, and bold, pen width and size 16 are restored.
void Courseware::DrawCompactText() {
  rt_.TraceText("DrawCompactText", DSM1, DSM2, YMOTO, KKAI);
  const float pen = rt_.GetDrawWidth();
  while (true) {
    float x = DSM1;
    const float y = DSM2;
    if (KKAI.Empty()) {
      rt_.SetFontBold(false);
      rt_.SetDrawWidth(pen);
      rt_.SetFontSize(16);
      return;
    }
    const Text c = KKAI.KLeft(1);
    KKAI = KKAI.KMid(2);
    AText = c;
    rt_.SetFontBold(true);
    rt_.SetFontSize(15);
    if (c == "." || c == ",") {
      rt_.Symbol(c, x, y, 3, 2, YMOTO);
      x += 8;
    } else if (c == "(") {
      // The bracket sits 8 pixels left of the pen so it hugs the next character.
      rt_.Symbol(c, x - 8, y, 3, 2, YMOTO);
      x += 12;
    } else if (c == ")") {
      rt_.Symbol(c, x, y, 3, 2, YMOTO);
      x += 8;
    } else if (c == " ") {
      x += 20;
    } else if (c.Len() == 2) {
      rt_.Symbol(c, x, y, 2, 2, YMOTO);
      x += 30;
    } else if (c == "a" || c == "x" || c == "c") {
      rt_.SetFontName("Times New Roman");
      rt_.SetFontSize(8);
      rt_.SetFontItalic(true);
      rt_.Symbol(c, x + 4, y - 12, 7, 4, YMOTO);
      rt_.SetFontName("ゴシック");
      rt_.SetFontItalic(false);
      x += 20;
    } else if (c == "y") {
      rt_.Symbol(c, x, y - 6, 3, 2, YMOTO);
      x += 20;
    } else {
      rt_.Symbol(c, x, y, 3, 2, YMOTO);
      x += 20;
    }
    DSM1 = x;
    DSM2 = y;
  }
}

// Leaves KKAI holding AText, not the caller's KKAI.
void Courseware::MeasureCompactText() {
  const float keepX = DSM1, keepY = DSM2;
  const Text keepText = AText;
  DSM1 = 0;
  DSM2 = 1800;  // below the visible area
  KKAI = AText;
  rt_.BeginMeasure();
  try {
    DrawCompactText();
  } catch (...) {
    rt_.EndMeasure();
    throw;
  }
  rt_.EndMeasure();
  // Drawing started at x 0, so DSM1 is the width. For example, "ab" gives 20 + 20 = 40.
  X5 = DSM1;
  DSM1 = keepX;
  DSM2 = keepY;
  KKAI = keepText;
}

}  // namespace cw
