// Plain text: prompts, banners, sub-menu lines and the echo of typed numbers,
// every character turned full-width and advanced 16 pixels.
#include <algorithm>

#include "framework/courseware.h"

namespace cw {
namespace {

// Position k of a source maps to character k of its target.
const Text& LetterSource() {
  static const Text t(" XYABCDEFGHIJKLMNOPQRSTUVWZ");
  return t;
}
const Text& LetterTarget() {
  static const Text t("　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ");
  return t;
}
const Text& SymbolSource() {
  static const Text t(" 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:");
  return t;
}
const Text& SymbolTarget() {
  static const Text t(
      "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：");
  return t;
}

}  // namespace

// SOSU1 and SOSU hold the 1-based position found in each source table, or 0 when the character is
// absent, in which case LT stays as it is.
void Courseware::ToFullWidthChar() {
  if (LT.Empty()) return;
  SOSU1 = static_cast<float>(LetterSource().Instr(LT));
  if (SOSU1 > 0) LT = LetterTarget().KChar(static_cast<int>(SOSU1));
  SOSU = static_cast<float>(SymbolSource().Instr(LT));
  if (SOSU > 0) LT = SymbolTarget().KChar(static_cast<int>(SOSU));
}

// Only ASCII spaces are removed, byte by byte; full-width spaces are kept.
void Courseware::StripSpaces() {
  RText = Text();
  std::string kept;
  for (char b : AText.Bytes())
    if (b != ' ') kept += b;
  RText = Text::FromBytes(kept);
  AText = RText;
}

// A "^" sets X1, so the next character is drawn unconverted; X1 lasts across calls, which lets
// DrawPlainText set it for the following glyph.
void Courseware::DrawGlyphRun() {
  StripSpaces();
  const int n = AText.KLen();
  float x = DSM1;
  rt_.SetFontBold(true);
  for (int k = 1; k <= std::max(n, 1); ++k) {
    Text c = AText.KChar(k);
    if (c == "^") {
      X1 = 1;
      continue;
    }
    if (X1 != 1) {
      LT = c;
      ToFullWidthChar();
      c = LT;
    } else {
      X1 = 0;
    }
    // Single-byte glyphs are raised 4 px. A full-width period moves back 4 px before drawing and
    // 12 px after, so with the 16 px step it adds no width.
    const float raise = c.Len() == 1 ? 4 : 0;
    const bool period = c == "．";
    if (period) x -= 4;
    if (!c.Empty()) rt_.Symbol(c, x, DSM2 - raise, 1, 1, YMOTO);
    if (period) x -= 12;
    x += 16;
  }
  DS4 = x;
}

// KKAI is consumed one character at a time, each drawn by DrawGlyphRun, with DSM1 moved to DS4
// after each, so KKAI is empty on return.
void Courseware::DrawPlainText() {
  rt_.TraceText("DrawPlainText", DSM1, DSM2, YMOTO, KKAI);
  while (!KKAI.Empty()) {
    Text c = KKAI.KLeft(1);
    KKAI = KKAI.KMid(2);
    if (c == "^") {
      X1 = 1;
      continue;
    }
    AText = c;
    DrawGlyphRun();
    DSM1 = DS4;
  }
}

}  // namespace cw
