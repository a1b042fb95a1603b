// Varnet's main menu: its screen, the range test and the dispatch.
#include <gtest/gtest.h>

#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;

TEST(MainMenu, ScreenLayout) {
  cwtest::VarnetRun run("");
  run.Start();
  auto texts = cwtest::CallsOf(run.recorder, "DrawText");
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0].text, "＜Varnet　メニュー＞");
  EXPECT_FLOAT_EQ(texts[0].x, 264);
  EXPECT_FLOAT_EQ(texts[0].y, 30);
  EXPECT_EQ(texts[0].colour, 15);
  const char* captions[] = {"1　合同な図形の性質",
                            "2　三角形の合同条件",
                            "3　練習問題",
                            "4　仮定と結論、証明",
                            "5　証明のしくみ(角の二等分線)",
                            "6　",
                            "7　終了"};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(texts[k + 1].text, captions[k]);
    EXPECT_FLOAT_EQ(texts[k + 1].x, 44);
    EXPECT_FLOAT_EQ(texts[k + 1].y, 120 + 60 * k);
    EXPECT_EQ(texts[k + 1].colour, k % 2 == 0 ? 13 : 15);
  }
  auto prompt = cwtest::CallsOf(run.recorder, "DrawPlainText");
  ASSERT_GE(prompt.size(), 2u);
  EXPECT_EQ(prompt[0].text, "番号を入力して下さい。");
  EXPECT_FLOAT_EQ(prompt[0].x, 816);
  EXPECT_FLOAT_EQ(prompt[0].y, 648);
  EXPECT_EQ(prompt[0].colour, 0);
  EXPECT_EQ(prompt[1].text, "入力");
  EXPECT_FLOAT_EQ(prompt[1].x, 1008);
  auto panel = cwtest::OpsOf(run.recorder, "line");
  ASSERT_GE(panel.size(), 3u);
  EXPECT_FLOAT_EQ(panel[2].x2, 1342);
  EXPECT_FLOAT_EQ(panel[2].y2, 610);
  EXPECT_EQ(panel[2].fill, 10);
  cwtest::ExpectPicture(*run.runtime, "main_menu");
}

TEST(MainMenu, InputsThatShowTheMenuAgain) {
  // None of these runs a section: each comes back to a fresh menu and the run
  // ends when the keys run out at the next prompt, without an error.
  for (const char* typed : {"0", "8", "100", "", "1/2", "6", "6/2", "8/2", "6.9", "0/0", "1/0", "/", "-", "999999999",
                            "99999999/9999999"}) {
    cwtest::VarnetRun run(std::string(typed) + "\\n");
    run.Start();
    EXPECT_EQ(cwtest::EndReason(run.recorder), "keys") << typed;
    EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2) << typed;
  }
}

TEST(MainMenu, SevenAndFourteenHalvesEndTheProgramAtOnce) {
  for (const char* typed : {"7", "14/2", "7.0"}) {
    cwtest::VarnetRun run(std::string(typed) + "\\nmore keys");
    EXPECT_EQ(run.Start(), 0);
    EXPECT_EQ(cwtest::EndReason(run.recorder), "quit") << typed;
    EXPECT_EQ(run.backend->KeysLeft(), 9u) << typed;
    // Nothing is cleared after the prompt: the last drawing is the prompt's erase.
    auto lines = cwtest::OpsOf(run.recorder, "line");
    EXPECT_FLOAT_EQ(lines.back().x1, 816) << typed;
  }
}

TEST(MainMenu, LongSessionsKeepTheStackFlat) {
  std::string keys;
  for (int i = 0; i < 300; ++i) keys += (i % 3 == 0 ? "6\\n" : i % 3 == 1 ? "0/0\\n" : "\\n");
  cwtest::VarnetRun run(keys);
  const std::ptrdiff_t stackSpread = run.StartMeasuringStack();
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 301);
  EXPECT_LT(stackSpread, 64 * 1024);
}

}  // namespace
