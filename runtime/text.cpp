/*
 * Keeps text as CP932 bytes and converts to and from UTF-8 through iconv, with one cached
 * converter per direction and thread. Pure-ASCII input skips the converter. Mid, Left, Right and
 * Instr count bytes from 1, so they can split a double-byte character. The K-operations step
 * through characters with CharLength and OffsetOfChar, where a lead byte and the byte after it
 * count as one. Str and Val turn numbers into text and back.
 */
#include "runtime/text.h"

#include <iconv.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace rt {
namespace {

// One conversion descriptor per direction, opened on first use and kept:
// opening one looks the converters up by name, which cost more than the
// conversion of a lesson text itself.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ready()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open returns (iconv_t)-1 on failure; Ready guards both iconv_close and Convert.
  bool Ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Reset() {
    // Calling iconv with null buffers puts the descriptor back in its initial state, so a
    // conversion cut short leaves nothing for the next one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return cd_;
  }

 private:
  iconv_t cd_;
};

Converter& ToCp932() {
  // thread_local gives each thread its own descriptor, since a descriptor carries conversion
  // state.
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

Converter& ToUtf8() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

std::string Convert(Converter& converter, std::string_view in) {
  if (!converter.Ready()) throw std::runtime_error("no text conversion");
  iconv_t cd = converter.Reset();
  // Starts at twice the input plus slack. On E2BIG the buffer doubles, the bytes already written
  // are kept, and iconv resumes where it stopped.
  std::string out(in.size() * 2 + 8, '\0');
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = out.data();
  size_t dstLeft = out.size();
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
      if (errno == E2BIG) {
        size_t used = static_cast<size_t>(dst - out.data());
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
        continue;
      }
      // A character the other side lacks: keep a question mark and go on.
      ++src;
      --srcLeft;
      // iconv may have filled the buffer exactly before it failed, so room for the '?' is made
      // first.
      if (dstLeft == 0) {
        size_t used = static_cast<size_t>(dst - out.data());
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
      }
      *dst++ = '?';
      --dstLeft;
    }
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  return out;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// The length in bytes of the character that starts at byte i.
size_t CharLength(const std::string& b, size_t i) {
  // A lead byte that is the last byte counts as one, so stepping always ends exactly at the size.
  return (IsLeadByte(static_cast<unsigned char>(b[i])) && i + 1 < b.size()) ? 2 : 1;
}

// The byte offset of character k (from 0), or the text's size when it has no
// such character; `count` is left at the number of characters passed.
size_t OffsetOfChar(const std::string& b, size_t k, size_t& count) {
  size_t i = 0;
  // Example: for "aあb" (4 bytes) with k = 2, i goes 0, 1, 3, so the result is 3 and count is 2. A
  // k beyond the text stops at the size, with count holding the character count.
  for (count = 0; count < k && i < b.size(); ++count) i += CharLength(b, i);
  return i;
}

}  // namespace

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string Utf8ToCp932(std::string_view utf8) {
  // Bytes below 0x80 are returned unchanged, without the converter.
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert(ToCp932(), utf8);
}

std::string Cp932ToUtf8(const std::string& bytes) {
  if (IsAscii(bytes)) return bytes;
  return Convert(ToUtf8(), bytes);
}

Text::Text(const char* utf8) : bytes_(Utf8ToCp932(utf8 ? std::string_view(utf8) : std::string_view())) {}
Text::Text(std::string_view utf8) : bytes_(Utf8ToCp932(utf8)) {}

Text Text::FromBytes(std::string bytes) {
  Text t;
  t.bytes_ = std::move(bytes);
  return t;
}

std::string Text::Utf8() const { return Cp932ToUtf8(bytes_); }

Text Text::Mid(int start, int count) const {
  if (start < 1) start = 1;
  size_t s = static_cast<size_t>(start - 1);
  // A negative count reads to the end, and substr clamps a count that runs past it. Example:
  // Mid(2, 3) of "abcdef" is "bcd".
  if (s >= bytes_.size() || count == 0) return {};
  size_t n = count < 0 ? std::string::npos : static_cast<size_t>(count);
  return FromBytes(bytes_.substr(s, n));
}

Text Text::Left(int count) const {
  if (count <= 0) return {};
  return FromBytes(bytes_.substr(0, static_cast<size_t>(count)));
}

Text Text::Right(int count) const {
  if (count <= 0) return {};
  size_t n = static_cast<size_t>(count);
  if (n >= bytes_.size()) return *this;
  return FromBytes(bytes_.substr(bytes_.size() - n));
}

