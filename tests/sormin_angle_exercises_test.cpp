// Sormin's angle exercises, typed through from the main menu: the goal, the
// four-item line that refuses Dostrin's ⑤ and ⑥, and the three shared
// exercises ending on their answers with the line straight after.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/lesson_test_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::NthCall;
using cwtest::Pauses;

// The four-item line that Sormin shows for its angle exercises; both tests expect exactly this
// text.
constexpr const char* kItemLine = "①平行線内　②和　③平行線外　④終了";

TEST(SorminAngleExercises, GoalThenALineThatRefusesFiveAndSix) {
  // Enter item 5, then offer 5, 6, 0 and -1 at the sub-menu, which must all be refused, before ④
  // returns to the main menu.
  cwtest::SorminRun run("5\\n5\\n6\\n0\\n-1\\n4\\n");
  run.Start();
  EXPECT_EQ(cwtest::EndReason(run.recorder), "keys");
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"平行線の性質を使って問題を解決しよう。", 44, 305, 0}},
                       NthCall(run.recorder, "AskMenuNumber", 1));
  // One drawing of the line for each of the five sub-menu waits: the first, then one after each
  // refused entry.
  EXPECT_EQ(cwtest::PlainTextCount(run.recorder, kItemLine), 5);
  // A refused entry neither clears the screen nor pauses; it only asks again.
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "AskSubmenuNumber", 1),
                                           NthCall(run.recorder, "AskSubmenuNumber", 5))) {
    EXPECT_FALSE(cwtest::IsScreenClear(op));
    EXPECT_FALSE(op.op == "call" && op.name == "PressAnyKey");
  }
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);  // ④ is back at the main menu
}

// One exercise: its test and picture name, the sub-menu key that starts it, how many pauses it
// has, and the last text it draws.
struct ExerciseCase {
  const char* name;
  const char* item;
  int pauses;
  const char* answer;
};
void PrintTo(const ExerciseCase& c, std::ostream* os) { *os << "exercise " << c.item; }

class SorminAngleExercise : public testing::TestWithParam<ExerciseCase> {};

TEST_P(SorminAngleExercise, EndsOnItsAnswerWithNoPauseAndRunsTheSameTwice) {
  const ExerciseCase& c = GetParam();
  // The exercise runs twice from section 5, with one key at each pause.
  cwtest::SorminRun run(cwtest::LessonKeys("5", c.item, c.pauses, 2));
  run.Start();
  ASSERT_NO_FATAL_FAILURE(cwtest::ExpectLessonRanTwice(run.recorder, c.pauses));
  // The answer must be the last text after the final pause, so nothing further waits before the
  // sub-menu.
  const size_t lastStep = NthCall(run.recorder, "PressAnyKey", c.pauses);
  EXPECT_EQ(cwtest::LastTextBetween(run.recorder, lastStep, NthCall(run.recorder, "AskSubmenuNumber", 2)).text,
            c.answer);
  const auto line = CallsOf(run.recorder, "DrawPlainText", NthCall(run.recorder, "AskSubmenuNumber", 2));
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.front().text, kItemLine);
  // Identical ops for both runs mean the first run leaves no state behind for the second.
  cwtest::ExpectSameOps(cwtest::NthLessonRun(run.recorder, 1), cwtest::NthLessonRun(run.recorder, 2), c.name);
  cwtest::ExpectOrSavePicture(*run.runtime, std::string("sormin_angle_exercises_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Exercises, SorminAngleExercise,
                         testing::Values(ExerciseCase{"PointBetweenParallels", "1", 5, "∠xは2つの角をたせばよい。"},
                                         ExerciseCase{"BySumProperty", "2", 2, "55%"},
                                         ExerciseCase{"PointOutsideParallels", "3", 4, "40%"}),
                         [](const testing::TestParamInfo<ExerciseCase>& info) { return std::string(info.param.name); });

}  // namespace
