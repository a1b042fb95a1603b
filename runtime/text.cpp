#include "runtime/text.h"

#include <iconv.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace rt {
namespace {

std::string Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no text conversion");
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
  iconv_close(cd);
  return out;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

// Byte offset and length of each character.
struct CharSpan {
  size_t offset;
  size_t length;
};

std::vector<CharSpan> Chars(const std::string& b) {
  std::vector<CharSpan> out;
  for (size_t i = 0; i < b.size();) {
    size_t n = (IsLeadByte(static_cast<unsigned char>(b[i])) && i + 1 < b.size()) ? 2 : 1;
    out.push_back({i, n});
    i += n;
  }
  return out;
}

}  // namespace

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP932", "UTF-8", utf8);
}

std::string Cp932ToUtf8(const std::string& bytes) {
  if (IsAscii(bytes)) return bytes;
  return Convert("UTF-8", "CP932", bytes);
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
  if (static_cast<size_t>(start - 1) > bytes_.size()) return 0;
  size_t at = bytes_.find(needle.bytes_, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int Text::KLen() const { return static_cast<int>(Chars(bytes_).size()); }

Text Text::KMid(int start, int count) const {
  if (start < 1) start = 1;
  auto cs = Chars(bytes_);
  size_t s = static_cast<size_t>(start - 1);
  if (s >= cs.size() || count == 0) return {};
  size_t e = count < 0 ? cs.size() : std::min(cs.size(), s + static_cast<size_t>(count));
  size_t from = cs[s].offset;
  size_t to = e == cs.size() ? bytes_.size() : cs[e].offset;
  return FromBytes(bytes_.substr(from, to - from));
}

Text Text::KLeft(int count) const { return count <= 0 ? Text() : KMid(1, count); }

Text Text::KRight(int count) const {
  if (count <= 0) return {};
  int n = KLen();
  if (count >= n) return *this;
  return KMid(n - count + 1);
}

int Text::KInstr(const Text& needle, int start) const {
  auto cs = Chars(bytes_);
  if (start < 1) start = 1;
  for (size_t k = static_cast<size_t>(start - 1); k < cs.size(); ++k) {
    if (bytes_.compare(cs[k].offset, needle.bytes_.size(), needle.bytes_) == 0 &&
        cs[k].offset + needle.bytes_.size() <= bytes_.size())
      return static_cast<int>(k) + 1;
  }
  if (needle.Empty() && static_cast<size_t>(start - 1) <= cs.size()) return start;
  return 0;
}

Text Chr(int code) { return Text::FromBytes(std::string(1, static_cast<char>(code & 0xFF))); }

int Asc(const Text& t) { return t.Empty() ? 0 : static_cast<unsigned char>(t.Bytes()[0]); }

Text Str(float v) {
  if (std::isnan(v)) return Text(" NaN");
  if (std::isinf(v)) return Text(v > 0 ? " Infinity" : "-Infinity");
  // Built once into one buffer: reassigning a short literal to the string here
  // sets off a false overlap warning in GCC's optimiser.
  char buf[64];
  char* end = buf;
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
  if (*b == '.') {
    std::string fixed = std::string(num[0] == '-' ? "-0" : "0") + b;
    num = fixed;
  }
  auto r = std::from_chars(num.data(), num.data() + num.size(), v);
  if (r.ec == std::errc::result_out_of_range) return num[0] == '-' ? -HUGE_VALF : HUGE_VALF;
  return v;
}

}  // namespace rt
