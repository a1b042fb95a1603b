// Dostrin's section 2: the five-polygon figure, the sub-menu and the steps of
// its six lessons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;
using cwtest::DostrinRun;
using cwtest::Pauses;

using Steps = std::vector<std::vector<std::string>>;

// Main-menu item 2, one sub-menu item with `pauses` keys, then 7 and 8 end the program.
std::string SectionKeys(int item, int pauses) {
  return "2\\n" + std::to_string(item) + "\\n" + Pauses(pauses) + "7\\n8\\n";
}

// The figure alone, on a started-up program.
struct Figure {
  DostrinRun run;
  Figure() {
    run.StartUpOnly();
    run.unit->DrawFivePolygonsFigure();
  }
  cw::Dostrin& d() { return *run.unit; }
  // Direction of point p from the centre of polygon k, in degrees from 0 to 360.
  double Direction(int k, int p) {
    double a = std::atan2(d().F(k) - d().t0015(p), d().GY5(p) - d().T(k)) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
  }
};

TEST(DostrinPolygonSums, SubmenuAsksAgainOutsideItsRangeAndItsLastItemGoesBackToTheMainMenu) {
  DostrinRun run("2\\n0\\n8\\n0/0\\n7\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 4);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
  // The goal screen comes without a pause, the sub-menu line under it.
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"多角形の内角の和を求めよう。", 44, 305, 0}});
}

TEST(DostrinPolygonSums, PolygonsHaveTheirCentresMidpointsAndTheFourthVertexShort) {
  Figure f;
  const float centres[5][2] = {{258, 330}, {666, 180}, {1046, 180}, {586, 500}, {966, 500}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(f.d().T(k), centres[k - 1][0]) << k;
    EXPECT_FLOAT_EQ(f.d().F(k), centres[k - 1][1]) << k;
  }
  // The pentagon's vertices (to a tenth).
  const float pentagon[5][2] = {{666, 30}, {523.3f, 133.7f}, {577.8f, 301.4f}, {719.8f, 320.0f}, {808.7f, 133.7f}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(f.d().GY5(6 + i), pentagon[i][0], 0.1) << i;
    EXPECT_NEAR(f.d().t0015(6 + i), pentagon[i][1], 0.1) << i;
  }
  // The quadrilateral's fixed directions; every n-gon's vertex 4 is 15 degrees short.
  const double quadrilateral[] = {160, 225, 315, 70};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.Direction(1, 1 + i), quadrilateral[i], 0.01) << i;
  struct Polygon {
    int k, first, sides;
  } polygons[] = {{2, 6, 5}, {3, 12, 6}, {4, 21, 7}, {5, 31, 8}};
  for (const Polygon& p : polygons) {
    const double step = 360.0 / p.sides;
    EXPECT_NEAR(f.Direction(p.k, p.first + 3), 90 + 3 * step - 15, 0.01) << p.sides;
    EXPECT_NEAR(f.Direction(p.k, p.first + 4), std::fmod(90 + 4 * step, 360), 0.01) << p.sides;
  }
  // Midpoints of the sides 2-3, 8-9, 14-15, 24-25 and 34-35.
  const int midpointSides[5][2] = {{2, 3}, {8, 9}, {14, 15}, {24, 25}, {34, 35}};
  for (int k = 1; k <= 5; ++k) {
    const int a = midpointSides[k - 1][0], b = midpointSides[k - 1][1];
    EXPECT_FLOAT_EQ(f.d().T(10 + k), (f.d().GY5(a) + f.d().GY5(b)) / 2) << k;
    EXPECT_FLOAT_EQ(f.d().F(10 + k), (f.d().t0015(a) + f.d().t0015(b)) / 2) << k;
  }
  // The octagon's centre stays in point 0; the sides are 4 + 5 + 6 + 7 + 8 lines of pen 5 in colour 0.
  EXPECT_FLOAT_EQ(f.d().GY5(0), 966);
  EXPECT_FLOAT_EQ(f.d().t0015(0), 500);
  auto lines = cwtest::OpsOf(f.run.recorder, "line");
  int sides = 0;
  for (const auto& l : lines) sides += l.colour == 0 && l.pen == 5;
  EXPECT_EQ(sides, 30);
}

