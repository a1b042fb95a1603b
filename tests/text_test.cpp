// CP932 text operations and number <-> text.
#include "runtime/text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/errors.h"

namespace {

using rt::Text;

TEST(Text, ByteAndCharacterOperations) {
  Text t("△ABCﾀ");
  // Len counts bytes: "△" is 2 bytes, each ASCII letter is 1, and the half-width kana is 1. KLen
  // counts the 5 characters.
  EXPECT_EQ(t.Len(), 2 + 3 + 1);
  EXPECT_EQ(t.KLen(), 5);
  EXPECT_EQ(t.KChar(1), Text("△"));
  EXPECT_EQ(t.KMid(2, 2), Text("AB"));
  EXPECT_EQ(t.KRight(1), Text("ﾀ"));
  // KInstr gives the 1-based character position and Instr the 1-based byte position. They differ
  // by one because "△" takes two bytes.
  EXPECT_EQ(t.KInstr("C"), 4);
  EXPECT_EQ(t.Instr("C"), 5);
  // A character index past the end gives an empty Text rather than an error.
  EXPECT_EQ(t.KChar(9), Text());
  // Left(2) takes two bytes, which here is exactly the one "△".
  EXPECT_EQ(t.Left(2), Text("△"));
  EXPECT_EQ(Text("ﾀ").Len(), 1);
  EXPECT_EQ(Text("√").Len(), 2);
  EXPECT_EQ(Text("合同").Utf8(), "合同");
}

TEST(Text, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"", 0},    {"-", 0},        {".", 0},  {"08", 8},    {"12", 12},       {"-3.5", -3.5f},
               {"8/2", 8}, {"1.2.3", 1.2f}, {"3-", 3}, {".5", 0.5f}, {"-.25", -0.25f}, {"1.", 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(rt::Val(Text(c.text)), c.value) << c.text;
  EXPECT_TRUE(std::isfinite(rt::Val(Text("9999999999"))));
}

TEST(Text, StrGivesBlankOrSignAndShortestForm) {
  // Str puts a blank where a non-negative number would have its sign.
  EXPECT_EQ(rt::Str(47).Bytes(), " 47");
  EXPECT_EQ(rt::Str(-3).Bytes(), "-3");
  EXPECT_EQ(rt::Str(0).Bytes(), " 0");
  EXPECT_EQ(rt::Str(49.4f).Bytes(), " 49.4");
  EXPECT_EQ(rt::Str(0.75f).Bytes(), " 0.75");
}

TEST(WholeNumber, RejectsNonFiniteAndHugeValues) {
  EXPECT_EQ(rt::WholeNumber(4.0), 4);
  EXPECT_EQ(rt::WholeNumber(-2.0), -2);
  for (double bad : {double(NAN), double(INFINITY), 1e10}) {
    try {
      rt::WholeNumber(bad);
      ADD_FAILURE() << bad;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.code, rt::kOverflow);
    }
  }
  // Int floors, so -0.5 becomes -1 rather than 0.
  EXPECT_EQ(rt::Int(-0.5), -1.0f);
}

}  // namespace
