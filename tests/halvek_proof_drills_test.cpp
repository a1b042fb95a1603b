// Halvek's quiz and triangle-focus drill on the shared quiz figures and mark
// blocks: the texts of every problem at their places, the order of marks and
// pauses, the no-repeat memory shared by both, and the drill's own problem
// blocks called back by the derived-mark blocks 9 to 12.
#include <gtest/gtest.h>

#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

// Halvek with its drill problem blocks counted.
struct CountingHalvek : cw::Halvek {
  using Halvek::Halvek;
  int calls = 0;
  void SetDrillProblemBlock(int problem) override {
    ++calls;
    Halvek::SetDrillProblemBlock(problem);
  }
};

const std::string kSss = "3組の辺がそれぞれ等しい";
const std::string kSas = "2組の辺とその間の角がそれぞれ等しい";
const std::string kAsa = "1組の辺とその両端の角がそれぞれ等しい";

struct QuizProblem {
  std::string hypothesis, conclusion, condition;
};
const QuizProblem kQuiz[] = {
    {"AB=AD,BC=DC", "△ABC≡△ADC", kSss}, {"AB=AD,∠BAC=∠DAC", "△ABC≡△ADC", kSas}, {"AE=CE,BE=DE", "△ABE≡△CDE", kSas},
    {"AE=CE,∠A=∠C", "△ABE≡△CDE", kAsa}, {"AB=AD,∠B=∠D", "△ABC≡△ADE", kAsa},     {"AE=AC,BE=DC", "△ABC≡△ADE", kSas},
};

struct FocusProblem {
  std::string givens, conclusion, triangles, condition;
};
const FocusProblem kFocus[] = {
    {"AB=AD,BC=DC", "∠B=∠D", "△ABC≡△ADC", kSss},     {"AB=AD,BC=DC", "∠BAC=∠DAC", "△ABC≡△ADC", kSss},
    {"AB=AD,∠BAC=∠DAC", "BC=DC", "△ABC≡△ADC", kSas}, {"AB=AD,∠BAC=∠DAC", "∠B=∠D", "△ABC≡△ADC", kSas},
    {"AE=CE,BE=DE", "AB=CD", "△ABE≡△CDE", kSas},     {"AE=CE,BE=DE", "∠A=∠C", "△ABE≡△CDE", kSas},
    {"AE=CE,∠A=∠C", "BE=DE", "△ABE≡△CDE", kAsa},     {"AE=CE,∠A=∠C", "∠B=∠D", "△ABE≡△CDE", kAsa},
    {"AB=AD,∠B=∠D", "BC=DE", "△ABC≡△ADE", kAsa},     {"AB=AD,∠B=∠D", "∠BCA=∠DEA", "△ABC≡△ADE", kAsa},
    {"AE=AC,BE=DC", "BC=DE", "△ABC≡△ADE", kSas},     {"AE=AC,BE=DC", "∠B=∠D", "△ABC≡△ADE", kSas},
};

std::string QuizStatement(int n) { return kQuiz[n - 1].hypothesis + " ならば " + kQuiz[n - 1].conclusion; }
std::string FocusStatement(int n) { return kFocus[n - 1].givens + " ならば " + kFocus[n - 1].conclusion; }

// The statements drawn in colour 3 at (40, 90), in order.
std::vector<std::string> Statements(const rt::Recorder& r) {
  std::vector<std::string> shown;
  for (const auto& op : CallsOf(r, "DrawText"))
    if (op.x == 40 && op.y == 90 && op.colour == 3) shown.push_back(op.text);
  return shown;
}

// Short lines in colour 3 between two ops: the equal-length ticks.
int TicksBetween(const rt::Recorder& r, size_t from, size_t to) {
  int ticks = 0;
  for (const auto& op : OpsBetween(r, from, to)) ticks += op.op == "line" && op.mode == 0 && op.colour == 3;
  return ticks;
}

