// Self-check practice on the congruence conditions: the random draws, the
// spoiled triangle, the answer reveal and the two practice loops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;

const double kJustBelowOne = std::nextafter(1.0, 0.0);

constexpr const char* kTask = "図で、△ABCと合同な三角形と合同条件をいいなさい。";
constexpr const char* kConditions[] = {"3組の辺がそれぞれ等しい。", "2組の辺とその間の角がそれぞれ等しい。",
                                       "１組の辺とその両端の角がそれぞれ等しい。"};
constexpr const char* kP110Prompt = "教科書P110 問4　をしなさい。";

// Draws per question: three angles, three sides, the answer triangle, the
// spoiling sign and its size; the random practice draws the kind first.
constexpr size_t kQuestionDraws = 8;
constexpr size_t kRandomExerciseDraws = 1 + kQuestionDraws;

// `n` draws of the same value.
std::vector<double> Repeated(double r, size_t n) { return std::vector<double>(n, r); }

cwtest::Options Randoms(std::vector<double> values) {
  cwtest::Options options;
  options.randoms = std::move(values);
  return options;
}

// Runs `lesson` after the start-up until it returns (true) or the keys run out (false).
bool RunLesson(cwtest::VarnetRun& run, const std::function<void(cw::Varnet&)>& lesson) {
  run.StartUpOnly();
  try {
    lesson(*run.unit);
  } catch (const rt::QuitProgram&) {
    return false;
  }
  return true;
}

std::vector<std::string> TextsOf(const std::vector<rt::RecordedOp>& calls) {
  std::vector<std::string> texts;
  for (const auto& c : calls) texts.push_back(c.text);
  return texts;
}

// The texts drawn in the order given, as one string.
std::string Joined(const std::vector<rt::RecordedOp>& calls, size_t from = 0, size_t count = 99) {
  std::string out;
  for (size_t i = from; i < calls.size() && i < from + count; ++i) out += (i == from ? "" : "|") + calls[i].text;
  return out;
}

int Occurrences(const std::vector<std::string>& texts, const std::string& text) {
  int n = 0;
  for (const auto& t : texts) n += t == text;
  return n;
}

// One question of a kind on the figure, with every random value pinned at r.
struct Question {
  cwtest::VarnetRun run;
  std::vector<rt::RecordedOp> labels;  // the texts the question's marks drew
  Question(int kind, double r) : run("", Randoms(Repeated(r, kQuestionDraws))) {
    run.StartUpOnly();
    cw::Varnet& v = *run.unit;
    v.DrawPracticeTrianglesFigure();
    size_t mark = run.recorder.Mark();
    if (kind == 1) v.MakeRandomSssQuestion();
    if (kind == 2) v.MakeRandomSasQuestion();
    if (kind == 3) v.MakeRandomAsaQuestion();
    labels = CallsOf(run.recorder, "DrawText", mark);
  }
};

