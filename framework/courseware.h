#pragma once
// The courseware framework: the shared state and every routine the lessons of
// every unit call. Routines take no arguments: the caller sets fields, calls,
// and reads the results from fields. A unit derives from Courseware and writes
// its lessons as member functions, so a lesson reads like a plain script.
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
  // Draws the panel, the heading "＜title　メニュー＞" and the captions (the last
  // one ends the program), reads the number and returns the item to run, or 0
  // when the menu is to be shown again. Ends the program on the last item.
  int ChooseMainMenuItem(const std::vector<Text>& captions);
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

 protected:
  rt::Runtime& rt_;

 private:
  // The key wait of PressAnyKey and ShowKeyBanner: polls until a key arrives.
  void WaitForKey();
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
