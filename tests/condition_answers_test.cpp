// Varnet's congruence-condition summary, the textbook answers and the worked
// example, typed through from the section's sub-menu.
#include <gtest/gtest.h>

#include "tests/lesson_test_support.h"

namespace {

using cwtest::NthCall;
using cwtest::OpsOf;
using cwtest::Pauses;

// Matches a mode-2 box exactly 40 wide and 48 high at (x, y) with border colour 4 and fill 3.
// Exact float equality is enough here because every expected coordinate is a whole number.
bool IsCell(const rt::RecordedOp& op, float x, float y) {
  return op.op == "line" && op.mode == 2 && op.x1 == x && op.y1 == y && op.x2 == x + 40 && op.y2 == y + 48 &&
         op.colour == 4 && op.fill == 3;
}

TEST(ConditionSummary, TextColumnCellsAndMarkedPairs) {
  cwtest::VarnetRun run("2\\n4\\n");
  run.Start();
  // Only drawing after the first sub-menu prompt is checked, so anything drawn earlier cannot
  // satisfy the expectations.
  size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // "<三角形の合同条件>" is 27 + 8 x 34 + 27 = 326 wide; its neighbour starts 30 after it.
  cwtest::ExpectPlaced(run.recorder,
                       {{"<三角形の合同条件>", 74, 30, 5},
                        {"2つの三角形は", 74 + 326 + 30, 30, 0},
                        {"次の各場合に合同である。", 36, 80, 0},
                        {"3組の辺がそれぞれ等しい。", 96, 130, 5},
                        {"AB=DE,BC=EF,CA=FD", 112, 200, 0},
                        {"2組の辺とその間の角がそれぞれ等しい。", 96, 275, 5},
                        {"AB=DE,BC=EF,∠B=∠E", 112, 345, 0},
                        {"1組の辺とその両端の角がそれぞれ等しい。", 96, 430, 5},
                        {"BC=EF,∠B=∠E,∠C=∠F", 112, 500, 0}},
                       start);
  // Number cells: three by the figure's pairs, three in the text column.
  const float cells[6][2] = {{690, 30}, {690, 230}, {690, 482}, {36, 130}, {36, 275}, {36, 430}};
  for (const auto& cell : cells) {
    int found = 0;
    // A cell must be drawn exactly once: a missing cell gives 0 and a redrawn one gives 2.
    for (const auto& op : OpsOf(run.recorder, "line", start)) found += IsCell(op, cell[0], cell[1]);
    EXPECT_EQ(found, 1) << cell[0] << "," << cell[1];
  }
  // The angles at B and E of the middle pair, and at B, E (colour 3) and C, F (colour 7) below.
  struct Sector {
    float x, y, fill;
  };
  std::vector<Sector> sectors;
  for (const auto& op : OpsOf(run.recorder, "circle", start)) {
    // Only painted circles of radius 50 count; unpainted arcs and other radii are left out, and
    // the order kept is the drawing order.
    if (op.paint && op.r == 50) sectors.push_back({op.x, op.y, *op.paint});
  }
  // The six sectors are compared index by index, so their drawing order is part of what is
  // checked.
  ASSERT_EQ(sectors.size(), 6u);
  const Sector expected[6] = {{730, 390, 3},  {1010, 390, 3}, {730, 590, 3},
                              {1010, 590, 3}, {930, 590, 7},  {1210, 590, 7}};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(sectors[static_cast<size_t>(k)].x, expected[k].x) << k;
    EXPECT_EQ(sectors[static_cast<size_t>(k)].y, expected[k].y) << k;
    EXPECT_EQ(sectors[static_cast<size_t>(k)].fill, expected[k].fill) << k;
  }
}

