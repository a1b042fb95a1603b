// Dostrin's section 6: the sub-menu without a goal screen and the three answer
// screens of item ①, each opened with the dark answer frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/pictures.h"
#include "tests/proof_drill_support.h"

using namespace cwtest;

namespace {

// Drives Dostrin's section 6 through the recorded runtime and checks what it leaves in the record.
// The whole-program tests type "6", an item and the key pauses, then count calls and look at the
// ops between the first and second sub-menu prompts. The parameterised cases skip the menus: after
// StartUpOnly they call one answer screen directly. They then compare its points, its placed texts
// and its arc or sector marks with the expected values. A match means the screen produced exactly
// that output for exactly that many pauses.
constexpr const char* kItemLine = "P107 練習問題 ①解答　　②終了";
// The pauses of the three answer screens run by item ①, matching the pauses field of the three
// ScreenCase values below (Practice1Part1 4, Practice3Part2 7, Practice3Part3 6).
constexpr int kPauses = 17;  // 4 + 7 + 6

// Wraps the swept fraction of a turn into [0, 1) by subtracting its floor, so start 0.9 and end
// 0.1 give -0.8, then 0.2, then 72°; a sweep of exactly one turn comes out as 0.
double SweptDegrees(const rt::RecordedOp& op) {
  double f = op.end - op.start;
  f -= std::floor(f);
  return f * 360;
}

TEST(DostrinP107Practice, ItemOneRunsTheThreeScreensAndTheLineComesBackAtOnce) {
  // "6" opens the section, "1" runs the three screens, the 17 pauses step through them and "2"
  // leaves; KeysLeft being 0 shows every key was read.
  DostrinRun run("6\\n1\\n" + Pauses(kPauses) + "2\\n");
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), kPauses);
  // No goal screen: the line is the first thing after the main menu's clear.
  EXPECT_EQ(FindText(r, "<めあて>"), -1);
  const size_t second = NthCall(r, "AskSubmenuNumber", 2);
  // The closing "70%" text is searched from the last pause on, so it is the one drawn on the third
  // screen after its final key.
  const long closing = FindText(r, "70%", NthCall(r, "PressAnyKey", kPauses));
  ASSERT_GE(closing, 0);
  EXPECT_LT(static_cast<size_t>(closing), second);
  // No pause after that text means the item line is asked for again straight away.
  EXPECT_EQ(CountCalls(r, "PressAnyKey", static_cast<size_t>(closing)), 0);
  // Plain texts from the second prompt on; the first of them is the sub-menu line drawn again.
  const auto lines = CallsOf(r, "DrawPlainText", second);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().text, kItemLine);
  // Item 2 goes back to the main menu.
  EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);

  // Each screen: a full clear, then pen 5, the dark title cell at (40, 30) and
  // the number cell 30 pixels after it, with their texts in colour 13.
  std::vector<rt::RecordedOp> titleCells, numberCells;
  int clears = 0;
  // Only ops from the first sub-menu prompt to the second are scanned. Filled boxes (mode 2)
  // spanning y 30 to 78 are the frame cells, split by x1: 40 is the title cell, any other x is the
  // number cell.
  for (const auto& op : OpsBetween(r, NthCall(r, "AskSubmenuNumber", 1), second)) {
    // IsScreenClear's bool adds as 0 or 1.
    clears += IsScreenClear(op);
    if (op.op == "line" && op.mode == 2 && op.y1 == 30 && op.y2 == 78) {
      (op.x1 == 40 ? titleCells : numberCells).push_back(op);
    }
  }
  // One full clear per answer screen.
  EXPECT_EQ(clears, 3);
  ASSERT_EQ(titleCells.size(), 3u);
  ASSERT_EQ(numberCells.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(titleCells[k].x2, 210);
    EXPECT_EQ(numberCells[k].x1, 240);
    EXPECT_EQ(numberCells[k].x2, 284);
    for (const auto* cell : {&titleCells[k], &numberCells[k]}) {
      EXPECT_EQ(cell->colour, 4);
      EXPECT_EQ(cell->fill, 3);
      EXPECT_EQ(cell->pen, 5);
    }
  }
  std::vector<std::string> cellTexts;
  for (const auto& op : CallsOf(r, "DrawText"))
    if (op.colour == 13 && op.y < 80) cellTexts.push_back(op.text);
  EXPECT_EQ(cellTexts, (std::vector<std::string>{"練習問題", "1", "練習問題", "3", "練習問題", "3"}));
  // Keeps the final screen, the third, as a picture file.
  SavePng(*run.runtime, "dostrin_p107_third_screen");
}

