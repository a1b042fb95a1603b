#pragma once
// The courseware framework: the shared state and every routine the lessons of
// every unit call. Routines take no arguments: the caller sets fields, calls,
// and reads the results from fields. A unit derives from Courseware and writes
// its lessons as member functions, so a lesson reads like a plain script.
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "framework/state.h"
#include "runtime/runtime.h"

namespace cw {

class Courseware : public SharedState {
 public:
  explicit Courseware(rt::Runtime& runtime) : rt_(runtime) {}
  virtual ~Courseware() = default;
  Courseware(const Courseware&) = delete;
  Courseware& operator=(const Courseware&) = delete;

  rt::Runtime& Rt() { return rt_; }
  float pen() const { return rt_.GetDrawWidth(); }

  // ---- Start-up and the program's outer frame ----
  // Runs the start-up with the unit's title, then the unit's main menu; returns
  // the process exit status when the program ends.
  int ProgramStart(const Text& title);
  // The start-up steps before the main menu: window, font, pen, random seed,
  // screen constants, title and tables.
  void StartUp(const Text& title);
  void ReseedRandomFromClock();
  // The unit's main menu: the program's outermost loop.
  virtual void MainMenu() = 0;
  // Ends the program (the main menu's last item).
  [[noreturn]] void EndProgram();

  // ---- Plain text and full-width conversion ----
  void ToFullWidthChar();
  void StripSpaces();
  void DrawGlyphRun();
  void DrawPlainText();

  // ---- Number input, prompts, key waits and error screen ----
  void AskMenuNumber();
  void ClearMenuPrompt();
  void AskSubmenuNumber();
  void ClearBottomLine();
  void ShowKeyBanner();
  void AskNextStep();
  void NumberInputBox();
  void ReadNumberKeys();
  void ParseNumberInput();
  void PressAnyKey();
  void ClearWorkArea();
  void ClearLowerRightArea();
  void FlushKeyboard();
  // The error screen: shows the error and waits until the window is closed.
  void ErrorTrap(const rt::RuntimeError& error);

  // ---- Exercise-table texts ----
  void ArraysToTextAndMapKey();

  // ---- Formula text engine ----
  void DrawText();
  void DrawFormulaChars();
  void DrawFraction();
  void MeasureText();
  void StripMarkup();

  // ---- Main menu layout common to every unit ----
  // What the menu does with a number that passes the range test but whose
  // dispatch number (the whole number the typed text begins with) names no item
  // of the table: Varnet shows itself again; the other units run item 1.
  enum class OutsideItem { ShowMenuAgain, RunFirstItem };
  // Draws the panel, the heading "＜title　メニュー＞" (the title in upright
  // letters: a name is not a formula) and the captions (the last one ends the
  // program), reads the number and returns the item to run, or 0 when the menu
  // is to be shown again. Ends the program on the last item.
  int ChooseMainMenuItem(const std::vector<Text>& captions, OutsideItem outside = OutsideItem::ShowMenuAgain);
  // A section's goal screen on a cleared screen: "<めあて>" in colour 3 at
  // (44, 240) and the goals in colour 0, each 65 pixels below the one before.
  void DrawGoalScreen(std::initializer_list<Text> goals);
  // ---- Compact text ----
  void DrawCompactText();
  void MeasureCompactText();

  // ---- Table cells and text layouts ----
  void DrawTableCell();
  void DrawTableCellAroundBaseline();
  void DrawTwoLineTableCell();
  void DrawCompactTableCell();
  void DrawCompactTwoLineCell();
  void DrawLeftBrace();
  void DrawLongDivisionLayout();

  // ---- Figure marks ----
  void DrawParallelArrowMarks();
  void DrawEqualLengthTicks();
  void DrawAngleMark();
  void ComputeAngleArc();
  void AngleSizeText();
  void DrawRightAngleMark();
  void DrawAngleLabel();
  void DrawDottedArcWithLabel();
  void DirectionAngle();
  void DrawArrow();
  void PointOnDottedArc();

  // ---- Grid, polygons and line geometry ----
  void DrawGrid();
  void DrawPolygon();
  void LabelVerticesByLetter();
  void LabelVerticesByName();
  void IntersectLines();
  void MarkPerpendicularFoot();
  void CompletePointOnLine();

