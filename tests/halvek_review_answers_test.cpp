// Halvek section 2: the worked answers to the review problems of textbook page
// 120, entered from item 2 of the main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/halvek_answer_support.h"
#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace cwtest {
namespace {

constexpr const char* kItemLine = "P120 学びをたしかめよう ①～⑦解答　　⑧終了";
// S entries carry on from where the last drawn text ended on its line, so only their text and last
// field are fixed here.
constexpr float S = kSameLine;
// L entries are placed by the figure's marks, so their x and y are left 0.
constexpr float L = kByMark;

// The first step of each holds the frame's two cells.
using ReviewAnswer = WorkedAnswer;

// Answers with more steps pause more: answer 1's 10 steps mean 9 pauses and answer 3's 14 steps
// mean 13, the counts the frame test types. Answer 6's empty step still counts as a step, so it
// adds a pause.
const std::vector<ReviewAnswer>& Answers() {
  static const std::vector<ReviewAnswer> kAnswers = {
      {"Answer1ParallelAngles",
       1,
       {{{"学びをたしかめよう", L, 0, 0}, {"1", L, 0, 13}},
        {{"(1)", 30, 90, 3}, {"同位角は等しいので、", S, 0, 0}},
        {{"∠x=60%", S, 0, 5}},
        {{"錯角は等しいので、", 111, 140, 0}},
        {{"∠y=60%", S, 0, 5}},
        {{"(2)", 30, 200, 3}, {"対頂角は等しいので、", S, 0, 0}},
        {{"∠x=48%", S, 0, 5}},
        {{"錯角は等しいので、", 111, 250, 0}},
        {{"∠y=∠x+56%=48%+56%  ", 111, 300, 0}},
        {{"∠y=104%", S, 0, 5}}}},
      {"Answer2ParallelTest",
       2,
       {{{"学びをたしかめよう", L, 0, 0}, {"2", L, 0, 13}},
        {{"(1)", 30, 90, 7}, {"錯角が70%で等しいから l∥m", S, 0, 3}},
        {{"(2)", 30, 150, 7}, {"同位角は等しいので、", S, 0, 0}},
        {{"∠x=110%", S, 0, 5}},
        {{"錯角は等しいので、", 111, 200, 0}},
        {{"∠z=80%", S, 0, 5}},
        {{"一直線の角は180% だから、", 111, 250, 0}},
        {{"∠y=180%-∠z=180%-80%  ", 111, 300, 0}},
        {{"∠y=100%", S, 0, 5}}}},
      {"Answer3AngleSums",
       3,
       {{{"学びをたしかめよう", L, 0, 0}, {"3", L, 0, 13}},
        {{"(1)", 30, 90, 7},
         {"三角形の1つの外角は、そのとなり", S, 0, 0},
         {"にない2つの内角の和に等しいから", 57, 140, 0}},
        {{"∠x=70%+65%=", 57, 190, 0}},
        {{"135%", S, 0, 5}},
        {{"58%", L, 0, 0}, {"20%", L, 0, 0}, {"x", L, 0, 5}, {"46%", L, 0, 0}, {"(2)", 30, 250, 7}},
        {{"58%+20%", L, 0, 3}, {"=46%+x", L, 0, 5}},
        // Continues "(2)", not the labels drawn since.
        {{"∠x=78%-46%=", 30 + AdvanceOf("(2)"), 250, 0}},
        {{"32%", S, 0, 5}, {"(3)", 640, 30, 7}, {"四角形の内角の和は360%", S, 0, 0}, {" だから", 667, 80, 0}},
        {{"∠x=360%-(125%+75%+60%)", 667, 130, 0}, {"=360%-260%=", 730, 180, 0}},
        {{"100%", S, 0, 5}},
        {{"(4)", 640, 240, 7},
         {"多角形の外角の和は360%", S, 0, 0},
         {"だから ", 667, 290, 0},
         {"∠xの外角の大きさは", S, 0, 3}},
        {{" 360%-(60%+90%+80%+70%)", 667, 340, 0}, {"=360%-300%=", 667, 390, 0}, {"60%", S, 0, 3}},
        {{"内角と外角の和は180% だから", 667, 440, 0}},
        {{"∠x=180%-60%=", 667, 490, 0}, {"120%", S, 0, 5}}}},
      {"Answer4CongruentQuadrilaterals",
       4,
       {{{"学びをたしかめよう", L, 0, 0},
         {"4", L, 0, 13},
         {"四角形ABCD≡四角形EFGH だから", 40, 100, 0},
         {"AB=EF,BC=FG,CD=GH,DA=HE  ", 40, 150, 0},
         {"∠A=∠E,∠B=∠F,∠C=∠G,∠D=∠H だから", 40, 200, 0}},
        {{"BC=FG=", 40, 250, 0}, {"10(cm)", S, 0, 5}},
        {{"EF=AB=", 40, 300, 0}, {"9(cm)", S, 0, 5}},
        {{"∠E=∠A=", 40, 350, 0}, {"100%", S, 0, 5}}}},
      {"Answer5MissingConditions",
       5,
       {{{"学びをたしかめよう", L, 0, 0}, {"5", L, 0, 13}},
        {{"(1)3組の辺が、それぞれ等しいときだから、", 40, 100, 0}},
        {{"AC=PR", S, 0, 3}},
        {{"(2)2組の辺とその間の角が、それぞれ等しいときだから、", 40, 170, 0}},
        {{"AC=PR", S, 0, 3}},
        {{"(3)1組の辺とその両端の角が、それぞれ等しいときだから、", 40, 240, 0}},
        {{"AB=PQ", S, 0, 3}}}},
      {"Answer6DiagonalTriangles",
       6,
       {{{"学びをたしかめよう", L, 0, 0},
         {"6", L, 0, 13},
         {"A", 826, 80, 0},
         {"B", 720, 450, 0},
         {"C", 1186, 450, 0},
         {"D", 1066, 80, 0}},
        {{"合同な三角形の組", 40, 80, 3}},
        {{"結論のAB=DCを、それぞれ", 67, 130, 0}, {"辺にもつ2つの三角形を考える。", 67, 180, 0}},
        {},
        {{"△ABC≡△DCB", 67, 230, 5}, {"", 40, 280, 3}},
        // The empty text moved the line's end to the item column.
        {{"AC=DB ,", 40, 280, 0}},
        {{"∠ACB=∠DBC ", S, 0, 0}},
        {{",BC=CB だから", 67, 330, 0}, {"合同条件", 40, 380, 3}},
        {{"2組の辺とその間の角が，", 67, 430, 5}, {"それぞれ等しい", 67, 480, 5}}}},
      {"Answer7ProofParts",
       7,
       {{{"学びをたしかめよう", L, 0, 0}, {"7", L, 0, 13}},
        {{"(1)仮定…", 40, 100, 0}},
        {{"AO=BO,CO=DO", S, 0, 3}},
        {{"結論…", 121, 160, 0}},
        {{"AC=BD", S, 0, 3}},
        {{"(2)①…", 40, 230, 0}},
        {{"ウ", S, 0, 3}},
        {{"②…", 121, 290, 0}},
        {{"ア", S, 0, 3}},
        {{"③…", 121, 350, 0}},
        {{"イ", S, 0, 3}}}},
  };
  // No entry has an empty step list, so the tests' steps.size() - 1 stays non-negative.
  return kAnswers;
}

class ReviewAnswers : public ::testing::TestWithParam<ReviewAnswer> {};

// Key "2" opens section 2. The item number and the pauses between steps follow, with no key left
// for a pause after the last step.
TEST_P(ReviewAnswers, DrawEachStepAndReturnToTheSubMenuWithoutAFinalPause) {
  const ReviewAnswer& a = GetParam();
  // One pause fewer than steps, because the last step returns to the sub-menu without waiting.
  const size_t pauses = a.steps.size() - 1;
  HalvekRun run(LessonKeys("2", std::to_string(a.item), static_cast<int>(pauses)));
  run.Start();
  const Span s = SubmenuSpan(run.recorder, 1);
  // The pause count inside the span must match exactly, which catches both a missing pause and an
  // extra one.
  EXPECT_EQ(PausesIn(run.recorder, s), static_cast<int>(pauses));
  ExpectAnswerSteps(run.recorder, s, a.steps, a.name);
  // The sub-menu line stands under the finished screen.
  auto lines = CallsOf(run.recorder, "DrawPlainText", s.end);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, kItemLine);
  // The sub-menu line must sit at y 666, below the finished screen, and must not overwrite it.
  EXPECT_FLOAT_EQ(lines[0].y, 666);
  ExpectOrSavePicture(*run.runtime, std::string("halvek_review_") + a.name);
}