TEST(ConditionSummary, TopPairIsTickedBeforeItIsOutlined) {
  cwtest::VarnetRun run("2\\n4\\n");
  run.Start();
  const auto& ops = run.recorder.Ops();
  // ops.size() stands for "not found yet"; each index keeps only its first match.
  size_t firstTick = ops.size(), topSide = ops.size(), middleSide = ops.size();
  for (size_t i = NthCall(run.recorder, "AskSubmenuNumber", 1); i < ops.size(); ++i) {
    const auto& op = ops[i];
    if (op.op != "line" || op.mode != 0) continue;
    // A colour-3 line starting above y = 190 is taken as a tick on the top pair. The sides are
    // found by their exact start points, (850, 70) for the top and (850, 270) for the middle.
    if (op.colour == 3 && op.y1 < 190 && firstTick == ops.size()) firstTick = i;
    if (op.colour == 0 && op.x1 == 850 && op.y1 == 70 && topSide == ops.size()) topSide = i;
    if (op.colour == 0 && op.x1 == 850 && op.y1 == 270 && middleSide == ops.size()) middleSide = i;
  }
  ASSERT_LT(topSide, ops.size());
  EXPECT_LT(firstTick, topSide);
  // If the middle side is never found its index stays at ops.size() and this check fails as well.
  EXPECT_LT(middleSide, topSide);
}

TEST(ConditionExample, KiteSharedSideTickedAfterTheFirstKey) {
  cwtest::VarnetRun run("2\\n8\\n" + Pauses(4));
  run.Start();
  // Counts colour-3 mode-0 lines among the ops recorded between two indexes.
  auto ticksBetween = [&](size_t from, size_t to) {
    int n = 0;
    for (const auto& op : cwtest::OpsBetween(run.recorder, from, to)) {
      n += op.op == "line" && op.colour == 3 && op.mode == 0;
    }
    return n;
  };
  size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // Six ticks before the first key (1 + 1 + 2 + 2) and three more between the first and second
  // keys.
  EXPECT_EQ(ticksBetween(start, NthCall(run.recorder, "PressAnyKey", 1)), 1 + 1 + 2 + 2);
  EXPECT_EQ(ticksBetween(NthCall(run.recorder, "PressAnyKey", 1), NthCall(run.recorder, "PressAnyKey", 2)), 3);
  // The shared side's ticks cross AC, the vertical line x = 280 from (280, 260) to (280, 580).
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", 1),
                                           NthCall(run.recorder, "PressAnyKey", 2))) {
    if (op.op != "line" || op.colour != 3) continue;
    // Every tick drawn after the first key must be centred on the diagonal's x, within 0.01.
    EXPECT_NEAR((op.x1 + op.x2) / 2, 280, 0.01);
  }
  // "合同な三角形…" is 7 x 34 wide and "合同条件…" 5 x 34: the answers go straight after them.
  cwtest::ExpectPlaced(run.recorder,
                       {{"例　図で、合同な三角形と合同条件をいいなさい。", 36, 30, 0},
                        {"合同な三角形…", 36, 90, 3},
                        {"△ABC≡△ADC", 36 + 7 * 34, 90, 5},
                        {"合同条件…", 36, 150, 3},
                        {"3組の辺がそれぞれ等しい。", 36 + 5 * 34, 150, 5}},
                       start);
  // The kite ABCD with its diagonal.
  bool diagonal = false;
  for (const auto& op : OpsOf(run.recorder, "line", start)) {
    // The diagonal must be one colour-0 line with exactly these endpoints, drawn top to bottom.
    diagonal = diagonal || (op.colour == 0 && op.x1 == 280 && op.y1 == 260 && op.x2 == 280 && op.y2 == 580);
  }
  EXPECT_TRUE(diagonal);
}

