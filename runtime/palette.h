#pragma once
// The 16-colour palette. 15 is the white background; the text colours read on the
// fills they are drawn on (captions 13 and 15 on the menu panel 10, banner text 9
// on fills 4 and 12, text 4, 0 and 13 on white).
#include <cstdint>

namespace rt {

struct Rgb {
  uint8_t r, g, b;
};

Rgb PaletteColour(int index);
// WCAG contrast ratio between two palette colours.
double ContrastRatio(int a, int b);

}  // namespace rt