// 0, 3, -1, "-", 0/0 (no number at all) read the line again with the screen
// above unchanged; 3/2 is not whole and goes through the whole-number rule to
// 2, which returns to the main menu.
TEST(DostrinP107Practice, NumbersOutsideTheItemsReadTheLineAgainAndThreeHalvesLeaves) {
  // Each entry is answered by one more sub-menu prompt; the sixth entry, 3/2, is the one that
  // leaves.
  DostrinRun run("6\\n0\\n3\\n-1\\n-\\n0/0\\n3/2\\n");
  run.Start();
  const auto& r = run.recorder;
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(r, "AskSubmenuNumber"), 6);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), 0);
  // The range stops at the sixth prompt, so it covers the five entries that stay. Any filled box
  // there must start at y 600 or below it, so no answer frame cell (y 30) is drawn.
  for (const auto& op : OpsBetween(r, NthCall(r, "AskSubmenuNumber", 1), NthCall(r, "AskSubmenuNumber", 6))) {
    if (op.op == "line" && op.mode == 2) {
      EXPECT_GE(op.y1, 600) << op.x1 << "," << op.y1;
    }
  }
  // The second main-menu prompt is where 3/2 lands.
  EXPECT_EQ(CountCalls(r, "AskMenuNumber"), 2);
}

TEST(DostrinP107Practice, ChoosingTheAnswersAgainDrawsTheSameScreens) {
  // Item ① runs twice with the same pauses; the recorded ops of the first and second runs must be
  // the same.
  DostrinRun run("6\\n1\\n" + Pauses(kPauses) + "1\\n" + Pauses(kPauses) + "2\\n");
  run.Start();
  ExpectSameOps(NthLessonRun(run.recorder, 1), NthLessonRun(run.recorder, 2), "P107 answers");
}

// One answer screen: the method that draws it, the pauses it waits for, and the points, texts and
// marks it must produce.
struct ScreenCase {
  const char* name;
  // Called on the unit after start-up only, so no menu keys are needed.
  std::function<void(cw::Dostrin&)> show;
  // Exactly this many PressAnyKey calls, and exactly this many keys queued.
  int pauses;
  std::vector<std::vector<float>> points;  // point, x, y
  std::vector<Placed> texts;
  // Marks: vertex x, y, drawn radius, colour (of the arc or the sector's fill), sector?, degrees.
  std::vector<std::vector<double>> marks;
};
// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class DostrinP107Screen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(DostrinP107Screen, PointsTextsMarksAndPauses) {
  const ScreenCase& c = GetParam();
  // Only the pauses are queued, since the screen method is called directly.
  DostrinRun run(Pauses(c.pauses));
  run.StartUpOnly();
  c.show(*run.unit);
  const auto& r = run.recorder;
  EXPECT_EQ(run.backend->KeysLeft(), 0u);
  EXPECT_EQ(CountCalls(r, "PressAnyKey"), c.pauses);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  for (const auto& p : c.points) {
    // The 0.06 tolerance covers the expected values, which are given to one decimal, such as
    // 280.7.
    EXPECT_NEAR(run.unit->GY5(p[0]), p[1], 0.06) << c.name << " point " << p[0];
    EXPECT_NEAR(run.unit->t0015(p[0]), p[2], 0.06) << c.name << " point " << p[0];
  }
  ExpectPlaced(r, c.texts);
  // The last texts continue their line in colour 5.
  const auto calls = CallsOf(r, "DrawText");
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.back().colour, 5);
  EXPECT_EQ(calls.back().y, calls[calls.size() - 2].y);
  EXPECT_GT(calls.back().x, calls[calls.size() - 2].x);

  const auto circles = OpsOf(r, "circle");
  for (const auto& m : c.marks) {
    int found = 0;
    for (const auto& op : circles) {
      // A circle matches a mark when its centre is within 0.06 of the vertex and its radius within
      // 0.01.
      if (std::abs(op.x - m[0]) > 0.06 || std::abs(op.y - m[1]) > 0.06 || std::abs(op.r - m[2]) > 0.01) continue;
      // A circle with a paint value is a filled sector; without one it is an arc. m[4] nonzero
      // asks for a sector.
      const bool sector = op.paint.has_value();
      if (sector != (m[4] != 0)) continue;
      ++found;
      // A sector's expected colour is its paint, an arc's is its line colour.
      EXPECT_EQ(sector ? *op.paint : op.colour, m[3]) << c.name << " mark at " << m[0] << "," << m[1];
      EXPECT_NEAR(SweptDegrees(op), m[5], 0.15) << c.name << " mark at " << m[0] << "," << m[1];
    }
    // At least one match, not exactly one: a sector drawn again with its value shows up twice.
    EXPECT_GE(found, 1) << c.name << " mark at " << m[0] << "," << m[1];
  }
  ExpectOrSavePicture(*run.runtime, std::string("dostrin_p107_") + c.name);
}

