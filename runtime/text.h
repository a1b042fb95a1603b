#pragma once
// CP932 (Shift-JIS) text: the program keeps every text as CP932 bytes and offers
// the byte-wise and character-wise operations the lessons rely on. Literals are
// written in UTF-8 in the source and converted when a Text is made from them.
#include <string>
#include <string_view>

namespace rt {

class Text {
 public:
  Text() = default;
  Text(const char* utf8);       // NOLINT: literals convert implicitly
  Text(std::string_view utf8);  // NOLINT
  static Text FromBytes(std::string bytes);

  const std::string& Bytes() const { return bytes_; }
  std::string Utf8() const;
  bool Empty() const { return bytes_.empty(); }

  // Byte-wise (positions from 1; a search gives 0 when nothing matches).
  int Len() const { return static_cast<int>(bytes_.size()); }
  Text Mid(int start, int count = -1) const;
  Text Left(int count) const;
  Text Right(int count) const;
  int Instr(const Text& needle, int start = 1) const;

  // Character-wise: a double-byte character counts as one.
  int KLen() const;
  Text KMid(int start, int count = -1) const;
  Text KLeft(int count) const;
  Text KRight(int count) const;
  int KInstr(const Text& needle, int start = 1) const;
  // The character at position k (from 1), empty past the end.
  Text KChar(int k) const { return KMid(k, 1); }

  Text operator+(const Text& o) const { return FromBytes(bytes_ + o.bytes_); }
  Text& operator+=(const Text& o) {
    bytes_ += o.bytes_;
    return *this;
  }
  bool operator==(const Text& o) const { return bytes_ == o.bytes_; }
  bool operator!=(const Text& o) const { return bytes_ != o.bytes_; }

 private:
  std::string bytes_;
};

// True when b is the first byte of a double-byte CP932 character.
bool IsLeadByte(unsigned char b);

// The one-byte text of a code, and the code of the first byte (0 for an empty text).
Text Chr(int code);
int Asc(const Text& t);

// Decimal form of a number: a blank before a value of 0 or more, "-" before a
// negative one; whole numbers without a point, others in the shortest form that
// reads back as the same float.
Text Str(float v);
// Value of a text: optional leading "-", digits with at most one "."; reading
// stops at the first character that does not fit, so "-", "." and "" give 0
// and "8/2" gives 8. Never throws.
float Val(const Text& t);

// Conversions used by the renderer and the log.
std::string Cp932ToUtf8(const std::string& bytes);
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace rt
