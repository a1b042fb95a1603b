#pragma once
// A recorder of every call a program makes: drawing operations with the numbers
// the program passed (relative points made absolute), key reads, routine
// entries and the end of the run. Tests read the records; the replay tool
// writes them as JSON Lines.
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace rt {

struct RecordedOp {
  std::string op;                        // cls, line, circle, connect, symbol, key, call, end
  std::string name;                      // call: the routine; end: why
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line
  float x = 0, y = 0, r = 0, sx = 0, sy = 0, start = 0, end = 0;
  float colour = 0;
  int mode = 0;
  float fill = 0;
  bool filled = false;
  std::optional<float> paint;
  float pen = 0;
  std::vector<std::pair<float, float>> points;
  std::string text;  // UTF-8: symbol text, call text, key
  std::string face;
  float size = 0;
  bool bold = false, italic = false;
  int code = 0, line = 0;    // end after an error
  bool hasPosition = false;  // call entries with x, y, colour and text
};

class Recorder {
 public:
  void Add(RecordedOp op) {
    if (stream_) *stream_ << Json(op) << '\n';
    if (keep_) ops_.push_back(std::move(op));
  }
  // Writes every record as one JSON line to `out` as it comes; with `keep`
  // false nothing is kept, so a run of any length needs no more memory.
  void StreamTo(std::ostream* out, bool keep) {
    stream_ = out;
    keep_ = keep;
  }
  const std::vector<RecordedOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }
  // Index where the next op will go; a test can mark a point and look after it.
  size_t Mark() const { return ops_.size(); }
  std::string JsonLines() const;
  // One record as a JSON object. Text that is not UTF-8 (a key byte of 0x80 or
  // above) is written as escapes of its bytes, so every line stays valid JSON.
  static std::string Json(const RecordedOp& op);

 private:
  std::vector<RecordedOp> ops_;
  std::ostream* stream_ = nullptr;
  bool keep_ = true;
};

}  // namespace rt
