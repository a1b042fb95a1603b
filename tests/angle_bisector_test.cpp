// Section 5: the goal screen, the sub-menu, the construction of the bisector
// and the proof path with its two blanks.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/pictures.h"
#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

constexpr const char* kItemLine = "①ドリル(合同条件,性質)　②作図　③道すじ,問３　④終了";

bool HasLine(const rt::Recorder& r, float x1, float y1, float x2, float y2, float colour) {
  for (const auto& op : OpsOf(r, "line"))
    if (op.mode == 0 && op.colour == colour && std::abs(op.x1 - x1) < 0.01 && std::abs(op.y1 - y1) < 0.01 &&
        std::abs(op.x2 - x2) < 0.01 && std::abs(op.y2 - y2) < 0.01)
      return true;
  return false;
}

// The arc fraction of the direction from (vx, vy) to (px, py), as the circle
// operation takes it: clockwise on the screen from +x.
double Fraction(double vx, double vy, double px, double py) {
  double a = std::atan2(-(py - vy), px - vx);
  double f = 1 - a / (2 * M_PI);
  return f - std::floor(f);
}

TEST(AngleBisectorSection, GoalScreen) {
  VarnetRun run;
  run.StartUpOnly();
  run.unit->DrawAngleBisectorGoal();
  ExpectPlaced(run.recorder,
               {{"<めあて>", 44, 240, 3}, {"三角形の合同条件を利用して角の二等分線の証明を考えよう。", 44, 305, 0}});
  EXPECT_EQ(run.unit->B1, 44);
  EXPECT_EQ(run.unit->B2, 305);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  SavePng(*run.runtime, "angle_bisector_goal");
}

// Numbers outside 1 to 4 read the item line again and keep the picture: 0, 5,
// "-", 0/0 (no number at all), 1/0, 4.6 (above 4), 6.9, ten digits and an
// empty field, -1; 8/2 is 4 and returns.
TEST(AngleBisectorSection, OutOfRangeNumbersReadTheItemLineAgain) {
  VarnetRun run("0\\n5\\n-\\n0/0\\n1/0\\n4.6\\n6.9\\n1234567890\\n\\n-1\\n8/2\\n");
  run.StartUpOnly();
  run.unit->RunAngleBisectorSection();
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 10);
  int itemLines = 0;
  for (const auto& op : CallsOf(run.recorder, "DrawPlainText")) itemLines += op.text == kItemLine;
  EXPECT_EQ(itemLines, 10);
  // Nothing but the bottom strip was erased.
  for (const auto& op : OpsOf(run.recorder, "line")) {
    if (op.mode == 2) {
      EXPECT_GE(op.y1, 600) << op.x1 << "," << op.y1;
    }
  }
}

TEST(AngleBisectorSection, ItemTwoBuildsTheConstruction) {
  VarnetRun run("2\\nabcdefghijklm4\\n");
  run.StartUpOnly();
  run.unit->RunAngleBisectorSection();
  const auto& r = run.recorder;
  auto& u = *run.unit;
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 13);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  const float expected[7][2] = {{695, 435},          {832.500f, 196.843f}, {970, 435},           {1028.420f, 242.500f},
                                {915.000f, 53.949f}, {1135, 435},          {1123.683f, 187.500f}};
  for (int k = 0; k <= 6; ++k) {
    EXPECT_NEAR(u.GY5(k), expected[k][0], 0.01) << k;
    EXPECT_NEAR(u.t0015(k), expected[k][1], 0.01) << k;
  }
  ExpectPlaced(r, {{" ∠XOYの二等分線OPの作図", 30, 20, 3},
                   {"Y", 855, 53.949f, 0},
                   {"X", 1105, 443, 0},
                   {"O", 665, 427, 0},
                   {"B", 772.5f, 196.843f, 0},
                   {"A", 940, 443, 0},
                   {"P", 1036.420f, 250.5f, 0},
                   {"①", 30, 80, 7}});
  long conclusionQuestion = FindText(r, "結論は何ですか?");
  ASSERT_GE(conclusionQuestion, 0);
  EXPECT_GT(r.Ops()[static_cast<size_t>(conclusionQuestion)].x, 30);
  ExpectPlaced(r, {{"∠XOP=∠YOP", 66, 130, 5}, {"②", 30, 190, 7}, {"OA=OB,AP=BP ", 66, 240, 5}},
               static_cast<size_t>(conclusionQuestion));

  // The compass: the arc about O crosses OY and OX with 0.04 of a turn to
  // spare; the arcs about B and A pass through P.
  std::vector<rt::RecordedOp> arcs;
  for (const auto& op : OpsOf(r, "circle"))
    if (!op.filled) arcs.push_back(op);
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_EQ(arcs[0].x, 695);
  EXPECT_EQ(arcs[0].r, 275);
  EXPECT_NEAR(arcs[0].start, 5.0 / 6 - 0.04, 1e-4);
  EXPECT_NEAR(arcs[0].end, 0.04, 1e-6);
  const struct {
    int centre;
    double before;
  } throughP[] = {{1, 0.03}, {2, 0.04}};
  for (int i = 0; i < 2; ++i) {
    const auto& arc = arcs[static_cast<size_t>(i) + 1];
    int c = throughP[i].centre;
    EXPECT_EQ(arc.colour, 3);
    EXPECT_NEAR(arc.x, u.GY5(c), 0.01);
    EXPECT_NEAR(arc.r, std::hypot(u.GY5(3) - u.GY5(c), u.t0015(3) - u.t0015(c)), 0.01);
    double p = Fraction(u.GY5(c), u.t0015(c), u.GY5(3), u.t0015(3));
    EXPECT_NEAR(arc.start, p - throughP[i].before, 1e-3);
    EXPECT_NEAR(arc.end, p + 0.04, 1e-3);
  }
  // Dots: the compass points in 7, the angles YOP and XOP in 5.
  std::vector<std::pair<float, float>> sevens, fives;
  for (const auto& op : OpsOf(r, "circle")) {
    if (op.filled && op.colour == 7 && op.r == 7) sevens.emplace_back(op.x, op.y);
    if (op.filled && op.colour == 5 && op.r == 8) fives.emplace_back(op.x, op.y);
  }
  EXPECT_EQ(sevens.size(), 3u);
  ASSERT_EQ(fives.size(), 2u);
  EXPECT_NEAR(fives[0].first, 695 + 50 * std::cos(M_PI / 4), 0.05);
  EXPECT_NEAR(fives[0].second, 435 - 50 * std::sin(M_PI / 4), 0.05);
  EXPECT_NEAR(fives[1].first, 695 + 50 * std::cos(M_PI / 12), 0.05);
  EXPECT_NEAR(fives[1].second, 435 - 50 * std::sin(M_PI / 12), 0.05);
  EXPECT_TRUE(HasLine(r, u.GY5(6), u.t0015(6), 695, 435, 0));
  EXPECT_TRUE(HasLine(r, u.GY5(1), u.t0015(1), u.GY5(3), u.t0015(3), 0));
  SavePng(*run.runtime, "angle_bisector_construction");
}