TEST(HalvekQuiz, EachProblemRevealsItsTextsAtTheSlots) {
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    HalvekRun run("abc1\\n", {.randoms = Pick((n - 1) / 2 + 1, (n - 1) % 2 + 1, 2)});
    run.StartUpOnly();
    auto& u = *run.unit;
    u.RunProofMethodQuiz();
    const QuizProblem& p = kQuiz[n - 1];
    EXPECT_EQ(u.T(3), n);
    EXPECT_EQ(u.ZX2, n);
    ExpectPlaced(run.recorder, {{"Q　仮定と結論、合同条件をいいなさい。", 40, 30, 0},
                                {QuizStatement(n), 40, 90, 3},
                                {"①仮定…", 40, 150, 0},
                                {"②結論…", 40, 260, 0},
                                {"③合同条件", 40, 370, 0},
                                {" …", 40, 420, 0},
                                {p.hypothesis, u.GX3(1), 150, 5},
                                {p.conclusion, u.GX3(2), 260, 5},
                                {p.condition, u.GX3(3), 420, 5}});
    EXPECT_GT(u.GX3(1), 40);
    EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 3);
    EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 1);
    EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
    // No closing text after the last problem: only the marks' labels follow the condition.
    const long condition = FindText(run.recorder, p.condition);
    ASSERT_GT(condition, 0);
    for (const auto& op : CallsOf(run.recorder, "DrawText", static_cast<size_t>(condition) + 1))
      EXPECT_TRUE(op.text.empty() || op.text == "○") << op.text;
    if (n == 4 || n == 6) SavePng(*run.runtime, "halvek_quiz_problem" + std::to_string(n));
  }
}

// Problem 1: the hypothesis and its six ticks come with the first key, the
// conclusion alone with the second, the condition and the three ticks on AC
// with the third.
TEST(HalvekQuiz, MarksComeWithTheirTexts) {
  HalvekRun run("abc1\\n", {.randoms = Pick(1, 1, 2)});
  run.StartUpOnly();
  run.unit->RunProofMethodQuiz();
  const auto& r = run.recorder;
  const size_t pause1 = NthCall(r, "PressAnyKey", 1), pause2 = NthCall(r, "PressAnyKey", 2),
               pause3 = NthCall(r, "PressAnyKey", 3), next = NthCall(r, "AskNextStep", 1);
  EXPECT_EQ(TicksBetween(r, 0, pause1), 0);
  EXPECT_EQ(TicksBetween(r, pause1, pause2), 6);
  EXPECT_EQ(TicksBetween(r, pause2, pause3), 0);
  EXPECT_EQ(TicksBetween(r, pause3, next), 3);
  // Each answer text comes before the marks of its step.
  const long hypothesis = FindText(r, kQuiz[0].hypothesis, pause1);
  ASSERT_GT(hypothesis, 0);
  EXPECT_EQ(TicksBetween(r, pause1, static_cast<size_t>(hypothesis)), 0);
  const long condition = FindText(r, kSss, pause3);
  ASSERT_GT(condition, 0);
  EXPECT_EQ(TicksBetween(r, pause3, static_cast<size_t>(condition)), 0);
}

TEST(HalvekQuiz, DrawsAgainWhileTheProblemEqualsTheLastOne) {
  // The memory holds 3: figure 2 variant 1 is thrown away, both numbers drawn again.
  HalvekRun run(
      "abc2\\nabc0\\nabc1\\n",
      {.randoms = Picks({Pick(2, 1, 2), Pick(1, 2, 2), Pick(1, 2, 2), Pick(3, 2, 2), Pick(3, 2, 2), Pick(2, 1, 2)})});
  run.StartUpOnly();
  run.unit->ZX2 = 3;
  run.unit->RunProofMethodQuiz();
  EXPECT_EQ(Statements(run.recorder), (std::vector<std::string>{QuizStatement(2), QuizStatement(6), QuizStatement(3)}));
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 3);
}

