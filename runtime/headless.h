#pragma once
// The headless backend: the same renderer into an off-screen 1440 x 900 image,
// keys from a script (one per poll; when they run out the run ends), and a
// clock that says what it is told.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/renderer.h"
#include "runtime/runtime.h"

namespace rt {

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(std::vector<int> keys = {}, std::string clock = "00:00:00");
  Renderer& Canvas() override { return renderer_; }
  std::optional<int> NextKey(int waitMs) override;
  std::string ClockText() override { return clock_; }
  void FatalBox(const std::string& utf8Message) override;

  void SetClock(std::string clock) { clock_ = std::move(clock); }
  void AddKeys(const std::vector<int>& keys) { keys_.insert(keys_.end(), keys.begin(), keys.end()); }
  size_t KeysLeft() const { return keys_.size() - next_; }
  // Polls that find no key before each key is given, as a learner who waits
  // leaves them: a number field's cursor blinks meanwhile, as in the window.
  void SetEmptyPollsBeforeEachKey(int polls) { emptyPolls_ = polls; }
  // Called at every poll (tests watch the stack depth through it).
  std::function<void()> onPoll;

 private:
  Renderer renderer_;
  std::vector<int> keys_;
  size_t next_ = 0;
  int emptyPolls_ = 0;
  int emptyPollsGiven_ = 0;
  std::string clock_;
};

// Parses a key script: one character per key; \n Enter (13), \b Backspace (8),
// \f the key with code 12, \\ a backslash.
std::vector<int> ParseKeyScript(const std::string& script);

}  // namespace rt
