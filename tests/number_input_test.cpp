// Plain text, the number input and its prompts, the key waits and the error screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "runtime/errors.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;
using cwtest::OpsOf;

// Each case draws KKAI with DSM1 at 100 and DSM2 at 300, one 16-pixel cell per character. In
// "12.5", ２ sits at 116, the period at 128 and ５ at 132, so the period takes no cell: three cells
// end at 100 + 48 = 148. A leading space moves on one cell without drawing a glyph.
TEST(PlainText, FullWidthGlyphsOfSixteenPixels) {
  cwtest::FrameworkRun run;
  run.StartUpOnly();
  auto& u = *run.unit;
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, float>> glyphs;  // text and x; y follows from one-byte raise
    float end;
  } cases[] = {
      {"12.5", {{"１", 100}, {"２", 116}, {"．", 128}, {"５", 132}}, 148},
      {" 1で", {{"１", 116}, {"で", 132}}, 148},
      {"^AA", {{"A", 100}, {"Α", 116}}, 132},
      {"z", {{"z", 100}}, 116},
  };
  for (const Case& c : cases) {
    size_t mark = run.recorder.Mark();
    u.DSM1 = 100;
    u.DSM2 = 300;
    u.KKAI = c.text;
    u.DrawPlainText();
    auto glyphs = OpsOf(run.recorder, "symbol", mark);
    ASSERT_EQ(glyphs.size(), c.glyphs.size()) << c.text;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].text, c.glyphs[i].first) << c.text;
      EXPECT_FLOAT_EQ(glyphs[i].x, c.glyphs[i].second) << c.text;
      // One-byte glyphs are drawn four pixels higher, at 296, than the full-width ones at DSM2 =
      // 300.
      EXPECT_FLOAT_EQ(glyphs[i].y, glyphs[i].text.size() == 1 ? 296 : 300) << c.text;
    }
    // DSM1 is left one cell past the last glyph, ready for the text that follows.
    EXPECT_FLOAT_EQ(u.DSM1, c.end) << c.text;
  }
  // A trailing "^" leaves the escape for the next text.
  u.KKAI = "1^";
  u.DrawPlainText();
  // X1 is 1 while the escape waits for the next text.
  EXPECT_EQ(u.X1, 1);
}

// Types `keys` at AskNextStep and returns the value and the typed text.
struct Typed {
  float value;
  std::string text;
  // Only symbols in colour 5 are kept, so the prompt's own glyphs in other colours stay out of the
  // echo.
  std::vector<rt::RecordedOp> echo;
};

// Each call starts a fresh run, so no case sees state left by another. The recorder mark keeps the
// start-up drawing out of the echo.
Typed TypeAtPrompt(const std::string& keys) {
  cwtest::FrameworkRun run(keys);
  run.StartUpOnly();
  size_t mark = run.recorder.Mark();
  run.unit->AskNextStep();
  Typed t{run.unit->AINP, run.unit->DS2.Utf8(), {}};
  for (auto& g : OpsOf(run.recorder, "symbol", mark))
    if (g.colour == 5) t.echo.push_back(g);
  return t;
}

// A backspace or a form feed clears all the text typed so far, so "12\b5" leaves only "5".
// Letters, "+", "," and spaces are dropped from the text. A ten-digit entry does not end the
// prompt: the next line typed is the one that counts.
TEST(NumberInput, ValuesOfTypedTexts) {
  struct Case {
    const char* keys;
    float value;
    const char* text;
  } cases[] = {
      {"12\\n", 12, "12"},
      {"\\n", 0, ""},
      {"3/4\\n", 0.75f, "3/4"},
      {"/4\\n", 0, "/4"},
      {"1\\n", 1, "1"},
      {"1.0\\n", 1, "1.0"},
      {"2/2\\n", 1, "2/2"},
      {"12\\b5\\n", 5, "5"},
      {"12\\f\\n", 0, ""},
      {"a1+, 2\\n", 12, "12"},
      {"-\\n", 0, "-"},
      {"1234567890\\n\\n", 0, ""},
      {"1234567890\\n7\\n", 7, "7"},
  };
  for (const Case& c : cases) {
    Typed t = TypeAtPrompt(c.keys);
    EXPECT_FLOAT_EQ(t.value, c.value) << c.keys;
    EXPECT_EQ(t.text, c.text) << c.keys;
  }
}

// Dividing by zero gives a value that is not finite, and AskNextStep returns normally.
TEST(NumberInput, DivisionByZeroIsNotANumberNotACrash) {
  EXPECT_FALSE(std::isfinite(TypeAtPrompt("0/0\\n").value));
  EXPECT_FALSE(std::isfinite(TypeAtPrompt("1/0\\n").value));
}