TEST(HalvekDrill, EachProblemStatesAndRevealsItsTexts) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    HalvekRun run("ab1\\nx", {.randoms = Pick((n - 1) / 4 + 1, (n - 1) % 4 + 1, 4)});
    run.StartUpOnly();
    auto& u = *run.unit;
    u.RunTriangleFocusDrill();
    const FocusProblem& p = kFocus[n - 1];
    EXPECT_EQ(u.T(3), n);
    EXPECT_EQ(u.ZX2, n);
    ExpectPlaced(run.recorder, {{"Q　結論を導くための合同な三角形と合同条件をいいなさい。", 40, 30, 0},
                                {FocusStatement(n), 40, 90, 3},
                                {"①合同な三角形…", 40, 150, 0},
                                {"②合同条件", 40, 260, 0},
                                {" …", 40, 310, 0},
                                {p.triangles, u.GX3(1), 150, 5},
                                {p.condition, u.GX3(2), 310, 5},
                                {"教科書P119 問1　をしなさい。", 360, 590, 7}});
    EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 3);
    EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 1);
    EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
    // The textbook prompt comes after the extra pause that follows the 1.
    EXPECT_GT(FindText(run.recorder, "教科書P119 問1　をしなさい。"),
              static_cast<long>(NthCall(run.recorder, "PressAnyKey", 3)));
    if (n == 2 || n == 8 || n == 11) SavePng(*run.runtime, "halvek_drill_problem" + std::to_string(n));
  }
}

// The marks of each problem block equal the other unit's drill marks for the
// same problem, op for op.
TEST(HalvekDrill, ProblemMarksEqualVarnetsDrillMarks) {
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    HalvekRun halvek;
    VarnetRun varnet;
    halvek.StartUpOnly();
    varnet.StartUpOnly();
    for (cw::ProofDrills* u :
         {static_cast<cw::ProofDrills*>(halvek.unit.get()), static_cast<cw::ProofDrills*>(varnet.unit.get())}) {
      u->Rt().SetDrawWidth(5);
      u->T(1) = static_cast<float>((n - 1) / 4 + 1);
      u->DrawQuizFigure();
    }
    const size_t h0 = halvek.recorder.Mark(), v0 = varnet.recorder.Mark();
    halvek.unit->SetDrillProblemBlock(n);
    varnet.unit->SetDrillProblemBlock(n);
    ExpectSameOps(OpsBetween(halvek.recorder, h0, halvek.recorder.Mark()),
                  OpsBetween(varnet.recorder, v0, varnet.recorder.Mark()), "problem " + std::to_string(n));
  }
}

// Problems 9 to 12: the derived block paints ABC and then runs Halvek's own
// block of the same number again, so the givens and the part to be proved are
// drawn a second time over the paint, and the texts are Halvek's.
TEST(HalvekDrill, DerivedBlocksNineToTwelveRedrawHalveksBlock) {
  for (int n = 9; n <= 12; ++n) {
    SCOPED_TRACE(n);
    UnitRun<CountingHalvek> run("ab1\\nx", {.randoms = Pick(3, n - 8, 4)});
    run.StartUpOnly();
    auto& u = *run.unit;
    u.RunTriangleFocusDrill();
    EXPECT_EQ(u.calls, 2);
    EXPECT_EQ(u.XText(1).Utf8(), kFocus[n - 1].givens);
    EXPECT_EQ(u.XText(4).Utf8(), kFocus[n - 1].condition);
    // The paint of ABC comes after the second pause, and the block's marks
    // (colour 3 givens) are drawn again after it.
    const auto& r = run.recorder;
    long paint = FindOp(
        r, [](const rt::RecordedOp& op) { return op.op == "connect" && op.paint.has_value() && *op.paint == 13; });
    ASSERT_GT(paint, static_cast<long>(NthCall(r, "PressAnyKey", 2)));
    long givenAgain = FindOp(
        r,
        [](const rt::RecordedOp& op) {
          return (op.op == "circle" && op.paint.has_value() && *op.paint == 3) ||
                 (op.op == "line" && op.mode == 0 && op.colour == 3) || (op.op == "circle" && op.colour == 3);
        },
        static_cast<size_t>(paint));
    EXPECT_GT(givenAgain, paint);
  }
}

