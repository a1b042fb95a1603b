// Sormin's main menu through the real program: its screen, and what each
// typed entry leads to (the end, the menu again, or a section).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"
#include "tests/sormin_test_support.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::IsWorkAreaClear;
using cwtest::NthCall;
using cwtest::WorkAreaClears;

TEST(SorminMainMenu, ScreenLayoutWithAnUprightHeading) {
  // With no entry typed, the run ends at the first prompt and only the menu screen is recorded.
  cwtest::SorminRun run("");
  run.Start();
  // The heading sits at y 30; the items step down by 60 from y 120 and alternate between colours
  // 13 and 15.
  cwtest::ExpectPlaced(run.recorder, {{"＜Sormin　メニュー＞", 264, 30, 15},
                                      {"1　導入P94", 44, 120, 13},
                                      {"2　対頂角・同位角・錯角", 44, 180, 15},
                                      {"3　平行線の性質", 44, 240, 13},
                                      {"4　P100 練習問題", 44, 300, 15},
                                      {"5　角度演習", 44, 360, 13},
                                      {"6　終了", 44, 420, 15}});
  // Seven calls: the heading and six items, with nothing else drawn as text.
  EXPECT_EQ(CallsOf(run.recorder, "DrawText").size(), 7u);
  // The name is drawn in plain upright letters, not as formula variables.
  for (const auto& s : cwtest::OpsOf(run.recorder, "symbol")) {
    // Only symbols on the heading's line at y 30 are checked.
    if (s.y != 30) continue;
    EXPECT_FALSE(s.italic) << s.text;
    EXPECT_NE(s.face, "Times New Roman") << s.text;
  }
  // The first plain text must be the prompt at (816, 648).
  auto prompt = CallsOf(run.recorder, "DrawPlainText");
  ASSERT_FALSE(prompt.empty());
  EXPECT_EQ(prompt[0].text, "番号を入力して下さい。");
  EXPECT_FLOAT_EQ(prompt[0].x, 816);
  EXPECT_FLOAT_EQ(prompt[0].y, 648);
  cwtest::ExpectPicture(*run.runtime, "sormin_main_menu");
}

// Where an entry leads, told by what is drawn after the prompt.
enum class Outcome { Ends, MenuAgain, Introduction, Angles, Section3, Section4, Section5 };

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Ends:
      return "the end";
    case Outcome::MenuAgain:
      return "the menu again";
    case Outcome::Introduction:
      return "section 1";
    case Outcome::Angles:
      return "section 2";
    case Outcome::Section3:
      return "section 3";
    case Outcome::Section4:
      return "section 4";
    case Outcome::Section5:
      return "section 5";
  }
  // Reached only for a value outside the enumerators.
  return "?";
}

struct EntryCase {
  const char* name;
  const char* typed;
  Outcome outcome;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.typed << " -> " << Name(c.outcome); }

// Sections 1, 2, 3 and 5 open on their goal screens; section 4 has none and
// shows its item line at once.
Outcome Observe(const rt::Recorder& r) {
  // "quit" is checked first; any other run is judged by the DrawText calls after the first menu
  // prompt.
  if (cwtest::EndReason(r) == "quit") return Outcome::Ends;
  const size_t afterPrompt = NthCall(r, "AskMenuNumber", 1);
  auto texts = CallsOf(r, "DrawText", afterPrompt);
  // Sections 1, 2, 3 and 5 are told apart by the goal sentence that follows the heading.
  if (texts.size() >= 2 && texts[0].text == "<めあて>") {
    if (texts[1].text == "平行な直線の性質を調べよう。") return Outcome::Introduction;
    if (texts[1].text == "対頂角、同位角、錯角の意味を理解しよう。") return Outcome::Angles;
    if (texts[1].text == "平行線と同位角、錯角の関係を調べよう。") return Outcome::Section3;
    if (texts[1].text == "平行線の性質を使って問題を解決しよう。") return Outcome::Section5;
  }
  for (const auto& t : CallsOf(r, "DrawPlainText", afterPrompt)) {
    // Section 4 is recognised by its item line among the plain texts.
    if (t.text == "P100 練習問題 ①,②,③解答　　④終了") return Outcome::Section4;
  }
  // Nothing recognisable after the prompt means the menu was shown again.
  return Outcome::MenuAgain;
}

class SorminMainMenuEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(SorminMainMenuEntry, LeadsWhereTheRuleSays) {
  const EntryCase& c = GetParam();
  // One entry and then nothing, so any section stops at its first prompt.
  cwtest::SorminRun run(std::string(c.typed) + "\\n");
  run.Start();
  const Outcome seen = Observe(run.recorder);
  EXPECT_EQ(seen, c.outcome) << c.typed << " led to " << Name(seen);
  if (c.outcome == Outcome::Ends) {
    // A quit ends with status 0 after a single prompt.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 1);
  } else {
    EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  }
  if (c.outcome == Outcome::MenuAgain) {
    // Straight back to step 1: no whole-screen clear between the prompt and the next menu.
    EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
    // The scan stops at the first work-area clear; a whole-screen clear before it would mean
    // something ran in between.
    for (const auto& op :
         cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskMenuNumber", 1), run.recorder.Ops().size())) {
      if (IsWorkAreaClear(op)) break;
      EXPECT_FALSE(cwtest::IsScreenClear(op)) << c.typed;
    }
  }
}

// Each case's name becomes the test suffix, for example
// Entries/SorminMainMenuEntry.LeadsWhereTheRuleSays/Six.
INSTANTIATE_TEST_SUITE_P(
    Entries, SorminMainMenuEntry,
    testing::Values(EntryCase{"Six", "6", Outcome::Ends}, EntryCase{"Zero", "0", Outcome::MenuAgain},
                    EntryCase{"Seven", "7", Outcome::MenuAgain}, EntryCase{"MinusOne", "-1", Outcome::MenuAgain},
                    EntryCase{"NoNumber", "0/0", Outcome::MenuAgain},
                    // A fraction is tested by its quotient and dispatched by its numerator.
                    EntryCase{"ThreeOverOne", "3/1", Outcome::Section3}, EntryCase{"Four", "4", Outcome::Section4},
                    EntryCase{"TenHalves", "10/2", Outcome::Introduction},
                    EntryCase{"TwelveHalves", "12/2", Outcome::Ends},
                    // A decimal is made whole, ties to even; a whole number outside the items runs item 1.
                    EntryCase{"TwoAndAHalf", "2.5", Outcome::Angles},
                    EntryCase{"FiveAndAHalf", "5.5", Outcome::Introduction},
                    EntryCase{"One", "1", Outcome::Introduction}, EntryCase{"Two", "2", Outcome::Angles}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(SorminMainMenu, ComingBackFromASectionRedrawsTheWholeMenu) {
  // Section 1 is entered and left with 4, twice, and then 6 quits.
  cwtest::SorminRun run("1\\n4\\n1\\n4\\n6\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 3);
  // One work-area clear per menu showing: the first and the two returns.
  EXPECT_EQ(WorkAreaClears(run.recorder), 3);
  auto headings = CallsOf(run.recorder, "DrawText");
  int drawn = 0;
  for (const auto& t : headings) drawn += t.text == "＜Sormin　メニュー＞";
  EXPECT_EQ(drawn, 3);
}

TEST(SorminMainMenu, LongSessionsKeepTheStackFlat) {
  std::string keys;
  // One hundred round trips, alternating section 1 (left with 4) and section 2 (left with 6).
  for (int i = 0; i < 100; ++i) keys += i % 2 == 0 ? "1\\n4\\n" : "2\\n6\\n";
  cwtest::SorminRun run(keys);
  const std::ptrdiff_t spread = run.StartMeasuringStack();
  // One prompt per round trip plus the final one, at which the keys run out.
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 101);
  // The stack spread over the whole session must stay under 64 KiB.
  EXPECT_LT(spread, 64 * 1024);
}

}  // namespace
