/*
 * Turns recorded operations into JSON objects, one per line. Numbers go through Num and strings
 * through Quote, which keeps well-formed UTF-8 as it is and escapes everything else. Json writes
 * only the fields an op's kind uses, and JsonLines joins the kept records.
 */
#include "runtime/recorder.h"

#include <cmath>
#include <cstdio>

namespace rt {
namespace {

std::string Num(double v) {
  // JSON has no NaN or infinity, so a non-finite value is written as null.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Nine significant digits are enough for any float to read back as the same value.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 when there is none.
size_t Utf8Length(const std::string& s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  // A sequence cut short by the end of the string counts as none.
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // No overlong forms, surrogates or code points past U+10FFFF.
  const unsigned char d = byte(i + 1);
  if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d >= 0x90))
    return 0;
  return n;
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c >= 0x80) {
          // A UTF-8 character as it is; a byte outside one as the character of its value.
          const size_t n = Utf8Length(s, i);
          if (n > 0) {
            out.append(s, i, n);
            // Skips the rest of the sequence; the loop's own ++i then steps past its last byte.
            i += n - 1;
            break;
          }
        }
        if (c < 0x20 || c >= 0x80) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

// The op comes first, then only the fields its kind uses, in a fixed order; a kind with no branch
// here, such as cls, gives the op alone.
std::string Recorder::Json(const RecordedOp& o) {
  std::string j = "{\"op\":" + Quote(o.op);
  auto add = [&](const char* k, const std::string& v) { j += std::string(",\"") + k + "\":" + v; };
  if (o.op == "line") {
    add("x1", Num(o.x1));
    add("y1", Num(o.y1));
    add("x2", Num(o.x2));
    add("y2", Num(o.y2));
    add("colour", Num(o.colour));
    add("mode", std::to_string(o.mode));
    add("fill", Num(o.fill));
    add("pen", Num(o.pen));
  } else if (o.op == "circle") {
    add("x", Num(o.x));
    add("y", Num(o.y));
    add("r", Num(o.r));
    add("colour", Num(o.colour));
    add("start", Num(o.start));
    add("end", Num(o.end));
    add("fill", o.filled ? "true" : "false");
    // An op with no paint value records null rather than a number.
    add("paint", o.paint ? Num(*o.paint) : "null");
    add("pen", Num(o.pen));
  } else if (o.op == "connect") {
    std::string pts = "[";
    for (size_t i = 0; i < o.points.size(); ++i)
      pts += (i ? ",[" : "[") + Num(o.points[i].first) + "," + Num(o.points[i].second) + "]";
    add("points", pts + "]");
    add("colour", Num(o.colour));
    add("paint", o.paint ? Num(*o.paint) : "null");
    add("pen", Num(o.pen));
  } else if (o.op == "symbol") {
    add("x", Num(o.x));
    add("y", Num(o.y));
    add("sx", Num(o.sx));
    add("sy", Num(o.sy));
    add("colour", Num(o.colour));
    add("text", Quote(o.text));
    add("face", Quote(o.face));
    add("size", Num(o.size));
    add("bold", o.bold ? "true" : "false");
    add("italic", o.italic ? "true" : "false");
  } else if (o.op == "key") {
    add("key", Quote(o.text));
  } else if (o.op == "call") {
    add("name", Quote(o.name));
    // Only call entries marked with a position carry x, y, colour and text.
    if (o.hasPosition) {
      add("x", Num(o.x));
      add("y", Num(o.y));
      add("colour", Num(o.colour));
      add("text", Quote(o.text));
    }
  } else if (o.op == "end") {
    add("why", Quote(o.name));
    // Code and line are written only when the run ended with an error.
    if (o.name == "error") {
      add("code", std::to_string(o.code));
      add("line", std::to_string(o.line));
    }
  }
  return j + "}";
}

// Each record is written as Json writes it and ended by a newline, the same text Add sends to a
// stream.
std::string Recorder::JsonLines() const {
  std::string out;
  for (const RecordedOp& o : ops_) out += Json(o) + "\n";
  return out;
}

}  // namespace rt
