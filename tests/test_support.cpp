/*
 * Builds a headless runtime that records every call, and can pin the random source to a given list
 * of values. The list is served through a counter shared by the lambda's copies; a draw past its
 * end fails the test and throws. The other helpers read the recorder: they filter its ops by kind
 * or by routine name from a start index, join the drawn texts, give the end record, and save the
 * canvas as a PNG.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/renderer.h"

namespace cwtest {

Headless::Headless(const std::string& keys, const Options& options) {
  auto b = std::make_unique<rt::HeadlessBackend>(rt::ParseKeyScript(keys), options.clock);
  // Keep the raw pointer now, because the unique_ptr is moved into the Runtime on the next line.
  backend = b.get();
  runtime = std::make_unique<rt::Runtime>(std::move(b));
  runtime->SetRecorder(&recorder);
  // A given randomSource wins over the randoms list. With neither, no source is set and the
  // runtime keeps its own.
  if (options.randomSource) {
    runtime->SetRandomSource(options.randomSource);
  } else if (!options.randoms.empty()) {
    // Both the values and the index are held through shared_ptr, so every copy of the
    // std::function shares one position in the list.
    auto values = std::make_shared<std::vector<double>>(options.randoms);
    auto next = std::make_shared<size_t>(0);
    runtime->SetRandomSource([values, next] {
      // Repeating the last value would make a draw that must differ from the
      // last one, or a loop that rejects a draw, wait for ever.
      if (*next >= values->size()) {
        const std::string what = "the test's random values ran out: draw " + std::to_string(*next + 1) + " of " +
                                 std::to_string(values->size());
        // ADD_FAILURE marks the test failed even if the exception is caught further up.
        ADD_FAILURE() << what;
        throw RandomsExhausted(what);
      }
      return (*values)[(*next)++];
    });
  }
}

// Takes the address of a local in each poll callback and treats a lower address as deeper. If no
// poll ever runs, both pointers stay null and the result is 0.
std::ptrdiff_t MeasureStackSpread(rt::HeadlessBackend& backend, const std::function<void()>& run) {
  const char* deepest = nullptr;
  const char* shallowest = nullptr;
  backend.onPoll = [&] {
    char here;
    if (!deepest || &here < deepest) deepest = &here;
    if (!shallowest || &here > shallowest) shallowest = &here;
  };
  run();
  // Clear the callback, because it holds references to locals of this frame.
  backend.onPoll = nullptr;
  return shallowest - deepest;
}

std::vector<rt::RecordedOp> OpsOf(const rt::Recorder& r, const std::string& op, size_t from) {
  std::vector<rt::RecordedOp> out;
  const auto& ops = r.Ops();
  for (size_t i = from; i < ops.size(); ++i)
    if (ops[i].op == op) out.push_back(ops[i]);
  return out;
}

std::vector<rt::RecordedOp> CallsOf(const rt::Recorder& r, rt::TracedName name, size_t from) {
  std::vector<rt::RecordedOp> out;
  const auto& ops = r.Ops();
  for (size_t i = from; i < ops.size(); ++i)
    if (ops[i].op == "call" && ops[i].name == name.View()) out.push_back(ops[i]);
  return out;
}

int CountCalls(const rt::Recorder& r, rt::TracedName name, size_t from) {
  return static_cast<int>(CallsOf(r, name, from).size());
}

std::string DrawnTexts(const rt::Recorder& r, size_t from) {
  std::string out;
  // Texts are joined with "|" in recorded order. If nothing was drawn, the result is an empty
  // string.
  for (const auto& c : CallsOf(r, "DrawText", from)) out += (out.empty() ? "" : "|") + c.text;
  return out;
}

std::string EndReason(const rt::Recorder& r) {
  auto ends = OpsOf(r, "end");
  // Gives the name of the last "end" op, or an empty string if the run recorded none.
  return ends.empty() ? std::string() : ends.back().name;
}

std::string SavePng(rt::Runtime& runtime, const std::string& name) {
  // The directory is relative, so it is created under the current working directory.
  std::filesystem::create_directories("test-output");
  std::string path = "test-output/" + name + ".png";
  runtime.Canvas().WritePng(path);
  return path;
}

}  // namespace cwtest
