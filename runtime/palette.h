#pragma once
// The 16-colour palette. 15 is the white background. 13, 11 and 9 are mostly
// fills (answer cells, highlighted figures and painted angles carry text and
// marks in 0, 3, 5 and 7), so they are pale. Glyphs, lines, outlines and dots
// are drawn in a colour's ink: the same colour for every index but the sky
// blue 11 and the amber 9, whose pale fills would not read as a label or a
// line on the page, so their inks are a deeper sky blue and a deep amber; the
// amber's is also the text of the navy and the wine banners. What every lesson
// draws is measured against what it stands on by the screen contrast test,
// which names the few pairs that cannot read and why.
#include <cstdint>

namespace rt {

struct Rgb {
  uint8_t r, g, b;
};

// The colour of fills: the page, cells, banners, painted sectors and polygons.
Rgb PaletteColour(int index);
// The colour of glyphs, lines, outlines and dots.
Rgb InkColour(int index);
// WCAG contrast ratio of a glyph or line in colour `ink` on a fill in colour `ground`.
double ContrastRatio(int ink, int ground);
// WCAG contrast ratio of two fills, one beside or on the other.
double FillContrastRatio(int a, int b);

}  // namespace rt