TEST(AngleBisectorSection, ItemThreeDrawsTheProofPathAndFillsTheBlanks) {
  VarnetRun run("3\\nabcdefghij4\\n");
  run.StartUpOnly();
  run.unit->RunAngleBisectorSection();
  const auto& r = run.recorder;
  auto& u = *run.unit;
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 10);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  ExpectPlaced(r, {{"<証明の道すじ>", 38, 80, 7},
                   {"OA=OB,AP=BP ", 38, 30, 3},
                   {"△OAPと△OBPで、", 38, 130, 0},
                   {"△OAP≡△OBP", 169, 335, 0},
                   {"結論", 38, 540, 0},
                   {"問3をやろう。", 38, 600, 7}});
  long statementEnd = FindText(r, "ならば ");
  ASSERT_GE(statementEnd, 0);
  EXPECT_EQ(r.Ops()[static_cast<size_t>(statementEnd)].y, 30);
  // The cells of the path and then the answers, as boxes in drawing order.
  struct Box {
    float x1, y1, x2, y2, border, fill;
  };
  const std::vector<Box> boxes = {
      {38, 185, 114, 275, 15, 15},       {114, 185, 264, 275, 3, 13}, {344, 185, 494, 275, 3, 13},
      {384, 280, 672, 335, 3, 11},       {384, 385, 672, 440, 3, 11}, {173.5f, 440, 436.5f, 490, 3, 13},
      {173.5f, 540, 436.5f, 590, 3, 13}, {344, 185, 494, 275, 3, 13}, {173.5f, 440, 473.5f, 490, 3, 13},
      {384, 280, 816, 335, 3, 11},       {504, 490, 900, 580, 3, 11}};
  std::vector<rt::RecordedOp> drawn;
  for (const auto& op : OpsOf(r, "line"))
    if (op.mode == 2 && op.y1 > 100 && op.y1 < 600 && !(op.colour == 15 && op.x1 == 0)) drawn.push_back(op);
  ASSERT_EQ(drawn.size(), boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(drawn[i].x1, boxes[i].x1, 0.01);
    EXPECT_NEAR(drawn[i].y1, boxes[i].y1, 0.01);
    EXPECT_NEAR(drawn[i].x2, boxes[i].x2, 0.01);
    EXPECT_NEAR(drawn[i].y2, boxes[i].y2, 0.01);
    EXPECT_EQ(drawn[i].colour, boxes[i].border);
    EXPECT_EQ(drawn[i].fill, boxes[i].fill);
  }
  // The joining segment and the shafts of the five arrows.
  EXPECT_TRUE(HasLine(r, 264, 230, 344, 230, 0));
  for (auto [x1, y1, x2, y2] : std::vector<std::array<float, 4>>{{304, 230, 304, 330},
                                                                 {384, 305, 308, 305},
                                                                 {304, 385, 304, 440},
                                                                 {384, 410, 308, 410},
                                                                 {304, 490, 304, 540}})
    EXPECT_TRUE(HasLine(r, x1, y1, x2, y2, 0)) << x1 << "," << y1;
  const float corners[5][2] = {{0, 0}, {344, 185}, {384, 280}, {384, 385}, {173.5f, 440}};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(u.T(k), corners[k][0]) << k;
    EXPECT_EQ(u.F(k), corners[k][1]) << k;
  }
  // The answers are written in colour 5 into the cells drawn over the blanks.
  for (const char* answer :
       {"OP=OP", "∠AOP=∠BOP", "3組の辺がそれぞれ等しい", "合同な図形では、対応", "する角の大きさは等しい"}) {
    long i = FindText(r, answer);
    ASSERT_GE(i, 0) << answer;
    EXPECT_EQ(r.Ops()[static_cast<size_t>(i)].colour, 5) << answer;
  }
  ExpectPicture(*run.runtime, "angle_bisector_proof_path");
}

}  // namespace
