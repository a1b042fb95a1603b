// Dostrin's main menu typed through the real program: its screen, the end
// item, the range test on the value and the dispatch on the typed text.
#include <gtest/gtest.h>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;

constexpr const char* kTriangleSubmenu =
    "①小学校　②位置関係　③内角の和　④内角・外角　⑤外角の性質　⑥まとめ　⑦問２　⑧鋭角・鈍角　⑨問３　⑩終了";

TEST(DostrinMainMenu, ScreenLayout) {
  cwtest::DostrinRun run("");
  run.Start();
  auto texts = CallsOf(run.recorder, "DrawText");
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[0].text, "＜Dostrin　メニュー＞");
  EXPECT_FLOAT_EQ(texts[0].x, 264);
  EXPECT_FLOAT_EQ(texts[0].y, 30);
  EXPECT_EQ(texts[0].colour, 15);
  const char* captions[] = {"1　三角形の内角と外角", "2　多角形の内角の和導入", "3　内角の和", "4　外角の和",
                            "5　角度演習",           "6　P107 練習問題",        "7　",         "8　終了"};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(texts[k + 1].text, captions[k]) << k + 1;
    EXPECT_FLOAT_EQ(texts[k + 1].x, 44) << k + 1;
    EXPECT_FLOAT_EQ(texts[k + 1].y, 120 + 60 * k) << k + 1;
    EXPECT_EQ(texts[k + 1].colour, k % 2 == 0 ? 13 : 15) << k + 1;
  }
  // The heading's name in plain upright letters, like every other glyph of the menu.
  for (const auto& glyph : cwtest::OpsOf(run.recorder, "symbol")) {
    EXPECT_FALSE(glyph.italic) << glyph.text;
    EXPECT_NE(glyph.face, "Times New Roman") << glyph.text;
  }
  auto prompt = CallsOf(run.recorder, "DrawPlainText");
  ASSERT_FALSE(prompt.empty());
  EXPECT_EQ(prompt[0].text, "番号を入力して下さい。");
  EXPECT_FLOAT_EQ(prompt[0].x, 816);
  EXPECT_FLOAT_EQ(prompt[0].y, 648);
  cwtest::ExpectPicture(*run.runtime, "dostrin_main_menu");
}

// What one typed entry leads to.
enum class Outcome {
  Ends,          // the program ends at once, nothing cleared after the prompt
  MenuAgain,     // the menu is drawn again without clearing for a section
  EmptyItem,     // the screen is cleared and the menu comes straight back
  Section1,      // the triangle-angles goal screen and sub-menu
  OtherSection,  // a cleared screen for another section (not section 1)
};

struct MenuCase {
  const char* name;
  const char* typed;
  Outcome outcome;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class DostrinMainMenuInput : public testing::TestWithParam<MenuCase> {};

TEST_P(DostrinMainMenuInput, ValueTestedDispatchReadFromTheText) {
  const MenuCase& c = GetParam();
  cwtest::DostrinRun run(std::string(c.typed) + "\\n");
  run.Start();
  const auto& r = run.recorder;
  const size_t afterPrompt = NthCall(r, "AskMenuNumber", 1);
  int clears = 0;
  for (const auto& op : cwtest::OpsBetween(r, afterPrompt, NthCall(r, "AskMenuNumber", 2))) {
    if (cwtest::IsScreenClear(op)) ++clears;
  }
  bool section1 = false;
  for (const auto& line : CallsOf(r, "DrawPlainText")) section1 = section1 || line.text == kTriangleSubmenu;
  switch (c.outcome) {
    case Outcome::Ends:
      EXPECT_EQ(cwtest::EndReason(r), "quit");
      EXPECT_EQ(clears, 0);
      EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 1);
      break;
    case Outcome::MenuAgain:
      EXPECT_EQ(cwtest::EndReason(r), "keys");
      EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
      // Only the menu's own clear before it draws itself again.
      EXPECT_EQ(clears, 1);
      break;
    case Outcome::EmptyItem:
      EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
      EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 0);
      EXPECT_EQ(clears, 2);
      break;
    case Outcome::Section1:
      EXPECT_TRUE(section1);
      cwtest::ExpectPlaced(
          r, {{"<めあて>", 44, 240, 3}, {"平行線と角の性質をもとにして、三角形の角の性質を説明しよう。", 44, 305, 0}},
          afterPrompt);
      // The goal stays above the sub-menu: no key pause, no clear in between.
      EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0);
      EXPECT_EQ(clears, 2);
      break;
    case Outcome::OtherSection:
      EXPECT_FALSE(section1);
      EXPECT_EQ(cwtest::EndReason(r), "keys");
      EXPECT_GE(clears, 1);
      EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, DostrinMainMenuInput,
    testing::Values(MenuCase{"Eight_ends", "8", Outcome::Ends}, MenuCase{"SixteenHalves_end", "16/2", Outcome::Ends},
                    MenuCase{"Zero_again", "0", Outcome::MenuAgain}, MenuCase{"Nine_again", "9", Outcome::MenuAgain},
                    MenuCase{"NinetyNine_again", "99", Outcome::MenuAgain},
                    MenuCase{"Empty_again", "", Outcome::MenuAgain}, MenuCase{"Half_again", "1/2", Outcome::MenuAgain},
                    MenuCase{"ZeroOverZero_again", "0/0", Outcome::MenuAgain},
                    MenuCase{"Minus_again", "-", Outcome::MenuAgain},
                    MenuCase{"Seven_emptyItem", "7", Outcome::EmptyItem},
                    MenuCase{"One_section1", "1", Outcome::Section1},
                    MenuCase{"EighteenThirds_section1", "18/3", Outcome::Section1},
                    MenuCase{"FourteenHalves_section1", "14/2", Outcome::Section1},
                    MenuCase{"Six_practiceSection", "6", Outcome::OtherSection}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST(DostrinMainMenu, SectionsComeBackToTheMenuLoopAndTheStackStaysFlat) {
  // Round and round: section 1 left by its last item, a lesson on the way,
  // the empty item and out-of-range numbers, many times over.
  std::string keys;
  for (int i = 0; i < 60; ++i) keys += "1\\n9\\n" + cwtest::Pauses(6) + "10\\n7\\n0/0\\n";
  cwtest::DostrinRun run(keys);
  const std::ptrdiff_t stackSpread = run.StartMeasuringStack();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 181);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 120);
  EXPECT_LT(stackSpread, 64 * 1024);
}

}  // namespace
