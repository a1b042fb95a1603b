// Number input, prompts, key waits, clearing the prompt areas and the error screen.
#include "framework/courseware.h"
#include "runtime/errors.h"

namespace cw {
namespace {

// Character codes compared with the code of each key read in ReadNumberKeys; Backspace and the
// clear key both throw away the whole entry, since there is no deletion of a single character.
constexpr int kBackspace = 8;
constexpr int kClearKey = 12;
constexpr int kEnter = 13;

// Keeps the pen width (and, where asked, the text colour) across a banner.
class PenKeeper {
 public:
  // The width is read when the keeper is built and written back by its destructor, so it is
  // restored even when the calls it brackets leave by an exception.
  explicit PenKeeper(rt::Runtime& rt) : rt_(rt), pen_(rt.GetDrawWidth()) {}
  ~PenKeeper() { rt_.SetDrawWidth(pen_); }
  PenKeeper(const PenKeeper&) = delete;
  PenKeeper& operator=(const PenKeeper&) = delete;

 private:
  rt::Runtime& rt_;
  float pen_;
};

}  // namespace

// The prompt starts 240 px left of the echo position; the value typed ends up in AINP and the raw
// text in DS2.
void Courseware::AskMenuNumber() {
  rt_.TraceCall("AskMenuNumber");
  YMOTO = 0;
  DSM1 = Y5 - 240;
  DSM2 = P;
  KKAI = "番号を入力して下さい。";
  DrawPlainText();
  NumberInputBox();
  ParseNumberInput();
}

void Courseware::ClearMenuPrompt() { EraseBox(Y5 - 240, P - 8, Y5 + 816, P + 42); }

// Draws whatever KKAI the caller has already set, in colour 0 at (16, 666), then reads the number
// the same way as the main menu.
void Courseware::AskSubmenuNumber() {
  rt_.TraceCall("AskSubmenuNumber");
  YMOTO = 0;
  DSM1 = 16;
  DSM2 = 666;
  DrawPlainText();
  NumberInputBox();
  ParseNumberInput();
}

void Courseware::ClearBottomLine() { EraseBox(0, 657, 992, 720); }

void Courseware::ShowKeyBanner() {
  rt_.TraceCall("ShowKeyBanner");
  BannerWait(16, 496, 48, 992, 720);
}

void Courseware::AskNextStep() {
  rt_.TraceCall("AskNextStep");
  // Restores the caller's pen width on every exit, including an exception thrown from the input
  // routines.
  PenKeeper pen(rt_);
  rt_.SetDrawWidth(2);
  rt_.Line(96, 639, false, 400, 675, 13, 2, 12);
  YMOTO = 9;
  DSM1 = 128;
  DSM2 = 648;
  KKAI = "次のステップは１を入力。";
  DrawPlainText();
  NumberInputBox();
  ParseNumberInput();
  EraseBox(Y5 - 48, P - 9, Y5 + 112, P + 18);
  EraseBox(96, 639, 400, 675);
}

void Courseware::NumberInputBox() {
  // DS2 is emptied and the echo moved back to (Y5, P) so that every call starts a fresh entry.
  DS2 = Text();
  echoX_ = Y5;
  echoY_ = P;
  YMOTO = 0;
  DSM1 = Y5 - 48;
  DSM2 = P;
  KKAI = "入力";
  DrawPlainText();
  ReadNumberKeys();
  EraseBox(Y5 - 48, P - 8, Y5 + 192, P + 22);
}

void Courseware::ReadNumberKeys() {
  auto dot = [&](float colour) { rt_.Circle(echoX_ + 8, echoY_ + 8, 4, colour, 0, 0, true); };
  for (;;) {
    dot(5);
    GGY = rt_.InKey();
    if (GGY.Empty()) {
      dot(15);
      // Poll once more with the dot off, so the learner sees it blink.
      GGY = rt_.InKey();
      if (GGY.Empty()) continue;
    }
    const int code = rt::Asc(GGY);
    // Once ten characters are held, the next key of any kind, Enter included, clears the entry and
    // the echo area.
    if (code == kBackspace || code == kClearKey || DS2.KLen() > 9) {
      EraseBox(Y5, P - 8, Y5 + 192, P + 22);
      DS2 = Text();
      echoX_ = Y5;
      echoY_ = P;
      GGY = Text();
      continue;
    }
    if (code == kEnter) {
      dot(15);
      return;
    }
    // The range '-' to '9' admits the minus sign, '.', '/' and the digits; any other key is
    // ignored. Each accepted key is echoed in colour 5, and echoX_ moves to the x that
    // DrawGlyphRun leaves in DS4.
    if (code >= '-' && code <= '9') {
      dot(15);
      YMOTO = 5;
      AText = GGY;
      DSM1 = echoX_;
      DSM2 = echoY_;
      DrawGlyphRun();
      echoX_ = DS4;
      DS2 += GGY;
    }
  }
}

// KInstr gives a 1-based position, or 0 when there is no slash. For "3/4": n=3 and s=2, so
// AText="3", LT="4" and AINP=0.75. SOSU keeps the slash position.
void Courseware::ParseNumberInput() {
  const int n = DS2.KLen();
  const int s = DS2.KInstr("/");
  SOSU = static_cast<float>(s);
  if (s == 0) {
    AINP = rt::Val(DS2);
    return;
  }
  AText = DS2.KLeft(s - 1);
  LT = DS2.KRight(n - s);
  // A zero denominator gives an infinite or undefined value, which every menu
  // treats as out of range.
  AINP = rt::Val(AText) / rt::Val(LT);
}

void Courseware::WaitForKey() {
  do {
    GGY = rt_.InKey();
  } while (GGY.Empty());
}

void Courseware::PressAnyKey() {
  rt_.TraceCall("PressAnyKey");
  KKAI = "何かキーを押して下さい。";
  BannerWait(96, 400, 128, 400, 693);
}

void Courseware::BannerWait(float left, float right, float textX, float eraseRight, float eraseBottom) {
  // YMOTO is set to 9 for the banner text and restored afterwards; the inner block makes the pen
  // width return before the colour does.
  const float colour = YMOTO;
  {
    PenKeeper pen(rt_);
    rt_.SetDrawWidth(3);
    rt_.Line(left, 657, false, right, 693, 13, 2, 4);
    YMOTO = 9;
    DSM1 = textX;
    DSM2 = 666;
    DrawPlainText();
    WaitForKey();
    EraseBox(0, 657, eraseRight, eraseBottom);
  }
  YMOTO = colour;
}

void Courseware::ClearWorkArea() { EraseBox(0, 54, 1440, 900); }

void Courseware::ClearLowerRightArea() {
  DSM1 = Y5 + 80;
  DSM2 = P - 72;
  rt_.Line(DSM1, DSM2, true, 1440, 90, 15, 2, 15);
}

// Discards every pending key until InKey reports none, leaving GGY empty.
void Courseware::FlushKeyboard() {
  do {
    GGY = rt_.InKey();
  } while (!GGY.Empty());
}

// ProgramStart has already set its shown error before this call, so a later QuitProgram is
// recorded as an error end.
void Courseware::ErrorTrap(const rt::RuntimeError& error) {
  rt_.Cls();
  ENZAN = static_cast<float>(error.line);
  AText = rt::Str(ENZAN);
  B = static_cast<float>(error.code);
  LT = rt::Str(B);
  rt_.Symbol(AText + Text(",") + LT + Text("エラーが発生しました。マウスで×をクリックして下さい。"), 288, 432, 1, 1,
             13);
  // The failed statement is never resumed: wait until the window is closed.
  for (;;) rt_.InKey();
}

}  // namespace cw