// "/" is echoed as ÷. The period is drawn four pixels before the next cell, at 1068, and takes no
// width, so ５ lands at 1072.
TEST(NumberInput, EchoIsFullWidthAndThePeriodTakesNoWidth) {
  Typed t = TypeAtPrompt("3/4\\n");
  ASSERT_EQ(t.echo.size(), 3u);
  EXPECT_EQ(t.echo[0].text, "３");
  EXPECT_EQ(t.echo[1].text, "÷");
  EXPECT_FLOAT_EQ(t.echo[1].x, 1072);
  EXPECT_EQ(t.echo[2].text, "４");
  EXPECT_FLOAT_EQ(t.echo[2].y, 648);

  Typed p = TypeAtPrompt("2.5\\n");
  ASSERT_EQ(p.echo.size(), 3u);
  EXPECT_EQ(p.echo[1].text, "．");
  EXPECT_FLOAT_EQ(p.echo[1].x, 1068);
  EXPECT_FLOAT_EQ(p.echo[2].x, 1072);  // where the period's cell would have been
}

// The dot is drawn in colour 5 and then erased in colour 15 before it moves. It is centred on the
// cell for the next glyph, going from 1064 to 1080, one 16-pixel cell later, after the 7 is
// echoed.
TEST(NumberInput, CursorDotIsDrawnAndErasedAtTheEchoPosition) {
  cwtest::FrameworkRun run("7\\n");
  run.StartUpOnly();
  run.unit->AskNextStep();
  auto circles = OpsOf(run.recorder, "circle");
  ASSERT_GE(circles.size(), 4u);
  EXPECT_FLOAT_EQ(circles[0].x, 1064);
  EXPECT_FLOAT_EQ(circles[0].y, 656);
  EXPECT_FLOAT_EQ(circles[0].r, 4);
  EXPECT_EQ(circles[0].colour, 5);
  EXPECT_EQ(circles[1].colour, 15);
  EXPECT_FLOAT_EQ(circles[2].x, 1080);  // after the echoed 7
}

// PressAnyKey changes the colour and pen to draw the banner (fill 4, outline 13, pen 3), then puts
// YMOTO and the pen back. The key read is kept in GGY.
TEST(KeyWaits, PressAnyKeyBannerRestoresColourAndPen) {
  cwtest::FrameworkRun run("x");
  run.StartUpOnly();
  auto& u = *run.unit;
  u.YMOTO = 7;
  run.runtime->SetDrawWidth(1);
  size_t mark = run.recorder.Mark();
  u.PressAnyKey();
  EXPECT_EQ(u.YMOTO, 7);
  EXPECT_EQ(u.pen(), 1);
  EXPECT_EQ(u.GGY, rt::Text("x"));
  auto lines = OpsOf(run.recorder, "line", mark);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].x1, 96);
  EXPECT_FLOAT_EQ(lines[0].y2, 693);
  EXPECT_EQ(lines[0].colour, 13);
  EXPECT_EQ(lines[0].fill, 4);
  EXPECT_EQ(lines[0].pen, 3);
  EXPECT_EQ(lines[1].fill, 15);  // the banner erased
  auto calls = cwtest::CallsOf(run.recorder, "DrawPlainText", mark);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "何かキーを押して下さい。");
  EXPECT_FLOAT_EQ(calls[0].x, 128);
  EXPECT_EQ(calls[0].colour, 9);
}

// A unit whose menu fails at once, to reach the error screen.
class FailingUnit : public cw::Courseware {
 public:
  using Courseware::Courseware;
  // failLine is set just before the write, so it holds the source line of the write to index 4 in
  // a three-element table.
  void MainMenu() override {
    rt::Table<float> table(3);
    failLine = __LINE__ + 1;
    table(4) = 1;
  }
  int failLine = 0;
};

// ProgramStart still returns 0 after the error. The message is the failing line, then code 9. The
// screen then takes every key ("abc" gives three key ops) and ends with reason "error" once the
// keys run out.
TEST(ErrorScreen, ShowsPositionCodeAndMessageThenWaits) {
  cwtest::Headless h("abc");
  FailingUnit unit(*h.runtime);
  EXPECT_EQ(unit.ProgramStart("Varnet"), 0);
  auto glyphs = OpsOf(h.recorder, "symbol");
  ASSERT_FALSE(glyphs.empty());
  const auto& msg = glyphs.back();
  EXPECT_EQ(msg.text, std::string(" ") + std::to_string(unit.failLine) +
                          ", 9エラーが発生しました。マウスで×をクリックして下さい。");
  EXPECT_FLOAT_EQ(msg.x, 288);
  EXPECT_FLOAT_EQ(msg.y, 432);
  EXPECT_EQ(msg.colour, 13);
  EXPECT_EQ(cwtest::EndReason(h.recorder), "error");
  EXPECT_EQ(OpsOf(h.recorder, "key").size(), 3u);  // it kept waiting through every key
}

