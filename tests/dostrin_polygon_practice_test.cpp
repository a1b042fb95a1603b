// The random polygon practice of Dostrin's section 3: the draws and their
// bounds, the kanji numerals, the three kinds of question and what ends them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;
using cwtest::DostrinRun;
using cwtest::Pauses;

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// The value r that draws `value` from `count` numbers starting at `first`.
double DrawOf(int value, int count, int first) { return (value - first + 0.5) / count; }
double SidesDraw(int n) { return DrawOf(n, 11, 5); }
double Q3Draw(int m) { return DrawOf(m, 7, 5); }

cwtest::Options Randoms(std::vector<double> values) {
  cwtest::Options o;
  o.randoms = std::move(values);
  return o;
}

// Practice keys: the pauses of each kind, with `next` typed at each AskNextStep.
const std::string kQ1 = Pauses(3), kQ2 = Pauses(7), kQ3 = Pauses(5);
std::string Next(const std::string& typed) { return typed + "\\n"; }

struct Question {
  DostrinRun run;
  explicit Question(std::vector<double> randoms) : run("", Randoms(std::move(randoms))) {
    run.StartUpOnly();
    run.unit->DY = "一二三四五六七八九";
    run.unit->MakeRandomPolygonQuestion();
  }
  cw::Dostrin& d() { return *run.unit; }
};

TEST(DostrinPolygonPractice, DrawsAtBothEndsOfTheirRanges) {
  {
    Question q({0, 0});
    EXPECT_EQ(q.d().T(1), 5);
    EXPECT_EQ(q.d().T(4), 108);
    EXPECT_EQ(q.d().F(1), 5);
    EXPECT_EQ(q.d().F(2), 540);
    EXPECT_EQ(q.d().A1Text(7), "五");
  }
  {
    // r·11 + 5 rounds up to 16 in single precision; the draw stays at 15.
    Question q({kJustBelowOne, kJustBelowOne});
    EXPECT_EQ(q.d().T(1), 15);
    EXPECT_EQ(q.d().T(2), 13);
    EXPECT_EQ(q.d().T(3), 2340);
    EXPECT_EQ(q.d().T(4), 156);
    EXPECT_EQ(q.d().F(1), 11);
    EXPECT_EQ(q.d().F(2), 1620);
    EXPECT_EQ(q.d().F(3), 9);
    EXPECT_EQ(q.d().A1Text(1), "15");
    EXPECT_EQ(q.d().A1Text(4), "156");
    EXPECT_EQ(q.d().TITLE(2), "1620");
    EXPECT_EQ(q.d().A1Text(7), "十五");
  }
}

TEST(DostrinPolygonPractice, SidesWithoutAWholeAngleDrawBothAgain) {
  // 7 is rejected: n and m are both drawn again.
  Question q({SidesDraw(7), Q3Draw(5), SidesDraw(8), Q3Draw(9)});
  EXPECT_EQ(q.d().T(1), 8);
  EXPECT_EQ(q.d().T(4), 135);
  EXPECT_EQ(q.d().F(1), 9);
  EXPECT_EQ(q.d().A1Text(7), "八");
  // Every n from 5 to 15: kept exactly when its angle is whole.
  for (int n = 5; n <= 15; ++n) {
    Question kept({SidesDraw(n), Q3Draw(6), SidesDraw(12), Q3Draw(6)});
    const bool whole = 180 * (n - 2) % n == 0;
    EXPECT_EQ(kept.d().T(1), whole ? n : 12) << n;
  }
}

TEST(DostrinPolygonPractice, KanjiNumeralsAreTakenByCharacter) {
  DostrinRun run;
  run.StartUpOnly();
  run.unit->DY = "一二三四五六七八九";
  const std::pair<float, const char*> cases[] = {{5, "五"},    {9, "九"},    {10, "十"},
                                                 {11, "十一"}, {12, "十二"}, {15, "十五"}};
  for (const auto& [n, numeral] : cases) EXPECT_EQ(run.unit->KanjiNumeral(n).Utf8(), numeral) << n;
}

