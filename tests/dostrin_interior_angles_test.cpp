// Dostrin's section 3: the sub-menu, the steps and pauses of its items, the
// textbook table and the fill-in blanks answered in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;
using cwtest::DostrinRun;
using cwtest::Pauses;
using cwtest::Span;

// The practice with 1 typed at each of its three questions.
const std::string kPracticeKeys = Pauses(3) + "1\\n" + Pauses(7) + "1\\n" + Pauses(5) + "1\\n" + Pauses(1);

// The item's number and Enter, then one key for each of its pauses.
std::string ItemKeys(int item, int pauses) { return std::to_string(item) + "\\n" + Pauses(pauses); }

// Counts PressAnyKey calls inside the span, adding each match as 0 or 1.
int PausesIn(const rt::Recorder& r, Span s) {
  int n = 0;
  for (size_t i = s.begin; i < s.end; ++i) n += r.Ops()[i].op == "call" && r.Ops()[i].name == "PressAnyKey";
  return n;
}

// A box drawn by a table cell: border, fill and corners.
bool HasCell(const rt::Recorder& r, Span s, float x1, float y1, float x2, float y2, float border, float fill) {
  // A table cell is a filled box whose border and fill colours are checked along with its corners.
  return cwtest::HasFilledBox(r, s, x1, y1, x2, y2, border, fill);
}

