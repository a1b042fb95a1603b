// Halvek section 3: the worked answers to the practice problems of textbook
// page 122, entered from item 3 of the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/halvek_answer_support.h"
#include "tests/lesson_test_support.h"

namespace cwtest {
namespace {

constexpr const char* kItemLine = "P122 学びを身につけよう ①1　②2,3　③4　④5　⑤6　⑥7　⑦8　⑧終了";
constexpr float S = kSameLine;
constexpr float L = kByMark;

struct PracticeAnswer {
  const char* name;
  int item;
  std::vector<AnswerStep> steps;  // the first holds the frame and the figure
};

const std::vector<PracticeAnswer>& Answers() {
  static const std::vector<PracticeAnswer> kAnswers = {
      {"Answer1AnglesAndPentagon",
       1,
       {{{"学びを身につけよう", L, 0, 0},
         {"1", L, 0, 13},
         {"l", 80, 270, 0},
         {"m", 80, 430, 0},
         {"65%", L, 0, 3},
         {"x", L, 0, 5},
         {"y", L, 0, 5},
         {"75%", L, 0, 3},
         {"(1)", 40, 80, 0}},
        {{"錯角だから ∠x=", 121, 80, 0}, {"65%", S, 0, 5}},
        {{"75%", L, 0, 7}},
        {{"∠y=180%-75%=", 121, 130, 0}, {"105%", S, 0, 5}},
        {{"l", 680, 270, 0},
         {"m", 680, 430, 0},
         {"50%", L, 0, 3},
         {"x", L, 0, 5},
         {"y", L, 0, 5},
         {"70%", L, 0, 3},
         {"(2)", 560, 30, 0}},
        {{"同位角だから ∠x=", 641, 30, 0}, {"70%", S, 0, 5}, {"=70%", L, 0, 5}},
        {{"50%", L, 0, 7}, {"50%", L, 0, 7}},
        {{"∠y=180%-70%-50%=", 641, 80, 0}, {"60%", S, 0, 5}},
        {{"(3)", 40, 30, 0}, {"x", L, 0, 5}, {"115%", L, 0, 3}, {"60%", L, 0, 3}, {"110%", L, 0, 3}, {"85%", L, 0, 3}},
        {{"120%", L, 0, 7}, {"95%", L, 0, 7}},
        {{"内角の和は、180%*(5-2)=540%", 121, 30, 0},
         {"したがって　", 121, 80, 0},
         {"∠x=540-115", S, 0, 3},
         {"-120-110-95=", 202, 130, 3},
         {"100%", S, 0, 5}}}},
  };
  return kAnswers;
}

class PracticeAnswers : public ::testing::TestWithParam<PracticeAnswer> {};

TEST_P(PracticeAnswers, DrawEachStepAndReturnToTheSubMenuWithoutAFinalPause) {
  const PracticeAnswer& a = GetParam();
  const size_t pauses = a.steps.size() - 1;
  HalvekRun run("3\\n" + std::to_string(a.item) + "\\n" + Pauses(static_cast<int>(pauses)));
  run.Start();
  const Span s = SubmenuSpan(run.recorder, 1);
  EXPECT_EQ(PausesIn(run.recorder, s), static_cast<int>(pauses));
  ExpectAnswerSteps(run.recorder, s, a.steps, a.name);
  auto lines = CallsOf(run.recorder, "DrawPlainText", s.end);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, kItemLine);
  // Right after start-up the cells are drawn at the width 5 the answer sets first.
  auto boxes = OpsOf(run.recorder, "line", s.begin);
  size_t k = 0;
  while (k < boxes.size() && !IsScreenClear(boxes[k])) ++k;
  ASSERT_LT(k + 1, boxes.size());
  EXPECT_FLOAT_EQ(boxes[k + 1].pen, 5);
  SavePng(*run.runtime, std::string("halvek_practice_") + a.name);
}

TEST_P(PracticeAnswers, ChosenTwiceDrawTheSameOps) {
  const PracticeAnswer& a = GetParam();
  const std::string once = std::to_string(a.item) + "\\n" + Pauses(static_cast<int>(a.steps.size() - 1));
  HalvekRun run("3\\n" + once + once);
  run.Start();
  ExpectSameOps(NthLessonRun(run.recorder, 1), NthLessonRun(run.recorder, 2), a.name);
}

INSTANTIATE_TEST_SUITE_P(Halvek, PracticeAnswers, ::testing::ValuesIn(Answers()),
                         [](const ::testing::TestParamInfo<PracticeAnswer>& info) {
                           return std::string(info.param.name);
                         });

TEST(PracticeSubMenu, OutOfRangeRedrawsOnlyTheLineAndEightLeaves) {
  HalvekRun run("3\\n0\\n9\\n-1\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 4);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  const Span s{SubmenuSpan(run.recorder, 1).begin, SubmenuSpan(run.recorder, 4).begin};
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& op = run.recorder.Ops()[i];
    if (op.op == "line") {
      EXPECT_GE(std::min(op.y1, op.y2), 600) << i;
    }
  }
}

}  // namespace
}  // namespace cwtest
