#pragma once
// The 16-colour palette. 15 is the white background. 13 and 11 are mostly fills
// (answer cells and highlighted figures carry text and marks in 0, 3, 5 and 7),
// so they are pale; the amber 9 is dark enough for labels and lines on white,
// and the banners it is written on are darker still. Glyphs, lines, outlines
// and dots are drawn in a colour's ink: the same colour for every index but
// the sky blue 11, whose pale fill would not read as a label or a line on the
// page, so its ink is a deeper sky blue. What every lesson draws is measured
// against what it stands on by the screen contrast test, which names the few
// pairs that cannot read and why.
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
