// The formula text engine: advances, fractions, roots, raised characters and the
// flags that carry from one text to the next.
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace {

using cwtest::OpsOf;

class FormulaText : public ::testing::Test {
 protected:
  void SetUp() override { run.StartUpOnly(); }
  // Draws `text` at (x, y) and returns the x after it.
  float Draw(const char* text, float x = 100, float y = 200) {
    u().DSM1 = x;
    u().DSM2 = y;
    u().KKAI = text;
    u().DrawText();
    return u().DSM1;
  }
  cw::Courseware& u() { return *run.unit; }
  cwtest::FrameworkRun run;
};

TEST_F(FormulaText, AdvancesOfPlainCharacters) {
  // One case a line, each with its note.
  // clang-format off
  struct Case {
    const char* text;
    float advance;
  } cases[] = {
      {"180%", 93},  // three digits of 27 and a degree sign of 12
      {"AB=DE", 140},
      {"△ABC", 115},
      {"ﾀ1/2", 81},  // an unclosed fraction: "1", "÷", "2"
      {"　", 34},
      {" ", 27},
      {"5cm", 81},
      {"&", 36},
      {"x^2", 51},
      {"", 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Draw(c.text), 100 + c.advance) << c.text;
}

TEST_F(FormulaText, StackedFractionHalf) {
  size_t mark = run.recorder.Mark();
  EXPECT_FLOAT_EQ(Draw("ﾀ1/2ﾀ"), 132);
  auto lines = OpsOf(run.recorder, "line", mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, 4);
  EXPECT_FLOAT_EQ(lines[0].x1, 100);
  EXPECT_FLOAT_EQ(lines[0].y1, 225);
  EXPECT_FLOAT_EQ(lines[0].x2, 132);
  auto glyphs = OpsOf(run.recorder, "symbol", mark);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, "2");  // denominator first
  EXPECT_FLOAT_EQ(glyphs[0].x, 100);
  EXPECT_FLOAT_EQ(glyphs[0].y, 228);
  EXPECT_EQ(glyphs[1].text, "1");
  EXPECT_FLOAT_EQ(glyphs[1].y, 190);
  EXPECT_FLOAT_EQ(glyphs[1].sx, 4);
  EXPECT_FLOAT_EQ(glyphs[1].sy, 2);
  EXPECT_EQ(u().RTASKAI1, 0);
  EXPECT_EQ(u().pen(), 3);
}

TEST_F(FormulaText, FractionCentresTheNarrowerPart) {
  size_t mark = run.recorder.Mark();
  EXPECT_FLOAT_EQ(Draw("ﾀ1/12ﾀ"), 164);
  auto glyphs = OpsOf(run.recorder, "symbol", mark);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[2].text, "1");
  EXPECT_FLOAT_EQ(glyphs[2].x, 116);
  // Roots push the denominator down.
  mark = run.recorder.Mark();
  Draw("ﾀ1/√2ﾝﾀ");
  auto lowered = OpsOf(run.recorder, "symbol", mark);
  ASSERT_FALSE(lowered.empty());
  EXPECT_EQ(lowered[0].text, "2");
  EXPECT_FLOAT_EQ(lowered[0].y, 200 + 36 + 8);
}

TEST_F(FormulaText, RootBarRunsToTheEndMark) {
  size_t mark = run.recorder.Mark();
  EXPECT_FLOAT_EQ(Draw("!2ﾝ"), 155);
  auto lines = OpsOf(run.recorder, "line", mark);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].x1, 128);
  EXPECT_FLOAT_EQ(lines[0].x2, 155);
  EXPECT_FLOAT_EQ(lines[0].y1, 196);
  EXPECT_EQ(u().DHB, 0);
  // Without the end mark the bar keeps running into the next text.
  Draw("!3", 100, 300);
  mark = run.recorder.Mark();
  Draw("4", 400, 350);
  auto more = OpsOf(run.recorder, "line", mark);
  ASSERT_EQ(more.size(), 1u);
  EXPECT_FLOAT_EQ(more[0].x1, 128);  // where the second root sign ended
  EXPECT_FLOAT_EQ(more[0].x2, 427);
  EXPECT_FLOAT_EQ(more[0].y1, 346);
}

TEST_F(FormulaText, RaiseFlagWaitsAndCarriesOver) {
  size_t mark = run.recorder.Mark();
  Draw("^%2");
  auto glyphs = OpsOf(run.recorder, "symbol", mark);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].text, "°");
  EXPECT_FLOAT_EQ(glyphs[0].sy, 3);
  EXPECT_FLOAT_EQ(glyphs[1].sy, 2);  // raised
  EXPECT_EQ(u().X1, 0);

  Draw("3^");
  EXPECT_EQ(u().X1, 1);
  mark = run.recorder.Mark();
  Draw("a");
  auto raised = OpsOf(run.recorder, "symbol", mark);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].face, "ゴシック");  // a raised "a" is not italic
  EXPECT_FLOAT_EQ(raised[0].sy, 2);
}

TEST_F(FormulaText, ItalicVariablesAndScriptEll) {
  size_t mark = run.recorder.Mark();
  Draw("x5l");
  auto glyphs = OpsOf(run.recorder, "symbol", mark);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].face, "Times New Roman");
  EXPECT_TRUE(glyphs[0].italic);
  EXPECT_FLOAT_EQ(glyphs[0].x, 104);
  EXPECT_FLOAT_EQ(glyphs[0].y, 178);
  EXPECT_EQ(glyphs[2].face, "MT Extra");
  EXPECT_FLOAT_EQ(glyphs[2].size, 56);
  // The font is back to the Gothic face, plain, afterwards.
  EXPECT_EQ(run.runtime->Font().face, rt::Face::Gothic);
  EXPECT_FALSE(run.runtime->Font().bold);
  EXPECT_FALSE(run.runtime->Font().italic);
}

TEST_F(FormulaText, MeasureTextRestoresTheCursor) {
  u().DSM1 = 300;
  u().DSM2 = 400;
  u().AText = "AB=DE";
  size_t mark = run.recorder.Mark();
  u().MeasureText();
  EXPECT_FLOAT_EQ(u().X5, 140);
  EXPECT_FLOAT_EQ(u().DSM1, 300);
  EXPECT_FLOAT_EQ(u().DSM2, 400);
  EXPECT_EQ(u().AText, rt::Text("AB=DE"));
  EXPECT_TRUE(u().KKAI.Empty());
  EXPECT_EQ(run.recorder.Mark(), mark);  // nothing shown or logged
  for (auto [text, width] : {std::pair{"", 0.0f}, {"%", 12.0f}}) {
    u().AText = text;
    u().MeasureText();
    EXPECT_FLOAT_EQ(u().X5, width) << text;
  }
}

TEST_F(FormulaText, StripMarkupRemovesMarks) {
  u().AText = "ﾀ1/2ﾀ";
  u().StripMarkup();
  EXPECT_EQ(u().AText, rt::Text("1/2"));
  u().AText = "ﾀ=";
  u().StripMarkup();
  EXPECT_TRUE(u().AText.Empty());
}

}  // namespace
