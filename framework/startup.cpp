// Start-up of every unit program and the outer frame that ends it.
#include <cmath>
#include <stdexcept>

#include "framework/courseware.h"
#include "runtime/errors.h"
#include "runtime/recorder.h"

namespace cw {
namespace {

void RecordEnd(rt::Runtime& runtime, const char* why, const rt::RuntimeError* error) {
  rt::Recorder* rec = runtime.GetRecorder();
  if (!rec) return;
  rt::RecordedOp op;
  op.op = "end";
  op.name = why;
  if (error) {
    op.code = error->code;
    op.line = error->line;
  }
  rec->Add(std::move(op));
}

}  // namespace

void Courseware::StartUp(const Text& title) {
  rt_.SetMapMode(1);
  rt_.MaximizeWindow();
  rt_.SetFontName("ｺﾞｼｯｸ");
  rt_.SetFontSize(16);
  rt_.SetDrawWidth(3);
  ReseedRandomFromClock();
  YMOTO = 4;
  Y5 = 1056;
  P = 648;
  II1 = title;
  TITLE.Allocate(40);
  F.Allocate(40);
  A1Text.Allocate(80);
  T.Allocate(80);
  GY5.Allocate(40);
  t0015.Allocate(40);
  Q.Allocate(10);
  CC.Allocate(10);
  GX3.Allocate(40);
  GY3.Allocate(40);
  R1A.Allocate(10, 2);
  XText.Allocate(20);
}

void Courseware::ReseedRandomFromClock() {
  Text clock = rt_.Time();
  ENZAN = rt::Val(clock.Left(2)) + rt::Val(clock.Mid(4, 2)) + rt::Val(clock.Right(2));
  rt_.Randomize(rt::WholeNumber(ENZAN));
}

int Courseware::ProgramStart(const Text& title) {
  const rt::RuntimeError* shown = nullptr;
  rt::RuntimeError error;
  try {
    try {
      StartUp(title);
      MainMenu();
      RecordEnd(rt_, "quit", nullptr);
      return 0;
    } catch (const rt::RuntimeError& e) {
      error = e;
      shown = &error;
      ErrorTrap(error);
    } catch (const std::out_of_range&) {
      // A container's own range check: a subscript out of range like a table's,
      // with no line of ours to name.
      error = rt::RuntimeError{rt::kSubscriptOutOfRange, 0, ""};
      shown = &error;
      ErrorTrap(error);
    }
  } catch (const rt::QuitProgram& q) {
    RecordEnd(rt_, shown ? "error" : q.why == rt::QuitProgram::Why::Keys ? "keys" : "quit", shown);
    return 0;
  } catch (const rt::RuntimeError& e) {
    // An error inside the error screen itself: nothing left to show it on.
    rt_.GetBackend().FatalBox(Text("続行不可能なエラーが発生しました ").Utf8() + title.Utf8() + " [" +
                              std::to_string(e.line) + Text("行]").Utf8());
    return 1;
  } catch (const rt::DisplayFailure&) {
    // Nothing shows on the window: the program's main says why.
    throw;
  } catch (...) {
    // Anything else (out of memory, a library's own failure) ends the program
    // with the fatal box rather than a crash.
    rt_.GetBackend().FatalBox(Text("続行不可能なエラーが発生しました ").Utf8() + title.Utf8() + " [0" +
                              Text("行]").Utf8());
    return 1;
  }
  return 0;
}

void Courseware::EndProgram() { throw rt::QuitProgram{}; }

float Courseware::RandomWhole(float n, float m) {
  const double value = std::floor(Rnd() * static_cast<double>(n) + static_cast<double>(m));
  // For r just below 1, r * n + m can round up to m + n in binary floating point.
  const double last = static_cast<double>(m) + static_cast<double>(n) - 1;
  return static_cast<float>(n >= 1 && value > last ? last : value);
}

void Courseware::EraseBox(float x1, float y1, float x2, float y2) { rt_.Line(x1, y1, false, x2, y2, 15, 2, 15); }

int Courseware::ChooseMainMenuItem(const std::vector<Text>& captions, OutsideItem outside) {
  const float last = static_cast<float>(captions.size());
  ClearWorkArea();
  rt_.Line(0, 0, true, 1760, 1800, 15, 2, 15);
  rt_.Line(22, 10, true, 1320, 600, 15, 2, 10);
  YMOTO = 15;
  DSM1 = 264;
  DSM2 = 30;
  KKAI = Text("＜") + II1 + Text("　メニュー＞");
  uprightLetters_ = true;
  DrawText();
  uprightLetters_ = false;
  for (size_t k = 0; k < captions.size(); ++k) {
    YMOTO = k % 2 == 0 ? 13 : 15;
    DSM1 = 44;
    DSM2 = 120 + 60 * static_cast<float>(k);
    KKAI = captions[k];
    DrawText();
  }
  AskMenuNumber();
  ClearMenuPrompt();
  if (AINP == last) EndProgram();
  // Written so that a typed 0/0 (not a number) counts as out of range too.
  if (!(AINP >= 1 && AINP <= last)) return 0;
  rt_.Line(0, 0, true, 1760, 1800, 15, 2, 15);
  // The item is the number the typed text begins with (8/2 passes the range
  // test as 4 but names item 8). A huge or non-finite number never reaches an
  // integer: it names no item.
  const int first = outside == OutsideItem::RunFirstItem ? 1 : 0;
  float item = rt::Val(DS2);
  if (!(item > -1e6f && item < 1e6f)) return first;
  int k = rt::WholeNumber(item);
  return k >= 1 && k < static_cast<int>(last) ? k : first;
}

void Courseware::DrawGoalScreen(std::initializer_list<Text> goals) {
  ClearScreen();
  B1 = 44;
  B2 = 240;
  TextAt(B1, B2, 3, "<めあて>");
  for (const Text& goal : goals) TextBelow(0, goal, 65);
}

}  // namespace cw
