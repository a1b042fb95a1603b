// Section 4 of Varnet: the goal screen, the sub-menu, the kite lesson, the
// hypothesis-and-conclusion lesson and the P114 answers, run through the
// program with scripted keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

using cwtest::ExpectPlaced;
using cwtest::FindText;
using cwtest::Near;
using cwtest::Placed;
using cwtest::Span;
using cwtest::StepTexts;
using cwtest::SubmenuSpan;
using Steps = std::vector<std::vector<std::string>>;

// Enters section 4 from the main menu, then types `keys`.
struct SectionRun : cwtest::VarnetRun {
  explicit SectionRun(const std::string& keys) : cwtest::VarnetRun("4\\n" + keys) { Start(); }
  const rt::Recorder& Rec() const { return recorder; }
};

std::string Pauses(int n) { return std::string(static_cast<size_t>(n), 'x'); }

void ExpectKite(cw::Varnet& unit, const std::vector<std::pair<float, float>>& pixels) {
  for (size_t k = 0; k < pixels.size(); ++k) {
    EXPECT_FLOAT_EQ(unit.GY5(k + 1), pixels[k].first) << "point " << k + 1;
    EXPECT_FLOAT_EQ(unit.t0015(k + 1), pixels[k].second) << "point " << k + 1;
  }
}

// A filled angle sector of radius 50 about (x, y), painted `paint`.
bool HasAngleMark(const rt::Recorder& r, Span s, float x, float y, float paint) {
  return cwtest::FindOp(r, s, [&](const rt::RecordedOp& o) {
           return o.op == "circle" && Near(o.x, x) && Near(o.y, y) && o.r == 50 && o.paint && *o.paint == paint;
         }) != s.end;
}

TEST(HypothesisConclusionSection, GoalScreenThenSubmenuLine) {
  SectionRun run("");
  const rt::Recorder& r = run.Rec();
  Span goal{0, r.Ops().size()};
  goal.begin = cwtest::FindOp(
      r, goal, [](const rt::RecordedOp& o) { return o.op == "call" && o.name == "DrawText" && o.text == "<めあて>"; });
  ExpectPlaced(r, goal, {"<めあて>", 44, 240, 3});
  ExpectPlaced(r, goal, {"１　仮定と結論がいえるようになろう。", 44, 305, 0});
  ExpectPlaced(r, goal, {"２　根拠となることがらを考えよう。", 44, 370, 0});
  EXPECT_EQ(run.unit->B1, 44);
  EXPECT_EQ(run.unit->B2, 370);

  auto lines = cwtest::CallsOf(r, "DrawPlainText", goal.begin);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().text, "①たこ形　②仮定と結論　③問１　④すじ道　⑤証明例　⑥練習　⑦問２　⑧終了");
  EXPECT_EQ(lines.front().x, 16);
  EXPECT_EQ(lines.front().y, 666);
  cwtest::SavePng(*run.runtime, "hypothesis_goal");
}

// Numbers outside 1 to 8 (a typed 0/0 included, which is no number at all)
// show the item line again over the same picture; 8 goes back to the main menu.
TEST(HypothesisConclusionSection, OutOfRangeNumbersAskAgainAndEightReturns) {
  SectionRun run("0\\n9\\n-1\\n0/0\\n8.6\\n8\\n7\\n");
  const rt::Recorder& r = run.Rec();
  EXPECT_EQ(cwtest::EndReason(r), "quit");
  EXPECT_EQ(cwtest::CountCalls(r, "AskSubmenuNumber"), 6);
  // Nothing is cleared between the goal screen and the main menu drawn again.
  Span rejected{SubmenuSpan(r, 1).begin, SubmenuSpan(r, 6).begin};
  EXPECT_FALSE(cwtest::HasFilledBox(r, rejected, 0, 0, 1760, 1800, 15, 15));
  EXPECT_EQ(cwtest::CountCalls(r, "DrawText", rejected.begin) - cwtest::CountCalls(r, "DrawText", rejected.end), 0);
  EXPECT_EQ(cwtest::CountCalls(r, "AskMenuNumber"), 2);
}

// Item 6 runs the quiz, whose "1" at the next-step prompt comes back to the
// sub-menu; letters typed at that prompt are ignored.
TEST(HypothesisConclusionSection, QuizItemComesBackToSubmenu) {
  SectionRun run("6\\n" + Pauses(12) + "1\\n8\\n7\\n");
  const rt::Recorder& r = run.Rec();
  EXPECT_EQ(cwtest::EndReason(r), "quit");
  EXPECT_EQ(cwtest::CountCalls(r, "AskNextStep"), 1);
  EXPECT_EQ(cwtest::CountCalls(r, "AskSubmenuNumber"), 2);
}

