// Dostrin's triangle-angles section: its sub-menu, the triangle family its
// figures stand on, and the figures' marks, cells and arrowheads.
#include <gtest/gtest.h>

#include "tests/dostrin_lesson_support.h"
#include "tests/pictures.h"

namespace {

using cwtest::CallsOf;
using cwtest::CountCalls;
using cwtest::kPlaceTolerance;
using cwtest::NthCall;
using cwtest::NthLessonRun;
using cwtest::SectorAt;
using cwtest::SweepDegrees;

// A point number with the coordinates it should hold; ExpectPoints reads x from GY5 and y from
// t0015.
struct Pt {
  int point;
  float x, y;
};

// Checks each listed point on both axes within kPlaceTolerance. Every failure names `what` and the
// point number, so the tables below can share one helper.
void ExpectPoints(const cw::Dostrin& u, std::initializer_list<Pt> points, const std::string& what) {
  for (const Pt& p : points) {
    EXPECT_NEAR(u.GY5(p.point), p.x, kPlaceTolerance) << what << " point " << p.point;
    EXPECT_NEAR(u.t0015(p.point), p.y, kPlaceTolerance) << what << " point " << p.point;
  }
}

// ---- Sub-menu ----

struct SubmenuCase {
  const char* name;
  const char* typed;
  // The case picks one of three checks in RangeTestAndDispatchOnTheValue: "menu" expects the main
  // menu again, "" expects the item line again, and any other text must be drawn by the lesson.
  const char* firstText;  // the lesson's first text; "" for the line again, "menu" for the main menu
};

void PrintTo(const SubmenuCase& c, std::ostream* os) { *os << c.name; }

class TriangleSubmenu : public testing::TestWithParam<SubmenuCase> {};

// Types main-menu item 1, then one value at the sub-menu and no more keys, so every run ends for
// the reason "keys". The branches then tell which of the three paths the value took.
TEST_P(TriangleSubmenu, RangeTestAndDispatchOnTheValue) {
  const SubmenuCase& c = GetParam();
  cwtest::DostrinRun run(std::string("1\\n") + c.typed + "\\n");
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(cwtest::EndReason(r), "keys");
  const size_t after = NthCall(r, "AskSubmenuNumber", 1);
  const std::string first(c.firstText);
  if (first == "menu") {
    // The main menu asked a second time and the sub-menu only once shows that the value left the
    // section.
    EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
    EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 1);
    return;
  }
  if (first.empty()) {
    // Only the bottom strip changes: no clear, no text, the line asked again.
    EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 2);
    // Everything drawn between the first and second sub-menu ask must stay in the strip from y 600
    // down and must never clear the screen or place text.
    for (const auto& op : cwtest::OpsBetween(r, after, NthCall(r, "AskSubmenuNumber", 2))) {
      EXPECT_FALSE(cwtest::IsScreenClear(op));
      EXPECT_FALSE(op.op == "call" && op.name == "DrawText") << op.text;
      if (op.op == "line") {
        EXPECT_GE(op.y1, 600) << "drawn above the strip";
      }
    }
    return;
  }
  // For a lesson, the expected first text only has to appear somewhere among the DrawText calls
  // after the first ask, not necessarily first.
  auto texts = CallsOf(r, "DrawText", after);
  ASSERT_FALSE(texts.empty());
  bool found = false;
  for (const auto& t : texts) found = found || t.text == first;
  EXPECT_TRUE(found) << first;
}

// The line has ten items, so 0 and 11 fall outside it and 0/0 gives no number; all three read the
// line again. 6/2 evaluates to 3 and runs lesson 3, while 10, the last item, returns to the main
// menu.
INSTANTIATE_TEST_SUITE_P(Typed, TriangleSubmenu,
                         testing::Values(SubmenuCase{"Zero_lineAgain", "0", ""},
                                         SubmenuCase{"Eleven_lineAgain", "11", ""},
                                         SubmenuCase{"ZeroOverZero_lineAgain", "0/0", ""},
                                         SubmenuCase{"SixHalves_lesson3", "6/2", "三角形の3つの内角の和は180%である"},
                                         SubmenuCase{"Ten_mainMenu", "10", "menu"}),
                         [](const testing::TestParamInfo<SubmenuCase>& info) { return std::string(info.param.name); });

