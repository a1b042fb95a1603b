// Halvek's section-1 lessons: the worked example of page 117, the answer to
// question 1 and the two grounds questions. Pause counts, the computed
// crossing points, the erases, the blank cells drawn again with their answers
// at their kept places, the sectors at their steps, and a second run drawing
// the same as the first.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/pictures.h"
#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

struct Lesson {
  const char* name;
  int item;
  int pauses;
};

// Keys that open section 1 and run lesson `item` `times` times.
std::string LessonKeys(const Lesson& l, int times) {
  std::string keys = "1\\n";
  for (int k = 0; k < times; ++k) keys += std::to_string(l.item) + "\\n" + Pauses(l.pauses);
  return keys;
}

// Printed by its name, not as bytes.
void PrintTo(const Lesson& c, std::ostream* os) { *os << c.name; }

class HalvekLesson : public testing::TestWithParam<Lesson> {};

// Each lesson pauses its number of times, returns into the sub-menu without a
// last pause and without clearing, and draws the same again on a second run.
TEST_P(HalvekLesson, PausesReturnAndRepeat) {
  const Lesson& l = GetParam();
  HalvekRun run(LessonKeys(l, 2));
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(EndReason(r), "keys");
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 2 * l.pauses);
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 3);
  const size_t lastPause = NthCall(r, "PressAnyKey", l.pauses);
  const size_t backAtMenu = NthCall(r, "AskSubmenuNumber", 2);
  EXPECT_LT(lastPause, backAtMenu);
  for (const auto& op : OpsBetween(r, lastPause, backAtMenu)) EXPECT_FALSE(IsScreenClear(op));
  ExpectSameOps(NthLessonRun(r, 1), NthLessonRun(r, 2), l.name);
}

const Lesson kP117{"p117_example", 2, 18};
const Lesson kQuestionOne{"question_one", 4, 12};
const Lesson kGroundsOne{"grounds_one", 5, 5};
const Lesson kGroundsTwo{"grounds_two", 6, 5};

INSTANTIATE_TEST_SUITE_P(SectionOne, HalvekLesson, testing::Values(kP117, kQuestionOne, kGroundsOne, kGroundsTwo),
                         [](const testing::TestParamInfo<Lesson>& info) { return info.param.name; });

// The width DrawText gives a text.
float WidthOf(cw::Halvek& u, const char* text) {
  u.AText = text;
  u.MeasureText();
  return u.X5;
}

// A filled box of the recorded ops.
bool IsBox(const rt::RecordedOp& op, float x1, float y1, float x2, float y2) {
  return op.op == "line" && op.mode == 2 && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2;
}

long FindBox(const rt::Recorder& r, float x1, float y1, float x2, float y2, size_t from = 0) {
  return FindOp(
      r, [&](const rt::RecordedOp& op) { return IsBox(op, x1, y1, x2, y2); }, from);
}

// Filled sectors of a radius and a paint between two ops: their centres.
std::vector<std::pair<float, float>> SectorsBetween(const rt::Recorder& r, size_t from, size_t to, float radius,
                                                    float paint) {
  std::vector<std::pair<float, float>> centres;
  for (const auto& op : OpsBetween(r, from, to))
    if (op.op == "circle" && op.r == radius && op.paint.has_value() && *op.paint == paint)
      centres.push_back({op.x, op.y});
  return centres;
}

using Centres = std::vector<std::pair<float, float>>;

