#pragma once
// Running units headless in tests: scripted keys, a pinned clock and random
// source, the recorded calls and the screen.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/headless.h"
#include "runtime/recorder.h"
#include "runtime/runtime.h"
#include "units/congruence/varnet.h"

namespace cwtest {

struct Options {
  std::string clock = "00:00:00";
  // Random values to return in turn (the last one repeats); empty: the seeded generator.
  std::vector<double> randoms;
  std::function<double()> randomSource;
};

// A headless runtime with a recorder.
struct Headless {
  explicit Headless(const std::string& keys = "", const Options& options = {});
  rt::HeadlessBackend* backend;
  std::unique_ptr<rt::Runtime> runtime;
  rt::Recorder recorder;
};

// Varnet on the headless backend: `Start()` runs the program on the keys until
// they run out (or it ends); `StartUpOnly()` sets up the shared state as the
// program does, for calling routines directly.
struct VarnetRun : Headless {
  explicit VarnetRun(const std::string& keys = "", const Options& options = {});
  int Start();
  // Start(), and how far apart the stack stood at the deepest and the
  // shallowest key poll of the run, in bytes.
  std::ptrdiff_t StartMeasuringStack();
  void StartUpOnly();
  std::unique_ptr<cw::Varnet> unit;
  int status = -1;
};

// The recorded ops of one kind, from index `from` on.
std::vector<rt::RecordedOp> OpsOf(const rt::Recorder& r, const std::string& op, size_t from = 0);
// The recorded text-routine calls ("DrawText" ...) with their text, from `from` on.
std::vector<rt::RecordedOp> CallsOf(const rt::Recorder& r, const std::string& name, size_t from = 0);
// How often a wait routine ran.
int CountCalls(const rt::Recorder& r, const std::string& name, size_t from = 0);
// The texts of all DrawText calls, joined by "|".
std::string DrawnTexts(const rt::Recorder& r, size_t from = 0);
// The end record ("keys", "quit" or "error").
std::string EndReason(const rt::Recorder& r);
// Writes the screen to <build>/test-output/<name>.png and returns the path.
std::string SavePng(rt::Runtime& runtime, const std::string& name);

}  // namespace cwtest
