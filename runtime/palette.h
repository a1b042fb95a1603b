#pragma once
// The 16-colour palette. 15 is the white background. 13 and 11 are mostly fills
// (answer cells and highlighted figures carry text and marks in 0, 3, 5 and 7),
// so they are pale; the amber 9 is dark enough for labels and lines on white,
// and the banners it is written on are darker still. What every lesson draws
// is measured against what it stands on by the screen contrast test, which
// names the few pairs that cannot read and why.
#include <cstdint>

namespace rt {

struct Rgb {
  uint8_t r, g, b;
};

Rgb PaletteColour(int index);
// WCAG contrast ratio between two palette colours.
double ContrastRatio(int a, int b);

}  // namespace rt