TEST(HalvekP117Example, CrossingPointsTextsAndErases) {
  HalvekRun run(LessonKeys(kP117, 1));
  run.Start();
  auto& u = *run.unit;
  const auto& r = run.recorder;
  // P and Q are the crossings of n with l and m, worked out on the pixels.
  EXPECT_NEAR(u.GY5(3), 897, 1e-3);
  EXPECT_NEAR(u.t0015(3), 210, 1e-3);
  EXPECT_NEAR(u.GY5(4), 1149, 1e-3);
  EXPECT_NEAR(u.t0015(4), 525, 1e-3);
  EXPECT_FLOAT_EQ(u.GY5(0), 1027.5f);
  EXPECT_FLOAT_EQ(u.t0015(0), 367.5f);
  // n, through (825, 120) and (1185, 570), passes 0.125 grid units (5.625 px) below O.
  EXPECT_FLOAT_EQ(u.GY5(5), 825);
  EXPECT_FLOAT_EQ(u.t0015(6), 570);
  const double nBelowO = 120 + (1027.5 - 825) * 450.0 / 360.0;
  EXPECT_NEAR(nBelowO - u.t0015(0), 5.625, 1e-9);
  // Texts on the same line go on from the last text drawn, not from a label.
  const float afterAssumption = 72 + WidthOf(u, "仮定…");
  const float afterGivens = afterAssumption + WidthOf(u, "l∥m,AO=BO");
  ExpectPlaced(r, {{"図で、l∥m,線分ABの中点をOとするとき、", 40, 30, 7},
                   {"AP=BQ　であることを証明しなさい。", 40, 80, 7},
                   {"①", 40, 130, 3},
                   {"仮定と結論をいいなさい。", 72, 130, 0},
                   {"④", 40, 280, 3},
                   {"合同条件をいいなさい。", 72, 280, 0},
                   {"仮定…", 72, 400, 0},
                   {"l∥m,AO=BO", afterAssumption, 400, 3},
                   {" 結論…", afterGivens, 400, 0},
                   {"三角形…", 72, 460, 0},
                   {"△OAPと△OBQ", 72 + WidthOf(u, "三角形…"), 460, 3},
                   {"1組の辺とその両端の角がそれぞれ等しい", 72, 570, 3},
                   {"<証明>", 72, 30, 3},
                   {"△OAPと△OBQ", 40, 80, 3},
                   {"AO=BO…①", 40 + WidthOf(u, "OはABの中点だから "), 180, 3},
                   {"∠OAP=∠OBQ…③", 40 + WidthOf(u, "平行線l,mの錯角は等しいので、"), 280, 3},
                   {"①,②,③から、", 40, 330, 0},
                   {"AP=BQ", 40, 580, 5}});
  // The first erase comes with the proof's heading after the twelfth pause,
  // the second before the last part of the proof after the seventeenth: both
  // stop at the grid's left edge.
  const long first = FindBox(r, 0, 0, 780, 340);
  const long second = FindBox(r, 0, 330, 780, 720);
  ASSERT_GT(first, static_cast<long>(NthCall(r, "PressAnyKey", 12)));
  EXPECT_LT(first, FindText(r, "<証明>"));
  ASSERT_GT(second, static_cast<long>(NthCall(r, "PressAnyKey", 17)));
  EXPECT_LT(second, FindText(r, "①,②,③から、"));
  ExpectPicture(*run.runtime, "halvek_p117_example");
}

TEST(HalvekP117Example, MarksAtTheirSteps) {
  HalvekRun run(LessonKeys(kP117, 1));
  run.Start();
  const auto& r = run.recorder;
  auto pause = [&](int n) { return NthCall(r, "PressAnyKey", n); };
  // Step 9 fills the triangles and draws AP and BQ in colour 5 over the fills.
  long fill13 = FindOp(r, [](const rt::RecordedOp& op) { return op.op == "connect" && op.paint == 13.0f; });
  long fill11 = FindOp(r, [](const rt::RecordedOp& op) { return op.op == "connect" && op.paint == 11.0f; });
  ASSERT_GT(fill13, static_cast<long>(pause(6)));
  EXPECT_LT(fill11, static_cast<long>(pause(7)));
  int colour5After = 0;
  for (const auto& op : OpsBetween(r, static_cast<size_t>(fill11), pause(7)))
    colour5After += op.op == "line" && op.colour == 5 && op.mode == 0;
  EXPECT_EQ(colour5After, 2);
  // One arc at O (radius 52) after the eighth pause, two arcs at A and B after the tenth.
  int arcs52 = 0, arcs44 = 0;
  for (const auto& op : OpsBetween(r, pause(8), pause(9))) arcs52 += op.op == "circle" && op.r == 52;
  for (const auto& op : OpsBetween(r, pause(10), pause(11))) arcs44 += op.op == "circle" && op.r == 44;
  EXPECT_EQ(arcs52, 2);
  EXPECT_EQ(arcs44, 2);
}

