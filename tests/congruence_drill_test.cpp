// The congruence drill: its twelve problems, the derived-mark blocks that call
// back into the running unit's problem blocks, and the no-repeat memory it
// shares with the quiz.
#include <gtest/gtest.h>

#include "tests/pictures.h"
#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

// Varnet with its drill problem blocks counted and timed on the record.
struct CountingVarnet : cw::Varnet {
  using Varnet::Varnet;
  std::vector<int> blocks;
  std::function<void()> beforeBlock;
  void SetDrillProblemBlock(int problem) override {
    blocks.push_back(problem);
    if (beforeBlock) beforeBlock();
    Varnet::SetDrillProblemBlock(problem);
  }
};

struct DrillProblem {
  std::string given1, given2, conclusion, triangles, condition, property;
};
const std::string kSss = "3組の辺がそれぞれ等しい";
const std::string kSas = "2組の辺とその間の角がそれぞれ等しい";
const std::string kAsa = "1組の辺とその両端の角がそれぞれ等しい";
const std::string kSides = "合同な図形では対応する辺は等しい";
const std::string kAngles = "合同な図形では対応する角は等しい";
const DrillProblem kDrillProblems[] = {
    {"AB=AD", "BC=DC", "∠B=∠D", "△ABC≡△ADC", kSss, kAngles},
    {"AB=AD", "BC=DC", "∠BAC=∠DAC", "△ABC≡△ADC", kSss, kAngles},
    {"AB=AD", "∠BAC=∠DAC", "BC=DC", "△ABC≡△ADC", kSas, kSides},
    {"AB=AD", "∠BAC=∠DAC", "∠B=∠D", "△ABC≡△ADC", kSas, kAngles},
    {"AE=CE", "BE=DE", "AB=CD", "△ABE≡△CDE", kSas, kSides},
    {"AE=CE", "BE=DE", "∠A=∠C", "△ABE≡△CDE", kSas, kAngles},
    {"AE=CE", "∠A=∠C", "BE=DE", "△ABE≡△CDE", kAsa, kSides},
    {"AE=CE", "∠A=∠C", "∠B=∠D", "△ABE≡△CDE", kAsa, kAngles},
    {"AB=AD", "∠B=∠D", "BC=DE", "△ABC≡△ADE", kAsa, kSides},
    {"AB=AD", "∠B=∠D", "∠BCA=∠DEA", "△ABC≡△ADE", kAsa, kAngles},
    {"AC=AE", "BE=DC", "BC=DE", "△ABC≡△ADE", kSas, kSides},
    {"AC=AE", "BE=DC", "∠B=∠D", "△ABC≡△ADE", kSas, kAngles},
};

std::string Statement(const DrillProblem& p) { return p.given1 + "," + p.given2 + " ならば " + p.conclusion; }

TEST(CongruenceDrill, EachProblemStatesAndRevealsItsTexts) {
  for (int k = 1; k <= 12; ++k) {
    const DrillProblem& p = kDrillProblems[k - 1];
    SCOPED_TRACE(k);
    VarnetRun run("abcd1\\n", {.randoms = Pick((k - 1) / 4 + 1, (k - 1) % 4 + 1, 4)});
    run.StartUpOnly();
    auto& u = *run.unit;
    u.RunCongruenceDrill();
    EXPECT_EQ(u.T(3), k);
    EXPECT_EQ(u.ZX2, k);
    ExpectPlaced(run.recorder, {{"Q　結論を導くための合同な三角形と合同条件、", 40, 30, 0},
                                {" 　合同な図形の性質をいいなさい。", 40, 80, 0},
                                {Statement(p), 40, 140, 3},
                                {"①合同な三角形…", 40, 200, 0},
                                {"②合同条件", 40, 270, 0},
                                {" …", 40, 320, 0},
                                {"③合同な図形の性質", 40, 390, 0},
                                {" …", 40, 440, 0},
                                {p.triangles, u.GX3(1), 200, 5},
                                {p.condition, u.GX3(2), 320, 5},
                                {p.property, u.GX3(3), 440, 5}});
    EXPECT_GT(u.GX3(1), 40);
    EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 4);
    EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 1);
    EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
    if (k == 1 || k == 7 || k == 11) ExpectOrSavePicture(*run.runtime, "drill_problem" + std::to_string(k));
  }
}