// Answer 3 is run first, with its 13 pauses, so that the pen is already 5 for both later showings.
// Runs 2 and 3 are then compared; run 1 is only the setup.
TEST_P(ReviewAnswers, ChosenTwiceDrawTheSameOps) {
  // After answer 3 the pen is 5 for both runs, so even the cells match.
  const ReviewAnswer& a = GetParam();
  const int pauses = static_cast<int>(a.steps.size() - 1);
  // For answer 1 this string is "1\n" followed by 9 pauses, and it is appended twice to make the
  // two showings.
  const std::string again = std::to_string(a.item) + "\\n" + Pauses(pauses);
  HalvekRun run("2\\n3\\n" + Pauses(13) + again + again);
  run.Start();
  ExpectSameOps(NthLessonRun(run.recorder, 2), NthLessonRun(run.recorder, 3), a.name);
}

INSTANTIATE_TEST_SUITE_P(Halvek, ReviewAnswers, ::testing::ValuesIn(Answers()),
                         [](const ::testing::TestParamInfo<ReviewAnswer>& info) {
                           return std::string(info.param.name);
                         });

// The cells take the width the screen before left: 3 after start-up, 5 after
// answer 3 (which sets 5 after its own cells).
TEST(ReviewAnswerFrame, CellsTakeThePenTheScreenBeforeLeft) {
  // Answers are shown in the order 1, 3, 1, 6, each with its own pause count (9, 13, 9 and 8), so
  // run 3 is the first showing after answer 3.
  HalvekRun run("2\\n1\\n" + Pauses(9) + "3\\n" + Pauses(13) + "1\\n" + Pauses(9) + "6\\n" + Pauses(8));
  run.Start();
  struct Expected {
    int run;
    float cellPen;
  } expected[] = {{1, 3}, {2, 3}, {3, 5}, {4, 5}};
  for (const Expected& e : expected) {
    auto ops = NthLessonRun(run.recorder, e.run);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].op, "line");
    // Answer 6's first cell starts at x 40, and the others start at 30.
    EXPECT_FLOAT_EQ(ops[0].x1, e.run == 4 ? 40 : 30) << "run " << e.run;
    EXPECT_FLOAT_EQ(ops[0].pen, e.cellPen) << "run " << e.run;
  }
  // After the runs, the draw width is still the 5 that answer 3 left behind.
  EXPECT_FLOAT_EQ(run.runtime->GetDrawWidth(), 5);
}

