// The hypothesis-and-conclusion quiz: its three figures, its six problems and
// the no-repeat memory it shares with the drill.
#include <gtest/gtest.h>

#include "tests/pictures.h"
#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

// One figure's expected drawing: the unit function that draws it, the coordinates it must leave
// for each point number, the letters it places and the polylines it connects, in order.
struct FigureCase {
  const char* name;
  // Called through the member pointer on a freshly started unit, so one loop body covers all three
  // figures.
  void (cw::ProofDrills::*draw)();
  std::vector<std::tuple<int, float, float>> points;  // point number, x, y
  std::vector<Placed> letters;
  std::vector<std::vector<int>> outlines;  // point numbers of each polyline
};

// Each figure is drawn alone after start-up. Its points, letters and outline polylines are checked
// against the table to within 0.01.
TEST(QuizFigures, PointsLettersAndOutlines) {
  const std::vector<FigureCase> cases = {
      {"kite",
       &cw::ProofDrills::DrawQuizKiteFigure,
       {{1, 1000, 160}, {2, 840, 260}, {3, 1000, 440}, {4, 1160, 260}},
       {{"A", 986, 110, 0}, {"C", 986, 448, 0}, {"B", 800, 235, 0}, {"D", 1170, 235, 0}},
       {{1, 2, 3, 4, 1}}},
      {"crossing",
       &cw::ProofDrills::DrawQuizCrossingFigure,
       {{1, 840, 160}, {2, 880, 480}, {3, 1160, 160}, {4, 1120, 480}, {5, 1000, 342.857f}},
       {{"A", 826, 110, 0}, {"C", 1146, 110, 0}, {"B", 840, 455, 0}, {"D", 1130, 455, 0}, {"E", 986, 282.857f, 0}},
       {{1, 2, 3, 4, 1}}},
      {"shared vertex",
       &cw::ProofDrills::DrawQuizSharedVertexFigure,
       {{1, 1200, 400},
        {2, 968.597f, 124.224f},
        {3, 992.723f, 400},
        {4, 840, 400},
        {5, 1066.766f, 241.217f},
        {10, 1036.597f, 262.342f},
        {11, 989.513f, 363.310f}},
       {{"A", 1210, 375, 0},
        {"B", 928.597f, 99.224f, 0},
        {"C", 978.723f, 400, 0},
        {"D", 800, 375, 0},
        {"E", 1076.766f, 216.217f, 0}},
       {{1, 2, 3, 1}, {1, 5, 4, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each figure gets a new run, so recorded operations from one figure never reach another's
    // counts.
    VarnetRun run;
    run.StartUpOnly();
    auto& u = *run.unit;
    (u.*c.draw)();
    // These two values are checked after every figure's drawing and are the same for all three.
    EXPECT_EQ(u.TATE, 800);
    EXPECT_EQ(u.t0001, 520);
    for (auto [k, x, y] : c.points) {
      EXPECT_NEAR(u.GY5(k), x, 0.01) << "point " << k;
      EXPECT_NEAR(u.t0015(k), y, 0.01) << "point " << k;
    }
    for (const auto& letter : c.letters) ExpectPlaced(run.recorder, {letter});
    // There must be exactly one connect per listed outline. Because they are compared by index,
    // the order must also match: the shared vertex figure connects 1-2-3-1 before 1-5-4-1.
    auto connects = OpsOf(run.recorder, "connect");
    ASSERT_EQ(connects.size(), c.outlines.size());
    for (size_t i = 0; i < connects.size(); ++i) {
      // Outlines are drawn in colour 0 with no fill; a painted connect would belong to the quiz's
      // highlight instead.
      EXPECT_EQ(connects[i].colour, 0);
      EXPECT_FALSE(connects[i].paint.has_value());
      ASSERT_EQ(connects[i].points.size(), c.outlines[i].size());
      for (size_t j = 0; j < c.outlines[i].size(); ++j) {
        // Vertices are compared with the unit's own point values rather than the table, so an
        // outline that closes back on point 1 must reuse exactly those coordinates.
        EXPECT_NEAR(connects[i].points[j].first, u.GY5(c.outlines[i][j]), 0.01);
        EXPECT_NEAR(connects[i].points[j].second, u.t0015(c.outlines[i][j]), 0.01);
      }
    }
  }
}

TEST(QuizFigures, KiteDrawsItsDiagonalAfterTheOutline) {
  VarnetRun run;
  run.StartUpOnly();
  run.unit->DrawQuizKiteFigure();
  // FindOp returns the index of the first matching recorded operation, or a negative value when
  // none matches, which is why the outline is asserted to be found first.
  long outline = FindOp(run.recorder, [](const rt::RecordedOp& op) { return op.op == "connect"; });
  long diagonal = FindOp(run.recorder, [](const rt::RecordedOp& op) {
    // The diagonal runs from point 1 (1000, 160) to point 3 (1000, 440), the kite's vertical axis
    // from A to C.
    return op.op == "line" && op.mode == 0 && op.x1 == 1000 && op.y1 == 160 && op.x2 == 1000 && op.y2 == 440;
  });
  ASSERT_GE(outline, 0);
  EXPECT_GT(diagonal, outline);
}

// The statement, hypothesis, conclusion and condition of each problem, with the
// random values that draw it.
struct QuizProblem {
  int figure, variant;
  std::string hypothesis, conclusion, condition;
};
// Indexed by problem number less one. Each entry's figure and variant are the random values that
// select it.
const QuizProblem kQuizProblems[] = {
    {1, 1, "AB=AD,BC=DC", "△ABC≡△ADC", "3組の辺がそれぞれ等しい"},
    {1, 2, "AB=AD,∠BAC=∠DAC", "△ABC≡△ADC", "2組の辺とその間の角がそれぞれ等しい"},
    {2, 1, "AE=CE,BE=DE", "△ABE≡△CDE", "2組の辺とその間の角がそれぞれ等しい"},
    {2, 2, "AE=CE,∠A=∠C", "△ABE≡△CDE", "1組の辺とその両端の角がそれぞれ等しい"},
    {3, 1, "AB=AD,∠B=∠D", "△ABC≡△ADE", "1組の辺とその両端の角がそれぞれ等しい"},
    {3, 2, "AE=AC,BE=DC", "△ABC≡△ADE", "2組の辺とその間の角がそれぞれ等しい"},
};

TEST(HypothesisConclusionQuiz, EachProblemStatesAndRevealsItsTexts) {
  for (int n = 1; n <= 6; ++n) {
    const QuizProblem& p = kQuizProblems[n - 1];
    SCOPED_TRACE(n);
    // Pick feeds the figure and variant as the random draws. Answering 1 at the next-step prompt
    // ends the quiz after this one problem.
    VarnetRun run("abcde1\\n", {.randoms = Pick(p.figure, p.variant, 2)});
    run.StartUpOnly();
    auto& u = *run.unit;
    u.RunHypothesisConclusionQuiz();
    EXPECT_EQ(u.T(3), n);
    // The unit keeps the shown problem's number; the no-repeat test relies on this same value.
    EXPECT_EQ(u.ZX2, n);
    ExpectPlaced(run.recorder, {{"Q　仮定と結論、合同条件をいいなさい。", 40, 30, 0},
                                {p.hypothesis + " ならば " + p.conclusion, 40, 90, 3},
                                {"①仮定…", 40, 150, 0},
                                {"②結論…", 40, 260, 0},
                                {"③合同条件", 40, 370, 0},
                                {" …", 40, 420, 0},
                                {p.hypothesis, u.GX3(1), 150, 5},
                                {p.conclusion, u.GX3(2), 260, 5},
                                {p.condition, u.GX3(3), 420, 5},
                                {"教科書P115 問2　をしなさい。", 40, 480, 7}});
    // The answer texts must start right of the labels at x = 40, at the position the unit
    // computes.
    EXPECT_GT(u.GX3(1), 40);
    EXPECT_GT(u.GX3(3), 40);
    // Five key presses pace the reveals: the hypothesis marks, the hypothesis, the conclusion, the
    // highlight and the condition.
    EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 5);
    EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 1);
    if (n == 1) SavePng(*run.runtime, "quiz_problem1");
    if (n == 5) ExpectPicture(*run.runtime, "quiz_problem5");
  }
}

// Problem 5 step by step: the hypothesis marks after the first key, the answers
// after the next two, then the highlight with the hypothesis marks again on
// top and the common angle A, and the condition last.
TEST(HypothesisConclusionQuiz, ProblemFiveRevealsInOrder) {
  // Figure 3, variant 1 is problem 5: "AB=AD,∠B=∠D", shown on the shared vertex figure.
  VarnetRun run("abcde1\\n", {.randoms = Pick(3, 1, 2)});
  run.StartUpOnly();
  run.unit->RunHypothesisConclusionQuiz();
  const auto& r = run.recorder;
  auto isBowDot = [](const rt::RecordedOp& op) { return op.op == "circle" && op.r == 0.5f && op.colour == 3; };
  auto isHighlight = [](const rt::RecordedOp& op) {
    return op.op == "connect" && op.paint.has_value() && *op.paint == 13;
  };
  // The disc is centred on point 1, (1200, 400), where the letter A sits; that is the angle both
  // triangles share.
  auto isCommonAngle = [](const rt::RecordedOp& op) {
    return op.op == "circle" && op.x == 1200 && op.y == 400 && op.r == 60 && op.paint.has_value() && *op.paint == 7;
  };
  long pause1 = FindCall(r, "PressAnyKey");
  // Every search starts at the previous find, so a step that happens out of order yields a
  // negative index and fails the assertions below.
  long givens = FindOp(r, isBowDot, static_cast<size_t>(pause1));
  long pause2 = FindCall(r, "PressAnyKey", static_cast<size_t>(pause1) + 1);
  long hypothesis = FindText(r, "AB=AD,∠B=∠D", static_cast<size_t>(pause2));
  long pause3 = FindCall(r, "PressAnyKey", static_cast<size_t>(pause2) + 1);
  long conclusion = FindText(r, "△ABC≡△ADE", static_cast<size_t>(pause3));
  long pause4 = FindCall(r, "PressAnyKey", static_cast<size_t>(pause3) + 1);
  long highlight = FindOp(r, isHighlight, static_cast<size_t>(pause4));
  long givensAgain = FindOp(r, isBowDot, static_cast<size_t>(highlight));
  long common = FindOp(r, isCommonAngle, static_cast<size_t>(givensAgain));
  // This search starts after pause4, not after the common angle, so the ordering of the common
  // angle against pause5 still has to be checked separately.
  long pause5 = FindCall(r, "PressAnyKey", static_cast<size_t>(pause4) + 1);
  long condition = FindText(r, "1組の辺とその両端の角がそれぞれ等しい", static_cast<size_t>(pause5));
  for (long i : {pause1, givens, pause2, hypothesis, pause3, conclusion, pause4, highlight, givensAgain, common, pause5,
                 condition})
    ASSERT_GE(i, 0);
  EXPECT_LT(givens, pause2);
  EXPECT_LT(common, pause5);
  // The thick outline of ADE comes right after the paint, and the pen is 5 again.
  const auto& outline = r.Ops()[static_cast<size_t>(highlight) + 1];
  EXPECT_EQ(outline.op, "connect");
  EXPECT_EQ(outline.colour, 9);
  EXPECT_EQ(outline.pen, 8);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
}

// A draw equal to the last problem is drawn again: both numbers anew.
TEST(HypothesisConclusionQuiz, NeverShowsTheSameProblemTwiceInARow) {
  // The second draw repeats problem 3, so the quiz draws again and the third pick, problem 2, is
  // shown. The two key entries cover two problems.
  VarnetRun run("abcde2\\nabcde1\\n", {.randoms = Picks({Pick(2, 1, 2), Pick(2, 1, 2), Pick(1, 2, 2)})});
  run.StartUpOnly();
  run.unit->RunHypothesisConclusionQuiz();
  auto statements = CallsOf(run.recorder, "DrawText");
  std::vector<std::string> shown;
  // Only the statement line, at y = 90 in colour 3, is collected, so the list holds one entry per
  // problem shown.
  for (const auto& op : statements)
    if (op.y == 90 && op.colour == 3) shown.push_back(op.text);
  EXPECT_EQ(shown, (std::vector<std::string>{"AE=CE,BE=DE ならば △ABE≡△CDE", "AB=AD,∠BAC=∠DAC ならば △ABC≡△ADC"}));
  EXPECT_EQ(run.unit->ZX2, 2);
}

// Values other than 1 at the next-step prompt, odd ones included, go on.
TEST(HypothesisConclusionQuiz, OnlyOneEndsTheQuiz) {
  // Four entries are given and the prompt is asked four times. The last entry leaves the input at
  // 1 and ends the quiz with every key consumed.
  VarnetRun run("abcde0/0\\nabcde1.5\\nabcde-\\nabcde2/2\\n");
  run.StartUpOnly();
  run.unit->RunHypothesisConclusionQuiz();
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 4);
  EXPECT_EQ(run.unit->AINP, 1);
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
}

}  // namespace
