// Varnet's section on the congruence conditions: goal, sub-menu and the three
// constructions, typed through from the main menu.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;

constexpr const char* kSubmenuLine = "①2角　②2辺　③3辺　④合同条件　⑤練習　⑥ランダム　⑦問４　⑧例　⑨問５　⑩終了";

TEST(CongruenceConditions, GoalThenSubmenuThatKeepsThePictureOnWrongNumbers) {
  cwtest::VarnetRun run("2\\n0\\n11\\n-3\\n1/2\\n0/0\\n1/0\\n10.6\\n10\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  cwtest::ExpectPlaced(run.recorder,
                       {{"<めあて>", 44, 240, 3},
                        {"1 2つの三角形が合同かどうか判断する方法を考えよう。", 44, 305, 0},
                        {"2 三角形の合同条件を使って合同な三角形をさがそう。", 44, 370, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  auto lines = CallsOf(run.recorder, "DrawPlainText");
  int submenuLines = 0;
  for (const auto& c : lines) submenuLines += c.text == kSubmenuLine;
  EXPECT_EQ(submenuLines, 8);
  size_t first = NthCall(run.recorder, "AskSubmenuNumber", 1);
  size_t last = NthCall(run.recorder, "AskSubmenuNumber", 8);
  for (const auto& op : cwtest::OpsBetween(run.recorder, first, last)) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
  }
  // 10 leaves for the main menu, which draws itself anew.
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
}

TEST(CongruenceConditions, SubmenuGoesByTheValueOfTheTypedNumber) {
  // 6/2 runs the three-side construction; 20/2 then leaves for the main menu.
  cwtest::VarnetRun run("2\\n6/2\\n" + Pauses(12) + "20/2\\n");
  run.Start();
  EXPECT_NE(cwtest::DrawnTexts(run.recorder).find("(問3)"), std::string::npos);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 12);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
}

struct ItemCase {
  const char* item;
  const char* keys;  // after the item number
  int pauses;
  cwtest::Placed lastText;
  bool leavesPen5;  // the constructions and the summary leave the pen at 5
  const char* png;
};

// Printed as the item and its picture, not as bytes.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << "item " << c.item << " (" << c.png << ")"; }

class ConditionsItem : public ::testing::TestWithParam<ItemCase> {};

// Every item ends on its last text without a pause and comes back to the sub-menu.
TEST_P(ConditionsItem, PausesAndComesBackToTheSubmenu) {
  const ItemCase& c = GetParam();
  cwtest::VarnetRun run(std::string("2\\n") + c.item + "\\n" + c.keys);
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), c.pauses);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 2);
  size_t end = NthCall(run.recorder, "AskSubmenuNumber", 2);
  std::vector<rt::RecordedOp> before;
  for (size_t i = 0; i < end; ++i) {
    const auto& op = run.recorder.Ops()[i];
    if (op.op == "call" && op.name == "DrawText") before.push_back(op);
  }
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.back().text, c.lastText.text);
  EXPECT_NEAR(before.back().x, c.lastText.x, 0.01);
  EXPECT_EQ(before.back().y, c.lastText.y);
  EXPECT_EQ(before.back().colour, c.lastText.colour);
  if (c.leavesPen5) {
    EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  }
  cwtest::ExpectOrSavePicture(*run.runtime, c.png);
}

// The closing "1通りに決まる。" follows its equalities: "AB=DE,BC=EF,CA=FD とすれば " is
// 12 x 27 + 3 x 32 + 2 x 27 + 27 + 4 x 34 + 27 = 664 wide, the angle forms 678 and 692.
INSTANTIATE_TEST_SUITE_P(
    Items, ConditionsItem,
    ::testing::Values(
        ItemCase{"1", "xxxxx1x", 6, {"1通りに決まる。", 40 + 692, 90, 5}, true, "conditions_1_asa"},
        ItemCase{"2", "xxxxxxxxx", 9, {"1通りに決まる。", 40 + 678, 90, 5}, true, "conditions_2_sas"},
        ItemCase{"3", "xxxxxxxxxxxx", 12, {"1通りに決まる。", 40 + 664, 90, 5}, true, "conditions_3_sss"},
        ItemCase{"4", "", 0, {"BC=EF,∠B=∠E,∠C=∠F", 112, 500, 0}, true, "conditions_4_summary"},
        ItemCase{"7", "xx", 2, {"エとカ　 3組の辺がそれぞれ等しい", 36, 210, 5}, false, "conditions_7_q4"},
        ItemCase{"8", "xxxx", 4, {"教科書P110 問5　をしなさい。", 360, 590, 7}, true, "conditions_8_example"},
        ItemCase{
            "9", "xxx", 3, {"2組の辺とその間の角がそれぞれ等しい。", 36 + 5 * 34, 150, 5}, true, "conditions_9_q5"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.png); });