  // ---- Coordinate plane and graphs ----
  void DrawCoordinatePlane();
  void LabelAxesWithTenths();
  void PlotPoint();
  void PlotFunctionGraph();
  void PlotCurveDots();
  void PlotVerticalLine();
  void DrawSlopeTriangle();
  void LabelRun();
  void LabelRise();

  // ---- Fraction, root, divisor and sign-text routines ----
  void ComputeGcdLcm();
  void EuclidGcdLoop();
  // a - b * floor(a / b)
  static float RemainderOf(float a, float b);
  void ReduceFraction();
  void AddFractionsToCommonDenominator();
  void SimplifySquareRoot();
  void PrimeFactorize();
  void ListDivisorPairs();
  void NegateSignedText();
  void DropPlusSign();
  void DropSign();
  void ParenthesizeNegative();

  // ---- Random numbers for lessons ----
  // Uniform in [0, 1).
  double Rnd() { return rt_.Rnd(); }
  // A whole number from m to m + n - 1: floor(r * n + m), computed in double.
  float RandomWhole(float n, float m);

  // ---- Drawing helpers over the runtime (pen and font) ----
  // Erase: a filled box in colour 15.
  void EraseBox(float x1, float y1, float x2, float y2);

  // ---- Moves every lesson repeats ----
  // Unlike the routines above these take arguments: each sets the fields a
  // routine reads and calls it, so a lesson reads as a list of steps. Points
  // are numbers into the point table (GY5, t0015).

  // A text of the lesson's text block, drawn by DrawText in `colour`; afterwards
  // YI1 is just after it and B2 is its line, so the next text can go after or below it.
  void TextAt(float x, float y, float colour, const Text& text);
  // At the left margin B1, `step` pixels below the current line B2.
  void TextBelow(float colour, const Text& text, float step = 50);
  // On the current line, `gap` pixels after the end of the previous text.
  void TextAfter(float colour, const Text& text, float gap = 0);
  // After the previous text, but YI1 keeps the x where this text begins, so a
  // second line can be indented under it.
  void TextAfterKeepingIndent(float colour, const Text& text);
  // A letter or label at (x, y), or beside a point moved by (dx, dy); the layout
  // of the text block is left alone.
  void Label(float x, float y, float colour, const Text& text);
  void LabelAt(int point, float dx, float dy, float colour, const Text& text);
  // Answer slot `slot` (GX3, GY3) kept at the text cursor (DSM1, DSM2); an
  // answer written there later in colour 5.
  void KeepAnswerSlot(int slot);
  void WriteAnswer(int slot, const Text& answer);
  // Clears the screen from the top-left corner: a filled box in colour 15.
  void ClearScreen(float width = 1760, float height = 1800);

  // ---- Answer screens ----
  // One cell of an answer screen's top line: its size and its border, fill and
  // text colours.
  // A table cell's box (width and height) and its colours: border, fill and text.
  struct CellLook {
    float width = 108;
    float height = 50;
    float border = 3;
    float fill = 13;
    float text = 5;
  };
  // A table cell with its top-left corner at (x, y) and its text on the line
  // y (DrawTableCell); around the line: the box centred on the text line y
  // (DrawTableCellAroundBaseline); two lines: `upper` and `lower` one under the
  // other (DrawTwoLineTableCell). Afterwards DSM1 is the cell's right edge.
  void TableCell(float x, float y, const CellLook& look, const Text& text);
  void TableCellAroundLine(float x, float y, const CellLook& look, const Text& text);
  void TwoLineTableCell(float x, float y, const CellLook& look, const Text& upper, const Text& lower);
  // An arrow from (x1, y1) with its head at (x2, y2) (DrawArrow), head `length`
  // long, in `colour`, drawn with the pen width of the moment.
  struct LineArrowLook {
    float length = 16;
    float colour = 0;
  };
  void ArrowTo(float x1, float y1, float x2, float y2, const LineArrowLook& look);
  // The opening of a lesson screen: the screen cleared from the top-left corner
  // (`width` wide, 1800 high), the text block's margin B1 and its first line
  // B2 = 30, and the pen width when one is given.
  struct LessonScreen {
    float margin = 36;
    std::optional<float> pen;
    float width = 1760;
  };
  void OpenLessonScreen(const LessonScreen& screen);

