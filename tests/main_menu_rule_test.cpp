// The main-menu routine every unit shares: the end item, the range test on the
// value and the dispatch on the typed text, under each unit's rule for a
// dispatch number outside the table; and the heading's title in plain letters.
#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace {

using rt::Text;
using Outside = cw::Courseware::OutsideItem;

// A bare unit whose menu loop only collects the items chosen.
struct MenuProbe : cw::Courseware {
  using Courseware::Courseware;
  std::vector<Text> captions;
  Outside outside = Outside::ShowMenuAgain;
  std::vector<int> chosen;
  void MainMenu() override {
    for (;;) chosen.push_back(ChooseMainMenuItem(captions, outside));
  }
};
const char* TitleOf(const MenuProbe*) { return "axcl"; }

std::vector<Text> Captions(int n) {
  std::vector<Text> out;
  for (int k = 1; k <= n; ++k) out.push_back(Text(std::to_string(k).c_str()) + Text("　"));
  return out;
}

constexpr int kEnds = -1;  // the program ended at the prompt

struct MenuCase {
  const char* unit;
  int items;
  Outside outside;
  const char* typed;
  int outcome;  // the item run, 0 for the menu shown again, kEnds
};

int RunMenu(const MenuCase& c) {
  cwtest::UnitRun<MenuProbe> run(std::string(c.typed) + "\\n");
  run.unit->captions = Captions(c.items);
  run.unit->outside = c.outside;
  run.Start();
  if (cwtest::EndReason(run.recorder) == "quit") return kEnds;
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys") << c.typed;
  EXPECT_EQ(run.unit->chosen.size(), 1u) << c.typed;
  return run.unit->chosen.empty() ? -99 : run.unit->chosen[0];
}

// Printed as what was typed at which menu, not as bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.unit << " typed \"" << c.typed << "\""; }

class MainMenuRule : public testing::TestWithParam<MenuCase> {};

TEST_P(MainMenuRule, ValueTestedDispatchReadFromTheText) {
  const MenuCase& c = GetParam();
  EXPECT_EQ(RunMenu(c), c.outcome) << c.unit << " typed " << c.typed;
}

constexpr Outside kAgain = Outside::ShowMenuAgain;
constexpr Outside kFirst = Outside::RunFirstItem;

INSTANTIATE_TEST_SUITE_P(Units, MainMenuRule,
                         testing::Values(
                             // Varnet: a dispatch number outside the table shows the menu again.
                             MenuCase{"varnet", 7, kAgain, "1", 1}, MenuCase{"varnet", 7, kAgain, "8/2", 0},
                             MenuCase{"varnet", 7, kAgain, "6.9", 0}, MenuCase{"varnet", 7, kAgain, "14/2", kEnds},
                             // Halvek: outside the table runs item 1; only the end item's value ends.
                             MenuCase{"halvek", 5, kFirst, "5", kEnds}, MenuCase{"halvek", 5, kFirst, "10/2", kEnds},
                             MenuCase{"halvek", 5, kFirst, "0", 0}, MenuCase{"halvek", 5, kFirst, "6", 0},
                             MenuCase{"halvek", 5, kFirst, "99", 0}, MenuCase{"halvek", 5, kFirst, "", 0},
                             MenuCase{"halvek", 5, kFirst, "1/2", 0}, MenuCase{"halvek", 5, kFirst, "0/0", 0},
                             MenuCase{"halvek", 5, kFirst, "1/0", 0}, MenuCase{"halvek", 5, kFirst, "4", 4},
                             MenuCase{"halvek", 5, kFirst, "4/2", 4}, MenuCase{"halvek", 5, kFirst, "1", 1},
                             MenuCase{"halvek", 5, kFirst, "6/2", 1}, MenuCase{"halvek", 5, kFirst, "4.6", 1},
                             MenuCase{"halvek", 5, kFirst, "-4/-2", 1}, MenuCase{"halvek", 5, kFirst, "9999/9999", 1},
                             // Dostrin.
                             MenuCase{"dostrin", 8, kFirst, "18/3", 1}, MenuCase{"dostrin", 8, kFirst, "14/2", 1},
                             MenuCase{"dostrin", 8, kFirst, "16/2", kEnds}, MenuCase{"dostrin", 8, kFirst, "7", 7},
                             MenuCase{"dostrin", 8, kFirst, "9", 0}, MenuCase{"dostrin", 8, kFirst, "-", 0},
                             // Sormin.
                             MenuCase{"sormin", 6, kFirst, "10/2", 1}, MenuCase{"sormin", 6, kFirst, "12/2", kEnds},
                             MenuCase{"sormin", 6, kFirst, "3/1", 3}, MenuCase{"sormin", 6, kFirst, "2.5", 2},
                             MenuCase{"sormin", 6, kFirst, "5.5", 1}, MenuCase{"sormin", 6, kFirst, "-1", 0},
                             MenuCase{"sormin", 6, kFirst, "7", 0}),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                           std::string name = std::string(info.param.unit) + "_";
                           for (const char* p = info.param.typed; *p; ++p) {
                             const char ch = *p;
                             name += ch == '/'   ? "_over_"
                                     : ch == '.' ? "_point_"
                                     : ch == '-' ? "minus"
                                                 : std::string(1, ch);
                           }
                           return name + (*info.param.typed ? "" : "empty");
                         });

TEST(MainMenuHeading, TheTitleIsDrawnInPlainUprightLetters) {
  // a, x and c would be italic variables and l a script letter in a formula.
  cwtest::UnitRun<MenuProbe> run("");
  run.unit->captions = Captions(3);
  run.Start();
  auto symbols = cwtest::OpsOf(run.recorder, "symbol");
  ASSERT_GE(symbols.size(), 5u);
  EXPECT_EQ(symbols[0].text, "＜");
  const char* letters[] = {"a", "x", "c", "l"};
  for (int k = 0; k < 4; ++k) {
    const rt::RecordedOp& s = symbols[static_cast<size_t>(k) + 1];
    EXPECT_EQ(s.text, letters[k]);
    EXPECT_FLOAT_EQ(s.x, 264 + 34 + 27 * k) << letters[k];
    EXPECT_FLOAT_EQ(s.y, 30) << letters[k];
    EXPECT_EQ(s.face, "ゴシック") << letters[k];
    EXPECT_FALSE(s.italic) << letters[k];
  }
}

}  // namespace