// The point a compass arc passes at the middle of its sweep.
std::pair<float, float> ArcMiddle(const rt::RecordedOp& arc) {
  const double turn = 2 * 3.14159265358979 * (arc.start + arc.end) / 2;
  return {static_cast<float>(arc.x + arc.r * std::cos(turn)), static_cast<float>(arc.y + arc.r * std::sin(turn))};
}

std::vector<rt::RecordedOp> CompassArcs(const rt::Recorder& r) {
  std::vector<rt::RecordedOp> arcs;
  for (const auto& op : OpsOf(r, "circle")) {
    if (!op.filled && op.start != op.end) arcs.push_back(op);
  }
  return arcs;
}

TEST(CongruenceConditions, ThreeSideArcsCrossAtTheApexes) {
  cwtest::VarnetRun run("2\\n3\\n" + Pauses(12));
  run.Start();
  auto arcs = CompassArcs(run.recorder);
  ASSERT_EQ(arcs.size(), 4u);
  // Centres B, E (radius BA = 350) and C, F (radius CA); each arc is centred on A or D.
  const float apexes[4][4] = {
      {435, 500, 645, 220}, {820, 500, 1030, 220}, {715, 500, 645, 220}, {1100, 500, 1030, 220}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(arcs[k].x, apexes[k][0]) << k;
    EXPECT_EQ(arcs[k].y, apexes[k][1]) << k;
    EXPECT_NEAR(arcs[k].end - arcs[k].start, 0.06, 1e-5) << k;
    auto [x, y] = ArcMiddle(arcs[k]);
    EXPECT_NEAR(x, apexes[k][2], 0.1) << k;
    EXPECT_NEAR(y, apexes[k][3], 0.1) << k;
  }
  EXPECT_NEAR(arcs[0].r, 350, 1e-3);
  EXPECT_NEAR(arcs[2].r, std::sqrt(68.0) * 35, 1e-3);
  // The dot at E and its arc come with one key, the dot at F and its arc with two.
  auto between = [&](int from, int to, float x) {
    int n = 0;
    for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", from),
                                             NthCall(run.recorder, "PressAnyKey", to))) {
      n += op.op == "circle" && op.x == x;
    }
    return n;
  };
  EXPECT_EQ(between(4, 5, 820), 2);   // dot and arc at E
  EXPECT_EQ(between(7, 8, 1100), 1);  // dot at F
  EXPECT_EQ(between(8, 9, 1100), 1);  // arc at F
  cwtest::ExpectPlaced(run.recorder, {{"△ABCと合同な△DEFをかこう。", 40, 30, 3},
                                      {"(問3)", 40 + 536, 30, 7},
                                      {"AB=DE,BC=EF,CA=FD とすれば ", 40, 90, 7}});
}

TEST(CongruenceConditions, TwoSideArcCrossesTheRayFromEAtD) {
  cwtest::VarnetRun run("2\\n2\\n" + Pauses(9));
  run.Start();
  auto arcs = CompassArcs(run.recorder);
  ASSERT_EQ(arcs.size(), 2u);
  auto [x, y] = ArcMiddle(arcs[1]);
  EXPECT_NEAR(x, 1030, 0.1);
  EXPECT_NEAR(y, 220, 0.1);
  // The ray from E through D, and the angles at E and B in colour 5.
  bool ray = false;
  for (const auto& op : OpsOf(run.recorder, "line")) {
    ray = ray || (op.x1 == 820 && op.y1 == 500 && op.x2 == 1135 && op.y2 == 80);
  }
  EXPECT_TRUE(ray);
  int sectors = 0;
  for (const auto& op : OpsOf(run.recorder, "circle")) {
    if (op.paint && *op.paint == 5 && op.r == 80) {
      ++sectors;
      EXPECT_EQ(op.y, 500);
    }
  }
  EXPECT_EQ(sectors, 2);
  EXPECT_NE(cwtest::DrawnTexts(run.recorder).find("(問2)"), std::string::npos);
}

// The bold copy of ABC drawn on each pass of the translation: x of its first
// corner and its colour.
std::vector<std::pair<float, float>> CopyPositions(const rt::Recorder& r) {
  std::vector<std::pair<float, float>> copies;
  for (const auto& op : OpsOf(r, "line")) {
    if (op.pen == 7 && op.mode == 0 && op.y1 == 275 && op.y2 == 555) copies.push_back({op.x1, op.colour});
  }
  return copies;
}