TEST(ConditionPractice, DrawsAtBothEndsOfTheirRangesGiveTheSpoiledTriangleAndItsLabels) {
  using Six = std::vector<float>;
  struct Case {
    int kind;
    double r;
    const char* labels;
    Six angles, sides;  // T(4..9) and F(4..9): DEF, then GHI
  } cases[] = {
      // r = 0: angles 46, 49, 85; sides AB 10, BC 7, CA 8; DEF is the answer and
      // GHI is spoiled by -1.
      {1, 0, "49%|85%|10cm|7cm|8cm|10cm|7cm|8cm|9cm|7cm|8cm", {46, 49, 85, 46, 49, 85}, {10, 7, 8, 9, 7, 8}},
      {2, 0, "49%|85%|46%|45%|10cm|7cm|8cm|10cm|8cm|10cm|8cm", {46, 49, 85, 45, 49, 86}, {10, 7, 8, 10, 7, 8}},
      {3, 0, "46%|49%|49%|85%|49%|86%|10cm|7cm|8cm|8cm|8cm", {46, 49, 85, 45, 49, 86}, {10, 7, 8, 10, 7, 8}},
      // r just below 1: angles 52, 59, 69; sides 22, 11, 16; GHI is the answer
      // and DEF is spoiled by +3.
      {1,
       kJustBelowOne,
       "59%|69%|22cm|11cm|16cm|25cm|11cm|16cm|22cm|11cm|16cm",
       {52, 59, 69, 52, 59, 69},
       {25, 11, 16, 22, 11, 16}},
      {2,
       kJustBelowOne,
       "59%|69%|55%|52%|22cm|11cm|16cm|22cm|16cm|22cm|16cm",
       {55, 59, 66, 52, 59, 69},
       {22, 11, 16, 22, 11, 16}},
      {3,
       kJustBelowOne,
       "52%|59%|59%|66%|59%|69%|22cm|11cm|16cm|16cm|16cm",
       {55, 59, 66, 52, 59, 69},
       {22, 11, 16, 22, 11, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " r " << c.r);
    Question q(c.kind, c.r);
    cw::Varnet& v = *q.run.unit;
    EXPECT_EQ(Joined(q.labels), c.labels);
    const bool low = c.r == 0;
    EXPECT_EQ((Six{v.T(1), v.T(2), v.T(3)}), (low ? Six{46, 49, 85} : Six{52, 59, 69}));
    EXPECT_EQ((Six{v.F(1), v.F(2), v.F(3)}), (low ? Six{10, 7, 8} : Six{22, 11, 16}));
    Six angles, sides;
    for (int k = 4; k <= 9; ++k) {
      angles.push_back(v.T(k));
      sides.push_back(v.F(k));
    }
    EXPECT_EQ(angles, c.angles);
    EXPECT_EQ(sides, c.sides);
    for (int t = 0; t <= 6; t += 3) EXPECT_EQ(v.T(t + 1) + v.T(t + 2) + v.T(t + 3), 180) << t;
    EXPECT_EQ(v.T(21), low ? 2 : 3);
    EXPECT_EQ(v.BAlt, low ? 0 : 1);
    EXPECT_EQ(v.HH1, low ? -1 : 3);
    EXPECT_EQ(v.T(22), c.kind);
    EXPECT_EQ(v.A1Text(21).Utf8(), low ? "DEF" : "GHI");
    EXPECT_EQ(v.A1Text(22).Utf8(), kConditions[c.kind - 1]);
  }
}

TEST(ConditionPractice, DefLengthLabelsAreRaisedButThoseOfGhiAreNot) {
  // Labels of equal width on both: DE 25 (spoiled), GH 22.
  Question q(1, kJustBelowOne);
  // Bows in order AB BC CA DE EF FD GH HI IG after the two angle labels.
  const auto& de = q.labels[5];
  const auto& fd = q.labels[7];
  const auto& gh = q.labels[8];
  const auto& ig = q.labels[10];
  // GHI is DEF moved 390 pixels to the right.
  EXPECT_FLOAT_EQ(de.x, gh.x - 390);
  EXPECT_FLOAT_EQ(de.y, gh.y - 40);
  EXPECT_FLOAT_EQ(fd.x, ig.x - 390);
  EXPECT_FLOAT_EQ(fd.y, ig.y - 40);
  EXPECT_EQ(de.colour, 7);
  EXPECT_EQ(gh.colour, 3);
  EXPECT_EQ(q.labels[6].colour, 7);  // EF
}

TEST(ConditionPractice, TheFigureHasTheThreeTrianglesInPixels) {
  cwtest::VarnetRun run;
  run.StartUpOnly();
  cw::Varnet& v = *run.unit;
  v.YMOTO = 0;
  v.DrawPracticeTrianglesFigure();
  const float pixels[][2] = {{290, 260}, {80, 560},  {380, 560},  {560, 260}, {770, 560},
                             {470, 560}, {950, 260}, {1160, 560}, {860, 560}};
  for (int k = 1; k <= 9; ++k) {
    EXPECT_FLOAT_EQ(v.GY5(k), pixels[k - 1][0]) << k;
    EXPECT_FLOAT_EQ(v.t0015(k), pixels[k - 1][1]) << k;
  }
  EXPECT_EQ(Joined(CallsOf(run.recorder, "DrawText")), "A|B|C|D|E|F|G|H|I");
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
}

// The screen of one exercise: the answer row, the reveal and the answer cell.
TEST(ConditionPractice, OneExerciseRevealsTheAnswerThenTheCondition) {
  struct Case {
    int kind;
    const char* reveal;  // texts drawn after the first pause, before the second
  } cases[] = {{1, "DEF"}, {2, "46%|DEF"}, {3, "85%|46%|45%|DEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    cwtest::VarnetRun run("ab1\\n", Randoms(Repeated(0, kQuestionDraws)));
    EXPECT_TRUE(RunLesson(run, [&](cw::Varnet& v) {
      v.ShowPracticeTask();
      v.RunConditionExercise(c.kind);
    }));
    const auto& rec = run.recorder;
    // The work area below the task is cleared first.
    auto lines = cwtest::OpsOf(rec, "line");
    bool cleared = false;
    for (const auto& l : lines)
      cleared |= l.x1 == 0 && l.y1 == 100 && l.x2 == 1320 && l.y2 == 1400 && l.mode == 2 && l.fill == 15;
    EXPECT_TRUE(cleared);

    auto texts = CallsOf(rec, "DrawText");
    auto find = [&](const std::string& t) {
      for (const auto& c2 : texts)
        if (c2.text == t) return c2;
      ADD_FAILURE() << "not drawn: " << t;
      return rt::RecordedOp{};
    };
    auto row = find("△ABC≡△");
    EXPECT_FLOAT_EQ(row.x, 38);
    EXPECT_FLOAT_EQ(row.y, 110);
    EXPECT_EQ(row.colour, 3);
    // "△ABC≡△" is 183 wide; the cell stands 10 further, "合同条件　" 20 after it.
    EXPECT_FLOAT_EQ(run.unit->GY5(31), 231);
    EXPECT_FLOAT_EQ(run.unit->t0015(31), 110);
    auto label = find("合同条件　");
    EXPECT_FLOAT_EQ(label.x, 341);
    EXPECT_EQ(label.colour, 0);
    EXPECT_FLOAT_EQ(run.unit->GY5(32), 511);
    auto condition = find(kConditions[c.kind - 1]);
    EXPECT_FLOAT_EQ(condition.x, 511);
    EXPECT_FLOAT_EQ(condition.y, 110);
    EXPECT_EQ(condition.colour, 5);
    // Empty cell, then the same cell again with the answer.
    int cells = 0;
    for (const auto& l : lines)
      if (l.x1 == 231 && l.y1 == 102 && l.x2 == 321 && l.y2 == 162 && l.colour == 3 && l.fill == 13) ++cells;
    EXPECT_EQ(cells, 2);

    // What is drawn between the two pauses.
    const auto& ops = rec.Ops();
    std::vector<size_t> pauses;
    for (size_t i = 0; i < ops.size(); ++i)
      if (ops[i].op == "call" && ops[i].name == "PressAnyKey") pauses.push_back(i);
    ASSERT_EQ(pauses.size(), 2u);
    std::string between;
    for (size_t i = pauses[0]; i < pauses[1]; ++i)
      if (ops[i].op == "call" && ops[i].name == "DrawText") between += (between.empty() ? "" : "|") + ops[i].text;
    EXPECT_EQ(between, c.reveal);
    auto answer = find("DEF");
    EXPECT_EQ(answer.colour, 5);
    EXPECT_FLOAT_EQ(answer.y, 110);
    cwtest::SavePng(*run.runtime, std::string("condition_practice_kind") + std::to_string(c.kind));
  }
}

TEST(ConditionPractice, RoundsRunTheThreeKindsInOrderUntilOneIsTyped) {
  // Kind 1 twice (2, then 1), kind 2 once, kind 3 three times (empty entry, 0, 1).
  cwtest::VarnetRun run("ab2\\nab1\\nab1\\nab\\nab0\\nab1\\n", Randoms(Repeated(0.5, 6 * kQuestionDraws)));
  EXPECT_TRUE(RunLesson(run, [](cw::Varnet& v) { v.RunConditionPracticeRounds(); }));
  auto texts = TextsOf(CallsOf(run.recorder, "DrawText"));
  EXPECT_EQ(Occurrences(texts, kTask), 3);
  EXPECT_EQ(Occurrences(texts, kConditions[0]), 2);
  EXPECT_EQ(Occurrences(texts, kConditions[1]), 1);
  EXPECT_EQ(Occurrences(texts, kConditions[2]), 3);
  EXPECT_EQ(Occurrences(texts, kP110Prompt), 0);
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 6);
  // Each block starts on a cleared screen with the task at (38, 30) in colour 0.
  for (const auto& t : CallsOf(run.recorder, "DrawText"))
    if (t.text == kTask) {
      EXPECT_FLOAT_EQ(t.x, 38);
      EXPECT_FLOAT_EQ(t.y, 30);
      EXPECT_EQ(t.colour, 0);
    }
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  cwtest::ExpectPicture(*run.runtime, "condition_practice_rounds");
}

TEST(ConditionPractice, VertexLettersTakeTheColourTheLastPromptLeft) {
  cwtest::VarnetRun run("ab2\\nab", Randoms(Repeated(0, 2 * kQuestionDraws)));
  EXPECT_FALSE(RunLesson(run, [](cw::Varnet& v) { v.RunConditionPracticeRounds(); }));
  std::vector<float> colours;
  for (const auto& t : CallsOf(run.recorder, "DrawText"))
    if (t.text == "G") colours.push_back(t.colour);
  // First exercise after the task: 0; after an echoed entry: 5.
  EXPECT_EQ(colours, (std::vector<float>{0, 5}));
}

TEST(ConditionPractice, OnlyAValueOfOneLeavesTheRandomPractice) {
  struct Case {
    const char* typed;
    bool leaves;
  } cases[] = {{"1", true},  {"1.0", true}, {"2/2", true}, {"", false},    {"0", false},
               {"2", false}, {"10", false}, {"-1", false}, {"1.5", false}, {"0/0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    cwtest::VarnetRun run(std::string("ab") + c.typed + "\\nx", Randoms(Repeated(0, 2 * kRandomExerciseDraws)));
    bool returned = RunLesson(run, [](cw::Varnet& v) { v.RunRandomConditionPractice(); });
    EXPECT_EQ(returned, c.leaves);
    EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 1);
    // A new exercise starts after any other value: its task row is drawn again.
    auto texts = TextsOf(CallsOf(run.recorder, "DrawText"));
    EXPECT_EQ(Occurrences(texts, "△ABC≡△"), c.leaves ? 1 : 2);
    EXPECT_EQ(Occurrences(texts, kP110Prompt), c.leaves ? 1 : 0);
  }
}

TEST(ConditionPractice, TheRandomPracticeShowsThePromptAfterOneMoreKey) {
  {
    cwtest::VarnetRun run("ab1\\n", Randoms(Repeated(0, kRandomExerciseDraws)));
    EXPECT_FALSE(RunLesson(run, [](cw::Varnet& v) { v.RunRandomConditionPractice(); }));
    EXPECT_EQ(Occurrences(TextsOf(CallsOf(run.recorder, "DrawText")), kP110Prompt), 0);
  }
  cwtest::VarnetRun run("ab1\\nx", Randoms(Repeated(0, kRandomExerciseDraws)));
  EXPECT_TRUE(RunLesson(run, [](cw::Varnet& v) { v.RunRandomConditionPractice(); }));
  auto texts = CallsOf(run.recorder, "DrawText");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, kP110Prompt);
  EXPECT_FLOAT_EQ(texts.back().x, 360);
  EXPECT_FLOAT_EQ(texts.back().y, 160);
  EXPECT_EQ(texts.back().colour, 0);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 3);
  cwtest::SavePng(*run.runtime, "condition_practice_random");
}