// Blank cell k: its kept place, its width, and its placeholder and answer.
struct CellCase {
  int k;
  float width;
  const char* placeholder;
  const char* answer;
};

// Every cell is drawn twice at its kept place with the same box (border 3,
// fill 13, 50 high from 3 above its text line) and its text in colour 5: the
// placeholder with the proof, the answer later.
void ExpectCellsRedrawn(const HalvekRun& run, const std::vector<CellCase>& cells) {
  const auto& r = run.recorder;
  const auto& u = *run.unit;
  std::vector<long> answers;
  for (const CellCase& c : cells) {
    SCOPED_TRACE(c.answer);
    const float x = u.T(c.k), y = u.F(c.k);
    const long blank = FindBox(r, x, y - 3, x + c.width, y + 47);
    ASSERT_GE(blank, 0);
    const long again = FindBox(r, x, y - 3, x + c.width, y + 47, static_cast<size_t>(blank) + 1);
    ASSERT_GT(again, blank);
    for (long at : {blank, again}) {
      EXPECT_EQ(r.Ops()[static_cast<size_t>(at)].colour, 3);
      EXPECT_EQ(r.Ops()[static_cast<size_t>(at)].fill, 13);
    }
    const long placeholder = FindText(r, c.placeholder, static_cast<size_t>(blank));
    const long answer = FindText(r, c.answer, static_cast<size_t>(again));
    ASSERT_EQ(placeholder, blank + 1);
    ASSERT_EQ(answer, again + 1);
    for (long at : {placeholder, answer}) {
      const auto& op = r.Ops()[static_cast<size_t>(at)];
      EXPECT_EQ(op.colour, 5);
      EXPECT_EQ(op.y, y);
      EXPECT_GE(op.x, x);
      EXPECT_LE(op.x, x + c.width / 2);
    }
    answers.push_back(again);
  }
  // One answer per key, in the order of the cells, the last after the last pause.
  for (size_t i = 0; i + 1 < answers.size(); ++i) {
    const long nextPause = FindCall(r, "PressAnyKey", static_cast<size_t>(answers[i]));
    EXPECT_GT(nextPause, answers[i]);
    EXPECT_LT(nextPause, answers[i + 1]) << "cell " << cells[i + 1].k;
  }
  EXPECT_EQ(FindCall(r, "PressAnyKey", static_cast<size_t>(answers.back())), -1);
}

TEST(HalvekQuestionOne, CrossingAndCells) {
  HalvekRun run(LessonKeys(kQuestionOne, 1));
  run.Start();
  auto& u = *run.unit;
  EXPECT_NEAR(u.GY5(0), 1010, 1e-3);
  EXPECT_NEAR(u.t0015(0), 372.857, 1e-3);
  // The cells after "AE=" and "CE=" stand 4 px after the text; the rest start their lines.
  EXPECT_FLOAT_EQ(u.T(1), 36 + WidthOf(u, "AE=") + 4);
  EXPECT_FLOAT_EQ(u.T(2), 36 + WidthOf(u, "CE=") + 4);
  const float lines[] = {180, 230, 290, 410, 530};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(u.F(k), lines[k - 1]) << k;
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(u.T(k), 36) << k;
  ExpectCellsRedrawn(run, {{1, 114, "(1)", "DE"},
                           {2, 114, "(2)", "BE"},
                           {3, 380, "(3)", "対頂角は等しい"},
                           {4, 684, "(4)", "2組の辺とその間の角がそれぞれ等しい"},
                           {5, 570, "(5)", "合同な図形の対応する辺は等しい"}});
  // Texts after a cell go on from its right edge.
  ExpectPlaced(run.recorder, {{"…①", u.T(1) + 114 + 4, 180, 3},
                              {"から　", 36 + 380 + 4, 290, 0},
                              {"③", 36 + WidthOf(u, "∠AEC=∠DEB…") + 4, 350, 3},
                              {"①②③より、", 36 + WidthOf(u, "∠AEC=∠DEB…") + 4 + WidthOf(u, "③") + 114, 350, 0},
                              {"AC=DB", 36, 590, 0}});
  // The vertical angles at E come after the fifth pause, before the sixth.
  const auto& r = run.recorder;
  EXPECT_EQ(SectorsBetween(r, NthCall(r, "PressAnyKey", 5), NthCall(r, "PressAnyKey", 6), 50, 3),
            (Centres{{u.GY5(0), u.t0015(0)}, {u.GY5(0), u.t0015(0)}}));
  SavePng(*run.runtime, "halvek_question_one");
}

