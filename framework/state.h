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
  float DSM1 = 0;   // x of the next text; text routines leave it after the last glyph
  float DSM2 = 0;   // y of the top of the text line
  float YMOTO = 0;  // colour of texts and marks (4 after start-up)
  Text KKAI;        // text to draw, consumed by the text routines
  Text AText;       // text argument and working text
};

// LessonTextLayout: written and read by lessons.
struct LessonTextLayout {
  float B1 = 0;   // left margin of the current text block
  float B2 = 0;   // y of the current text line
  float YI1 = 0;  // x just after the last text
  float GX2 = 0;  // x of the item-number column
};

// NumberInput.
struct NumberInput {
  float AINP = 0;  // value of the last number typed
  Text DS2;        // the number as typed
  Text GGY;        // the last key read
  float A = 0;     // item chosen in the current sub-menu
};

// ScreenLayout: set once by the start-up.
struct ScreenLayout {
  float Y5 = 0;  // x of the number-input echo (1056)
  float P = 0;   // y of the number-input echo (648)
  Text II1;      // the unit's title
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
  Table<float> T;      // 0 to 80
  Table<Text> A1Text;  // 0 to 80
  Table<float> F;      // 0 to 40
  Table<Text> TITLE;   // 0 to 40
};

// LessonScratch: working fields used within one step.
struct LessonScratch {
  float A1 = 0, XI2 = 0, GY2 = 0, ZX0 = 0, YOKO = 0, BB = 0;
  Table<float> Q, CC;  // 0 to 10
  float KASANARIX = 0, TKAI = 0, HH1 = 0, BAlt = 0, P2Alt = 0, RABM = 0, BAIX = 0;
};

// Working fields of the plain-text routines and the number input.
struct PlainTextState {
  Text LT;        // the character ToFullWidthChar converts in place
  float DS4 = 0;  // x after the last glyph of DrawGlyphRun
  Text RText;     // accumulator of StripSpaces
};

// FormulaTextState: what the formula text engine keeps from one call to the next.
struct FormulaTextState {
  float X1 = 0;        // raise flag
  float TBSIYAKX = 0;  // superscript flag
  float DHB = 0;       // root bar state: 0, 1, 11 or 22
  float YA = 0;        // x where the running bar starts
  float AA1 = 0;       // tall-parenthesis flag
  float RTASKAI1 = 0;  // small mode, inside DrawFraction
  float X5 = 0;        // width left by the measuring routines
};

// Geometry constant: pi as the figure routines take it; set by the routines that use it.
struct GeometryConstants {
  float AX = 0;
};

// SegmentMarkParams: a marked segment (ticks, parallel arrowheads) and the size,
// count and colour fields every mark routine reads.
struct SegmentMarkParams {
  float TAKASA = 0, HENK1 = 0;  // first end (x, y); first point of line 1
  float AY = 0, HENK2 = 0;      // second end; second point of line 1
  float X8 = 0;                 // number of ticks, arrowheads or arcs (normalised in place)
  float XW = 0;                 // tick half-length, arrowhead length, mark radius, label distance
  float GY0 = 0;                // tick spacing; 0 or above 30 means 8; left increased
  float A41 = 0;                // tick shift along the segment; -1 marks the other angle
  float NO = 0;                 // line colour of marks; border colour of cells; grid colour
};

// LineIntersection: the second line of IntersectLines and the crossing point.
// BY..SIZE, M and DPX are also working storage of the mark routines.
struct LineIntersection {
  float BY = 0, HENK3 = 0;              // first point of line 2
  float CY = 0, SIZE = 0;               // second point of line 2
  float M = 0, DPX = 0;                 // the crossing point
  float LT1 = 0, ZY = 0;                // slope and intercept of line 1
  float B1Slope = 0, AA1Intercept = 0;  // slope and intercept of line 2
  float DS1 = 0, AINPAlt = 0;           // point completed by CompletePointOnLine
};

// AngleMarkParams: the vertex and rays of an angle, its label, and the angle results.
struct AngleMarkParams {
  float AAVertex = 0, IB8 = 0;   // vertex; first end of a bow; one end of an arrow
  float ZY0 = 0, A21 = 0;        // point on the first ray
  float ZY1 = 0, t0000 = 0;      // point on the second ray
  float TKAI2 = 0;               // arc colour, sector fill, cell fill, grid's fifth-line colour
  Text ZX1;                      // label text; empty = no label
  float CCC2 = 0, CCC3 = 0;      // extra label offsets
  float XCompact = 0;            // 1 = label drawn with the compact text
  float YY1 = 0, R3 = 0;         // directions of the first and second ray
  float C = 0, R1 = 0;           // arc fractions of the first and second ray
  float ZY2 = 0;                 // direction of the bisector
  float NAGASA1 = 0, t0005 = 0;  // direction in radians and in degrees
  Text AIDA1;                    // the marked angle in degrees, one decimal
};