// The ten-item line is drawn as plain text at (16, 666), which lies inside the bottom strip the
// rejected values must not draw above.
TEST(TriangleSection, SubmenuLineInTheBottomStrip) {
  cwtest::DostrinRun run("1\\n");
  run.Start();
  auto lines = CallsOf(run.recorder, "DrawPlainText");
  bool found = false;
  for (const auto& l : lines) {
    if (l.text != "①小学校　②位置関係　③内角の和　④内角・外角　⑤外角の性質　⑥まとめ　⑦問２　⑧鋭角・鈍角　⑨問３　⑩終了")
      continue;
    found = true;
    EXPECT_EQ(l.x, 16);
    EXPECT_EQ(l.y, 666);
    EXPECT_EQ(l.colour, 0);
  }
  EXPECT_TRUE(found);
  cwtest::ExpectPicture(*run.runtime, "dostrin_triangle_goal");
}

// ---- The triangle family ----

TEST(TriangleFamily, CheckValuesOnTwoGrids) {
  // SetUpGrid takes an origin and a spacing as its last argument. PlaceTriangleFamily puts point 0
  // at origin plus ZX0 on both axes, and ZX0 is five spacings: 720 + 200 = 920 and 180 + 200 = 380
  // here. B and C lie symmetric about point 0's x, since (746.8 + 1093.2) / 2 = 920.
  cwtest::DostrinRun run;
  run.StartUpOnly();
  cw::Dostrin& u = *run.unit;
  u.SetUpGrid(720, 180, 10, 10, 40);
  u.PlaceTriangleFamily();
  ExpectPoints(u,
               {{0, 920, 380},
                {1, 988.4f, 192.1f},
                {2, 746.8f, 480},
                {3, 1093.2f, 480},
                {4, 867.6f, 336},
                {5, 920, 480},
                {6, 1040.8f, 336},
                {7, 1214, 336},
                {8, 972.4f, 624}},
               "grid (720,180)");
  EXPECT_FLOAT_EQ(u.ZX0, 200);
  // Placing the family also leaves pen 5 set.
  EXPECT_FLOAT_EQ(u.pen(), 5);
  // B and C are not exactly level with pi taken as 3.14159.
  EXPECT_NE(u.t0015(2), u.t0015(3));

  // With spacing 35, ZX0 becomes 175 and point 0 sits at (760 + 175, 120 + 175) = (935, 295).
  // Again B and C straddle x 935. Point 8 is not checked on this grid.
  u.SetUpGrid(760, 120, 14, 10, 35);
  u.PlaceTriangleFamily();
  ExpectPoints(u,
               {{0, 935, 295},
                {1, 994.9f, 130.6f},
                {2, 783.4f, 382.5f},
                {3, 1086.6f, 382.5f},
                {4, 889.1f, 256.5f},
                {5, 935, 382.5f},
                {6, 1040.7f, 256.5f},
                {7, 1192.3f, 256.5f}},
               "grid (760,120)");
  EXPECT_FLOAT_EQ(u.ZX0, 175);
}

// The three figures are drawn one after another on the same unit, and each repositions the points.
// The checks after each draw therefore see only that figure's values.
TEST(TriangleFamily, FiguresWithTheirOwnPointE) {
  cwtest::DostrinRun run;
  run.StartUpOnly();
  cw::Dostrin& u = *run.unit;
  u.DrawTriangleWithPointE();
  // These match the (760,120) grid for points 1 and 7. Point 8 is added on the line through B and
  // C.
  ExpectPoints(u, {{1, 994.9f, 130.6f}, {7, 1192.3f, 256.5f}, {8, 1226.6f, 382.5f}}, "exterior-angle figure");
  u.DrawSummaryTriangleFigure();
  // The summary figure repeats the exterior-angle figure shifted by (-40, -90): for example, 994.9
  // - 40 = 954.9 and 130.6 - 90 = 40.6.
  ExpectPoints(u,
               {{0, 895, 205},
                {1, 954.9f, 40.6f},
                {2, 743.4f, 292.5f},
                {3, 1046.6f, 292.5f},
                {6, 1000.7f, 166.5f},
                {7, 1152.3f, 166.5f},
                {8, 1186.6f, 292.5f}},
               "summary figure");
  u.DrawTriangleWithExtendedSides();
  // In this figure A stands 200 pixels straight above point 0, and B and C are again symmetric
  // about x 890.
  ExpectPoints(u,
               {{0, 890, 360},
                {1, 890, 160},
                {2, 716.8f, 460},
                {3, 1063.2f, 460},
                {4, 1163.2f, 460},
                {5, 1113.2f, 546.6f},
                {6, 940, 73.4f},
                {7, 840, 73.4f}},
               "extended sides");
}