TEST(HalvekGroundsQuestions, OneMarksAndCells) {
  HalvekRun run(LessonKeys(kGroundsOne, 1));
  run.Start();
  auto& u = *run.unit;
  const auto& r = run.recorder;
  auto pause = [&](int n) { return NthCall(r, "PressAnyKey", n); };
  // Before any key: ticks on EA, EB in colour 3 and on EC, ED in colour 5.
  int ticks3 = 0, ticks5 = 0;
  for (const auto& op : OpsBetween(r, 0, pause(1))) {
    ticks3 += op.op == "line" && op.mode == 0 && op.colour == 3;
    ticks5 += op.op == "line" && op.mode == 0 && op.colour == 5;
  }
  EXPECT_EQ(ticks5, 2);
  EXPECT_EQ(ticks3, 2 + 4);  // and the two arrowheads of two strokes each
  const Centres e{{1010, 350}, {1010, 350}};
  EXPECT_EQ(SectorsBetween(r, pause(1), pause(2), 50, 3), e);
  EXPECT_EQ(SectorsBetween(r, pause(2), pause(3), 50, 7), (Centres{{890, 190}, {1130, 510}}));
  int laterSectors = 0;
  for (const auto& op : OpsBetween(r, pause(3), r.Ops().size())) laterSectors += op.op == "circle" && op.r == 50;
  EXPECT_EQ(laterSectors, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(u.T(k), 36) << k;
  ExpectCellsRedrawn(run, {{1, 114, "①", "仮定"},
                           {2, 266, "②", "対頂角は等しい"},
                           {3, 380, "③", "平行線の錯角は等しい"},
                           {4, 684, "④", "1組の辺とその両端の角がそれぞれ等しい"},
                           {5, 570, "⑤", "合同な図形の対応する辺は等しい"}});
  ExpectPlaced(r, {{"Q1　", 36, 30, 0},
                   {"EA=EB,AD∥CB ならば ED=EC", 36 + WidthOf(u, "Q1　"), 30, 3},
                   {"の証明で、①～⑤の根拠となることがらをいいなさい。", 150, 80, 7},
                   {"△AEDと△BECにおいて", 36 + WidthOf(u, "<証明>") + 20, 130, 0},
                   {"から　EA=EB…", 36 + 114 + 4, 190, 0},
                   {"ED=EC…", 36, 610, 0}});
  SavePng(*run.runtime, "halvek_grounds_one");
}

TEST(HalvekGroundsQuestions, TwoMarksAndCells) {
  HalvekRun run(LessonKeys(kGroundsTwo, 1));
  run.Start();
  auto& u = *run.unit;
  const auto& r = run.recorder;
  auto pause = [&](int n) { return NthCall(r, "PressAnyKey", n); };
  // The angles to be proved equal are in the figure from the start; the
  // vertical angles at E come with the second answer.
  EXPECT_EQ(SectorsBetween(r, 0, pause(1), 50, 5), (Centres{{890, 190}, {1130, 510}}));
  EXPECT_TRUE(SectorsBetween(r, 0, pause(2), 50, 3).empty());
  EXPECT_EQ(SectorsBetween(r, pause(2), pause(3), 50, 3), (Centres{{1010, 350}, {1010, 350}}));
  ExpectCellsRedrawn(run, {{1, 114, "(1)", "EB"},
                           {2, 114, "(2)", "ED"},
                           {3, 380, "(3)", "対頂角は等しい"},
                           {4, 684, "(4)", "2組の辺とその間の角がそれぞれ等しい"},
                           {5, 570, "(5)", "合同な図形の対応する角は等しい"}});
  EXPECT_FLOAT_EQ(u.T(1), 36 + WidthOf(u, "EA=") + 4);
  ExpectPlaced(r, {{"Q2　", 36, 30, 0}, {"<証明>", 36, 80, 3}, {"∠EAC=∠EBD", 36, 590, 0}});
  SavePng(*run.runtime, "halvek_grounds_two");
}

}  // namespace