TEST(ConditionPractice, TheRandomPracticeDrawsItsKindFromOneToThirty) {
  // The kind is drawn right after the figure, before the question's own draws.
  struct Case {
    double r;
    float draw;
    int kind;
  } cases[] = {{0, 1, 1},          {9.5 / 30, 10, 1},  {10.5 / 30, 11, 2},    {19.5 / 30, 20, 2},
               {20.5 / 30, 21, 3}, {29.5 / 30, 30, 3}, {kJustBelowOne, 30, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    std::vector<double> draws = {c.r};
    draws.resize(kRandomExerciseDraws, 0);
    cwtest::VarnetRun run("ab1\\nx", Randoms(draws));
    EXPECT_TRUE(RunLesson(run, [](cw::Varnet& v) { v.RunRandomConditionPractice(); }));
    EXPECT_EQ(run.unit->XJ2, c.draw);
    EXPECT_EQ(run.unit->T(22), c.kind);
    EXPECT_EQ(Occurrences(TextsOf(CallsOf(run.recorder, "DrawText")), kConditions[c.kind - 1]), 1);
    // The question's draws come after the kind's: all at 0.
    EXPECT_EQ(run.unit->T(1), 46);
  }
}

TEST(ConditionPractice, DrawsStayInTheirRangesForTheLargestRandomValue) {
  cwtest::VarnetRun run("", Randoms(Repeated(kJustBelowOne, 5)));
  run.StartUpOnly();
  cw::Varnet& v = *run.unit;
  // floor(r * 7 + 46) in double reaches 53 for this r unless the draw is kept in range.
  EXPECT_EQ(v.RandomWhole(7, 46), 52);
  EXPECT_EQ(v.RandomWhole(5, 7), 11);
  EXPECT_EQ(v.RandomWhole(2, 2), 3);
  EXPECT_EQ(v.RandomWhole(30, 1), 30);
  EXPECT_EQ(v.RandomWhole(3, 1), 3);
}

}  // namespace
