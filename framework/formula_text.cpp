// The formula text engine: lesson texts with stacked fractions, root signs and
// their bars, raised and superscript characters and mathematical symbols. Every
// glyph has a fixed advance, so widths never depend on the fonts installed.
#include <algorithm>

#include "framework/courseware.h"

namespace cw {
namespace {

// Drawing below the screen to measure shows and logs nothing.
class MeasureScope {
 public:
  // Pairs BeginMeasure with EndMeasure by scope, so measuring ends even when the drawing inside
  // leaves by an exception; copying is deleted so the pair runs exactly once.
  explicit MeasureScope(rt::Runtime& rt) : rt_(rt) { rt_.BeginMeasure(); }
  ~MeasureScope() { rt_.EndMeasure(); }
  MeasureScope(const MeasureScope&) = delete;
  MeasureScope& operator=(const MeasureScope&) = delete;

 private:
  rt::Runtime& rt_;
};

// Only a, x and c take the italic path; every other letter falls through to the ordinary glyph
// branches below.
bool IsItalicVariable(const Text& c) { return c == "a" || c == "x" || c == "c"; }

}  // namespace

// Consumes KKAI one character at a time from the left, drawing from DSM1, DSM2 in colour YMOTO; it
// returns only once KKAI is empty, with DSM1 at the right end of what was drawn.
void Courseware::DrawText() {
  rt_.TraceText("DrawText", DSM1, DSM2, YMOTO, KKAI);
  for (;;) {
    const float pen = rt_.GetDrawWidth();
    if (KKAI.Empty()) {
      rt_.SetDrawWidth(pen);
      return;
    }
    AText = KKAI.KLeft(1);
    KKAI = KKAI.KMid(2);
    if (AText == "ﾀ") {
      // Example: KKAI "1/2ﾀ+3" after the opening mark is taken gives a close of 4, so AText is
      // "1/2" and the rest is "+3".
      SOSU = static_cast<float>(KKAI.KInstr("ﾀ"));
      if (SOSU == 0) continue;  // an unclosed fraction mark is dropped
      const int close = static_cast<int>(SOSU);
      AText = KKAI.KLeft(close - 1);
      // The rest waits here, not in KKAI, which the measuring reuses.
      const Text rest = KKAI.KMid(close + 1);
      DrawFraction();
      KKAI = rest;
      continue;
    }
    // Draws the tall root sign and sets DHB to 22, so outside small mode every later glyph extends
    // a bar at y - 14 from YA until a ﾝ clears it.
    if (AText == "#") {
      const float x = DSM1, y = DSM2;
      rt_.SetDrawWidth(3);
      rt_.Connect({{x + 4, y + 36}, {x + 8, y + 24}, {x + 16, y + 60}, {x + 30, y - 14}, {x + 38, y - 14}}, YMOTO);
      DHB = 22;
      rt_.SetDrawWidth(pen);
      DSM1 = x + 32;
      YA = DSM1;
      continue;
    }
    // Only sets X1; the next character to reach the X1 branch in DrawFormulaChars is drawn raised,
    // or smaller in small mode.
    if (AText == "^") {
      X1 = 1;
      continue;
    }
    // Here AText holds one character; DrawFraction calls DrawFormulaChars with whole halves of a
    // fraction instead.
    DrawFormulaChars();
  }
}

// Draws each character of AText left to right from DSM1, DSM2 with a fixed advance and leaves DSM1
// after the last one; RTASKAI1 == 1 selects the smaller sizes DrawFraction asks for, and X1,
// TBSIYAKX, AA1 and DHB carry over between calls.
void Courseware::DrawFormulaChars() {
  float x = DSM1;
  const float y = DSM2;
  const float pen = rt_.GetDrawWidth();
  rt_.SetFontName("ゴシック");
  rt_.SetFontSize(16);
  rt_.SetFontBold(true);
  auto glyph = [&](const Text& c, float gx, float gy, float sx, float sy) {
    if (!c.Empty()) rt_.Symbol(c, gx, gy, sx, sy, YMOTO);
  };
  auto line = [&](float x1, float y1, float x2, float y2) { rt_.Line(x1, y1, false, x2, y2, YMOTO); };
  const int n = AText.KLen();
  // An empty AText still takes one pass with an empty character: glyph skips it, but the last
  // branch still advances 27 pixels (32 in small mode).
  for (int k = 1; k <= std::max(n, 1); ++k) {
    Text c = AText.KChar(k);
    // Shorthands are mapped first, so "!" reaches the root branches and "*" the × branch.
    if (c == "%") c = "°";
    if (c == "*") c = "×";
    if (c == "/") c = "÷";
    if (c == "@") c = "±";
    if (c == "!") c = "√";
    const bool small = RTASKAI1 == 1;
    bool barStep = true;
    float advance = 0;
    // The order of branches matters: ".", "'", "°", enlarged parentheses and "=" come before the
    // TBSIYAKX and X1 branches, so they are drawn normally and a pending flag waits for the next
    // character.
    if (c == "^") {
      X1 = 1;
      barStep = false;
    } else if (c == "\\") {
      TBSIYAKX = 1;
      barStep = false;
    } else if (c == "ﾝ") {
      DHB = 0;
      barStep = false;
    } else if (c == "√" && small) {
      rt_.SetDrawWidth(3);
      rt_.Connect({{x + 4, y + 24}, {x + 8, y + 13}, {x + 16, y + 29}, {x + 24, y - 6}, {x + 26, y - 6}}, YMOTO);
      DHB = 11;
      advance = 26;
      barStep = false;
      YA = x + advance;
    } else if (c == "√") {
      rt_.SetDrawWidth(3);
      rt_.Connect({{x + 4, y + 36}, {x + 8, y + 24}, {x + 16, y + 40}, {x + 24, y - 4}, {x + 32, y - 4}}, YMOTO);
      DHB = 1;
      advance = 28;
      barStep = false;
      YA = x + advance;
    } else if (c == "&") {
      rt_.SetDrawWidth(5);
      rt_.Connect({{x + 4, y + 40}, {x + 25, y + 40}, {x + 32, y + 8}, {x + 11, y + 8}, {x + 4, y + 40}}, YMOTO);
      rt_.SetDrawWidth(3);
      advance = 36;
      barStep = false;
      YA = x + advance;
    } else if (c == ".") {
      glyph(c, x - 3, y + 14, 3, 2);
      advance = 8;
    } else if (c == "'" || c == "°") {
      glyph(c, x, y, 3, 3);
      advance = 12;
    } else if (c == "(" && AA1 == 1) {
      glyph(c, x - 4, y - 6, 3, 4);
      advance = 27;
    } else if (c == ")" && AA1 == 1) {
      glyph(c, x + 6, y - 6, 3, 4);
      AA1 = 0;
      advance = 27;
    } else if (c == "=") {
      rt_.SetFontSize(14);
      rt_.SetFontBold(true);
      glyph(c, x + 4, y, 3, 3);
      rt_.SetFontSize(16);
      advance = 32;
    } else if (TBSIYAKX == 1) {
      rt_.SetFontSize(8);
      glyph(c, x, y - 10, 6, 3);
      TBSIYAKX = 0;
      rt_.SetFontSize(16);
      advance = 24;
    } else if (X1 == 1 && small) {
      rt_.SetFontSize(8);
      glyph(c, x, y - 4, 6, 3);
      X1 = 0;
      rt_.SetFontSize(16);
      advance = 24;
    } else if (X1 == 1) {
      glyph(c, x, y, 3, 2);
      X1 = 0;
      advance = 24;
    } else if (!uprightLetters_ && IsItalicVariable(c)) {
      rt_.SetFontName("Times New Roman");
      rt_.SetFontSize(8);
      rt_.SetFontItalic(true);
      if (small)
        glyph(c, x + 4, y - 16, 12, 5);
      else
        glyph(c, x + 4, y - 22, 10, 7);
      rt_.SetFontName("ゴシック");
      rt_.SetFontSize(16);
      rt_.SetFontItalic(false);
      advance = small ? 32 : 27;
    } else if (!uprightLetters_ && c == "l") {
      rt_.SetFontName("MT Extra");
      rt_.SetFontBold(true);
      if (small) {
        rt_.SetFontSize(38);
        glyph(c, x, y, 3, 1);
      } else {
        rt_.SetFontSize(56);
        glyph(c, x + 4, y, 1, 1);
      }
      rt_.SetFontName("ゴシック");
      rt_.SetFontSize(16);
      rt_.SetFontBold(false);
      advance = 32;
    } else if (c == "-" && small) {
      rt_.SetDrawWidth(5);
      line(x + 6, y + 14, x + 26, y + 14);
      rt_.SetDrawWidth(3);
      advance = 32;
    } else if (c == "+" && small) {
      rt_.SetDrawWidth(5);
      line(x + 6, y + 14, x + 26, y + 14);
      line(x + 16, y + 4, x + 16, y + 24);
      rt_.SetDrawWidth(3);
      advance = 32;
    } else if (c == "-") {
      rt_.SetDrawWidth(5);
      line(x + 4, y + 20, x + 23, y + 20);
      rt_.SetDrawWidth(3);
      advance = 27;
    } else if (c == "+") {
      rt_.SetDrawWidth(5);
      line(x + 4, y + 22, x + 23, y + 22);
      line(x + 13, y + 10, x + 13, y + 34);
      rt_.SetDrawWidth(3);
      advance = 27;
    } else if ((c == "×" || c == "÷" || c == "±") && !small) {
      glyph(c, x - 4, y, 2, 3);
      advance = 27;
    } else if (c == " ") {
      advance = 27;
    } else if (c.Len() == 2 && small) {
      rt_.SetFontSize(11);
      glyph(c, x, y, 3, 3);
      rt_.SetFontSize(16);
      advance = 38;
    } else if (c.Len() == 2) {
      glyph(c, x, y, 2, 3);
      advance = 34;
    } else if (small) {
      glyph(c, x, y, 4, 2);
      advance = 32;
    } else {
      glyph(c, x, y, 3, 3);
      advance = 27;
    }
    x += advance;
    if (!barStep) continue;
    // The bar of a running root reaches over every new glyph from where it began.
    if (DHB == 1) {
      rt_.SetDrawWidth(3);
      line(YA, y - 4, x, y - 4);
    } else if (DHB == 11) {
      rt_.SetDrawWidth(3);
      line(YA, y - 6, x, y - 6);
    } else if (DHB == 22 && !small) {
      rt_.SetDrawWidth(3);
      line(YA, y - 14, x, y - 14);
    } else {
      // With no bar running YA simply follows the pen.
      YA = x;
    }
  }
  // Leaving DSM1 at the end lets the caller continue after the text, and lets MeasureText read it
  // as a width.
  DSM1 = x;
  DSM2 = y;
  rt_.SetFontBold(false);
  rt_.SetDrawWidth(pen);
}

// Splits AText at its first "/": "1/2" gives numerator "1" and denominator "2"; a later "/" stays
// in the denominator and is drawn as ÷.
void Courseware::DrawFraction() {
  const float x = DSM1, y = DSM2;
  const Text whole = AText;
  const bool hasRoot = whole.Instr("!") > 0 || whole.Instr("√") > 0;
  const int slash = whole.Instr("/");
  const Text numerator = whole.Left(slash - 1);
  const Text denominator = whole.Mid(slash + 1);

  RTASKAI1 = 1;
  DSM1 = x;
  DSM2 = y;
  AText = numerator;
  // RTASKAI1 is 1 while measuring, so the widths match the small advances used when the halves are
  // drawn.
  MeasureText();
  const float numeratorWidth = X5;
  DSM1 = x;
  DSM2 = y;
  AText = denominator;
  MeasureText();
  const float denominatorWidth = X5;
  RTASKAI1 = 0;
  // Each half is centred on the wider one: widths 32 and 64 give w 64, and the numerator starts at
  // x + 16.
  const float w = std::max(numeratorWidth, denominatorWidth);

  const float pen = rt_.GetDrawWidth();
  rt_.SetDrawWidth(4);
  rt_.Line(x, y + 25, false, x + w, y + 25, YMOTO);
  rt_.SetDrawWidth(pen);
  // A tall root before the fraction leaves DHB at 22; since small mode skips the per-glyph bar,
  // its bar is drawn here across the full width.
  if (DHB == 22) {
    rt_.SetDrawWidth(3);
    rt_.Line(x, y - 14, false, x + w, y - 14, YMOTO);
    rt_.SetDrawWidth(pen);
  }
  // A denominator with a root or caret sits lower, and a root anywhere lowers it 8 more: "1/2"
  // starts at y + 28, "1/!3" at y + 44.
  float denominatorTop = denominator.Instr("√") > 0 || denominator.Instr("^") > 0 ? y + 36 : y + 28;
  if (hasRoot) denominatorTop += 8;

  RTASKAI1 = 1;
  AText = denominator;
  DSM1 = x + (w - denominatorWidth) / 2;
  DSM2 = denominatorTop;
  DrawFormulaChars();
  AText = numerator;
  DSM1 = x + (w - numeratorWidth) / 2;
  DSM2 = y - 10;
  DrawFormulaChars();
  RTASKAI1 = 0;
  DSM1 = x + w;
  DSM2 = y;
}

// Draws AText from x 0 far below the screen, so the final DSM1 is its width in X5; DSM1, DSM2 and
// AText are restored, but KKAI is left consumed, which is why DrawText keeps a fraction's rest in
// a local.
void Courseware::MeasureText() {
  const float keptX = DSM1, keptY = DSM2;
  const Text kept = AText;
  DSM1 = 0;
  DSM2 = 1800;
  KKAI = AText;
  {
    MeasureScope measuring(rt_);
    DrawText();
  }
  X5 = DSM1;
  DSM1 = keptX;
  DSM2 = keptY;
  AText = kept;
}

// Each mark is searched again from the start until it is no longer found, in the listed order.
void Courseware::StripMarkup() {
  std::string s = AText.Bytes();
  for (const std::string& mark : {std::string("^"), Text("ﾝ").Bytes(), Text("ﾀ").Bytes(), std::string("=")}) {
    for (size_t at; (at = s.find(mark)) != std::string::npos;) s.erase(at, 1);
  }
  AText = Text::FromBytes(s);
}

}  // namespace cw