TEST(ReviewSubMenu, OutOfRangeRedrawsOnlyTheLineAndEightLeaves) {
  // After answer 1 and its 9 pauses, the inputs 0, 9 and "0/0" are all rejected and 8 leaves. That
  // gives five sub-menu prompts and two main-menu prompts.
  HalvekRun run("2\\n1\\n" + Pauses(9) + "0\\n9\\n0/0\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 5);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  // Between the second prompt and leaving, nothing is drawn above the bottom strip.
  const Span s{SubmenuSpan(run.recorder, 2).begin, SubmenuSpan(run.recorder, 4).end};
  ExpectLinesOnlyInBottomStrip(run.recorder, s);
  // No connect op appears in the span, so no figure or fill is redrawn.
  for (size_t i = s.begin; i < s.end; ++i) EXPECT_NE(run.recorder.Ops()[i].op, "connect") << i;
  // Texts are searched from the span's start to the end of the recording, so answer 1's last text
  // must not appear again even after leaving.
  auto texts = CallsOf(run.recorder, "DrawText", s.begin);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].text == "∠y=104%") ADD_FAILURE() << "the answer was drawn again";
  }
}

// The ticks of answer 6 sit at the same places whatever the screen before left
// in the tick spacing and shift.
TEST(ReviewAnswer6, TicksIgnoreTheSpacingAndShiftLeftBefore) {
  // Each call gets a fresh run with GY0 and A41 preset before answer 6 is shown, and keeps only
  // the colour-3 lines that are not mode 2.
  auto ticks = [](float spacing, float shift) {
    HalvekRun run(Pauses(8));
    run.StartUpOnly();
    run.unit->GY0 = spacing;
    run.unit->A41 = shift;
    run.unit->ShowReviewP120Answer6();
    std::vector<rt::RecordedOp> lines;
    for (const auto& op : OpsOf(run.recorder, "line")) {
      if (op.colour == 3 && op.mode != 2) lines.push_back(op);  // not the title cell
    }
    return lines;
  };
  // Spacing 8 and shift 0 give the reference ticks. Running again with 30 and 1 must give the same
  // ops, which proves answer 6 never reads either value.
  auto plain = ticks(8, 0);
  ASSERT_EQ(plain.size(), 4u);  // 1 on A-C, 1 on B-D, 2 on B-C
  ExpectSameOps(plain, ticks(30, 1), "ticks after shift 1, spacing 30");
  // The two ticks on B-C stand 8 and 16 pixels beyond the midpoint (960, 450) towards C.
  EXPECT_FLOAT_EQ(plain[2].x1, 968);
  // The two ticks on B-C stand 8 px apart, whatever spacing was preset.
  EXPECT_FLOAT_EQ(plain[3].x1, 976);
}

}  // namespace
}  // namespace cwtest
