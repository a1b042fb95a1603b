#pragma once
// The moves the proof lessons repeat: texts placed below or after the previous
// one, figure letters, invisible grids, segments between numbered points and
// the usual tick and angle marks. Each helper sets the fields a framework
// routine reads and calls it, so a lesson reads as a list of steps.
#include "framework/courseware.h"

namespace cw::proof_steps {

// Clears the area from the top left corner, `width` by `height`, to the background.
void ClearArea(Courseware& cw, float width, float height);

// Texts of the explanation. Each is drawn with DrawText in `colour`; afterwards
// YI1 is the x after the text and B2 its line, so the next text can go after it
// or below it.
void TextAt(Courseware& cw, float x, float y, float colour, const Text& text);
// At the left margin B1, `step` below the current line.
void TextBelow(Courseware& cw, float colour, const Text& text, float step = 50);
// Straight after the previous text on the same line.
void TextAfter(Courseware& cw, float colour, const Text& text);
// After the previous text, but YI1 keeps the x where this text begins, so a
// second line can be indented under it.
void TextAfterKeepingIndent(Courseware& cw, float colour, const Text& text);

// A letter or label on the figure: the text layout is left alone.
void Label(Courseware& cw, float x, float y, float colour, const Text& text);

// A grid that is not drawn: only its origin (TATE, t0001) and cell size NAKA are set.
void InvisibleGrid(Courseware& cw, float left, float top, float columns, float rows, float cell);

// A line between points p and q of the point table.
void Segment(Courseware& cw, float p, float q, float colour);
// `count` equal-length ticks on the side from point p towards point q.
void Ticks(Courseware& cw, float p, float q, float count);
// A filled angle mark at point v from the ray through p to the ray through q,
// radius 50, outlined in 0, with an optional label in colour 3. Side -1 marks
// the other angle at v.
void AngleMark(Courseware& cw, float v, float p, float q, float fill, const Text& label = "",
               float side = 1);

// The kite ABCD (points 1 to 4): one tick on AB and AD, two on CB and CD.
void KiteSideTicks(Courseware& cw);
// The kite's equal angles ABC and ADC.
void KiteAngleMarks(Courseware& cw);

}  // namespace cw::proof_steps