// Problem 1 in full: the givens' ticks and the conclusion's sectors before the
// statement, the three ticks on AC only after the second key.
TEST(CongruenceDrill, ProblemOneMarksGivensThenCommonSide) {
  VarnetRun run("abcd1\\n", {.randoms = Pick(1, 1, 4)});
  run.StartUpOnly();
  run.unit->RunCongruenceDrill();
  const auto& r = run.recorder;
  auto sectorAt = [](float x, float y) {
    return [x, y](const rt::RecordedOp& op) {
      return op.op == "circle" && op.x == x && op.y == y && op.r == 60 && op.paint.has_value() && *op.paint == 5;
    };
  };
  long sectorB = FindOp(r, sectorAt(840, 260));
  long sectorD = FindOp(r, sectorAt(1160, 260));
  long statement = FindText(r, Statement(kDrillProblems[0]));
  ASSERT_GE(sectorB, 0);
  EXPECT_GT(sectorD, sectorB);
  EXPECT_LT(sectorD, statement);
  // Ticks are short lines in colour 3; the derived block adds three on AC,
  // which crosses x = 1000 between y 160 and 440.
  long pause2 = FindCall(r, "PressAnyKey", static_cast<size_t>(FindCall(r, "PressAnyKey")) + 1);
  long pause3 = FindCall(r, "PressAnyKey", static_cast<size_t>(pause2) + 1);
  int ticksOnAc = 0;
  for (const auto& op : OpsOf(r, "line", static_cast<size_t>(pause2)))
    if (op.colour == 3 && std::min(op.x1, op.x2) < 1000 && std::max(op.x1, op.x2) > 1000 && op.mode == 0) ++ticksOnAc;
  EXPECT_EQ(ticksOnAc, 3);
  for (const auto& op : OpsOf(r, "line", static_cast<size_t>(pause3))) EXPECT_NE(op.colour, 3);
}

// Blocks 9 to 12: paint ABC, outline ADE thick, run the unit's problem block of
// the same number through the table, then the block's own marks on top.
TEST(DrillDerivedMarks, NineToTwelvePaintThenRedrawTheUnitsBlock) {
  for (int k = 9; k <= 12; ++k) {
    SCOPED_TRACE(k);
    UnitRun<CountingVarnet> run;
    run.StartUpOnly();
    auto& u = *run.unit;
    u.DrawQuizSharedVertexFigure();
    u.XText(1) = "";
    u.XText(8) = "";
    long blockStart = -1;
    u.beforeBlock = [&] { blockStart = static_cast<long>(run.recorder.Mark()); };
    size_t from = run.recorder.Mark();
    u.T(3) = static_cast<float>(k);
    u.MarkDrillDerived();
    const auto& ops = run.recorder.Ops();
    ASSERT_GT(ops.size(), from + 2);
    const auto& fill = ops[from];
    EXPECT_EQ(fill.op, "connect");
    EXPECT_EQ(fill.colour, 0);
    ASSERT_TRUE(fill.paint.has_value());
    EXPECT_EQ(*fill.paint, 13);
    ASSERT_EQ(fill.points.size(), 4u);
    EXPECT_NEAR(fill.points[1].first, u.GY5(2), 0.01);  // A, B, C, A
    EXPECT_NEAR(fill.points[2].first, u.GY5(3), 0.01);
    const auto& outline = ops[from + 1];
    EXPECT_EQ(outline.op, "connect");
    EXPECT_EQ(outline.colour, 9);
    EXPECT_EQ(outline.pen, 8);
    EXPECT_FALSE(outline.paint.has_value());
    EXPECT_NEAR(outline.points[1].first, u.GY5(5), 0.01);  // A, E, D, A
    EXPECT_NEAR(outline.points[2].first, u.GY5(4), 0.01);
    EXPECT_EQ(u.blocks, std::vector<int>{k});
    EXPECT_EQ(blockStart, static_cast<long>(from) + 2);
    // The common angle at A comes last, over everything else.
    float commonColour = k <= 10 ? 7 : 3;
    long common = FindOp(
        run.recorder,
        [&](const rt::RecordedOp& op) {
          return op.op == "circle" && op.x == 1200 && op.y == 400 && op.r == 60 && op.paint == commonColour;
        },
        from);
    EXPECT_GT(common, blockStart);
    // The block set its texts again and the pen is back at 5.
    EXPECT_EQ(u.XText(1).Utf8(), kDrillProblems[k - 1].given1);
    EXPECT_EQ(u.XText(8).Utf8(), kDrillProblems[k - 1].property);
    EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  }
}

