#pragma once
// The shared program state: records of fields that every framework routine and
// every lesson exchange values through. Every number is a 32-bit float, as the
// lessons compute with them; texts are CP932. Field names are the lessons' own.
#include "runtime/table.h"
#include "runtime/text.h"

namespace cw {

using rt::Table;
using rt::Table2;
using rt::Text;

// TextCursor: the interface of every text routine.
struct TextCursor {
  float DSM1 = 0;  // x of the next text; text routines leave it after the last glyph
  float DSM2 = 0;  // y of the top of the text line
  float YMOTO = 0;  // colour of texts and marks (4 after start-up)
  Text KKAI;  // text to draw, consumed by the text routines
  Text AText;  // text argument and working text
};

// LessonTextLayout: written and read by lessons.
struct LessonTextLayout {
  float B1 = 0;  // left margin of the current text block
  float B2 = 0;  // y of the current text line
  float YI1 = 0;  // x just after the last text
  float GX2 = 0;  // x of the item-number column
};

// NumberInput.
struct NumberInput {
  float AINP = 0;  // value of the last number typed
  Text DS2;  // the number as typed
  Text GGY;  // the last key read
  float A = 0;  // item chosen in the current sub-menu
};

// ScreenLayout: set once by the start-up.
struct ScreenLayout {
  float Y5 = 0;  // x of the number-input echo (1056)
  float P = 0;  // y of the number-input echo (648)
  Text II1;  // the unit's title
};

// PointTable: points of the current figure, and a second table for saved positions.
struct PointTable {
  Table<float> GY5, t0015;  // x and y of points 0 to 40
  Table<float> GX3, GY3;
};

// PointSelectors: point numbers a lesson picks before copying coordinates.
struct PointSelectors {
  float ENZAN = 0, B = 0, AA = 0, HH2 = 0, XT = 0, SOSU = 0;
  float SOSU1 = 0, SENTAKU = 0, HHP = 0;
};

// ExerciseTables: the values of the current random exercise and their texts.
struct ExerciseTables {
  Table<float> T;  // 0 to 80
  Table<Text> A1Text;  // 0 to 80
  Table<float> F;  // 0 to 40
  Table<Text> TITLE;  // 0 to 40
};

// LessonScratch: working fields used within one step.
struct LessonScratch {
  float A1 = 0, XI2 = 0, GY2 = 0, ZX0 = 0, YOKO = 0, BB = 0;
  Table<float> Q, CC;  // 0 to 10
  float KASANARIX = 0, TKAI = 0, HH1 = 0, BAlt = 0, P2Alt = 0, RABM = 0, BAIX = 0;
};

// Working fields of the plain-text routines and the number input.
struct PlainTextState {
  Text LT;  // the character ToFullWidthChar converts in place
  float DS4 = 0;  // x after the last glyph of DrawGlyphRun
  Text RText;  // accumulator of StripSpaces
};

// FormulaTextState: what the formula text engine keeps from one call to the next.
struct FormulaTextState {
  float X1 = 0;  // raise flag
  float TBSIYAKX = 0;  // superscript flag
  float DHB = 0;  // root bar state: 0, 1, 11 or 22
  float YA = 0;  // x where the running bar starts
  float AA1 = 0;  // tall-parenthesis flag
  float RTASKAI1 = 0;  // small mode, inside DrawFraction
  float X5 = 0;  // width left by the measuring routines
};

// Geometry constant: pi as the figure routines take it; set by the routines that use it.
struct GeometryConstants {
  float AX = 0;
};

struct SharedState : TextCursor,
                     LessonTextLayout,
                     NumberInput,
                     ScreenLayout,
                     PointTable,
                     PointSelectors,
                     ExerciseTables,
                     LessonScratch,
                     PlainTextState,
                     FormulaTextState,
                     GeometryConstants {};

}  // namespace cw
