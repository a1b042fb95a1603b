// Halvek section 3: the worked answers to the practice problems of textbook
// page 122, entered from item 3 of the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/halvek_answer_support.h"
#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace cwtest {
namespace {

// The sub-menu line that must be the first plain text drawn once the answer's span ends; it is
// compared whole, so any change to the menu wording must be made here too.
constexpr const char* kItemLine = "P122 学びを身につけよう ①1　②2,3　③4　④5　⑤6　⑥7　⑦8　⑧終了";
// Entries with S as x carry on from where the previous text on the line ended, which is why their
// y is left 0.
constexpr float S = kSameLine;
// Entries with L take their place from the figure's marks, so both x and y are left 0 and only the
// text and the last field are checked.
constexpr float L = kByMark;

// The first step of each holds the frame and the figure.
using PracticeAnswer = WorkedAnswer;

// Built once on first call and returned by reference, so ValuesIn copies from one table. Each
// entry gives a name, the item number typed at the sub-menu, and the steps, with one inner list
// per step. The lesson pauses between steps but not after the last one, so answer 1's 11 steps
// mean 10 pauses.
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
      {"Answers2And3ParallelsAndPolygons",
       2,
       {{{"学びを身につけよう", L, 0, 0},
         {"2", L, 0, 13},
         {"l", 500, 414, 0},
         {"n", 40, 542, 0},
         {"k", L, 0, 0},
         {"m", L, 0, 0},
         {"a=50%", L, 0, 5},
         {"e", L, 0, 5},
         {"b", L, 0, 3},
         {"c", L, 0, 3},
         {"d", L, 0, 3}},
        {{"同位角だから ∠c=", 40, 80, 0}, {"50%", S, 0, 3}, {"50%", L, 0, 7}},
        {{"∠b=180%-50%=", 40, 130, 0}, {"130%", S, 0, 3}, {"130%", L, 0, 7}},
        {{"同位角だから ", 40, 180, 0}, {"∠e=∠b=", S, 0, 3}, {"130%", S, 0, 5}},
        {{"3", L, 0, 13}},
        {{"(1)", 644, 30, 3}, {"n角形とすると、", S, 0, 3}, {"180%*(n-2)=1080%", 681, 80, 0}},
        {{"n-2=1080%/180%", 681, 130, 0}, {"=6", S, 0, 3}},
        {{"n=", 681, 180, 3}, {"6+2", S, 0, 0}, {"=8", S, 0, 5}, {"八角形", L, 0, 5}},
        {{"(2)", 600, 240, 3}, {"内角の和は、", S, 0, 3}, {" 180%*(20-2)", 681, 290, 0}, {"=180%*18", 681, 340, 0}},
        {{"内角はすべて等しいから", 681, 390, 3}, {"180%*18/20", 681, 440, 0}, {"=162%(内角)", S, 0, 5}},
        {{"内角と外角の和は180% だから", 681, 490, 3}, {"180%-162%", 681, 540, 0}, {"=18%(外角)", S, 0, 5}}}},
      {"Answer4BisectorsMeetAtARightAngle",
       3,
       {{{"学びを身につけよう", L, 0, 0},
         {"4", L, 0, 13},
         {"A", 720, 100, 0},
         {"B", 1185, 100, 0},
         {"C", 720, 508, 0},
         {"D", 1185, 508, 0},
         {"P", L, 0, 0},
         {"Q", L, 0, 0},
         {"R", L, 0, 0}},
        {{"AB∥CD だから ", 40, 80, 0}, {"∠QPB+∠PQD=180% よって", 40, 130, 0}},
        {{"ﾀ1/2ﾀ(∠QPB+∠PQD)=90%", 40, 200, 3}},
        {{"三角形の3つの内角の和は180% だから", 121, 260, 0}, {"∠PRQ+ﾀ1/2ﾀ(∠QPB+∠PQD)=180%", 40, 330, 3}},
        {{"∠PRQ=", 40, 400, 3}, {"180%-ﾀ1/2ﾀ(∠QPB+∠PQD)", S, 0, 0}},
        {{"=180%-90%=", 148, 470, 0}, {"90%", S, 0, 5}}}},
      {"Answer5CrossingSegments",
       4,
       {{{"学びを身につけよう", L, 0, 0},
         {"5", L, 0, 13},
         {"A", L, 0, 0},
         {"B", L, 0, 0},
         {"C", L, 0, 0},
         {"D", L, 0, 0},
         {"O", L, 0, 0}},
        {{"三角形の1つの外角は、そのとなりに", 40, 80, 0},
         {"ない2つの内角の和に等しいから ", 40, 130, 0},
         {"△AODにおいて", 40, 180, 0}},
        {{"∠AOC=∠A+∠D", 40, 230, 3}},
        {{"△COBにおいて", 40, 280, 0}},
        {{"∠AOC=∠B+∠C", 40, 330, 3}},
        {{"したがって", 121, 390, 0}, {"∠A+∠D=∠B+∠C", 40, 450, 3}}}},
      {"Answer6RightTriangleAltitude",
       5,
       {{{"学びを身につけよう", L, 0, 0},
         {"6", L, 0, 13},
         {"A", L, 0, 0},
         {"B", L, 0, 0},
         {"C", L, 0, 0},
         {"D", L, 0, 0}},
        {{"△ABCで、∠A+∠B+∠C=180%", 40, 90, 0},
         {"∠A=90% だから", 40, 140, 0},
         {"∠B+∠C=90%", 40, 190, 3},
         {"…①", S, 0, 0}},
        {{"△ADCで、∠CAD+∠ADC+∠C=180%", 40, 240, 0},
         {"∠ADC=90% だから", 40, 290, 0},
         {"∠CAD+∠C=90%", 40, 340, 3},
         {"…②", S, 0, 0}},
        {{"①,②から", 40, 390, 0}, {"∠B=∠CAD", 40, 440, 5}},
        {{"∠A=90% だから", 400, 400, 0}, {"∠CAD+∠BAD=90%", 400, 450, 3}, {"…③", S, 0, 0}},
        {{"②,③から", 400, 500, 0}, {"∠C=∠BAD", 400, 550, 5}}}},
      {"Answer7PerpendicularBisector",
       6,
       {{{"学びを身につけよう", L, 0, 0},
         {"7", L, 0, 13},
         {"A", 676, 404, 0},
         {"B", 1176, 404, 0},
         {"P", 948, 150, 0},
         {"l", 950, 100, 0}},
        {{"線分ABと直線lの交点をMとすると、", 504, 30, 0}, {"M", 944, 404, 0}},
        {{"仮定 ", 40, 80, 0}, {"AM=BM,∠PMB=90% ", S, 0, 3}},
        {{"結論 ", S, 0, 0}, {"PA=PB", S, 0, 5}},
        {{"<証明>", 121, 130, 7}, {"△PAMと△PBMで、", 40, 180, 0}},
        {{"仮定より", 40, 230, 0}},
        {{"AM=BM", 40, 280, 3}, {"…①", S, 0, 0}},
        {{"∠PMA=∠PMB=90%", 40, 330, 3}, {"…②", S, 0, 0}},
        {{"PMは共通で、", 40, 380, 0}, {"PM=PM", S, 0, 3}, {"…③", S, 0, 0}},
        {{"①,②,③から", 40, 430, 0}},
        {{"2組の辺とその間の角がそれぞれ等しいので", 40, 480, 3}, {"△PAM≡△PBM", 40, 530, 0}},
        {{"合同な図形の対応する辺は等しいので", 40, 580, 3}, {"  PA=PB", S, 0, 5}}}},
      {"Answer8StarAngles",
       7,
       {{{"学びを身につけよう", L, 0, 0},
         {"8", L, 0, 13},
         {"∠a+∠b+∠c+∠d+∠e=？", 40, 90, 3},
         {"a", L, 0, 0},
         {"b", L, 0, 0},
         {"c", L, 0, 0},
         {"d", L, 0, 0},
         {"e", L, 0, 0},
         {"<とおやさんの考え>", 40, 140, 7}},
        {},
        {{"三角形の1つの外角は、そのとなりに", 40, 190, 0}, {"ない2つの内角の和に等しいから", 40, 240, 0}},
        {{"∠c+∠e", L, 0, 7}},
        {{"∠b+∠d", L, 0, 3}},
        {{"三角形の内角の和 180%　になる。", 40, 290, 3}},
        {{"<さわねさんの考え>", 40, 340, 7},
         {"a", L, 0, 0},
         {"b", L, 0, 0},
         {"c", L, 0, 0},
         {"d", L, 0, 0},
         {"e", L, 0, 0}},
        {{"矢じり形で、", 40, 390, 0}, {"∠a+∠c+∠d", L, 0, 7}},
        {{"対頂角は等しいから", 40, 440, 0}, {"∠a+∠c+∠d", L, 0, 7}},
        {{"三角形の内角の和 180%　になる。", 40, 490, 3}},
        {{"∠a+∠b+∠c+∠d+∠e=？", 40, 30, 3},
         {"<その他の考え>", 40, 80, 7},
         {"a", L, 0, 0},
         {"b", L, 0, 0},
         {"c", L, 0, 0},
         {"d", L, 0, 0},
         {"e", L, 0, 0}},
        {{"∠f,∠gをつくると", 40, 130, 0}, {"f", L, 0, 3}, {"g", L, 0, 3}},
        {{"三角形の1つの外角は、そのとなりに", 40, 180, 0},
         {"ない2つの内角の和に等しいから", 40, 230, 0},
         {"∠f+∠g", L, 0, 3}},
        {{"∠b+∠e", L, 0, 7}},
        {{"∠f+∠g=∠b+∠e", 40, 280, 3}, {" となり、", S, 0, 0}, {" ∠a+∠b+∠c+∠d+∠e", 40, 330, 0}},
        {{"=∠a+∠c+∠d+(∠b+∠e)", 40, 380, 0}},
        {{"=∠a+∠c+∠d+(∠f+∠g)", 40, 430, 0}},
        {{"三角形の内角の和 180%　になる。", 40, 480, 3}}}},
  };
  // Every entry has at least one step, which keeps steps.size() - 1 in the tests from wrapping
  // round.
  return kAnswers;
}