// ENZAN is the sum of the clock fields: 23 + 59 + 59 = 141. "01:02:03" and "03:02:01" both sum to
// 6, so they give the same draws, while one more second changes them.
TEST(StartUp, SeedIsTheSumOfTheClockFields) {
  auto draws = [](const std::string& clock) {
    cwtest::FrameworkRun run("", {.clock = clock});
    run.StartUpOnly();
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) v.push_back(run.unit->Rnd());
    return std::pair{run.unit->ENZAN, v};
  };
  EXPECT_EQ(draws("00:00:00").first, 0);
  EXPECT_EQ(draws("23:59:59").first, 141);
  EXPECT_EQ(draws("01:02:03").second, draws("03:02:01").second);
  EXPECT_NE(draws("01:02:03").second, draws("01:02:04").second);
}

// The injected random values reach both ends of the range. 0.0 gives the base, 1. The largest
// double below 1 gives base + 5 = 6. 0.99999994 with a base of 0 gives 99, not 100.
TEST(Random, WholeNumbersStayInRange) {
  cwtest::FrameworkRun run("", {.randoms = {0.0, std::nextafter(1.0, 0.0), 0.99999994}});
  run.StartUpOnly();
  EXPECT_EQ(run.unit->RandomWhole(6, 1), 1);
  EXPECT_EQ(run.unit->RandomWhole(6, 1), 6);
  EXPECT_EQ(run.unit->RandomWhole(100, 0), 99);
}

}  // namespace

namespace {

// A unit that runs out of memory at once: nothing can show the error screen.
class ExhaustedUnit : public cw::Courseware {
 public:
  using Courseware::Courseware;
  void MainMenu() override { throw std::bad_alloc(); }
};

// A unit whose menu fails with a library's own error.
class LibraryFailureUnit : public cw::Courseware {
 public:
  using Courseware::Courseware;
  void MainMenu() override { throw std::runtime_error("cairo gave up"); }
};

// For both a bad_alloc and a library's runtime_error, ProgramStart returns 1 and writes a message
// naming the unit to stderr, instead of showing the error screen.
TEST(ErrorScreen, FaultBeyondTheErrorScreenEndsWithAFailure) {
  for (bool exhausted : {true, false}) {
    SCOPED_TRACE(exhausted ? "out of memory" : "a library's failure");
    cwtest::Headless h("abc");
    std::unique_ptr<cw::Courseware> unit;
    if (exhausted)
      unit = std::make_unique<ExhaustedUnit>(*h.runtime);
    else
      unit = std::make_unique<LibraryFailureUnit>(*h.runtime);
    testing::internal::CaptureStderr();
    EXPECT_EQ(unit->ProgramStart("Varnet"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("続行不可能なエラーが発生しました Varnet"),
              std::string::npos);
  }
}

// A unit whose window stops giving a surface to draw on (at a resize).
class LostDisplayUnit : public cw::Courseware {
 public:
  using Courseware::Courseware;
  void MainMenu() override { throw rt::DisplayFailure("cannot draw in the window (SDL: no surface)"); }
};

// DisplayFailure passes out of ProgramStart unhandled, and nothing is written to stderr.
TEST(ErrorScreen, AWindowThatCannotBeDrawnInEndsWithItsReasonNotABox) {
  cwtest::Headless h("abc");
  LostDisplayUnit unit(*h.runtime);
  testing::internal::CaptureStderr();
  // The program's main prints the reason and ends with status 1; no fatal box
  // waits on a window that shows nothing.
  EXPECT_THROW(unit.ProgramStart("Varnet"), rt::DisplayFailure);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A unit whose menu reads past the end of a standard container.
class ContainerRangeUnit : public cw::Courseware {
 public:
  using Courseware::Courseware;
  void MainMenu() override { static_cast<void>(std::vector<int>(3).at(7)); }
};

TEST(ErrorScreen, AContainersRangeErrorIsASubscriptError) {
  cwtest::Headless h("abc");
  ContainerRangeUnit unit(*h.runtime);
  EXPECT_EQ(unit.ProgramStart("Varnet"), 0);
  auto glyphs = OpsOf(h.recorder, "symbol");
  ASSERT_FALSE(glyphs.empty());
  EXPECT_EQ(glyphs.back().text, " 0, 9エラーが発生しました。マウスで×をクリックして下さい。");
  EXPECT_EQ(cwtest::EndReason(h.recorder), "error");
}

}  // namespace