  // The title cell and the number cell 30 pixels to its right.
  struct AnswerFrameLook {
    CellLook title;
    CellLook number;
  };
  // The "練習問題" screens' looks: dark cells (border 4, fill 3, text 13) and
  // light ones (border 3, fill 13, text 0), 170 and 44 wide, 48 high.
  static constexpr AnswerFrameLook kDarkPracticeFrame{{170, 48, 4, 3, 13}, {44, 48, 4, 3, 13}};
  static constexpr AnswerFrameLook kLightPracticeFrame{{170, 48, 3, 13, 0}, {44, 48, 3, 13, 0}};
  // Whether the frame sets the pen width to 5 before its cells (their borders
  // drawn at 5), after them, or leaves the width the screen before left.
  enum class FramePen { Unchanged, FiveBeforeCells, FiveAfterCells };
  // Clears the whole screen, sets B1 = margin and B2 = 30, and draws the title
  // cell at (titleX, 30) and the number cell 30 pixels after it. Afterwards YI1
  // is the number cell's right edge and B2 = 30; GX2 is the caller's.
  void AnswerScreenFrame(const AnswerFrameLook& look, const Text& title, const Text& number, float titleX, float margin,
                         FramePen pen);

  // Shows a section's sub-menu line, reads the item number into A and clears the
  // bottom strip. Returns the item, or 0 when A is not a number from 1 to
  // `itemCount` (a typed 0/0, which is no number at all, counts as out of range).
  int AskSubmenuItem(const Text& line, int itemCount);

  // DrawGrid with its inputs; colour 15 draws nothing and only sets the origin
  // (TATE, t0001) and the cell NAKA for the points placed on it.
  void SetUpGrid(float left, float top, float columns, float rows, float cell, float colour = 15);
  // Points given in grid units, set in pixels on the grid last set up.
  struct FigurePoint {
    int point;
    float gx, gy;
  };
  void PlaceGridPoints(std::initializer_list<FigurePoint> points);
  void PlaceGridPoints(std::span<const FigurePoint> points);
  // Point `point` at `distance` pixels from point `from` in the direction
  // `degrees` (counter-clockwise, y upward).
  void SetPointFrom(int point, int from, float distance, float degrees);
  // The crossing of the lines line1a-line1b and line2a-line2b (IntersectLines).
  void SetPointAtCrossing(int point, int line1a, int line1b, int line2a, int line2b);
  float PointDistance(int p, int q);
  // The points a mark works on: an angle's vertex and ray points (AAVertex, IB8),
  // (ZY0, A21), (ZY1, t0000); a side's ends (TAKASA, HENK1), (AY, HENK2).
  void SetAnglePoints(int vertex, int first, int second);
  void SetSegmentEnds(int from, int to);

  // A line between two points.
  void SegmentBetween(int p, int q, float colour);
  // A closed polyline through the points, painted in `paint` when one is given.
  void OutlineOfPoints(std::initializer_list<int> points, float colour = 0, std::optional<float> paint = std::nullopt);
  // An open polyline through the points, not painted.
  void PathOfPoints(std::initializer_list<int> points, float colour = 0);
  // DrawPolygon through the points with pen `pen` and outline `colour`; its
  // letters as DrawPolygon sets them (`labels` empty: none). The label offsets
  // (CCC2, CCC3) move the first letter only: the label routine clears them
  // after each letter.
  void PolygonOfPoints(std::initializer_list<int> points, float pen, float colour, float labelDistance,
                       float labelColour, const Text& labels, float firstLabelDx = 0, float firstLabelDy = 0);
  // `count` equal-length ticks in colour 3 across the side from p to q.
  void TickSide(int p, int q, float count, float halfLength = 16);
  // An angle mark: a sector of `radius` painted in `fill` and outlined in
  // `outline`, or `arcs` concentric arcs in `fill`; side -1 marks the angle from
  // the second ray round to the first. With a label colour, `label` is drawn in
  // it, moved by (labelDx, labelDy); without one YMOTO and the label offsets are
  // left as they are.
  struct AngleLook {
    float radius = 50;
    float fill = 3;
    float outline = 0;
    float arcs = 0;
    float side = 1;
    Text label = "";
    std::optional<float> labelColour;
    float labelDx = 0, labelDy = 0;
  };
  void MarkAngle(int vertex, int first, int second, const AngleLook& look);
  // A dotted bow over the side first-second in `colour`: the side it bulges to
  // (LEM), its bulge, the dot step in degrees, the label, the label's extra y
  // offset and its colour (without one, the dots' colour).
  void DottedBow(int first, int second, float colour, float side, float bulge, float step, const Text& label = "",
                 float raise = 0, std::optional<float> labelColour = std::nullopt);