// ---- Marks: the angle each sector sweeps ----

struct SweepCase {
  const char* name;
  int item;
  int pauses;
  // The sectors the lesson draws, in order: vertex and degrees.
  std::vector<std::pair<int, float>> sweeps;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class TriangleMarks : public testing::TestWithParam<SweepCase> {};

// Runs one lesson of section 1 with just enough pauses. It compares the sectors of the first
// lesson run, in drawing order, with the table.
TEST_P(TriangleMarks, EverySectorSweepsItsAngle) {
  const SweepCase& c = GetParam();
  cwtest::DostrinRun run("1\\n" + std::to_string(c.item) + "\\n" + cwtest::Pauses(c.pauses));
  run.Start();
  auto sectors = cwtest::Sectors(NthLessonRun(run.recorder, 1));
  // The count must match exactly, so an extra or missing mark fails before any angle is compared.
  ASSERT_EQ(sectors.size(), c.sweeps.size()) << c.name;
  for (size_t k = 0; k < sectors.size(); ++k) {
    const auto [vertex, degrees] = c.sweeps[k];
    EXPECT_NEAR(SweepDegrees(sectors[k]), degrees, 0.05) << c.name << " sector " << k + 1;
    // A negative vertex skips the position check. After the run the unit's points hold only the
    // last figure drawn, so earlier figures' vertices can't be looked up.
    if (vertex >= 0) {
      EXPECT_NEAR(sectors[k].x, run.unit->GY5(vertex), kPlaceTolerance) << c.name << " sector " << k + 1;
      EXPECT_NEAR(sectors[k].y, run.unit->t0015(vertex), kPlaceTolerance) << c.name << " sector " << k + 1;
    }
  }
}

constexpr int kLeftTriangle = -1;  // its points are not in the table's last figure

// Lesson 4 uses an equilateral triangle: interior marks of 60 and exterior marks of 180 - 60 =
// 120.
INSTANTIATE_TEST_SUITE_P(
    Section1, TriangleMarks,
    testing::Values(
        SweepCase{"1_ElementarySchool",
                  1,
                  5,
                  {{kLeftTriangle, 60},
                   {kLeftTriangle, 50},
                   {kLeftTriangle, 70},
                   {1, 60},
                   {2, 50},
                   {3, 70},
                   {3, 60},
                   {3, 50}}},
        SweepCase{"2_PositionOfAbAndDe", 2, 3, {{1, 60}, {2, 50}, {3, 70}, {1, 60}, {3, 60}, {2, 50}, {3, 50}}},
        SweepCase{"3_AngleSum", 3, 9, {{1, 60}, {2, 50}, {3, 70}, {3, 60}, {3, 50}}},
        SweepCase{"4_InteriorAndExterior", 4, 7, {{1, 60}, {2, 60}, {3, 60}, {3, 120}, {3, 120}, {1, 120}, {1, 120}}},
        SweepCase{"5_ExteriorAngleProperty",
                  5,
                  17,
                  {{1, 60}, {2, 50}, {3, 70}, {1, 60}, {2, 50}, {3, 70}, {1, 60}, {2, 50}, {3, 70}, {3, 60}, {3, 50}}},
        SweepCase{"6_Summary", 6, 1, {{1, 60}, {2, 50}, {3, 60}, {3, 50}}},
        SweepCase{"7_Question2Answers",
                  7,
                  6,
                  {{-1, 40}, {-1, 65}, {-1, 75}, {-1, 20}, {-1, 50}, {-1, 70}, {1, 110}, {2, 50}, {3, 60}}},
        SweepCase{"8_AcuteAndObtuse", 8, 2, {{-1, 60}, {-1, 120}}}),
    [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// A right-angle mark used to leave the side flag at -1, and the marks after
// it had none of their own: the first sector at A would have swept the
// reflex 300 degrees. Every mark now sets its side.
TEST(TriangleMarks, AfterTheAcuteAndObtuseLessonTheNextLessonsMarkSixtyDegreesAtA) {
  // After lesson 8, the keys "xx" and "xxx" answer that lesson's two pauses and lesson 2's three
  // pauses. The digit that follows each is the next item typed, so lessons 2, 3 and 4 each run
  // once after the right-angle marks.
  cwtest::DostrinRun run("1\\n8\\nxx2\\nxxx3\\n" + cwtest::Pauses(9) + "4\\n" + cwtest::Pauses(7));
  run.Start();
  // A's position in lessons 2 to 4. The first two differ only by 120 in x, and the third is point
  // 1 of the extended-sides figure.
  const float aX[] = {868.4f, 988.4f, 890};
  const float aY[] = {132.06f, 132.06f, 160};
  for (int lesson = 2; lesson <= 4; ++lesson) {
    auto ops = NthLessonRun(run.recorder, lesson);
    auto sector = SectorAt(ops, aX[lesson - 2], aY[lesson - 2], "lesson " + std::to_string(lesson));
    EXPECT_NEAR(SweepDegrees(sector), 60, 0.05) << "lesson " << lesson;
  }
}

TEST(TriangleMarks, ASideFlagLeftAtMinusOneChangesNoMark) {
  cwtest::DostrinRun run;
  run.StartUpOnly();
  // Sets the side flag by hand instead of through a lesson. The figure drawn next must still give
  // its three marks the triangle's angles.
  run.unit->A41 = -1;
  // Mark() taken before and after the draw bounds exactly the ops this figure emitted.
  const size_t mark = run.recorder.Mark();
  run.unit->DrawTriangleWithParallelFigure();
  auto sectors = cwtest::Sectors(cwtest::OpsBetween(run.recorder, mark, run.recorder.Mark()));
  ASSERT_EQ(sectors.size(), 3u);
  EXPECT_NEAR(SweepDegrees(sectors[0]), 60, 0.05);
  EXPECT_NEAR(SweepDegrees(sectors[1]), 50, 0.05);
  EXPECT_NEAR(SweepDegrees(sectors[2]), 70, 0.05);
}

// ---- Arrowheads, cells, apexes, letters ----

TEST(TriangleFigures, ArrowheadsStandWhereTheirRatiosPutThem) {
  // `fraction` is how far along p→q the arrowhead stands. `colour` is the colour it must be drawn
  // in.
  struct ArrowCase {
    int item, pauses;
    float colour;
    int p, q;
    float fraction;
  };
  const ArrowCase cases[] = {
      {2, 3, 5, 1, 2, 3.f / 5}, {2, 3, 5, 7, 8, 2.f / 3},  {3, 9, 3, 1, 2, 3.f / 5},
      {3, 9, 3, 7, 8, 3.f / 4}, {5, 17, 3, 1, 2, 3.f / 5}, {5, 17, 3, 7, 3, 1.f / 2},
  };
  for (const ArrowCase& c : cases) {
    cwtest::DostrinRun run("1\\n" + std::to_string(c.item) + "\\n" + cwtest::Pauses(c.pauses));
    run.Start();
    const cw::Dostrin& u = *run.unit;
    EXPECT_TRUE(cwtest::HasArrowheadAt(NthLessonRun(run.recorder, 1), c.colour, u.GY5(c.p), u.t0015(c.p), u.GY5(c.q),
                                       u.t0015(c.q), c.fraction))
        << "lesson " << c.item << " on " << c.p << "-" << c.q;
  }
  // The base point on AB of the exterior-angle figure.
  cwtest::DostrinRun run;
  run.StartUpOnly();
  run.unit->DrawTriangleWithPointE();
  const cw::Dostrin& u = *run.unit;
  // A worked check of the 3/5 ratio on AB: x = 994.9 + 0.6·(783.4 - 994.9) = 868.0, and y = 130.6
  // + 0.6·(382.5 - 130.6) ≈ 281.7.
  EXPECT_NEAR(u.GY5(1) + 0.6f * (u.GY5(2) - u.GY5(1)), 868.0, 0.06);
  EXPECT_NEAR(u.t0015(1) + 0.6f * (u.t0015(2) - u.t0015(1)), 281.7, 0.06);
}

TEST(TriangleFigures, AnswersFillTheKeptCellsAtUnchangedSize) {
  // Lesson 1: three boxes 10 px after their texts, redrawn with the answers.
  cwtest::DostrinRun run("1\\n1\\n" + cwtest::Pauses(5) + "1\\n" + cwtest::Pauses(5));
  run.Start();
  auto ops = NthLessonRun(run.recorder, 1);
  auto boxes = cwtest::CellBoxes(ops, 4);
  // Six boxes in order: the three blanks drawn with the questions, then the same three rectangles
  // redrawn with the answers.
  ASSERT_EQ(boxes.size(), 6u);
  for (int k = 0; k < 3; ++k) {
    const auto& blank = boxes[static_cast<size_t>(k)];
    const auto& answer = boxes[static_cast<size_t>(k + 3)];
    EXPECT_FLOAT_EQ(blank.x2 - blank.x1, 108);
    EXPECT_FLOAT_EQ(blank.y2 - blank.y1, 50);
    // The rows step by 60 from y 140, and each box begins 3 above its text: 137, 197, 257.
    EXPECT_FLOAT_EQ(blank.y1, 140 + 60 * k - 3);
    EXPECT_EQ(blank.border, 5);
    EXPECT_FLOAT_EQ(answer.x1, blank.x1);
    EXPECT_FLOAT_EQ(answer.y1, blank.y1);
    EXPECT_FLOAT_EQ(answer.x2, blank.x2);
    EXPECT_FLOAT_EQ(answer.y2, blank.y2);
  }
  // The box starts 10 px after "角A…".
  auto texts = CallsOf(run.recorder, "DrawText", NthCall(run.recorder, "AskSubmenuNumber", 1));
  for (const auto& t : texts) {
    if (t.text == "ア") {
      EXPECT_GT(t.x, boxes[0].x1);
    }
  }
  // T(1) and F(1) are left holding the first box's left edge and its text's row.
  EXPECT_FLOAT_EQ(run.unit->T(1), boxes[0].x1);
  EXPECT_FLOAT_EQ(run.unit->F(1), 140);

  // Chosen again: everything from a cleared screen, the boxes empty again.
  cwtest::ExpectSameOps(NthLessonRun(run.recorder, 1), NthLessonRun(run.recorder, 2), "lesson 1 again");

  // Lessons 3 and 5: the wide cells keep their widths.
  cwtest::DostrinRun three("1\\n3\\n" + cwtest::Pauses(9));
  three.Start();
  auto cells3 = cwtest::CellBoxes(NthLessonRun(three.recorder, 1), 10);
  ASSERT_EQ(cells3.size(), 8u);
  EXPECT_FLOAT_EQ(cells3[0].x1, 48);
  EXPECT_FLOAT_EQ(cells3[3].x2 - cells3[3].x1, 288);
  EXPECT_FLOAT_EQ(cells3[7].x2 - cells3[7].x1, 288);
  EXPECT_FLOAT_EQ(cells3[7].x1, cells3[3].x1);
  cwtest::DostrinRun five("1\\n5\\n" + cwtest::Pauses(17));
  five.Start();
  auto cells5 = cwtest::CellBoxes(NthLessonRun(five.recorder, 1), 13);
  ASSERT_EQ(cells5.size(), 12u);
  const float widths[] = {252, 252, 108, 108, 108, 108, 180, 108, 108, 108, 108, 180};
  for (size_t k = 0; k < cells5.size(); ++k) {
    EXPECT_FLOAT_EQ(cells5[k].x2 - cells5[k].x1, widths[k]) << "cell " << k;
    EXPECT_EQ(cells5[k].border, 11) << "cell " << k;
  }
  // Cells ① and ③ start at the margin x 38, not after a text.
  EXPECT_FLOAT_EQ(cells5[2].x1, 38);  // cell ① at the margin
  EXPECT_FLOAT_EQ(cells5[4].x1, 38);  // cell ③ likewise
}

TEST(TriangleFigures, LeftTriangleLettersInColourFiveRightInColourZeroEachAMovedLeft) {
  // Whatever colour the typed number left behind.
  cwtest::DostrinRun run("1\\n1\\n");
  run.Start();
  std::vector<rt::RecordedOp> texts;
  for (const auto& t : CallsOf(run.recorder, "DrawText", NthCall(run.recorder, "AskSubmenuNumber", 1))) {
    if (!t.text.empty()) texts.push_back(t);
  }
  // Only non-empty texts are kept. The first six must be the two triangles' letters in order: the
  // left triangle in colour 5, then the right one in colour 0.
  ASSERT_GE(texts.size(), 6u);
  const char* letters[] = {"A", "B", "C", "A", "B", "C"};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(texts[k].text, letters[k]);
    EXPECT_EQ(texts[k].colour, k < 3 ? 5 : 0) << k;
  }
  // Each "A" 10 pixels out on its corner's outer bisector, less the lesson's
  // 10 to the left, which the polygon move used to clear before drawing.
  EXPECT_NEAR(texts[0].x, 288.99f, kPlaceTolerance);
  EXPECT_NEAR(texts[0].y, 128.55f, kPlaceTolerance);
  EXPECT_NEAR(texts[3].x, 968.99f, kPlaceTolerance);
  EXPECT_NEAR(texts[3].y, 138.55f, kPlaceTolerance);
}

TEST(TriangleFigures, QuestionTwoApexesFromTheCrossingOfTheirRays) {
  cwtest::DostrinRun run("1\\n7\\n" + cwtest::Pauses(6));
  run.Start();
  std::vector<rt::RecordedOp> outlines;
  for (const auto& op : NthLessonRun(run.recorder, 1)) {
    // Each triangle outline is a four-point connect. Its first point is the apex and its second
    // point lies on the base line y 600.
    if (op.op == "connect" && op.points.size() == 4) outlines.push_back(op);
  }
  ASSERT_EQ(outlines.size(), 3u);
  const float apex[3][2] = {{207.0f, 327.6f}, {642.6f, 263.2f}, {885.9f, 402.3f}};
  for (int t = 0; t < 3; ++t) {
    EXPECT_NEAR(outlines[t].points[0].first, apex[t][0], kPlaceTolerance) << "triangle " << t + 1;
    EXPECT_NEAR(outlines[t].points[0].second, apex[t][1], kPlaceTolerance) << "triangle " << t + 1;
    EXPECT_FLOAT_EQ(outlines[t].points[1].second, 600) << "triangle " << t + 1;
  }
}

TEST(TriangleFigures, AcuteAndObtuseFiguresAndTheIndentedSecondLine) {
  cwtest::DostrinRun run("1\\n8\\n" + cwtest::Pauses(2));
  run.Start();
  const cw::Dostrin& u = *run.unit;
  // The second figure's points are the ones left behind.
  ExpectPoints(u,
               {{0, 680, 550},
                {1, 768.8f, 359.7f},
                {2, 855, 550},
                {3, 890, 550},
                {4, 890, 340},
                {9, 995, 550},
                {5, 1030, 550},
                {6, 993.5f, 343.2f},
                {8, 1205, 550}},
               "triangles");
  auto texts = CallsOf(run.recorder, "DrawText", NthCall(run.recorder, "AskSubmenuNumber", 1));
  // The two starting values differ, so the equality check fails if either text is never drawn.
  float firstLineX = -1, secondLineX = -2;
  for (const auto& t : texts) {
    if (t.text == "…90%より大きく") firstLineX = t.x;
    if (t.text == "　180%より小さい角") secondLineX = t.x;
  }
  EXPECT_FLOAT_EQ(secondLineX, firstLineX);
  // Filled triangles 13, 11 and 9, and four squares of side 25 in colour 5,
  // each with side flag -1, so drawn from its point on the second ray.
  std::vector<float> paints;
  std::vector<std::pair<float, float>> squareStarts;
  std::vector<float> emptyLabelColours;
  for (const auto& op : NthLessonRun(run.recorder, 1)) {
    // Paint values are collected in drawing order. The filled triangles must come out as 13, 11,
    // 9.
    if (op.op == "connect" && op.paint) paints.push_back(*op.paint);
    // A right-angle square is a three-point connect in colour 5. Its first point is where drawing
    // began.
    if (op.op == "connect" && op.points.size() == 3 && op.colour == 5) squareStarts.push_back(op.points[0]);
    if (op.op == "call" && op.name == "DrawText" && op.text.empty()) emptyLabelColours.push_back(op.colour);
  }
  EXPECT_EQ(paints, (std::vector<float>{13, 11, 9}));
  const std::pair<float, float> starts[] = {{855, 215}, {680, 215}, {1030, 215}, {915, 550}};
  ASSERT_EQ(squareStarts.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(squareStarts[k].first, starts[k].first, kPlaceTolerance) << "square " << k;
    EXPECT_NEAR(squareStarts[k].second, starts[k].second, kPlaceTolerance) << "square " << k;
  }
  // The two dotted verticals' empty labels take colour 3, not the dots' 0.
  EXPECT_EQ(emptyLabelColours, (std::vector<float>{3, 3}));
}

}  // namespace