TEST(CongruenceConditions, TranslationSlidesTheCopyOntoDefInEightStepsAndStartsAgain) {
  cwtest::VarnetRun run("2\\n1\\n" + Pauses(5) + "abcdefgh2" + "1" + "x");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "ShowKeyBanner"), 10);
  auto copies = CopyPositions(run.recorder);
  ASSERT_EQ(copies.size(), 10u);
  for (int k = 0; k <= 8; ++k) {
    EXPECT_FLOAT_EQ(copies[static_cast<size_t>(k)].first, 645 + 48.125f * static_cast<float>(k)) << k;
    EXPECT_EQ(copies[static_cast<size_t>(k)].second, k == 0 ? 0 : 3) << k;
  }
  // The ninth key puts it back on ABC, drawn in colour 0 again.
  EXPECT_EQ(copies[9].first, 645);
  EXPECT_EQ(copies[9].second, 0);
  // Every key but 1 erases the grid box; the heading above it stays.
  int erased = 0;
  for (const auto& op : OpsOf(run.recorder, "line")) {
    erased += op.mode == 2 && op.x1 == 400 && op.y1 == 100 && op.x2 == 1170 && op.y2 == 625 && op.colour == 15 &&
              op.fill == 15;
  }
  EXPECT_EQ(erased, 9);
  cwtest::ExpectPlaced(run.recorder, {{"∠B=∠E,∠C=∠F,BC=EF とすれば ", 40, 90, 7}},
                       NthCall(run.recorder, "PressAnyKey", 6));
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 2);
}

TEST(CongruenceConditions, TranslationStoppedAtOnceLeavesTheCopyOnAbc) {
  cwtest::VarnetRun run("2\\n1\\n" + Pauses(5) + "1");
  run.Start();
  auto copies = CopyPositions(run.recorder);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].first, 645);
  EXPECT_EQ(copies[0].second, 0);
  // Only the closing pause is left: the closing texts are not drawn yet.
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 6);
  EXPECT_EQ(cwtest::DrawnTexts(run.recorder).find("とすれば"), std::string::npos);
}

TEST(CongruenceConditions, ConstructionsLieOnTheirGridsUnderTheirHeadings) {
  // The three- and two-side constructions stand 55 pixels higher than the
  // two-angle one, which shows no question number after the heading.
  struct Case {
    const char* item;
    const char* keys;
    float by;
    const char* question;
  };
  for (const Case& c :
       {Case{"1", "xxxxx1x", 555, ""}, Case{"2", "xxxxxxxxx", 500, "(問2)"}, Case{"3", "xxxxxxxxxxxx", 500, "(問3)"}}) {
    cwtest::VarnetRun run(std::string("2\\n") + c.item + "\\n" + c.keys);
    run.Start();
    size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
    bool sideBc = false, sideEf = false;
    for (const auto& op : OpsOf(run.recorder, "line", start)) {
      if (op.mode != 0 || op.pen != 5 || op.colour != 0) continue;
      sideBc = sideBc || (op.x1 == 435 && op.y1 == c.by && op.x2 == 715 && op.y2 == c.by);
      sideEf = sideEf || (op.x1 == 820 && op.y1 == c.by && op.x2 == 1100 && op.y2 == c.by);
    }
    EXPECT_TRUE(sideBc) << c.item;
    EXPECT_TRUE(sideEf) << c.item;
    cwtest::ExpectPlaced(run.recorder, {{"E", 806, c.by + 8, 3}, {"F", 1086, c.by + 8, 3}}, start);
    auto texts = CallsOf(run.recorder, "DrawText", start);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "△ABCと合同な△DEFをかこう。");
    if (*c.question) {
      EXPECT_EQ(texts[1].text, c.question);
      EXPECT_EQ(texts[1].x, 40 + 536);
    } else {
      EXPECT_EQ(cwtest::DrawnTexts(run.recorder).find("(問"), std::string::npos);
    }
  }
}

TEST(CongruenceConditions, EachItemDrawsTheSameScreensWhenRunTwice) {
  for (const auto& [item, keys] :
       {std::pair{"1", "xxxxxab1x"}, std::pair{"2", "xxxxxxxxx"}, std::pair{"3", "xxxxxxxxxxxx"}, std::pair{"4", ""},
        std::pair{"7", "xx"}, std::pair{"8", "xxxx"}, std::pair{"9", "xxx"}}) {
    std::string once = std::string(item) + "\\n" + keys;
    cwtest::VarnetRun run("2\\n" + once + once);
    run.Start();
    cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), item);
  }
}

TEST(CongruenceConditions, LongSessionsKeepTheStackFlat) {
  std::string keys = "2\\n";
  for (int i = 0; i < 150; ++i) keys += (i % 2 == 0 ? "4\\n" : "0/0\\n");
  cwtest::VarnetRun run(keys);
  const std::ptrdiff_t stackSpread = run.StartMeasuringStack();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 151);
  EXPECT_LT(stackSpread, 64 * 1024);
}

}  // namespace