  // Ticks across the side from p to q: `count` of them, `halfLength` to each
  // side, in `colour`; spacing and shift are set on every call.
  struct TickLook {
    float count = 1;
    float halfLength = 16;
    float colour = 3;
  };
  void TickSide(int p, int q, const TickLook& look);
  // Parallel arrowheads on the segment from p to q, pointing towards q: their
  // base divides the segment in ratioFirst : ratioSecond from p.
  struct ArrowLook {
    float ratioFirst = 1, ratioSecond = 1;
    float count = 1;
    float size = 24;
    float colour = 3;
  };
  void ParallelArrows(int p, int q, const ArrowLook& look);
  // A right-angle square of side `side` at `vertex` between its rays to first
  // and second. The side flag (A41) -1 takes the rays the other way round: the
  // same square, its corner points listed from the second ray.
  void RightAngleMark(int vertex, int first, int second, float side, float colour, float sideFlag = 1);
  // A text on the bisector of the angle at `vertex` swept from the ray to
  // `first` round to the ray to `second`, `distance` out, moved by (dx, dy);
  // no mark is drawn.
  struct LabelLook {
    float colour = 3;
    float distance = 50;
    float dx = 0, dy = 0;
  };
  void AngleLabel(int vertex, int first, int second, const Text& text, const LabelLook& look);
  // Point `point` at `distance` along the bisector of that angle.
  void SetPointOnBisector(int point, int vertex, int first, int second, float distance);
  // A filled disc on the bisector of that angle; its centre is left in
  // (DSM1, DSM2).
  struct DotLook {
    float distance = 30;
    float radius = 8;
    float colour = 3;
  };
  void BisectorDot(int vertex, int first, int second, const DotLook& look);

  // Fill-in cells: a cell in a line of text, to be drawn again later at the
  // same place with its answer. Cell k keeps its x in T(k) and its text line
  // in F(k); the box runs from a little above the line to below it.
  // Cell k `gap` pixels after the previous text on the current line (YI1, B2);
  // afterwards YI1 is its right edge, so the text can go on after it.
  void FillInCell(int k, const CellLook& look, const Text& placeholder = "", float gap = 0);
  // Cell k at the start of a new line at (x, y); B2 becomes y.
  void FillInCellAt(int k, float x, float y, const CellLook& look, const Text& placeholder = "");
  // Cell k drawn again at T(k), F(k) holding `answer`; the text layout (YI1,
  // B2) is left alone.
  void FillInAnswer(int k, const CellLook& look, const Text& answer);

 protected:
  rt::Runtime& rt_;

 private:
  // While set, DrawText draws a, x, c and l as plain letters (the menu heading).
  bool uprightLetters_ = false;
  // The key wait of PressAnyKey and ShowKeyBanner: polls until a key arrives.
  void WaitForKey();
  // A banner box in the bottom strip with KKAI in it, a key wait, then the strip
  // erased; the text colour and pen width are kept.
  void BannerWait(float left, float right, float textX, float eraseRight, float eraseBottom);
  // Where ReadNumberKeys echoes the next key.
  float echoX_ = 0, echoY_ = 0;

  // Direction of (qx, qy) seen from (vx, vy): radians counter-clockwise, y up, pi = AX.
  float DirectionOf(float vx, float vy, float qx, float qy) const;
  // One arrowhead at (hx, hy) for a shaft from (tx, ty): length XW, colour NO.
  // Leaves the wing points in (ZY0, A21) and (ZY1, t0000).
  void DrawArrowHead(float tx, float ty, float hx, float hy);
  // The point D(t) of the dotted bow between (AAVertex, IB8) and (ZY0, A21).
  void BowPoint(float tDegrees, float& x, float& y) const;
  // One line of a table cell: measured (AA1 then put back to the caller's value)
  // and centred in TANI, then drawn at `top`.
  float CellTextOffset(bool compact, float callersAA1);
  void DrawCellText(bool compact, float x, float top);
  // The text form of a number without blanks.
  Text NumberText(float v);
  // One corner label of DrawPolygon at vertex i.
  void LabelVertex(int i, const Text& label);
  float polygonLabelDistance_ = 0;
};

}  // namespace cw
