// The palette: the colours that carry a meaning look like it, and the one
// screen the lessons never reach still shows.
#include "runtime/palette.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// What every lesson draws is measured against its ground by the screen
// contrast walk; the error screen is the one screen no lesson reaches.
TEST(Palette, TheErrorMessageStaysVisible) {
  // The error message is drawn in 13 on the cleared screen. 13 cannot be light
  // enough for what is drawn on it and dark enough for white at once: at 3:1
  // on white (luminance 0.30 or below) the red answers in the cells would fall
  // to 2.5:1 and the grey lines on highlighted triangles to 1.8:1. The cells
  // the learner meets in every lesson win, and the rare error message stays
  // visible, not crisp.
  EXPECT_GE(rt::ContrastRatio(13, 15), 1.5);
}

// The hue of a palette colour in degrees, 0 to 360.
double Hue(rt::Rgb c) {
  const double r = c.r, g = c.g, b = c.b;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi == lo) return 0;
  double h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

struct Named {
  int index;
  const char* name;
  double hueFrom, hueTo;  // degrees; a range across 0 has hueFrom > hueTo
};

// The colours whose name the lessons' colouring relies on keep it: a
// darkened amber must still be amber, not brown or red.
TEST(Palette, EachColourLooksLikeItsName) {
  const Named kNamed[] = {{3, "teal", 175, 195},       {4, "navy", 220, 245},      {5, "red", 355, 5},
                          {9, "amber", 32, 45},        {11, "sky blue", 190, 210}, {12, "dark red", 335, 5},
                          {13, "pale rose", 330, 355}, {14, "yellow", 45, 58}};
  for (const Named& n : kNamed) {
    const double h = Hue(rt::PaletteColour(n.index));
    const bool in = n.hueFrom <= n.hueTo ? h >= n.hueFrom && h <= n.hueTo : h >= n.hueFrom || h <= n.hueTo;
    EXPECT_TRUE(in) << n.index << " " << n.name << ": hue " << h;
  }
  // The sky blue's and the amber's labels and lines are a deeper shade of
  // their fills; every other colour draws in its own.
  for (const Named& n : kNamed) {
    if (n.index != 9 && n.index != 11) continue;
    const double h = Hue(rt::InkColour(n.index));
    EXPECT_TRUE(h >= n.hueFrom && h <= n.hueTo) << "ink of " << n.index << " " << n.name << ": hue " << h;
  }
  for (int i = 0; i < 16; ++i) {
    if (i == 9 || i == 11) continue;
    const rt::Rgb ink = rt::InkColour(i), fill = rt::PaletteColour(i);
    EXPECT_TRUE(ink.r == fill.r && ink.g == fill.g && ink.b == fill.b) << i;
  }
  // The amber of labels and banner text stands apart from the brown 6.
  EXPECT_GE(rt::ContrastRatio(9, 6), 1.5);
}

// The pale fills carry the figure's marks and labels: black lines, teal
// labels, red right-angle marks and answers. A label the lesson places partly
// over a painted angle is too little on it for the screen walk to weigh, so
// the pairs are held here for every pale fill.
TEST(Palette, MarksAndLabelsReadOnEveryPaleFill) {
  for (const int fill : {9, 11, 13})
    for (const int ink : {0, 3, 5})
      EXPECT_GE(rt::ContrastRatio(ink, fill), 3.0) << "colour " << ink << " on the fill " << fill;
}

TEST(Palette, RedIsAClearRedApartFromBlackAndTeal) {
  const rt::Rgb red = rt::PaletteColour(5);
  EXPECT_GE(red.r, 0xA0);
  EXPECT_LE(red.g, red.r / 4);
  EXPECT_LE(red.b, red.r / 4);
  // The red answers stand apart from the black text around them and from the
  // teal of the headings and the given-angle sectors.
  EXPECT_GE(rt::ContrastRatio(5, 0), 2.5);
  const rt::Rgb teal = rt::PaletteColour(3);
  EXPECT_GE(red.r - teal.r, 0x80);
  EXPECT_GE(teal.g - red.g, 0x40);
}

TEST(Palette, BackgroundIsWhiteAndTheBoardIsDark) {
  const rt::Rgb white = rt::PaletteColour(15);
  EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
  EXPECT_GE(rt::ContrastRatio(15, 10), 15.0);
}

}  // namespace