// Printed by its name, not as bytes.
class PracticeAnswers : public ::testing::TestWithParam<PracticeAnswer> {};

// Key "3" opens the section, then the item number and exactly the pauses between steps are typed.
// No key is left for a final pause, so the run only ends cleanly if the answer goes straight back
// to the sub-menu.
TEST_P(PracticeAnswers, DrawEachStepAndReturnToTheSubMenuWithoutAFinalPause) {
  const PracticeAnswer& a = GetParam();
  // The pause count is derived from the table rather than stored, so adding or removing a step
  // keeps the keys and the expected pause count in step.
  const size_t pauses = a.steps.size() - 1;
  HalvekRun run(LessonKeys("3", std::to_string(a.item), static_cast<int>(pauses)));
  run.Start();
  // The span covers the first lesson chosen from the sub-menu. Its end is where the sub-menu comes
  // back, which both the pause count and the step check rely on.
  const Span s = SubmenuSpan(run.recorder, 1);
  EXPECT_EQ(PausesIn(run.recorder, s), static_cast<int>(pauses));
  ExpectAnswerSteps(run.recorder, s, a.steps, a.name);
  // Only plain texts from the span's end onward are taken, so the first one must be the sub-menu
  // line rather than a step text.
  auto lines = CallsOf(run.recorder, "DrawPlainText", s.end);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].text, kItemLine);
  // Right after start-up the cells are drawn at the width 5 the answer sets first.
  auto boxes = OpsOf(run.recorder, "line", s.begin);
  size_t k = 0;
  while (k < boxes.size() && !IsScreenClear(boxes[k])) ++k;
  // If no clear is found, k reaches boxes.size() and this assertion stops the test before boxes[k
  // + 1] is read out of range.
  ASSERT_LT(k + 1, boxes.size());
  // The pen of that first cell must be 5, the width the answer sets first, rather than any width
  // left over from start-up.
  EXPECT_FLOAT_EQ(boxes[k + 1].pen, 5);
  // The finished screen is compared with, or saved as, a picture named after the answer, so each
  // answer needs its own unique name.
  ExpectOrSavePicture(*run.runtime, std::string("halvek_practice_") + a.name);
}

