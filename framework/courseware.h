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
};

}  // namespace cw