TEST(ConditionExample, CrossingSegmentsAndTheirVerticalAngles) {
  cwtest::VarnetRun run("2\\n9\\n" + Pauses(3));
  run.Start();
  size_t start = NthCall(run.recorder, "AskSubmenuNumber", 1);
  // A, D at 250 and C, B at 150 pixels from E (330, 470) on the two diagonals.
  struct Seg {
    float x1, y1, x2, y2;
  };
  // Each end lies on a 45° diagonal through E, 250 / √2 = 176.777 or 150 / √2 = 106.066 from it on
  // each axis. A is (330 − 176.777, 470 − 176.777) = (153.223, 293.223) and C is (330 − 106.066,
  // 470 + 106.066) = (223.934, 576.066).
  const Seg segments[4] = {{153.223f, 293.223f, 223.934f, 576.066f},   // A–C
                           {506.777f, 293.223f, 436.066f, 576.066f},   // D–B
                           {153.223f, 293.223f, 436.066f, 576.066f},   // A–B
                           {506.777f, 293.223f, 223.934f, 576.066f}};  // D–C
  std::vector<rt::RecordedOp> drawn;
  for (const auto& op : OpsOf(run.recorder, "line", start)) {
    // Only colour-0, pen-5, mode-0 lines count, and the first four of them must be the segments in
    // this order; further lines may follow.
    if (op.mode == 0 && op.colour == 0 && op.pen == 5) drawn.push_back(op);
  }
  ASSERT_GE(drawn.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    const auto& op = drawn[static_cast<size_t>(k)];
    EXPECT_NEAR(op.x1, segments[k].x1, 0.05) << k;
    EXPECT_NEAR(op.y1, segments[k].y1, 0.05) << k;
    EXPECT_NEAR(op.x2, segments[k].x2, 0.05) << k;
    EXPECT_NEAR(op.y2, segments[k].y2, 0.05) << k;
  }
  // The letter E is placed 14 to the left of the crossing point and 10 below it.
  cwtest::ExpectPlaced(run.recorder, {{"E", 316, 480, 0}}, start);
  // The two sectors at E come with the first key, unlabelled.
  int sectors = 0;
  for (const auto& op : cwtest::OpsBetween(run.recorder, NthCall(run.recorder, "PressAnyKey", 1),
                                           NthCall(run.recorder, "PressAnyKey", 2))) {
    // Every circle between the first two keys must be a sector centred on E with radius 50 and
    // paint 5, and there must be exactly two of them.
    if (op.op != "circle") continue;
    ++sectors;
    EXPECT_EQ(op.x, 330);
    EXPECT_EQ(op.y, 470);
    EXPECT_EQ(op.r, 50);
    ASSERT_TRUE(op.paint.has_value());
    EXPECT_EQ(*op.paint, 5);
  }
  EXPECT_EQ(sectors, 2);
  cwtest::ExpectPlaced(run.recorder,
                       {{"教科書P110 問5 解答", 36, 30, 0},
                        {"合同な三角形…", 36, 90, 3},
                        {"△ACE≡△DBE", 36 + 7 * 34, 90, 5},
                        {"合同条件…", 36, 150, 3}},
                       start);
}

TEST(ConditionExample, TextbookQ4AnswersOnePerKey) {
  cwtest::VarnetRun run("2\\n7\\n" + Pauses(2));
  run.Start();
  // Each answer is looked for only after its own key: the heading and first answer after the
  // prompt, and each later answer one key further on, 60 pixels lower each time.
  cwtest::ExpectPlaced(
      run.recorder,
      {{"<教科書P110 問4 解答>", 36, 30, 3}, {"アとキ　 １組の辺とその両端の角がそれぞれ等しい", 36, 90, 5}},
      NthCall(run.recorder, "AskSubmenuNumber", 1));
  cwtest::ExpectPlaced(run.recorder, {{"イとオ　 ２組の辺とその間の角がそれぞれ等しい", 36, 150, 5}},
                       NthCall(run.recorder, "PressAnyKey", 1));
  cwtest::ExpectPlaced(run.recorder, {{"エとカ　 3組の辺がそれぞれ等しい", 36, 210, 5}},
                       NthCall(run.recorder, "PressAnyKey", 2));
}

}  // namespace