int Text::Instr(const Text& needle, int start) const {
  if (start < 1) start = 1;
  // A start just past the end is allowed, so an empty needle there gives size + 1.
  if (static_cast<size_t>(start - 1) > bytes_.size()) return 0;
  size_t at = bytes_.find(needle.bytes_, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int Text::KLen() const {
  size_t n = 0;
  OffsetOfChar(bytes_, bytes_.size(), n);
  return static_cast<int>(n);
}

Text Text::KMid(int start, int count) const {
  if (start < 1) start = 1;
  if (count == 0) return {};
  size_t passed = 0;
  const size_t from = OffsetOfChar(bytes_, static_cast<size_t>(start - 1), passed);
  if (from >= bytes_.size()) return {};
  size_t to = bytes_.size();
  if (count > 0) {
    to = from;
    for (int k = 0; k < count && to < bytes_.size(); ++k) to += CharLength(bytes_, to);
  }
  return FromBytes(bytes_.substr(from, to - from));
}

Text Text::KLeft(int count) const { return count <= 0 ? Text() : KMid(1, count); }

Text Text::KRight(int count) const {
  if (count <= 0) return {};
  int n = KLen();
  if (count >= n) return *this;
  // Example: "aあb" has 3 characters, so KRight(2) is KMid(2), which gives "あb".
  return KMid(n - count + 1);
}

int Text::KInstr(const Text& needle, int start) const {
  if (start < 1) start = 1;
  size_t k = 0;
  size_t i = OffsetOfChar(bytes_, static_cast<size_t>(start - 1), k);
  const size_t first = k;
  // Matches are tried only at character starts, so none begins on the second byte of a double-byte
  // character. k counts characters for the returned position.
  for (; i < bytes_.size(); i += CharLength(bytes_, i), ++k) {
    if (bytes_.compare(i, needle.bytes_.size(), needle.bytes_) == 0 && i + needle.bytes_.size() <= bytes_.size())
      return static_cast<int>(k) + 1;
  }
  // When start lies beyond the last character the loop never runs. An empty needle still matches
  // when start is exactly one past it: "ab".KInstr("", 3) is 3, while start 4 gives 0.
  if (needle.Empty() && first == static_cast<size_t>(start - 1)) return start;
  return 0;
}

// Only the low byte is kept: Chr(0x141) is "A".
Text Chr(int code) { return Text::FromBytes(std::string(1, static_cast<char>(code & 0xFF))); }

// The byte is read as unsigned, so a lead byte gives 129 to 252.
int Asc(const Text& t) { return t.Empty() ? 0 : static_cast<unsigned char>(t.Bytes()[0]); }

Text Str(float v) {
  if (std::isnan(v)) return Text(" NaN");
  if (std::isinf(v)) return Text(v > 0 ? " Infinity" : "-Infinity");
  // Built once into one buffer: reassigning a short literal to the string here
  // sets off a false overlap warning in GCC's optimiser.
  char buf[64];
  char* end = buf;
  // Negative zero is not below zero, so it gets the blank and prints " 0".
  if (!(v < 0)) *end++ = ' ';
  if (v == 0) {
    *end++ = '0';  // no "-0"
  } else if (v == std::floor(v) && std::fabs(v) < 1e15f) {
    end = std::to_chars(end, buf + sizeof buf, static_cast<long long>(v)).ptr;
  } else {
    end = std::to_chars(end, buf + sizeof buf, v).ptr;
  }
  std::string body(buf, end);
  return Text::FromBytes(body);
}

float Val(const Text& t) {
  const std::string& s = t.Bytes();
  size_t i = 0;
  std::string num;
  if (i < s.size() && s[i] == '-') num += s[i++];
  bool dot = false, digits = false;
  // Example: "-12.3.4x" collects "-12.3", because the second point ends the reading.
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      num += c;
      digits = true;
    } else if (c == '.' && !dot) {
      num += c;
      dot = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  float v = 0;
  const char* b = num.c_str();
  if (*b == '-') ++b;
  // A point with no digit before it gets a 0, so "-.5" becomes "-0.5".
  if (*b == '.') {
    std::string fixed = std::string(num[0] == '-' ? "-0" : "0") + b;
    num = fixed;
  }
  auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  // When from_chars reports the value out of range, the result is infinity with the text's sign.
  if (r.ec == std::errc::result_out_of_range) return num[0] == '-' ? -HUGE_VALF : HUGE_VALF;
  return v;
}

}  // namespace rt
