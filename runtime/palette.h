#pragma once
// The 16-colour palette. 15 is the white background. 13 is mostly a fill (answer
// cells and highlighted figures carry text and marks in 0, 3 and 5), so it is
// pale; the text colours read on the fills they are drawn on (the pairs are
// listed in the palette test).
#include <cstdint>

namespace rt {

struct Rgb {
  uint8_t r, g, b;
};

Rgb PaletteColour(int index);
// WCAG contrast ratio between two palette colours.
double ContrastRatio(int a, int b);

}  // namespace rt