// The case's name field names each instantiated test.
INSTANTIATE_TEST_SUITE_P(Screens, DostrinP107Screen,
                         ::testing::Values(ScreenCase{"Practice1Part1",
                                                      [](cw::Dostrin& d) { d.ShowPractice1Part1Answer(); },
                                                      4,
                                                      {{1, 680, 350},
                                                       {2, 960, 350},
                                                       {10, 720, 280.7f},
                                                       {4, 613.6f, 150},
                                                       {11, 989.5f, 13.2f},
                                                       {3, 750, 228.8f},
                                                       {5, 843.9f, 66.2f}},
                                                      {{"(1)", 40, 90, 3},
                                                       {"50%+40%=60%+∠x だから", 121, 90, 0},
                                                       {"∠x=90%-60%=", 121, 140, 0}},
                                                      {{680, 350, 42, 3, 0, 60},
                                                       {613.6, 150, 42, 3, 0, 50},
                                                       {843.9, 66.2, 42, 3, 0, 40},
                                                       {960, 350, 72, 5, 0, 30},
                                                       {750, 228.8, 50, 3, 1, 90}}},
                                           ScreenCase{"Practice3Part2",
                                                      [](cw::Dostrin& d) { d.ShowPractice3Part2Answer(); },
                                                      7,
                                                      {{1, 800, 420},
                                                       {2, 1080, 420},
                                                       {5, 720, 420},
                                                       {6, 1160, 420},
                                                       {3, 1038.3f, 183.6f},
                                                       {10, 965.8f, 149.8f},
                                                       {11, 820.7f, 342.7f},
                                                       {4, 882.8f, 111.1f},
                                                       {7, 1110.8f, 217.5f},
                                                       {8, 810.3f, 77.3f}},
                                                      {{"(2)", 40, 90, 3},
                                                       {"80%の外角の大きさは、", 121, 90, 0},
                                                       {"180%-80%=100%", 121, 140, 0},
                                                       {"∠yの外角の大きさは、", 121, 190, 0},
                                                       {" 360%-(55%+100%+105%)", 121, 240, 0},
                                                       {"=360%-260%=100%", 121, 290, 0},
                                                       {"∠y=180%-100%=", 121, 340, 0}},
                                                      {{800, 420, 42, 3, 0, 105},
                                                       {1038.3, 183.6, 42, 3, 0, 55},
                                                       {882.8, 111.1, 42, 3, 0, 80},
                                                       {1080, 420, 72, 5, 0, 80},
                                                       {882.8, 111.1, 50, 3, 1, 100},
                                                       {1080, 420, 50, 7, 1, 100}}},
                                           ScreenCase{"Practice3Part3",
                                                      [](cw::Dostrin& d) { d.ShowPractice3Part3Answer(); },
                                                      6,
                                                      {{1, 720, 500},
                                                       {2, 1020, 500},
                                                       {6, 1170, 500},
                                                       {3, 1088.4f, 312.1f},
                                                       {5, 763.4f, 253.8f},
                                                       {10, 927.7f, 120.55f},
                                                       {11, 845, 283.5f},
                                                       {4, 934.4f, 128.6f}},
                                                      {{"(3)", 40, 90, 3},
                                                       {"内角の和は、180%*3=540%", 121, 90, 0},
                                                       {"∠zの内角の大きさは、", 121, 140, 0},
                                                       {" 540%-(120%+90%+140%+80%)", 121, 190, 0},
                                                       {"=540%-430%=110%", 121, 240, 0},
                                                       {"∠z=180%-110%=", 121, 290, 0}},
                                                      // The angles at 5 and 4 are drawn at about 136.2° and 93.8°.
                                                      {{720, 500, 42, 3, 0, 80},
                                                       {1088.4, 312.1, 42, 3, 0, 120},
                                                       {763.4, 253.8, 42, 3, 0, 136.2},
                                                       {1020, 500, 52, 5, 0, 70},
                                                       {1020, 500, 40, 3, 1, 110}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Marks drawn again with a value keep their sector and add the label.
TEST(DostrinP107Practice, SectorsDrawnAgainAddTheirValues) {
  // 7 pauses, as in the Practice3Part2 case.
  DostrinRun run(Pauses(7));
  run.StartUpOnly();
  run.unit->ShowPractice3Part2Answer();
  const auto& r = run.recorder;
  int at4 = 0, at2 = 0;
  for (const auto& op : OpsOf(r, "circle")) {
    // Only sectors of radius 50 are counted. The one at point 4 is matched by x within 0.06 of
    // 882.8; the one at point 2 is matched by its exact x, 1080.
    if (!op.paint || op.r != 50) continue;
    at4 += std::abs(op.x - 882.8f) < 0.06 && *op.paint == 3;
    at2 += op.x == 1080 && *op.paint == 7;
  }
  // Each sector appears twice, once plain and once drawn again with its value.
  EXPECT_EQ(at4, 2);
  EXPECT_EQ(at2, 2);
  int values = 0;
  // Each of the two redraws adds one "100%" label in colour 3.
  for (const auto& op : CallsOf(r, "DrawText")) values += op.text == "100%" && op.colour == 3;
  EXPECT_EQ(values, 2);
}

// The square at point 4 stands 30 pixels along the sides towards 5 and 3 in
// colour 5, on an angle of about 93.8°: the construction is not squared up.
TEST(DostrinP107Practice, RightAngleSquareOnTheDrawnAngle) {
  // 6 pauses, as in the Practice3Part3 case.
  DostrinRun run(Pauses(6));
  run.StartUpOnly();
  run.unit->ShowPractice3Part3Answer();
  auto& d = *run.unit;
  const double vx = d.GY5(4), vy = d.t0015(4);
  // Returns the unit vector from point 4 towards point p, in the coordinates GY5 and t0015 give.
  auto unit = [&](int p) {
    const double dx = d.GY5(p) - vx, dy = d.t0015(p) - vy, n = std::hypot(dx, dy);
    return std::pair{dx / n, dy / n};
  };
  const auto [ax, ay] = unit(5);
  const auto [bx, by] = unit(3);
  // The angle between the two sides, from the acos of their dot product, is about 93.8°, not 90°.
  EXPECT_NEAR(std::acos(ax * bx + ay * by) * 180 / M_PI, 93.8, 0.1);
  int squares = 0;
  for (const auto& op : OpsOf(run.recorder, "connect")) {
    // Colour-5 connect ops with three points are taken as the square.
    if (op.colour != 5 || op.points.size() != 3) continue;
    ++squares;
    // The corners are 30 pixels along the side to 5, then the sum of both 30-pixel steps, then 30
    // pixels along the side to 3. The figure follows the drawn sides, so it is a rhombus with a
    // 93.8° corner, not a true square.
    EXPECT_NEAR(op.points[0].first, vx + 30 * ax, 0.05);
    EXPECT_NEAR(op.points[0].second, vy + 30 * ay, 0.05);
    EXPECT_NEAR(op.points[1].first, vx + 30 * ax + 30 * bx, 0.05);
    EXPECT_NEAR(op.points[1].second, vy + 30 * ay + 30 * by, 0.05);
    EXPECT_NEAR(op.points[2].first, vx + 30 * bx, 0.05);
    EXPECT_NEAR(op.points[2].second, vy + 30 * by, 0.05);
  }
  // Exactly one such square.
  EXPECT_EQ(squares, 1);
}

}  // namespace