struct ItemCase {
  const char* name;
  int item;
  Steps steps;            // the texts of each step; a step ends at a pause
  int constructionLines;  // lines drawn after the figure, before the formulas
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class DostrinPolygonSumItems : public testing::TestWithParam<ItemCase> {};

TEST_P(DostrinPolygonSumItems, StepsPausesAndPlaces) {
  const ItemCase& c = GetParam();
  const int pauses = static_cast<int>(c.steps.size()) - 1;
  DostrinRun run(SectionKeys(c.item, pauses));
  run.Start();
  const auto span = cwtest::SubmenuSpan(run.recorder, 1);
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(run.recorder, span));
  EXPECT_EQ(cwtest::StepTexts(run.recorder, span), c.steps);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);  // 7 went back to the main menu

  // Formulas (sums in item 1) stand left of and above each polygon's centre.
  const float centres[5][2] = {{258, 330}, {666, 180}, {1046, 180}, {586, 500}, {966, 500}};
  const float dx = c.item == 1 ? 54 : 108;
  // Items 5 and 6 pause once more, after the bare figure.
  const size_t firstFormula = c.item >= 5 ? 2 : 1;
  for (int k = 0; k < 5; ++k) {
    const auto& stepText = c.steps[firstFormula + static_cast<size_t>(k)];
    const rt::RecordedOp* op = cwtest::FindText(run.recorder, span, stepText.front());
    ASSERT_NE(op, nullptr);
    EXPECT_FLOAT_EQ(op->x, centres[k][0] - dx) << stepText.front();
    EXPECT_FLOAT_EQ(op->y, centres[k][1] - 22) << stepText.front();
    EXPECT_EQ(op->colour, 3);
  }
  // Side texts at x 38; the screen was cleared 1600 wide.
  const auto& last = c.steps.back().back();
  const rt::RecordedOp* closing = cwtest::FindText(run.recorder, span, last);
  ASSERT_NE(closing, nullptr);
  EXPECT_FLOAT_EQ(closing->x, 38);
  EXPECT_TRUE(cwtest::HasFilledBox(run.recorder, span, 0, 0, 1600, 1800, 15, 15));

  // Construction lines: colour 0, pen 5, after the 30 sides and before the first formula.
  const size_t figureEnd = [&] {
    int seen = 0;
    return cwtest::FindOp(run.recorder, span, [&](const rt::RecordedOp& o) {
      return o.op == "line" && o.mode == 0 && o.colour == 0 && ++seen == 31;
    });
  }();
  const rt::RecordedOp* firstFormulaOp = cwtest::FindText(run.recorder, span, c.steps[firstFormula].front());
  int lines = 0;
  for (size_t i = figureEnd; i < span.end && &run.recorder.Ops()[i] != firstFormulaOp; ++i) {
    const auto& o = run.recorder.Ops()[i];
    if (o.op == "line" && o.mode == 0 && o.colour == 0) {
      EXPECT_EQ(o.pen, 5);
      ++lines;
    }
  }
  EXPECT_EQ(lines, c.constructionLines);
}

INSTANTIATE_TEST_SUITE_P(
    Items, DostrinPolygonSumItems,
    testing::Values(
        ItemCase{
            "sums",
            1,
            {{"内角の和を求めよう。"}, {"360°"}, {"540°"}, {"720°"}, {"900°"}, {"1080°"}, {"求め方を説明しよう。"}},
            0},
        ItemCase{"diagonals_from_a_vertex",
                 2,
                 {{},
                  {"180°*2"},
                  {"180°*3"},
                  {"180°*4"},
                  {"180°*5"},
                  {"180°*6"},
                  {"180°*(三角形の数)"},
                  {"説明のもとにしていること"},
                  {"三角形の角の和は180°"}},
                 1 + 3 + 4 + 5 + 6},
        ItemCase{"segments_from_an_interior_point",
                 3,
                 {{},
                  {"180°*4-360°"},
                  {"180°*5-360°"},
                  {"180°*6-360°"},
                  {"180°*7-360°"},
                  {"180°*8-360°"},
                  {"180°*(三角形の数)-360°"},
                  {"説明のもとにしていること"},
                  {"三角形の角の和は180°"}},
                 4 + 5 + 6 + 7 + 8},
        ItemCase{"segments_from_a_point_on_a_side",
                 4,
                 {{},
                  {"180°*3-180°"},
                  {"180°*4-180°"},
                  {"180°*5-180°"},
                  {"180°*6-180°"},
                  {"180°*7-180°"},
                  {"180°*(三角形の数)-180°"},
                  {"説明のもとにしていること"},
                  {"三角形の角の和は180°"}},
                 4 + 5 + 6 + 7 + 8},
        ItemCase{
            "one_more_triangle",
            5,
            {{}, {}, {"180°+180°"}, {"360°+180°"}, {"540°+180°"}, {"720°+180°"}, {"900°+180°"}, {"180°ずつ増える"}},
            5},
        ItemCase{"known_polygons",
                 6,
                 {{},
                  {},
                  {"180°+180°"},
                  {"360°+180°"},
                  {"360°+360°"},
                  {"540°+360°"},
                  {"540°+540°"},
                  {"わかった多角形に分ける"}},
                 5}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

TEST(DostrinPolygonSums, SplitLinesJoinTheNamedVertices) {
  // Item 6 cuts off vertex 1 to 3 in the quadrilateral and pentagon, then
  // splits the others into two known polygons.
  DostrinRun run(SectionKeys(6, 6));
  run.Start();
  const auto span = cwtest::SubmenuSpan(run.recorder, 1);
  Figure f;
  const int pairs[5][2] = {{1, 3}, {6, 8}, {12, 15}, {21, 24}, {31, 35}};
  for (const auto& p : pairs) {
    const float x1 = f.d().GY5(p[0]), y1 = f.d().t0015(p[0]), x2 = f.d().GY5(p[1]), y2 = f.d().t0015(p[1]);
    EXPECT_NE(cwtest::FindOp(run.recorder, span,
                             [&](const rt::RecordedOp& o) {
                               return o.op == "line" && o.mode == 0 && o.x1 == x1 && o.y1 == y1 && o.x2 == x2 &&
                                      o.y2 == y2;
                             }),
              span.end)
        << p[0] << "-" << p[1];
  }
}

}  // namespace
