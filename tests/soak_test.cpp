// A long random walk through a whole program: every menu, section, lesson,
// quiz and drill, with odd inputs at every prompt. The program must never
// reach the error screen, and its stack must stay flat: the main menu always
// waits at the same depth, and no wait is ever far down.
//
// The walk types as it goes: at a pause one key, at a number prompt a whole
// entry, chosen at random from what fits that prompt, odd entries included.
// Each unit the replay tool knows walks through the same code; its row in
// kSoakRows says how its menus are numbered and what the walk must reach.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>

#include "tests/test_support.h"
#include "tools/unit_registry.h"

using namespace cwtest;

namespace {

using Tokens = std::vector<std::pair<std::string, int>>;  // key script, weight

// Entries that are not plain item numbers: nothing, a lone sign, no number at
// all (0/0), a division by zero, fractions, decimals, negative numbers, ten
// digits (the next key empties the field), keys that empty the field, keys
// that are ignored.
const Tokens kOddEntries = {{"\\n", 2},
                            {"0\\n", 2},
                            {"-\\n", 2},
                            {"0/0\\n", 2},
                            {"1/0\\n", 1},
                            {"8/2\\n", 2},
                            {"2/2\\n", 1},
                            {"6.9\\n", 2},
                            {"4.6\\n", 1},
                            {"1.0\\n", 1},
                            {"-3\\n", 1},
                            {"99\\n", 1},
                            {"1234567890\\n\\n", 2},
                            {"98765432101\\n", 1},
                            {"12\\b", 1},
                            {"3\\f", 1},
                            {"x", 6},
                            {" ", 2},
                            {"+,a", 1},
                            {"18/3\\n", 1},
                            {"14/2\\n", 1},
                            {"10/2\\n", 1},
                            {"12/2\\n", 1}};

Tokens WithItems(int first, int last, int weight, const Tokens& more = {}) {
  Tokens tokens = kOddEntries;
  for (int k = first; k <= last; ++k) tokens.push_back({std::to_string(k) + "\\n", weight});
  tokens.insert(tokens.end(), more.begin(), more.end());
  return tokens;
}

const Tokens kNextStep = WithItems(1, 2, 6);
// Any key at a pause; "1" also ends the moving figure of section 2.
const Tokens kPause = {{"x", 4}, {" ", 2}, {"1", 2}, {"\\n", 1}, {"0", 1}, {"/", 1}};

// Every program walks this many keys; the sanitizers make each key several
// times slower, so their build walks a shorter way.
#ifdef COURSEWARE_SANITIZED
constexpr size_t kWalkKeys = 20000;
#else
constexpr size_t kWalkKeys = 100000;
#endif

struct WalkReport {
  size_t keys = 0, runs = 0;
  std::uintptr_t deepest = 0;  // bytes below the walk's own frame
  std::set<std::uintptr_t> mainMenuDepths;
  std::set<std::string> waits;      // the routines seen waiting
  std::set<std::string> texts;      // every text drawn
  std::set<std::string> itemLines;  // what the sub-menus showed
  std::vector<std::string> ends;
};

// One unit's walk (a new unit adds its row to kSoakRows): its name in the replay tool's registry, the item that ends
// it from the main menu, the most items any of its sub-menus has, the length
// and what the walk must have reached by its end.
struct SoakRow {
  const char* unit;
  int endItem;
  int submenuItems;
  uint32_t seed;
  std::vector<const char*> waits;      // the routines seen waiting
  std::vector<const char*> itemLines;  // sub-menu lines shown
  std::vector<const char*> screens;    // texts drawn
  Tokens mainMenuOdd = {};             // more odd entries, for the main menu only
};
void PrintTo(const SoakRow& row, std::ostream* os) { *os << row.unit; }

const std::vector<SoakRow> kSoakRows = {
    {.unit = "varnet",
     .endItem = 7,
     .submenuItems = 10,
     .seed = 20260214,
     .waits = {"AskMenuNumber", "AskSubmenuNumber", "PressAnyKey", "AskNextStep", "ShowKeyBanner"},
     // Every section, the quiz, the drill and both lessons of section 5.
     .itemLines = {"①導入　②性質　③問１　④終了",
                   "①2角　②2辺　③3辺　④合同条件　⑤練習　⑥ランダム　⑦問４　⑧例　⑨問５　⑩終了",
                   "P111 練習問題 ①～②解答　　③終了",
                   "①たこ形　②仮定と結論　③問１　④すじ道　⑤証明例　⑥練習　⑦問２　⑧終了",
                   "①ドリル(合同条件,性質)　②作図　③道すじ,問３　④終了"},
     .screens = {"Q　仮定と結論、合同条件をいいなさい。", "Q　結論を導くための合同な三角形と合同条件、",
                 " ∠XOYの二等分線OPの作図", "問3をやろう。", "教科書P115 問2　をしなさい。"}},
    {.unit = "dostrin",
     .endItem = 8,
     .submenuItems = 10,
     .seed = 20260307,
     .waits = {"AskMenuNumber", "AskSubmenuNumber", "PressAnyKey", "AskNextStep"},
     // Every section's line (the triangle angles' and the exterior angles' too), the random practice, both exercise
     // figures, ④, ⑤ and the last P107 screen.
     .itemLines = {"①小学校　②位置関係　③内角の和　④内角・外角　⑤外角の性質　⑥まとめ　⑦問２　⑧鋭角・鈍角　⑨問３　⑩終了",
                   "①導入Q　②頂点　③内部　④辺上　⑤+180°　⑥分割　⑦終了",
                   "①問4　②和説明　③練習　④問5,6　⑤説明しよう　⑥終了",
                   "①導入　②五角形　③n角形　④問7,8　⑤話しあおう1　⑥2　⑦3　⑧終了",
                   "①平行線内　②和　③平行線外　④三角形　⑤三角形2　⑥終了", "P107 練習問題 ①解答　　②終了"},
     .screens = {"説明のもとにしていること", "内角の和は、", "∠xは2つの角をたせばよい。",
                 "∠x=70%-30%=", "APを延長し、mとの交点をCとする。", "したがって", "∠z=180%-110%=",
                 // the last screen of each lesson of the triangle-angles section
                 "(イ)3つの角を切って集めた", "  AB∥DE", "…ひいた直線DE", "教科書P102 問1　をしなさい。",
                 "三角形の1つの外角は、そのとなりにない2つの内角の和に等しい。", "教科書P103 問2　をしなさい。",
                 "∠z=110%-60%=", "教科書P103 問3　をしなさい。", "直角三角形",
                 // the end of the polygon practice and of the exterior-angle lessons
                 "教科書P104問5,P105問6　をやろう。", "=49.4%+116.6%+101.3%+92.7%", "教科書P106 問7,問8　をやろう。",
                 "180%-30%=", "+∠a+∠b=180%", "60%+85%=", "三角形と四角形の外角の和を分度器を使って求めよう。",
                 "図のような補助線をひき、できる角を∠yとする。", "図のような平行線をひくと、", "50%+35%+60%"}},
    {.unit = "halvek",
     .endItem = 5,
     .submenuItems = 8,
     .seed = 20261120,
     .waits = {"AskMenuNumber", "AskSubmenuNumber", "PressAnyKey", "AskNextStep"},
     .itemLines = {"①≡△　②P117ひろげよう　③三角形着目　④問１　⑤根拠１　⑥根拠２　⑦終了",
                   "P120 学びをたしかめよう ①～⑦解答　　⑧終了",
                   "P122 学びを身につけよう ①1　②2,3　③4　④5　⑤6　⑥7　⑦8　⑧終了"},
     // Section 1: the goal screen, the quiz, the drill with its ending and the
     // last line of each lesson; the end of every answer of the review and
     // practice sections.
     .screens = {"三角形の合同条件を使った証明の進め方を考えよう。",
                 "Q　仮定と結論、合同条件をいいなさい。",
                 "Q　結論を導くための合同な三角形と合同条件をいいなさい。",
                 "教科書P119 問1　をしなさい。",
                 "対応する辺の長さは等しいので、",
                 "合同な図形の対応する辺は等しい",
                 "平行線の錯角は等しい",
                 "合同な図形の対応する角は等しい",
                 "∠y=104%",
                 "∠y=100%",
                 "120%",
                 "∠E=∠A=",
                 "AB=PQ",
                 "それぞれ等しい",
                 "イ",
                 "-120-110-95=",
                 "=18%(外角)",
                 "=180%-90%=",
                 "∠A+∠D=∠B+∠C",
                 "∠C=∠BAD",
                 "  PA=PB",
                 "=∠a+∠c+∠d+(∠f+∠g)"},
     // Values in range whose leading number names no item: the first item runs.
     .mainMenuOdd = {{"6/2\\n", 1}, {"-4/-2\\n", 1}}},
    {.unit = "sormin",
     .endItem = 6,
     .submenuItems = 7,
     .seed = 20261214,
     .waits = {"AskMenuNumber", "AskSubmenuNumber", "PressAnyKey"},
     .itemLines = {"①P94　②P95平行線の性質　③平行線のかき方　④終了",
                   "①対頂角課題　②対頂角の性質　③問１　④同位角・錯角　⑤問２　⑥終了",
                   "①平行線Q　②まとめ　③錯角　④性質定理　⑤問３　⑥例１,説明しよう　⑦終了",
                   "P100 練習問題 ①,②,③解答　　④終了", "①平行線内　②和　③平行線外　④終了"},
     .screens = {"向かいあっている角は等しい", ",∠CQF", "<45%を使って>", "∠bの大きさが変わっても",
                 "教科書P96 問1　をしなさい。", "∠d=60%", "教科書P97 問2　をしなさい。", "∠pの錯角…", "同位角は等しい",
                 "l∥mのとき、錯角は等しい", "同位角が等しいから ", "教科書P99 問3　をしなさい。",
                 "同位角が等しいので　p∥r", "平行線の内側にできる角の和は180%",
                 // The last texts of the practice answers and of the three exercises.
                 "対頂角は等しいので ", "∠x=70%+30%=", "同位角が等しいので　", "∠xは2つの角をたせばよい。",
                 "∠x=100%-45%=", "∠x=70%-30%="}},
};

WalkReport Walk(const SoakRow& row) {
  // The main menu rarely ends the program, so a walk runs long in one program.
  Tokens mainMenuMore = row.mainMenuOdd;
  mainMenuMore.push_back({std::to_string(row.endItem) + "\\n", 1});
  const Tokens mainMenu = WithItems(1, row.endItem - 1, 4, mainMenuMore);
  const Tokens submenu = WithItems(1, row.submenuItems, 4);
  const cw::UnitEntry* entry = cw::FindUnit(row.unit);
  WalkReport report;
  if (!entry) {
    ADD_FAILURE() << "the replay tool knows no unit " << row.unit;
    return report;
  }
  const uint32_t seed = row.seed;
  const size_t keys = kWalkKeys;
  std::mt19937 gen(seed);
  auto pick = [&gen](const Tokens& tokens) {
    std::vector<int> weights;
    for (const auto& t : tokens) weights.push_back(t.second);
    std::discrete_distribution<size_t> d(weights.begin(), weights.end());
    return tokens[d(gen)].first;
  };
  const auto base = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  while (report.keys < keys) {
    Headless run;
    std::unique_ptr<cw::Courseware> unit = entry->make(*run.runtime);
    std::string waitingAt;
    bool submenuLine = false;
    run.backend->onPoll = [&] {
      auto depth = base - reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
      report.deepest = std::max(report.deepest, depth);
      // Only what came since the last poll: where the program waits, what it
      // drew, and the error screen if it ever shows.
      for (const auto& op : run.recorder.Ops()) {
        if (op.op == "call") {
          if (op.name == "AskMenuNumber" || op.name == "AskSubmenuNumber" || op.name == "AskNextStep" ||
              op.name == "PressAnyKey" || op.name == "ShowKeyBanner") {
            waitingAt = op.name;
            report.waits.insert(op.name);
            submenuLine = op.name == "AskSubmenuNumber";
          } else if (op.name == "DrawPlainText" && submenuLine) {
            report.itemLines.insert(op.text);
            submenuLine = false;
          } else if (op.name == "DrawText") {
            report.texts.insert(op.text);
          }
        }
        if (op.op == "symbol" && op.text.find("エラーが発生しました") != std::string::npos)
          report.ends.push_back("error screen");
      }
      run.recorder.Clear();
      if (waitingAt == "AskMenuNumber") report.mainMenuDepths.insert(depth);
      if (run.backend->KeysLeft() > 0 || report.keys >= keys) return;
      const std::string token = waitingAt == "AskMenuNumber"      ? pick(mainMenu)
                                : waitingAt == "AskSubmenuNumber" ? pick(submenu)
                                : waitingAt == "AskNextStep"      ? pick(kNextStep)
                                                                  : pick(kPause);
      std::vector<int> typed = rt::ParseKeyScript(token);
      report.keys += typed.size();
      run.backend->AddKeys(typed);
    };
    const int status = unit->ProgramStart(entry->title);
    ++report.runs;
    report.ends.push_back(EndReason(run.recorder) + (status == 0 ? "" : " (fatal)"));
  }
  return report;
}

class Soak : public ::testing::TestWithParam<SoakRow> {};

TEST_P(Soak, RandomWalkStaysSoundAndFlat) {
  const SoakRow& row = GetParam();
  const auto started = std::chrono::steady_clock::now();
  WalkReport report = Walk(row);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak %s: %zu keys, %zu runs, deepest wait %zu bytes, %.1f s\n", row.unit, report.keys, report.runs,
              static_cast<size_t>(report.deepest), seconds);

  for (const auto& end : report.ends) EXPECT_TRUE(end == "quit" || end == "keys") << end;
  ASSERT_FALSE(report.ends.empty());
  EXPECT_EQ(report.ends.back(), "keys");
  EXPECT_GE(report.keys, kWalkKeys);
  // Loops, not calls: every wait at the main menu is at one and the same depth.
  EXPECT_EQ(report.mainMenuDepths.size(), 1u);
  EXPECT_LT(report.deepest, 256u * 1024u);
  for (const char* wait : row.waits) EXPECT_TRUE(report.waits.count(wait)) << wait;
  for (const char* itemLine : row.itemLines) EXPECT_TRUE(report.itemLines.count(itemLine)) << itemLine;
  for (const char* screen : row.screens) EXPECT_TRUE(report.texts.count(screen)) << screen;
}

INSTANTIATE_TEST_SUITE_P(Units, Soak, ::testing::ValuesIn(kSoakRows),
                         [](const ::testing::TestParamInfo<SoakRow>& info) { return std::string(info.param.unit); });

}  // namespace