// The kite lesson: the questions with their answer slots, the kite built with
// compasses from its axis, the answers and the explanation, one step per key.
TEST(HypothesisConclusionSection, KiteLessonStepsAndAnswerSlots) {
  SectionRun run("1\\n" + Pauses(14));
  const rt::Recorder& r = run.Rec();
  Span lesson = SubmenuSpan(r, 1);
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, lesson));
  EXPECT_EQ(cwtest::CountCalls(r, "PressAnyKey"), 14);

  const Steps expected = {
      {"右の図はたこ形四角形です。", "(1)", "等しい辺は？", "(2)", "等しい角は？", "(3)", "説明しよう。", "A", "C"},
      {},
      {},
      {"B", "D"},
      {"AB=AD"},
      {",BC=DC"},
      {"∠ABC=∠ADC"},
      {"対角線ACをひくと"},
      {"AB=AD,BC=DC", " だから"},
      {"△ABC≡△ADC になるから"},
      {"∠ABC=∠ADC"},
      {"(4)", "合同になるのはなぜ？"},
      {"3組の辺がそれぞれ等しいから"},
      {"(5)", "∠ABC=∠ADC となるのはなぜ？"},
      {"合同な図形では、対応する角の大きさは等しいから"},
  };
  EXPECT_EQ(StepTexts(r, lesson), expected);

  // "等しい辺は？" is six glyphs of 34 from x 121: the answers start at 325,
  // and ",BC=DC" follows "AB=AD" (140 wide).
  const Placed placed[] = {
      {"右の図はたこ形四角形です。", 40, 30, 3},
      {"(1)", 40, 80, 3},
      {"等しい辺は？", 121, 80, 0},
      {"説明しよう。", 121, 180, 0},
      {"AB=AD", 325, 80, 5},
      {",BC=DC", 465, 80, 5},
      {"∠ABC=∠ADC", 325, 130, 5},
      {"対角線ACをひくと", 121, 230, 0},
      {"AB=AD,BC=DC", 121, 280, 0},
      {" だから", 428, 280, 0},
      {"∠ABC=∠ADC", 121, 380, 0, 2},
      {"(4)", 40, 430, 3},
      {"3組の辺がそれぞれ等しいから", 121, 480, 3},
      {"∠ABC=∠ADC となるのはなぜ？", 121, 530, 0},
      {"合同な図形では、対応する角の大きさは等しいから", 121, 580, 3},
      {"A", 906, 60, 0},
      {"C", 906, 478, 0},
      {"B", 700, 205, 0},
      {"D", 1110, 205, 0},
  };
  for (const Placed& t : placed) ExpectPlaced(r, lesson, t);
  ExpectKite(*run.unit, {{920, 110}, {740, 230}, {920, 470}, {1100, 230}});

  // Each compass arc passes through B and D and overshoots both by 0.03 of a
  // turn; a dot in the arc's colour marks its centre.
  struct Arc {
    float x, y, radius, colour, start, end;
  };
  const Arc arcs[] = {
      {920, 110, std::hypot(180.f, 120.f), 9, 0.0636f, 0.4364f},
      {920, 470, 300, 11, 0.6176f, 0.8824f},
  };
  for (const Arc& arc : arcs) {
    auto isArc = [&](const rt::RecordedOp& o) {
      return o.op == "circle" && !o.filled && Near(o.x, arc.x) && Near(o.y, arc.y) && Near(o.r, arc.radius, 0.01f) &&
             o.colour == arc.colour && Near(o.start, arc.start, 0.0005f) && Near(o.end, arc.end, 0.0005f);
    };
    size_t at = cwtest::FindOp(r, lesson, isArc);
    ASSERT_LT(at, lesson.end) << "arc about " << arc.x << "," << arc.y;
    const rt::RecordedOp& dot = r.Ops()[at - 1];
    EXPECT_TRUE(dot.op == "circle" && dot.filled && dot.r == 6 && dot.colour == arc.colour && dot.x == arc.x &&
                dot.y == arc.y);
  }
  EXPECT_TRUE(HasAngleMark(r, lesson, 740, 230, 5));
  EXPECT_TRUE(HasAngleMark(r, lesson, 1100, 230, 5));
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  cwtest::SavePng(*run.runtime, "hypothesis_kite_lesson");
}