// The final 2 asks LessonKeys to choose the same item twice with the same pauses. The two lesson
// runs must then match op for op, which shows the answer carries no state from one showing to the
// next.
TEST_P(PracticeAnswers, ChosenTwiceDrawTheSameOps) {
  const PracticeAnswer& a = GetParam();
  // The pause count is computed here just as in the first test, so both tests feed the same keys
  // for each showing.
  HalvekRun run(LessonKeys("3", std::to_string(a.item), static_cast<int>(a.steps.size() - 1), 2));
  run.Start();
  ExpectSameOps(NthLessonRun(run.recorder, 1), NthLessonRun(run.recorder, 2), a.name);
}

// Test names come from each answer's name, so names must be unique and made only of letters,
// digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Halvek, PracticeAnswers, ::testing::ValuesIn(Answers()),
                         [](const ::testing::TestParamInfo<PracticeAnswer>& info) {
                           // The name is copied into a std::string because gtest's name generator
                           // must return one.
                           return std::string(info.param.name);
                         });

// Keys 0, 9 and -1 are outside 1 to 8, and 8 leaves. That makes four sub-menu prompts in all, and
// two main-menu prompts: one at start-up and one after leaving.
TEST(PracticeSubMenu, OutOfRangeRedrawsOnlyTheLineAndEightLeaves) {
  HalvekRun run("3\\n0\\n9\\n-1\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 4);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  // From the first prompt to the fourth, only the bottom strip may be drawn on, so a wrong number
  // redraws just the item line and never the screen above it.
  const Span s{SubmenuSpan(run.recorder, 1).begin, SubmenuSpan(run.recorder, 4).begin};
  ExpectLinesOnlyInBottomStrip(run.recorder, s);
}

}  // namespace
}  // namespace cwtest
