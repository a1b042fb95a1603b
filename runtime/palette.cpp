#include "runtime/palette.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr Rgb kPalette[16] = {
    {0x00, 0x00, 0x00},  // 0 black: prompts
    {0x1D, 0x3C, 0x8F},  // 1 blue
    {0x1E, 0x7B, 0x2E},  // 2 green
    {0x00, 0x5A, 0x64},  // 3 deep teal: headings on white, title-cell fill under text 13
    {0x12, 0x1E, 0x54},  // 4 navy: banner and cell fill under text 9 and 13, title-cell borders
    {0xB0, 0x00, 0x00},  // 5 red: answers, highlights, typed numbers, the cursor dot
    {0x8A, 0x5A, 0x00},  // 6 brown
    {0x6B, 0x6B, 0x6B},  // 7 grey: answer lines and dotted bows that must still read on white
    {0x5A, 0x5A, 0x5A},  // 8 dark grey
    {0xFF, 0xC8, 0x57},  // 9 light amber: angle and triangle fill under marks in 0, 3 and 5
    {0x00, 0x00, 0x00},  // 10 board black: menu panel
    {0x96, 0xD6, 0xF2},  // 11 sky blue: cell and triangle fill under text 5 and 0
    {0x4A, 0x0A, 0x18},  // 12 dark wine: next-step banner fill under text 9
    {0xFF, 0xBC, 0xCF},  // 13 pale rose: answer-cell and highlight fill, menu captions on 10
    {0xF2, 0xC2, 0x00},  // 14 yellow: every fifth line of the squared paper
    {0xFF, 0xFF, 0xFF},  // 15 white background
};

// The inks of the two colours whose fills are too pale to read as a label or
// a line on the page. The sky blue's stands at 3.4:1 on the page, where its
// fill stands at 1.6:1. The amber's, at 3.1:1 on the page, is also the banner
// text, at 5.1:1 on the navy and the wine banners.
constexpr Rgb kSkyBlueInk = {0x35, 0x92, 0xCF};
constexpr Rgb kAmberInk = {0xCC, 0x84, 0x00};

double Linear(uint8_t c) {
  double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double Ratio(Rgb a, Rgb b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

}  // namespace

Rgb PaletteColour(int index) { return kPalette[std::clamp(index, 0, 15)]; }

Rgb InkColour(int index) {
  switch (index) {
    case 9:
      return kAmberInk;
    case 11:
      return kSkyBlueInk;
    default:
      return PaletteColour(index);
  }
}

double ContrastRatio(int ink, int ground) { return Ratio(InkColour(ink), PaletteColour(ground)); }

double FillContrastRatio(int a, int b) { return Ratio(PaletteColour(a), PaletteColour(b)); }

}  // namespace rt
