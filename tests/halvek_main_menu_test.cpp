// Halvek's main menu: what each typed entry does, and a long session that goes
// round the menu and section 1 with a flat stack.
#include <gtest/gtest.h>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

using namespace cwtest;

namespace {

enum class Outcome { Ends, MenuAgain, BackAfterClear, SectionOne };

struct MenuEntry {
  const char* name;
  const char* typed;
  Outcome outcome;
};

// Printed by its name, not as bytes.
void PrintTo(const MenuEntry& c, std::ostream* os) { *os << c.name; }

class HalvekMainMenu : public testing::TestWithParam<MenuEntry> {};

TEST_P(HalvekMainMenu, TypedEntry) {
  const MenuEntry& e = GetParam();
  HalvekRun run(std::string(e.typed) + "\\n");
  run.Start();
  const auto& r = run.recorder;
  const size_t firstPrompt = NthCall(r, "AskMenuNumber", 1);
  const size_t secondPrompt = NthCall(r, "AskMenuNumber", 2);
  int clears = 0;
  for (const auto& op : OpsBetween(r, firstPrompt, secondPrompt)) clears += IsScreenClear(op);
  switch (e.outcome) {
    case Outcome::Ends:
      EXPECT_EQ(EndReason(r), "quit");
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(clears, 0) << "nothing is cleared before the end";
      break;
    case Outcome::MenuAgain:
    case Outcome::BackAfterClear:
      EXPECT_EQ(EndReason(r), "keys");
      EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
      EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 0);
      // The menu's own redraw clears once; the empty item's dispatch once more.
      EXPECT_EQ(clears, e.outcome == Outcome::MenuAgain ? 1 : 2);
      break;
    case Outcome::SectionOne:
      EXPECT_EQ(EndReason(r), "keys");
      EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 1);
      EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 1);
      ExpectPlaced(r, {{"<めあて>", 44, 240, 3}, {"三角形の合同条件を使った証明の進め方を考えよう。", 44, 305, 0}},
                   firstPrompt);
      EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0) << "the sub-menu follows the goal at once";
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HalvekMainMenu,
    testing::Values(
        MenuEntry{"five", "5", Outcome::Ends}, MenuEntry{"ten_halves", "10/2", Outcome::Ends},
        MenuEntry{"zero", "0", Outcome::MenuAgain}, MenuEntry{"six", "6", Outcome::MenuAgain},
        MenuEntry{"ninety_nine", "99", Outcome::MenuAgain}, MenuEntry{"empty", "", Outcome::MenuAgain},
        MenuEntry{"one_half", "1/2", Outcome::MenuAgain}, MenuEntry{"zero_over_zero", "0/0", Outcome::MenuAgain},
        MenuEntry{"one_over_zero", "1/0", Outcome::MenuAgain}, MenuEntry{"four", "4", Outcome::BackAfterClear},
        MenuEntry{"four_halves", "4/2", Outcome::BackAfterClear}, MenuEntry{"one", "1", Outcome::SectionOne},
        MenuEntry{"six_halves", "6/2", Outcome::SectionOne}, MenuEntry{"four_point_six", "4.6", Outcome::SectionOne}),
    [](const testing::TestParamInfo<MenuEntry>& info) { return info.param.name; });

TEST(HalvekMainMenuScreen, HeadingAndItems) {
  HalvekRun run("");
  run.Start();
  ExpectPlaced(run.recorder, {{"＜Halvek　メニュー＞", 264, 30, 15},
                              {"1　証明のすすめ方", 44, 120, 13},
                              {"2　P120 学びをたしかめよう", 44, 180, 15},
                              {"3　P122 学びを身につけよう", 44, 240, 13},
                              {"4　", 44, 300, 15},
                              {"5　終了", 44, 360, 13}});
  // The title is a name, not a formula: no italic letters in the heading.
  for (const auto& op : OpsOf(run.recorder, "symbol")) EXPECT_FALSE(op.italic) << op.text;
  ExpectPicture(*run.runtime, "halvek_main_menu");
}

// Round the menu, the section's sub-menu, the quiz and the drill many times:
// every wait at the main menu stands at one depth and the stack stays flat.
TEST(HalvekMainMenuScreen, LongSessionKeepsTheStackFlat) {
  std::string keys;
  for (int i = 0; i < 60; ++i) {
    keys += "1\\n";                // section 1
    keys += "1\\nxxx2\\nxxx1\\n";  // the quiz, two problems
    keys += "3\\nxx1\\nx";         // the drill, one problem and its ending
    keys += "0\\n8\\n7\\n";        // odd sub-menu numbers, then back
    keys += "4\\n0\\n";            // the empty item, an odd menu number
  }
  HalvekRun run(keys);
  const std::ptrdiff_t spread = run.StartMeasuringStack();
  EXPECT_EQ(EndReason(run.recorder), "keys");
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 3 * 60 + 1);
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 3 * 60);
  EXPECT_LT(spread, 64 * 1024);
}

}  // namespace