TEST(HalvekDrill, DrawsAgainWhileTheProblemEqualsTheLastOne) {
  // The memory holds 7: figure 2 variant 3 is thrown away, both drawn again.
  HalvekRun run("ab0\\nab\\nab1\\nx",
                {.randoms = Picks({Pick(2, 3, 4), Pick(1, 1, 4), Pick(1, 1, 4), Pick(3, 4, 4), Pick(2, 3, 4)})});
  run.StartUpOnly();
  run.unit->ZX2 = 7;
  run.unit->RunTriangleFocusDrill();
  EXPECT_EQ(Statements(run.recorder),
            (std::vector<std::string>{FocusStatement(1), FocusStatement(12), FocusStatement(7)}));
  EXPECT_EQ(run.unit->ZX2, 7);
}

// One memory for the quiz and the drill, kept across the main menu: the quiz
// ends on 4, so the drill throws its own 4 away; the drill ends on 2, so the
// quiz next time throws its 2 away.
TEST(HalvekDrill, MemorySharedWithTheQuizAcrossTheMainMenu) {
  const std::string keys =
      "1\\n1\\nabc1\\n7\\n"  // quiz, back to the main menu
      "1\\n3\\nab1\\nx7\\n"  // drill, back
      "1\\n1\\nabc1\\n7\\n"  // quiz again
      "5\\n";
  HalvekRun run(keys, {.randoms = Picks({Pick(2, 2, 2),      // quiz: 4
                                         Pick(1, 4, 4),      // drill: 4, thrown away
                                         Pick(1, 2, 4),      // drill: 2
                                         Pick(1, 2, 2),      // quiz: 2, thrown away
                                         Pick(3, 1, 2)})});  // quiz: 5
  EXPECT_EQ(run.Start(), 0);
  EXPECT_EQ(EndReason(run.recorder), "quit");
  EXPECT_EQ(Statements(run.recorder),
            (std::vector<std::string>{QuizStatement(4), FocusStatement(2), QuizStatement(5)}));
  EXPECT_EQ(run.unit->ZX2, 5);
}

// Typing 1 ends the drill: one more pause, the textbook prompt over the last
// problem, and the sub-menu line below it, with nothing cleared.
TEST(HalvekDrill, EndingLeavesTheLastProblemWithTheTextbookPrompt) {
  HalvekRun run("1\\n3\\nab2\\nab1\\nx", {.randoms = Picks({Pick(1, 1, 4), Pick(2, 2, 4)})});
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(CountCalls(r, "AskNextStep"), 2);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 5);
  const size_t lastPause = NthCall(r, "PressAnyKey", 5);
  const size_t submenu = NthCall(r, "AskSubmenuNumber", 2);
  ASSERT_LT(submenu, r.Ops().size());
  const auto after = OpsBetween(r, lastPause, submenu);
  for (const auto& op : after) EXPECT_FALSE(IsScreenClear(op));
  ExpectPlaced(r, {{"教科書P119 問1　をしなさい。", 360, 590, 7}}, lastPause);
  EXPECT_EQ(Statements(r).back(), FocusStatement(6));
  SavePng(*run.runtime, "halvek_drill_ending");
}

// A problem number outside 1 to 12 is the run-time subscript error that the
// error screen shows, never an exception of the standard library.
TEST(HalvekDrill, ProblemNumberOutsideTheTableIsASubscriptError) {
  struct Probe : cw::Halvek {
    using Halvek::Halvek;
    using Halvek::RunDrillProblemBlock;
  };
  Headless h;
  Probe u(*h.runtime);
  u.StartUp("Halvek");
  u.DrawQuizSharedVertexFigure();
  for (int n : {0, 13, -1}) {
    SCOPED_TRACE(n);
    for (int route = 0; route < 3; ++route) {
      try {
        if (route == 0) u.RunDrillProblemBlock(n);
        if (route == 1) u.SetFocusDrillProblem(n);
        if (route == 2) u.MarkDrillProblem(n);
        ADD_FAILURE() << "route " << route;
      } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.code, rt::kSubscriptOutOfRange) << "route " << route;
      }
    }
  }
}

}  // namespace