TEST(DostrinInteriorAngles, SubmenuAsksAgainOutsideItsRangeAndItsLastItemGoesBackToTheMainMenu) {
  // 3 picks the section; 0, 7 and 0/0 are refused and asked again, so the sub-menu asks four
  // times; 6 leaves it and 8 quits at the main menu.
  DostrinRun run("3\\n0\\n7\\n0/0\\n6\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 4);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
  cwtest::ExpectPlaced(run.recorder,
                       {{"<めあて>", 44, 240, 3}, {"多角形の内角の和の求め方を説明しよう。", 44, 305, 0}});
}

TEST(DostrinInteriorAngles, EveryItemPausesAsOftenAsItsStepsAndReturnsToTheSubmenu) {
  // Item 3 takes kPracticeKeys, whose 1s answer its three questions between 3, 7, 5 and 1 pauses:
  // 16 pauses and three AskNextStep calls.
  DostrinRun run("3\\n" + ItemKeys(1, 13) + ItemKeys(2, 5) + "3\\n" + kPracticeKeys + ItemKeys(4, 8) + ItemKeys(5, 6) +
                 "6\\n8\\n");
  run.Start();
  const int expected[] = {13, 5, 16, 8, 6};
  for (int item = 1; item <= 5; ++item) {
    const Span s = cwtest::SubmenuSpan(run.recorder, item);
    EXPECT_EQ(PausesIn(run.recorder, s), expected[item - 1]) << "item " << item;
    EXPECT_TRUE(cwtest::ReturnsToSubmenu(run.recorder, s)) << "item " << item;
  }
  EXPECT_EQ(CountCalls(run.recorder, "AskNextStep"), 3);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
}

TEST(DostrinInteriorAngles, TextbookTableHasItsCellsAndRowsFiveToSevenAnsweredInPlace) {
  // Only item 1 runs, so its span is the first.
  DostrinRun run("3\\n" + ItemKeys(1, 13) + "6\\n8\\n");
  run.Start();
  const Span s = cwtest::SubmenuSpan(run.recorder, 1);
  cwtest::SavePng(*run.runtime, "dostrin_q4_table");
  // Header row at 90, filled 11; body rows 50 high from 140, filled 15; border 3.
  EXPECT_TRUE(HasCell(run.recorder, s, 38, 90, 174, 140, 3, 11));
  EXPECT_TRUE(HasCell(run.recorder, s, 174, 90, 378, 140, 3, 11));
  EXPECT_TRUE(HasCell(run.recorder, s, 378, 90, 582, 140, 3, 11));
  for (int r = 1; r <= 8; ++r) {
    const float top = 90 + 50 * static_cast<float>(r);
    EXPECT_TRUE(HasCell(run.recorder, s, 38, top, 174, top + 50, 3, 15)) << r;
    EXPECT_TRUE(HasCell(run.recorder, s, 378, top, 582, top + 50, 3, 15)) << r;
  }
  auto texts = cwtest::StepTexts(run.recorder, s);
  // Fourteen steps: the seventh draws the prompt and then the table row by row, three texts a row
  // over eight rows.
  ASSERT_EQ(texts.size(), 14u);
  const std::vector<std::string> table = {
      "辺の数", "三角形の数", "内角の和", "3", "1",      "180%*1", "4",      "2", "180%*2", "5", "3", "180%*3",
      "6",      "4",          "180%*4",   "7", "180%* ", "8",      "180%* ", "9", "180%* ", "…", "…", "…"};
  std::vector<std::string> shown(texts[6].begin() + 1, texts[6].end());  // after the prompt
  EXPECT_EQ(shown, table);
  EXPECT_EQ(texts[6].front(), "教科書P104 問4 をやろう。");
  // Then down the middle column, then down the last, one per pause, in colour 5.
  const std::vector<std::vector<std::string>> answers = {{"5"}, {"6"}, {"7"}, {"180%*5"}, {"180%*6"}, {"180%*7"}};
  // Steps 9 to 14 draw one answer each: rows 5 to 7 of the middle column, then of the last.
  EXPECT_EQ(std::vector<std::vector<std::string>>(texts.begin() + 8, texts.end()), answers);
  for (int r = 5; r <= 7; ++r) {
    const float top = 90 + 50 * static_cast<float>(r);
    const std::string count = std::to_string(r);
    // The answer's cell covers the blank one: same box, same border and fill.
    int boxes = 0;
    for (size_t i = s.begin; i < s.end; ++i) {
      const auto& o = run.recorder.Ops()[i];
      // The answer's box must repeat the blank's, so rows 5 to 7 hold exactly two middle-column
      // boxes each.
      boxes += o.op == "line" && o.mode == 2 && o.x1 == 174 && o.y1 == top && o.x2 == 378 && o.y2 == top + 50 &&
               o.colour == 3 && o.fill == 15;
    }
    EXPECT_EQ(boxes, 2) << r;
    // The second match is the answer, since the first is the same number as a side count in column
    // one three rows up.
    const rt::RecordedOp* answer = cwtest::FindText(run.recorder, s, count, 2);
    ASSERT_NE(answer, nullptr) << r;
    EXPECT_EQ(answer->colour, 5) << r;
    EXPECT_GT(answer->x, 174) << r;
    EXPECT_LT(answer->x, 378) << r;
    // Answer texts stand 3 pixels below their cell's top.
    EXPECT_EQ(answer->y, top + 3) << r;
  }
}

// A blank of a fill-in explanation: its placeholder, the line it stands on,
// its width, its x where the line starts with it (else 0), and its answer.
struct Blank {
  // line is the text's y; the box spans from 3 above it to 47 below, 50 high.
  const char* placeholder;
  float line, width, x;
  const char* answer;
};

struct FillInCase {
  const char* name;
  // pauses are the item's own pauses, so the keys end just as it returns to the sub-menu.
  int item, pauses;
  std::vector<Blank> blanks;
};

void PrintTo(const FillInCase& c, std::ostream* os) { *os << c.name; }

class DostrinInteriorAngleBlanks : public testing::TestWithParam<FillInCase> {};

// The box drawn just before a text (the cell's text follows its box).
const rt::RecordedOp* BoxBefore(const rt::Recorder& r, const rt::RecordedOp* text) {
  // Walks back from the text through the recorded ops to the nearest box; text must point into
  // r.Ops(), and nullptr comes back when no box precedes it.
  for (const rt::RecordedOp* o = text; o != &r.Ops().front(); --o) {
    if (o->op == "line" && o->mode == 2) return o;
  }
  return nullptr;
}

TEST_P(DostrinInteriorAngleBlanks, AnswersFillTheirBlanksInPlace) {
  const FillInCase& c = GetParam();
  DostrinRun run("3\\n" + ItemKeys(c.item, c.pauses) + "6\\n8\\n");
  run.Start();
  const Span s = cwtest::SubmenuSpan(run.recorder, 1);
  cwtest::SavePng(*run.runtime, std::string("dostrin_") + c.name);
  auto steps = cwtest::StepTexts(run.recorder, s);
  // The answers are the item's last steps, one per blank, in the order of blanks.
  const size_t firstAnswer = steps.size() - c.blanks.size();
  for (size_t k = 0; k < c.blanks.size(); ++k) {
    const Blank& b = c.blanks[k];
    SCOPED_TRACE(b.placeholder);
    // FindText gives the first match in the span, so each placeholder and answer text must appear
    // first where it is meant.
    const rt::RecordedOp* placeholder = cwtest::FindText(run.recorder, s, b.placeholder);
    const rt::RecordedOp* answer = cwtest::FindText(run.recorder, s, b.answer);
    ASSERT_NE(placeholder, nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(placeholder->colour, 5);
    EXPECT_EQ(answer->colour, 5);
    EXPECT_EQ(steps[firstAnswer + k], std::vector<std::string>{b.answer});
    const rt::RecordedOp* blank = BoxBefore(run.recorder, placeholder);
    const rt::RecordedOp* filled = BoxBefore(run.recorder, answer);
    ASSERT_NE(blank, nullptr);
    ASSERT_NE(filled, nullptr);
    // The answer's box repeats the blank's in every recorded field, so it covers the blank
    // exactly.
    EXPECT_EQ(rt::Recorder::Json(*blank), rt::Recorder::Json(*filled));
    EXPECT_EQ(blank->colour, 3);
    EXPECT_EQ(blank->fill, 11);
    EXPECT_FLOAT_EQ(blank->x2 - blank->x1, b.width);
    EXPECT_FLOAT_EQ(blank->y1, b.line - 3);
    EXPECT_FLOAT_EQ(blank->y2, b.line + 47);
    // x is checked only where the blank starts its line; 0 leaves it open.
    if (b.x > 0) {
      EXPECT_FLOAT_EQ(blank->x1, b.x);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Items, DostrinInteriorAngleBlanks,
                         testing::Values(FillInCase{"diagonal_sum_formula",
                                                    2,
                                                    5,
                                                    {{"ア", 150, 72, 0, "2"},
                                                     {"イ", 270, 180, 0, "内角の和"},
                                                     {"ウ", 330, 108, 0, "180°"},
                                                     {"エ", 450, 396, 36, "180°*(辺の数-2)"},
                                                     {"オ", 510, 288, 0, "180°*(n-2)"}}},
                                         FillInCase{"interior_point_method",
                                                    5,
                                                    6,
                                                    {{"ア", 150, 180, 46, "(辺の数)"},
                                                     {"イ", 270, 108, 36, "360°"},
                                                     {"ウ", 390, 108, 0, "180°"},
                                                     {"エ", 510, 432, 36, "180°*(辺の数)-360°"},
                                                     {"オ", 570, 288, 0, "180°*n-360%"}}}),
                         [](const testing::TestParamInfo<FillInCase>& info) { return std::string(info.param.name); });

TEST(DostrinInteriorAngles, Q5Q6AnswersStandInTheirColumns) {
  // Item 4 with its 8 pauses, then 6 and 8 to leave.
  DostrinRun run("3\\n" + ItemKeys(4, 8) + "6\\n8\\n");
  run.Start();
  const Span s = cwtest::SubmenuSpan(run.recorder, 1);
  cwtest::SavePng(*run.runtime, "dostrin_q5_q6_answers");
  for (const cwtest::Placed& t : std::vector<cwtest::Placed>{{"問5 解答", 40, 30, 7},
                                                             {"内角の和は、", 121, 90, 3},
                                                             {"正十角形の内角はすべて等しいから", 121, 140, 3},
                                                             {"1440%/10", 121, 190, 0},
                                                             {"問6 解答", 40, 280, 7},
                                                             {"(1)", 40, 330, 3},
                                                             {"180%*(n-2)=900%", 121, 330, 0},
                                                             {"n-2=900%/180%", 121, 380, 0},
                                                             {"(2)", 40, 430, 3},
                                                             {"n-2=1800%/180%", 121, 480, 0}}) {
    cwtest::ExpectPlaced(run.recorder, s, t);
  }
  auto steps = cwtest::StepTexts(run.recorder, s);
  // The last step draws n's value in three parts and the polygon's name.
  EXPECT_EQ(steps.back(), (std::vector<std::string>{"  n=", "10+2", "=12", "十二角形"}));
  // The numeral stands 40 pixels after "=12", on its line.
  const rt::RecordedOp* twelve = cwtest::FindText(run.recorder, s, "=12");
  const rt::RecordedOp* numeral = cwtest::FindText(run.recorder, s, "十二角形");
  ASSERT_NE(twelve, nullptr);
  ASSERT_NE(numeral, nullptr);
  EXPECT_EQ(numeral->colour, 5);
  EXPECT_EQ(numeral->y, 480);
  // The name stands on the "=12" line, more than 40 pixels to its right.
  EXPECT_GT(numeral->x, twelve->x + 40);
}

}  // namespace