TEST(HypothesisConclusionSection, HypothesisAndConclusionLesson) {
  SectionRun run("2\\n" + Pauses(7));
  const rt::Recorder& r = run.Rec();
  Span lesson = SubmenuSpan(r, 1);
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, lesson));

  const Steps expected = {
      {"たこ形四角形の説明", "A", "C", "B", "D"},
      {"AB=AD,BC=DC "},
      {},
      {"ならば ", "∠ABC=∠ADC"},
      {"<仮定と結論>", "仮定", "…「ならば」の前の部分(AB=AD,BC=DC)", "結論", "…「ならば」のあとの部分(∠ABC=∠ADC)"},
      {"例 ", "△ABC≡△DEF ならば ∠C=∠F", "の仮定と結論をいいなさい。"},
      {"仮定…", "△ABC≡△DEF", "結論…", "∠C=∠F"},
      {"教科書P114 問1　をしなさい。"},
  };
  EXPECT_EQ(StepTexts(r, lesson), expected);

  // "AB=AD,BC=DC " is 334 wide; the ticks between do not move the text on.
  const Placed placed[] = {
      {"たこ形四角形の説明", 38, 30, 0},
      {"AB=AD,BC=DC ", 38, 90, 3},
      {"ならば ", 372, 90, 0},
      {"∠ABC=∠ADC", 501, 90, 5},
      {"<仮定と結論>", 38, 150, 3},
      {"仮定", 38, 200, 5},
      {"…「ならば」の前の部分(AB=AD,BC=DC)", 106, 200, 0},
      {"結論", 38, 250, 5},
      {"例 ", 38, 330, 3},
      {"の仮定と結論をいいなさい。", 114, 380, 0},
      {"仮定…", 38, 430, 3},
      {"∠C=∠F", 140, 480, 5},
      {"教科書P114 問1　をしなさい。", 40, 590, 7},
  };
  for (const Placed& t : placed) ExpectPlaced(r, lesson, t);
  ExpectKite(*run.unit, {{1000, 250}, {850, 350}, {1000, 550}, {1150, 350}});
  EXPECT_TRUE(HasAngleMark(r, lesson, 850, 350, 5));
  EXPECT_TRUE(HasAngleMark(r, lesson, 1150, 350, 5));
  // The outline ABCD, closed on A.
  auto outlines = cwtest::OpsOf(r, "connect", lesson.begin);
  ASSERT_FALSE(outlines.empty());
  const std::vector<std::pair<float, float>> kite = {{1000, 250}, {850, 350}, {1000, 550}, {1150, 350}, {1000, 250}};
  EXPECT_EQ(outlines.front().points, kite);
  EXPECT_EQ(outlines.front().colour, 0);
  cwtest::SavePng(*run.runtime, "hypothesis_conclusion_lesson");
}

// The P114 answers are drawn in one go: the item line follows without a pause.
TEST(HypothesisConclusionSection, P114AnswersInOneGo) {
  SectionRun run("3\\n");
  const rt::Recorder& r = run.Rec();
  Span lesson = SubmenuSpan(r, 1);
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, lesson));
  EXPECT_EQ(cwtest::CountCalls(r, "PressAnyKey"), 0);
  const Placed placed[] = {
      {"教科書P114 問1 解答", 114, 30, 3},
      {"(1)", 38, 110, 3},
      {"仮定…", 119, 110, 0},
      {"△ABC≡△DEF", 221, 110, 5},
      {"結論…", 114, 160, 0},
      {"AB=DE", 216, 160, 5},
      {"(2)", 38, 240, 3},
      {"l∥m,m∥n", 221, 240, 5},
      {"結論…", 114, 290, 0, 2},
      {"l∥n", 216, 290, 5},
  };
  for (const Placed& t : placed) ExpectPlaced(r, lesson, t);
  cwtest::ExpectPicture(*run.runtime, "hypothesis_p114_answers");
}

// The kite is set afresh in grid units on every call: a kite lesson run
// again after others draws exactly the same screen.
TEST(HypothesisConclusionSection, KiteLessonsRepeatExactly) {
  SectionRun run("2\\n" + Pauses(7) + "5\\n" + Pauses(10) + "1\\n" + Pauses(14) + "2\\n" + Pauses(7));
  const rt::Recorder& r = run.Rec();
  // From the lesson's first text on: before it the pen still shows what the
  // previous lesson left.
  auto lessonOps = [&](int n) {
    Span s = SubmenuSpan(r, n);
    s.begin = cwtest::FindOp(r, s, [](const rt::RecordedOp& o) { return o.name == "DrawText"; });
    std::vector<std::string> out;
    for (size_t i = s.begin; i < s.end; ++i)
      if (r.Ops()[i].op != "key") out.push_back(rt::Recorder::Json(r.Ops()[i]));
    return out;
  };
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, SubmenuSpan(r, 4)));
  const std::vector<std::string> first = lessonOps(1), again = lessonOps(4);
  ASSERT_EQ(first.size(), again.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], again[i]) << "op " << i;
}

}  // namespace