// DottedBowParams: a dotted half-ellipse spanning a side.
struct DottedBowParams {
  float YBulge = 0;  // bulge across the side; also the row gap of a long division
  float LEM = 0;     // above 0 = right half of the bow, else left half
  float AAAX = 0;    // partial bow in degrees; reset after every bow
  float GX1 = 0;     // working distance; radius of a plotted point
  float KAKUDO = 0;  // position on the bow in degrees, for PointOnDottedArc
};

// ArrowParams: the other end of an arrow and its heads.
struct ArrowParams {
  float XI0 = 0, IJ = 0;  // the other end of an arrow
  float YArrowSide = 0;   // -1 = head at (AAVertex, IB8); reset to 0
  float BX = 0;           // 2 = heads at both ends; reset to 0 after use
};

// TableCellParams: the box and texts of a table cell.
struct TableCellParams {
  float TANI = 0;   // width of a cell; height of a brace; step of a dotted bow
  float HONSU = 0;  // height of a cell; rows of a grid
  Text YYText;      // upper line of a two-line cell; quotient of a long division
  Text TText;       // lower line of a two-line cell; dividend of a long division
  Text XG;          // divisor of a long division
  float GX5 = 0;    // x of the quotient and dividend column of a long division
};

// GridParams: a square grid and its origin.
struct GridParams {
  float ITI = 0, I = 0;       // top-left corner
  float AAA = 0;              // number of columns
  float NAKA = 0;             // cell size in pixels
  float AIDA = 0, II = 0;     // left and top edges
  float GY1 = 0, XI1 = 0;     // right and bottom edges
  float TATE = 0, t0001 = 0;  // grid origin
};

// PolygonParams: a vertex list and its labels.
struct PolygonParams {
  Table2<float> R1A;  // (i, 1) x and (i, 2) y of vertex i, bounds 10 and 2
  float HABA = 0;     // number of vertices, 1 to 10
  float NAGASA = 0;   // outline pen width; number size of the plane
  Table<Text> XText;  // vertex names, 0 to 20
};

// PlaneParams: the x-y plane, its graphs and the slope triangle.
struct PlaneParams {
  float TBSI = 0, JYOUK = 0;       // x range
  float TBSIYAKY = 0, t000D = 0;   // y range
  float R1BAlt = 0, RTASKAI2 = 0;  // plane units per cell along x and y
  float R1I = 0;                   // -1 = grid without numbers
  float GX = 0, GY = 0;            // a point in plane units
  float TBBO = 0, TBBOYAKX = 0;    // extra offsets of the next label
  float R1B1 = 0;                  // graph kind
  Text DX;                         // slope-triangle switches
  float LT2 = 0, GX4 = 0;          // first point of a slope triangle
  float B2Alt = 0, XI3 = 0;        // second point of a slope triangle
  Text t0013, IROIRO;              // run and rise as texts
  float RABAlt = 0;                // working field of the curve
};

// NumberTexts: fractions, roots, prime factors, divisors and their texts.
struct NumberTexts {
  float X = 0, R1B = 0;   // numerator and denominator; gcd inputs
  float TBBOYAKY = 0;     // least common multiple
  float H = 0;            // product of the gcd inputs
  float DB = 0, DB1 = 0;  // kind and sign of a reduced fraction
  float Y = 0, KJ2 = 0, RAB = 0, DS = 0;
  float DSAlt = 0, A31 = 0, YAK1 = 0, LB8 = 0;  // two fractions to add
  float X2 = 0, X4 = 0;                         // second numerator and the sum over the common denominator
  float TBSI1 = 0, HH4 = 0, ZY12 = 0, TY = 0;   // square root
  float TX = 0, Y7 = 0, TJ = 0, EY = 0;         // prime factors
  float Y6 = 0, TXM = 0, EX = 0;                // divisor pairs
  float X9 = 0, HAlt = 0;                       // sign texts
  Text FText, XXText, U, DBText, HYOUJI, FPlainText, DS1Text, E2, YAK, DA1;
  Text RABMText, DS2Alt, DS4Text, V, DBM2, E1, A2Text, A3, A4, A5, X3;
  Text R1AText, BB1, AA_A, R1BText, BB2;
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
                     GeometryConstants,
                     SegmentMarkParams,
                     LineIntersection,
                     AngleMarkParams,
                     DottedBowParams,
                     ArrowParams,
                     TableCellParams,
                     GridParams,
                     PolygonParams,
                     PlaneParams,
                     NumberTexts {};

}  // namespace cw
