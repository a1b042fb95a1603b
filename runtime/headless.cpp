/*
 * Feeds the program a scripted list of keys, one per poll, each optionally after a set number of
 * empty polls, and turns a key script string into those key codes.
 */
#include "runtime/headless.h"

#include <cstdio>

#include "runtime/errors.h"

namespace rt {

HeadlessBackend::HeadlessBackend(std::vector<int> keys, std::string clock)
    : keys_(std::move(keys)), clock_(std::move(clock)) {
  // Nobody sees a headless screen until a test or the replay tool asks for it.
  renderer_.DeferDrawing(true);
}

std::optional<int> HeadlessBackend::NextKey(int) {
  if (onPoll) onPoll();
  // Running out of keys ends the run before any empty poll, so no wait follows the last key.
  if (next_ >= keys_.size()) throw QuitProgram{QuitProgram::Why::Keys};
  if (emptyPollsGiven_ < emptyPolls_) {
    ++emptyPollsGiven_;
    return std::nullopt;
  }
  // The count starts again, so every key waits its empty polls, not only the first.
  emptyPollsGiven_ = 0;
  return keys_[next_++];
}

void HeadlessBackend::FatalBox(const std::string& utf8Message) { std::fprintf(stderr, "%s\n", utf8Message.c_str()); }

std::vector<int> ParseKeyScript(const std::string& script) {
  std::vector<int> keys;
  for (size_t i = 0; i < script.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(script[i]);
    if (c == '\\' && i + 1 < script.size()) {
      char e = script[++i];
      switch (e) {
        case 'n':
          keys.push_back(13);
          break;
        case 'b':
          keys.push_back(8);
          break;
        case 'f':
          keys.push_back(12);
          break;
        case '\\':
          keys.push_back('\\');
          break;
        // An unknown escape, such as \x, gives both the backslash and its character; a lone
        // backslash at the very end goes to the else branch as itself.
        default:
          keys.push_back('\\');
          keys.push_back(static_cast<unsigned char>(e));
      }
    } else {
      keys.push_back(c);
    }
  }
  return keys;
}

}  // namespace rt
