#pragma once
// Running units headless in tests: scripted keys, a pinned clock and random
// source, the recorded calls and the screen.
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/headless.h"
#include "runtime/recorder.h"
#include "runtime/runtime.h"
#include "units/congruence/varnet.h"
#include "units/parallel_lines/sormin.h"
#include "units/polygon_angles/dostrin.h"
#include "units/proof_method/halvek.h"

namespace cwtest {

struct Options {
  std::string clock = "00:00:00";
  // Random values to return in turn; a draw past the last one fails the test
  // and throws RandomsExhausted. Empty: the seeded generator.
  std::vector<double> randoms;
  std::function<double()> randomSource;
};

// Thrown when a test's pinned random values are all used up.
struct RandomsExhausted : std::logic_error {
  using std::logic_error::logic_error;
};

// Runs `run` and returns how far apart the stack stood at the deepest and the
// shallowest key poll, in bytes.
std::ptrdiff_t MeasureStackSpread(rt::HeadlessBackend& backend, const std::function<void()>& run);

// A headless runtime with a recorder.
struct Headless {
  explicit Headless(const std::string& keys = "", const Options& options = {});
  rt::HeadlessBackend* backend;
  std::unique_ptr<rt::Runtime> runtime;
  rt::Recorder recorder;
};

// A unit with an empty main menu: a started framework for testing framework
// routines apart from any program's lessons.
struct BareUnit : cw::Courseware {
  using Courseware::Courseware;
  void MainMenu() override {}
};

// A unit's title, as its program starts it.
inline const char* TitleOf(const BareUnit*) { return "Test"; }
inline const char* TitleOf(const cw::Varnet*) { return "Varnet"; }
inline const char* TitleOf(const cw::Halvek*) { return "Halvek"; }
inline const char* TitleOf(const cw::Dostrin*) { return "Dostrin"; }
inline const char* TitleOf(const cw::Sormin*) { return "Sormin"; }

// A unit on the headless backend: `Start()` runs the program on the keys until
// they run out (or it ends); `StartUpOnly()` sets up the shared state as the
// program does, for calling routines directly.
template <class Unit>
struct UnitRun : Headless {
  explicit UnitRun(const std::string& keys = "", const Options& options = {})
      : Headless(keys, options), unit(std::make_unique<Unit>(*runtime)) {}
  int Start() { return status = unit->ProgramStart(TitleOf(unit.get())); }
  // Start(), and how far apart the stack stood at the deepest and the
  // shallowest key poll of the run, in bytes.
  std::ptrdiff_t StartMeasuringStack() {
    return MeasureStackSpread(*backend, [this] { Start(); });
  }
  void StartUpOnly() { unit->StartUp(TitleOf(unit.get())); }
  std::unique_ptr<Unit> unit;
  int status = -1;
};
using FrameworkRun = UnitRun<BareUnit>;
using VarnetRun = UnitRun<cw::Varnet>;
using HalvekRun = UnitRun<cw::Halvek>;
using DostrinRun = UnitRun<cw::Dostrin>;
using SorminRun = UnitRun<cw::Sormin>;

// The recorded ops of one kind, from index `from` on.
std::vector<rt::RecordedOp> OpsOf(const rt::Recorder& r, const std::string& op, size_t from = 0);
// The recorded text-routine calls ("DrawText" ...) with their text, from `from` on.
std::vector<rt::RecordedOp> CallsOf(const rt::Recorder& r, rt::TracedName name, size_t from = 0);
// How often a wait routine ran.
int CountCalls(const rt::Recorder& r, rt::TracedName name, size_t from = 0);
// The texts of all DrawText calls, joined by "|".
std::string DrawnTexts(const rt::Recorder& r, size_t from = 0);
// The end record ("keys", "quit" or "error").
std::string EndReason(const rt::Recorder& r);
// Writes the screen to <build>/test-output/<name>.png and returns the path.
std::string SavePng(rt::Runtime& runtime, const std::string& name);

}  // namespace cwtest
