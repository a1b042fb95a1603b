// A long random walk through the whole Varnet program: every menu, section,
// lesson, the quiz and the drill, with odd inputs at every prompt. The program
// must never reach the error screen, and its stack must stay flat: the main
// menu always waits at the same depth, and no wait is ever far down.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>

#include "tests/test_support.h"

using namespace cwtest;

namespace {

// What a learner may type: menu and item numbers, keys at a pause, and the odd
// inputs (no number at all, a lone sign, fractions, decimals, ten digits).
const std::vector<std::pair<std::string, int>> kTokens = {{"1\\n", 6},
                                                          {"2\\n", 6},
                                                          {"3\\n", 6},
                                                          {"4\\n", 6},
                                                          {"5\\n", 6},
                                                          {"6\\n", 4},
                                                          {"7\\n", 2},
                                                          {"8\\n", 4},
                                                          {"9\\n", 2},
                                                          {"0\\n", 2},
                                                          {"\\n", 3},
                                                          {"x", 40},
                                                          {" ", 8},
                                                          {"0/0\\n", 2},
                                                          {"-\\n", 2},
                                                          {"8/2\\n", 2},
                                                          {"6.9\\n", 2},
                                                          {"1234567890\\n", 3},
                                                          {"9876543210\\n\\n", 3},
                                                          {"\\b", 1},
                                                          {"\\f", 1},
                                                          {"2/2\\n", 1},
                                                          {"1/0\\n", 1},
                                                          {"-3\\n", 1},
                                                          {"4.6\\n", 1},
                                                          {"1.0\\n", 2},
                                                          {"10\\n", 3}};

std::string RandomWalk(uint32_t seed, size_t keys) {
  std::mt19937 gen(seed);
  std::vector<int> weights;
  for (const auto& t : kTokens) weights.push_back(t.second);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  std::string script;
  size_t count = 0;
  while (count < keys) {
    const std::string& t = kTokens[pick(gen)].first;
    script += t;
    count += rt::ParseKeyScript(t).size();
  }
  return script;
}

struct WalkReport {
  size_t polls = 0, runs = 0;
  std::uintptr_t deepest = 0;  // bytes below the test's own frame
  std::set<std::uintptr_t> mainMenuDepths;
  std::set<std::string> visited;    // routines seen waiting
  std::set<std::string> texts;      // every text drawn
  std::set<std::string> itemLines;  // the sub-menus shown
  std::vector<std::string> ends;
};

WalkReport Walk(const std::string& script) {
  WalkReport report;
  const auto base = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
  std::vector<int> keys = rt::ParseKeyScript(script);
  size_t next = 0;
  while (next < keys.size()) {
    std::string rest;
    VarnetRun run;
    run.backend->AddKeys(std::vector<int>(keys.begin() + static_cast<long>(next), keys.end()));
    bool atMainMenu = false;
    bool afterSubmenu = false;
    run.backend->onPoll = [&] {
      ++report.polls;
      auto depth = base - reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
      report.deepest = std::max(report.deepest, depth);
      // Keep only what came since the last poll: the calls that show where the
      // program waits, and the error screen if it ever shows.
      for (const auto& op : run.recorder.Ops()) {
        if (op.op == "call") {
          if (op.name == "AskMenuNumber") atMainMenu = true;
          if (op.name == "AskSubmenuNumber" || op.name == "PressAnyKey" || op.name == "AskNextStep" ||
              op.name == "ShowKeyBanner")
            atMainMenu = false;
          report.visited.insert(op.name);
          if (op.name == "AskSubmenuNumber") afterSubmenu = true;
          if (op.name == "DrawPlainText" && afterSubmenu) report.itemLines.insert(op.text);
          if (op.name == "DrawText") report.texts.insert(op.text);
          if (op.name != "AskSubmenuNumber" && op.name != "DrawPlainText") afterSubmenu = false;
        }
        if (op.op == "symbol" && op.text.find("エラーが発生しました") != std::string::npos)
          report.ends.push_back("error screen");
      }
      if (atMainMenu) report.mainMenuDepths.insert(depth);
      run.recorder.Clear();
    };
    run.Start();
    ++report.runs;
    report.ends.push_back(EndReason(run.recorder) + (run.status == 0 ? "" : " (fatal)"));
    next = keys.size() - run.backend->KeysLeft();
  }
  return report;
}

TEST(VarnetSoak, RandomWalkStaysSoundAndFlat) {
  const auto started = std::chrono::steady_clock::now();
  const std::string script = RandomWalk(20260214, 20000);
  WalkReport report = Walk(script);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("soak: %zu keys, %zu polls, %zu runs, deepest wait %zu bytes, %.1f s\n",
              rt::ParseKeyScript(script).size(), report.polls, report.runs, static_cast<size_t>(report.deepest),
              seconds);

  for (const auto& end : report.ends) EXPECT_TRUE(end == "quit" || end == "keys") << end;
  EXPECT_EQ(report.ends.back(), "keys");
  EXPECT_GE(report.polls, 20000u);
  // Loops, not calls: every wait at the main menu is at one and the same depth.
  EXPECT_EQ(report.mainMenuDepths.size(), 1u);
  EXPECT_LT(report.deepest, 256u * 1024u);
  // The walk went everywhere a learner can wait.
  for (const char* wait : {"AskMenuNumber", "AskSubmenuNumber", "PressAnyKey", "AskNextStep"})
    EXPECT_TRUE(report.visited.count(wait)) << wait;
  for (const char* screen : {"Q　仮定と結論、合同条件をいいなさい。", "Q　結論を導くための合同な三角形と合同条件、",
                             " ∠XOYの二等分線OPの作図", "問3をやろう。", "教科書P115 問2　をしなさい。"})
    EXPECT_TRUE(report.texts.count(screen)) << screen;
  for (const char* itemLine :
       {"①導入　②性質　③問１　④終了", "①2角　②2辺　③3辺　④合同条件　⑤練習　⑥ランダム　⑦問４　⑧例　⑨問５　⑩終了",
        "P111 練習問題 ①～②解答　　③終了", "①たこ形　②仮定と結論　③問１　④すじ道　⑤証明例　⑥練習　⑦問２　⑧終了",
        "①ドリル(合同条件,性質)　②作図　③道すじ,問３　④終了"})
    EXPECT_TRUE(report.itemLines.count(itemLine)) << itemLine;
}

}  // namespace