TEST(DostrinPolygonPractice, AGeneratorStuckOnARejectedDrawEndsOnTheErrorScreen) {
  cwtest::Options options;
  int draws = 0;
  options.randomSource = [&draws] {
    ++draws;
    return SidesDraw(7);
  };
  DostrinRun run("3\\n3\\n", options);
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "error");
  const auto ends = cwtest::OpsOf(run.recorder, "end");
  ASSERT_FALSE(ends.empty());
  EXPECT_EQ(ends.back().code, rt::kOverflow);
  EXPECT_EQ(draws, 2000);  // n and m, a thousand times
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
}

TEST(DostrinPolygonPractice, OnlyExactlyOneLeavesAKind) {
  // Q1 three times (2, 0/0, then 1.0), Q2 once (2/2), Q3 twice (-1, then 1).
  std::vector<double> randoms;
  for (int k = 0; k < 6; ++k) {
    randoms.push_back(SidesDraw(k % 2 == 0 ? 8 : 10));
    randoms.push_back(Q3Draw(k == 5 ? 11 : 10));
  }
  DostrinRun run("3\\n3\\n" + kQ1 + Next("2") + kQ1 + Next("0/0") + kQ1 + Next("1.0") + kQ2 + Next("2/2") + kQ3 +
                     Next("-1") + kQ3 + Next("1") + Pauses(1) + "6\\n8\\n",
                 Randoms(randoms));
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 6);
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
  const std::string texts = cwtest::DrawnTexts(run.recorder);
  EXPECT_NE(texts.find("Q1 八角形の内角の和を求めなさい。"), std::string::npos);
  EXPECT_NE(texts.find("Q1 十角形の内角の和を求めなさい。"), std::string::npos);
  EXPECT_NE(texts.find("Q2 正十角形の１つの内角の大きさを求めなさい。"), std::string::npos);
  // Q3 answers with the digits and, 40 pixels on, the kanji numeral of m.
  EXPECT_NE(texts.find("=10|十角形"), std::string::npos);
  EXPECT_NE(texts.find("=11|十一角形"), std::string::npos);
  EXPECT_NE(texts.find("教科書P104問5,P105問6　をやろう。"), std::string::npos);
}

TEST(DostrinPolygonPractice, EachKindClearsOnlyFromItsOwnFirstLine) {
  DostrinRun run(
      "3\\n3\\n" + kQ1 + Next("1") + kQ2 + Next("5") + kQ2 + Next("1") + kQ3 + Next("1") + Pauses(1) + "6\\n8\\n",
      Randoms({SidesDraw(8), Q3Draw(7), SidesDraw(9), Q3Draw(7), SidesDraw(12), Q3Draw(7), SidesDraw(8), Q3Draw(7)}));
  run.Start();
  const cwtest::Span s = cwtest::SubmenuSpan(run.recorder, 1);
  cwtest::SavePng(*run.runtime, "dostrin_polygon_practice");
  std::vector<std::pair<float, float>> clears;  // top and bottom of each clear
  for (size_t i = s.begin; i < s.end; ++i) {
    const auto& o = run.recorder.Ops()[i];
    if (o.op == "line" && o.mode == 2 && o.colour == 15 && o.fill == 15 && o.x1 == 0 && o.x2 == 1320) {
      clears.push_back({o.y1, o.y2});
    }
  }
  const std::vector<std::pair<float, float>> expected = {{0, 1300}, {170, 1470}, {170, 1470}, {410, 1710}};
  EXPECT_EQ(clears, expected);
  cwtest::ExpectPlaced(run.recorder,
                       {{"Q1 八角形の内角の和を求めなさい。", 40, 30, 7},
                        {"180%*(8-2)", 94, 90, 0},
                        {"Q2 正九角形の１つの内角の大きさを求めなさい。", 40, 170, 7},
                        {"Q2 正十二角形の１つの内角の大きさを求めなさい。", 40, 170, 7},
                        {"内角の和は、", 94, 230, 3},
                        {"正十二角形の内角はすべて等しいから", 94, 280, 3},
                        {"1800%/12", 94, 330, 0},
                        {"Q3 内角の和が900%である多角形は何角形ですか。", 40, 410, 7},
                        {"n角形とすると、", 94, 470, 3},
                        {"n-2=900%/180%", 94, 520, 0},
                        {"教科書P104問5,P105問6　をやろう。", 240, 590, 7}},
                       s.begin);
}

}  // namespace