// Another unit that links the shared blocks has its own problem blocks: the
// derived blocks 9 to 12 run those, each its own number.
TEST(DrillDerivedMarks, CallBackIntoTheRunningUnitsOwnBlocks) {
  struct OtherUnit : cw::ProofDrills {
    using ProofDrills::ProofDrills;
    void MainMenu() override {}
    std::vector<int> called;
    void SetDrillProblemBlock(int problem) override { called.push_back(problem); }
  };
  Headless h;
  OtherUnit unit(*h.runtime);
  unit.StartUp("Other");
  unit.DrawQuizSharedVertexFigure();
  for (int k = 9; k <= 12; ++k) {
    unit.T(3) = static_cast<float>(k);
    unit.MarkDrillDerived();
  }
  EXPECT_EQ(unit.called, (std::vector<int>{9, 10, 11, 12}));
}

// Blocks 1 to 8 draw only their own marks and call no problem block.
TEST(DrillDerivedMarks, OneToEightCallNoProblemBlock) {
  UnitRun<CountingVarnet> run;
  run.StartUpOnly();
  auto& u = *run.unit;
  u.DrawQuizKiteFigure();
  for (int k = 1; k <= 4; ++k) {
    u.T(3) = static_cast<float>(k);
    u.MarkDrillDerived();
  }
  u.DrawQuizCrossingFigure();
  for (int k = 5; k <= 8; ++k) {
    u.T(3) = static_cast<float>(k);
    u.MarkDrillDerived();
  }
  EXPECT_TRUE(u.blocks.empty());
}

TEST(CongruenceDrill, DrawsAgainWhileTheProblemEqualsTheLastOne) {
  VarnetRun run("abcd2\\nabcd1\\n", {.randoms = Picks({Pick(1, 1, 4), Pick(1, 1, 4), Pick(3, 4, 4)})});
  run.StartUpOnly();
  run.unit->RunCongruenceDrill();
  std::vector<std::string> shown;
  for (const auto& op : CallsOf(run.recorder, "DrawText"))
    if (op.y == 140 && op.colour == 3) shown.push_back(op.text);
  EXPECT_EQ(shown, (std::vector<std::string>{Statement(kDrillProblems[0]), Statement(kDrillProblems[11])}));
  EXPECT_EQ(run.unit->ZX2, 12);
}

// The quiz and the drill share one memory, which a trip through the main menu
// does not reset: the quiz ends on its problem 3, the drill then draws its
// problem 3 and must draw again; the drill ends on 2, and the quiz back in
// section 4 must not show its problem 2 either.
TEST(CongruenceDrill, MemorySharedWithTheQuizAcrossTheMainMenu) {
  const std::string keys =
      "4\\n"  // main menu: section 4
      "6\\n"  // quiz
      "abcde1\\n"
      "8\\n"  // back to the main menu
      "5\\n"  // section 5
      "1\\n"  // drill
      "abcd1\\n"
      "4\\n"  // back to the main menu
      "4\\n6\\nabcde1\\n"
      "8\\n7\\n";
  VarnetRun run(keys, {.randoms = Picks({Pick(2, 1, 2),      // quiz: problem 3
                                         Pick(1, 3, 4),      // drill: problem 3 again, so
                                         Pick(1, 2, 4),      // drill: problem 2
                                         Pick(1, 2, 2),      // quiz: problem 2 again, so
                                         Pick(3, 2, 2)})});  // quiz: problem 6
  EXPECT_EQ(run.Start(), 0);
  EXPECT_EQ(EndReason(run.recorder), "quit");
  std::vector<std::string> quiz, drill;
  for (const auto& op : CallsOf(run.recorder, "DrawText")) {
    if (op.x == 40 && op.y == 90 && op.colour == 3) quiz.push_back(op.text);
    if (op.x == 40 && op.y == 140 && op.colour == 3) drill.push_back(op.text);
  }
  EXPECT_EQ(quiz, (std::vector<std::string>{"AE=CE,BE=DE ならば △ABE≡△CDE", "AE=AC,BE=DC ならば △ABC≡△ADE"}));
  EXPECT_EQ(drill, (std::vector<std::string>{Statement(kDrillProblems[1])}));
}

}  // namespace
