/*
 * Each helper fills the Courseware fields a framework drawing routine reads and then calls that
 * routine. Every text goes through Draw, and TextAt, TextBelow and TextAfter chain through YI1 and
 * B2, so each text is placed from where the previous one left the layout. Ticks and AngleMark load
 * their coordinates from the point table (GY5, t0015), so the points must be placed in pixels
 * first. The kite helpers assume points 1 to 4 already hold A to D.
 */
#include "units/congruence/proof_lesson_steps.h"

namespace cw::proof_steps {

namespace {

constexpr float kBackground = 15;
constexpr float kMarkColour = 3;

// Only position, colour and text are set here; B2 and YI1 are untouched, which is why Label calls
// this directly.
void Draw(Courseware& cw, float x, float y, float colour, const Text& text) {
  cw.DSM1 = x;
  cw.DSM2 = y;
  cw.YMOTO = colour;
  cw.KKAI = text;
  cw.DrawText();
}

}  // namespace

void ClearArea(Courseware& cw, float width, float height) {
  cw.Rt().Line(0, 0, true, width, height, kBackground, 2, kBackground);
}

// DSM1 and DSM2 are read after DrawText has run, and they become the x and line the next text
// starts from.
void TextAt(Courseware& cw, float x, float y, float colour, const Text& text) {
  Draw(cw, x, y, colour, text);
  cw.YI1 = cw.DSM1;
  cw.B2 = cw.DSM2;
}

// For example, with B2 at 100 and the default step 50, the text goes at y 150 from the left margin
// B1.
void TextBelow(Courseware& cw, float colour, const Text& text, float step) {
  TextAt(cw, cw.B1, cw.B2 + step, colour, text);
}

void TextAfter(Courseware& cw, float colour, const Text& text) {
  TextAt(cw, cw.YI1, cw.B2, colour, text);
}

// YI1 is not updated, so it still holds the x where this text began, and a following TextAt(YI1,
// ...) lines up under it.
void TextAfterKeepingIndent(Courseware& cw, float colour, const Text& text) {
  Draw(cw, cw.YI1, cw.B2, colour, text);
  cw.B2 = cw.DSM2;
}

void Label(Courseware& cw, float x, float y, float colour, const Text& text) {
  Draw(cw, x, y, colour, text);
}

void InvisibleGrid(Courseware& cw, float left, float top, float columns, float rows, float cell) {
  cw.ITI = left;
  cw.I = top;
  cw.AAA = columns;
  cw.HONSU = rows;
  cw.NAKA = cell;
  cw.NO = kBackground;
  cw.DrawGrid();
}

void Segment(Courseware& cw, float p, float q, float colour) {
  cw.Rt().Line(cw.GY5(p), cw.t0015(p), false, cw.GY5(q), cw.t0015(q), colour);
}

// Ticks and AngleMark write the same fields X8, XW, NO and A41, so each sets all of them itself.
// Otherwise one mark's settings would carry into the next.
void Ticks(Courseware& cw, float p, float q, float count) {
  cw.TAKASA = cw.GY5(p);
  cw.HENK1 = cw.t0015(p);
  cw.AY = cw.GY5(q);
  cw.HENK2 = cw.t0015(q);
  cw.X8 = count;
  cw.GY0 = 8;
  cw.XW = 16;
  cw.NO = kMarkColour;
  cw.A41 = 0;
  cw.DrawEqualLengthTicks();
}

// CCC2 and CCC3 are cleared so that a label raise left by an earlier dotted bow does not shift
// this label.
void AngleMark(Courseware& cw, float v, float p, float q, float fill, const Text& label,
               float side) {
  cw.AAVertex = cw.GY5(v);
  cw.IB8 = cw.t0015(v);
  cw.ZY0 = cw.GY5(p);
  cw.A21 = cw.t0015(p);
  cw.ZY1 = cw.GY5(q);
  cw.t0000 = cw.t0015(q);
  cw.A41 = side;
  cw.X8 = 0;
  cw.XW = 50;
  cw.NO = 0;
  cw.TKAI2 = fill;
  cw.YMOTO = kMarkColour;
  cw.ZX1 = label;
  cw.CCC2 = 0;
  cw.CCC3 = 0;
  cw.DrawAngleMark();
}

void KiteSideTicks(Courseware& cw) {
  constexpr float kA = 1, kB = 2, kC = 3, kD = 4;
  Ticks(cw, kA, kB, 1);
  Ticks(cw, kA, kD, 1);
  Ticks(cw, kC, kB, 2);
  Ticks(cw, kC, kD, 2);
}

// Both angles use fill 5: at B from the ray through C to the ray through A, and at D from the ray
// through A to the ray through C.
void KiteAngleMarks(Courseware& cw) {
  constexpr float kA = 1, kB = 2, kC = 3, kD = 4;
  constexpr float kFill = 5;
  AngleMark(cw, kB, kC, kA, kFill);
  AngleMark(cw, kD, kA, kC, kFill);
}

}  // namespace cw::proof_steps
