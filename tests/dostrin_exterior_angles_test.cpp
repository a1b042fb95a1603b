// Dostrin's section 4: the sub-menu, the pauses of its seven items, the
// measured exterior angles, the boxes answered in place, the pentagon and the
// dart with its angle x.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/lesson_steps_support.h"
#include "tests/lesson_test_support.h"
#include "tests/pictures.h"
#include "tests/test_support.h"

namespace {

using cwtest::CountCalls;
using cwtest::DostrinRun;
using cwtest::Pauses;
using cwtest::Span;

// Pause counts of items 1 to 7 of section 4, indexed by item - 1; items 5 to 7 each pause 5 times.
constexpr int kItemPauses[] = {5, 8, 10, 8, 5, 5, 5};

// The item's number and Enter, then exactly enough keys for its pauses; item must be 1 to 7, since
// it indexes kItemPauses without a check.
std::string ItemKeys(int item) { return std::to_string(item) + "\\n" + Pauses(kItemPauses[item - 1]); }

// The clockwise sweep of a circle op, as a fraction of a turn.
float Sweep(const rt::RecordedOp& o) {
  // start and end are fractions of a turn, so a wrap past zero gives a negative difference that
  // one turn corrects: start 0.9, end 0.2 gives -0.7, then 0.3.
  float f = o.end - o.start;
  return f < 0 ? f + 1 : f;
}

// A lesson routine run directly after the start-up, with enough keys for its pauses.
struct Lesson {
  DostrinRun run;
  // The run gets only pause keys because the routine is called through the member pointer straight
  // after StartUpOnly, so no menu number is ever read; StartUpOnly must come first.
  explicit Lesson(void (cw::Dostrin::*lesson)(), int pauses) : run(Pauses(pauses)) {
    run.StartUpOnly();
    ((*run.unit).*lesson)();
  }
  cw::Dostrin& d() { return *run.unit; }
  // GY5 holds a point's x and t0015 its y; both are checked to 0.1 pixel, naming the point in any
  // failure.
  void ExpectPoint(int p, float x, float y) {
    EXPECT_NEAR(d().GY5(p), x, 0.1) << "P" << p;
    EXPECT_NEAR(d().t0015(p), y, 0.1) << "P" << p;
  }
};

TEST(DostrinExteriorAngles, SubmenuAsksAgainOutsideItsRangeAndItsLastItemGoesBackToTheMainMenu) {
  // After 4 picks the section, 0, 9 and 0/0 are each refused and asked again, so the sub-menu asks
  // four times; 8 leaves it and the second 8 ends the program at the main menu.
  DostrinRun run("4\\n0\\n9\\n0/0\\n8\\n8\\n");
  run.Start();
  EXPECT_EQ(CountCalls(run.recorder, "AskSubmenuNumber"), 4);
  EXPECT_EQ(CountCalls(run.recorder, "PressAnyKey"), 0);
  EXPECT_EQ(CountCalls(run.recorder, "AskMenuNumber"), 2);
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
  cwtest::ExpectPlaced(run.recorder, {{"<めあて>", 44, 240, 3}, {"多角形の外角の和の求め方を考えよう。", 44, 305, 0}});
}

TEST(DostrinExteriorAngles, EveryItemPausesAsOftenAsItsStepsAndReturnsToTheSubmenu) {
  // Each item runs once in turn, back to the sub-menu each time, before both 8s leave.
  std::string keys = "4\\n";
  for (int item = 1; item <= 7; ++item) keys += ItemKeys(item);
  DostrinRun run(keys + "8\\n8\\n");
  run.Start();
  for (int item = 1; item <= 7; ++item) {
    // The span of the item-th run from the sub-menu, in which PressAnyKey calls are counted by
    // adding each match as 0 or 1.
    const Span s = cwtest::SubmenuSpan(run.recorder, item);
    int pauses = 0;
    for (size_t i = s.begin; i < s.end; ++i) {
      pauses += run.recorder.Ops()[i].op == "call" && run.recorder.Ops()[i].name == "PressAnyKey";
    }
    EXPECT_EQ(pauses, kItemPauses[item - 1]) << "item " << item;
    EXPECT_TRUE(cwtest::ReturnsToSubmenu(run.recorder, s)) << "item " << item;
    auto steps = cwtest::StepTexts(run.recorder, s);
    // Items 5 to 7 share the dart screen: a full-screen box filled in 15, the question at 38, 30
    // and a last step ending on 145%.
    if (item >= 5) {
      // The dart items end on the result, straight back to the sub-menu.
      EXPECT_EQ(steps.back().back(), "145%") << "item " << item;
      cwtest::ExpectPlaced(run.recorder, s, {"∠xの大きさは？", 38, 30, 3});
      EXPECT_TRUE(cwtest::HasFilledBox(run.recorder, s, 0, 0, 1600, 1800, 15, 15));
    }
  }
  EXPECT_EQ(cwtest::EndReason(run.recorder), "quit");
}

TEST(DostrinExteriorAngles, QuadrilateralExteriorAnglesAreMeasuredToTheNearestTenth) {
  // Item 1's routine with its 5 pauses.
  Lesson l(&cw::Dostrin::MeasureExteriorAngleSums, 5);
  cwtest::ExpectPicture(*l.run.runtime, "dostrin_exterior_measure");
  // The triangle and its extensions.
  l.ExpectPoint(1, 286.7f, 305.8f);
  l.ExpectPoint(4, 210.7f, 215.3f);
  l.ExpectPoint(5, 91.7f, 643.6f);
  // The quadrilateral's extensions, 60 pixels beyond each side.
  l.ExpectPoint(15, 741.8f, 334.6f);
  l.ExpectPoint(16, 653.2f, 613.7f);
  l.ExpectPoint(17, 1160, 560);
  l.ExpectPoint(18, 1028.2f, 201.2f);
  // CC(i) is in radians; turned into degrees with 3.14159, the second direction is 0.
  const float degrees[] = {243.43f, 0, 101.31f, 194.04f};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(l.d().CC(i) * 180 / 3.14159f, degrees[i - 1], 0.01) << i;
  // Rounded to the nearest tenth (a floor would give 49.3 and 116.5).
  EXPECT_EQ(l.d().T(24), 49.4f);
  EXPECT_EQ(l.d().T(25), 116.6f);
  EXPECT_EQ(l.d().T(26), 101.3f);
  EXPECT_EQ(l.d().T(27), 92.7f);
  cwtest::ExpectPlaced(l.run.recorder, {{"三角形と四角形の外角の和を分度器を使って求めよう。", 40, 30, 7},
                                        {" ア+イ+ウ", 40, 80, 3},
                                        {" エ+オ+カ+キ", 600, 80, 3},
                                        {"=110%+120%+130%", 40, 130, 0},
                                        {"=360%", 40, 180, 5},
                                        {"=49.4%+116.6%+101.3%+92.7%", 600, 130, 0},
                                        {"=360%", 600, 180, 5}});
  // Seven marks of one arc of radius 42 in colour 3.
  int arcs = 0;
  // Only unfilled arcs count, so filled sectors of the same radius are left out.
  for (const auto& c : cwtest::OpsOf(l.run.recorder, "circle")) arcs += c.r == 42 && c.colour == 3 && !c.filled;
  EXPECT_EQ(arcs, 7);
}

// One fill-in item: its number, the widths of its eight blanks, the letters drawn in them and the
// answers later drawn over them.
struct BoxCase {
  const char* name;
  int item;
  std::array<float, 8> widths;
  std::array<const char*, 8> labels, answers;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class DostrinExteriorAngleBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(DostrinExteriorAngleBoxes, EachBoxIsAnsweredWhereItWasDrawn) {
  const BoxCase& c = GetParam();
  DostrinRun run("4\\n" + ItemKeys(c.item) + "8\\n8\\n");
  run.Start();
  // Only one item runs, so its span is the first.
  const Span s = cwtest::SubmenuSpan(run.recorder, 1);
  cwtest::SavePng(*run.runtime, std::string("dostrin_") + c.name);
  // Boxes in the order drawn (border 3, fill 13): the eight blanks, then their answers.
  std::vector<const rt::RecordedOp*> boxes;
  std::vector<std::string> texts;
  for (size_t i = s.begin; i < s.end; ++i) {
    const auto& o = run.recorder.Ops()[i];
    // A box is a mode-2 line with border 3 and fill 13; the eight blanks come first, then the
    // eight answer boxes in the same order.
    if (o.op == "line" && o.mode == 2 && o.colour == 3 && o.fill == 13) {
      boxes.push_back(&o);
      // The cell's text is the next DrawText call.
      for (size_t j = i + 1; j < s.end; ++j) {
        const auto& t = run.recorder.Ops()[j];
        if (t.op == "call" && t.name == "DrawText") {
          texts.push_back(t.text);
          EXPECT_EQ(t.colour, 5);
          break;
        }
      }
    }
  }
  // Answer box k + 8 must match blank k in every recorded field, so it lies exactly over it.
  ASSERT_EQ(boxes.size(), 16u);
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(rt::Recorder::Json(*boxes[k]), rt::Recorder::Json(*boxes[k + 8]));
    EXPECT_FLOAT_EQ(boxes[k]->x2 - boxes[k]->x1, c.widths[k]);
    EXPECT_FLOAT_EQ(boxes[k]->y2 - boxes[k]->y1, 50);
    EXPECT_EQ(texts[k], c.labels[k]);
    EXPECT_EQ(texts[k + 8], c.answers[k]);
  }
  // Boxes standing at the start of their lines.
  EXPECT_FLOAT_EQ(boxes[1]->x1, 46);
  EXPECT_FLOAT_EQ(boxes[1]->y1, 207);
  // The text keeps its own wording.
  EXPECT_NE(cwtest::DrawnTexts(run.recorder, s.begin).find("したがて、"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Items, DostrinExteriorAngleBoxes,
                         testing::Values(BoxCase{"pentagon_exterior_sum",
                                                 2,
                                                 {108, 108, 108, 144, 108, 108, 108, 108},
                                                 {"ア", "イ", "ウ", "エ", "オ", "ウ", "オ", "カ"},
                                                 {"180°", "180°", "900°", "(5-2)", "540°", "900°", "540°", "360°"}},
                                         BoxCase{"polygon_exterior_sum",
                                                 3,
                                                 {108, 180, 252, 180, 252, 180, 72, 108},
                                                 {"ア", "イ", "ウ", "イ", "ウ", "イ", "エ", "カ"},
                                                 {"180°", "180%*n", "180%*(n-2)", "180%*n", "180%*(n-2)", "180%*n", "2",
                                                  "360°"}}),
                         [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(DostrinExteriorAngles, PentagonRuleStandsRightOfTheLastBox) {
  DostrinRun run("4\\n" + ItemKeys(3) + "8\\n8\\n");
  run.Start();
  const Span s = cwtest::SubmenuSpan(run.recorder, 1);
  // The rule stands 50 pixels right of the eighth box, whose x is T(8) and whose width is 108.
  const float x = run.unit->T(8) + 108 + 50;
  cwtest::ExpectPlaced(run.recorder, s, {"<多角形の外角の和>", x, 510, 3});
  cwtest::ExpectPlaced(run.recorder, s, {"多角形の外角の和は、360°である。", x, 560, 5});
  cwtest::ExpectPlaced(run.recorder, s, {"教科書P106 問7,問8　をやろう。", x, 610, 7});
}

TEST(DostrinExteriorAngles, PentagonSectorsMakeAHalfTurnAtEveryVertex) {
  // Item 2's routine with its 8 pauses.
  Lesson l(&cw::Dostrin::ExplainPentagonExteriorAngleSum, 8);
  l.ExpectPoint(1, 1010, 80);
  for (int k = 1; k <= 5; ++k) {
    // Vertex 1's previous vertex wraps round to 5.
    const int previous = k == 1 ? 5 : k - 1;
    // Point k + 10 extends the side from the previous vertex beyond vertex k by a third of its
    // length: (4Pk - Pprev) / 3 = Pk + (Pk - Pprev) / 3.
    EXPECT_NEAR(l.d().GY5(k + 10), (4 * l.d().GY5(k) - l.d().GY5(previous)) / 3, 0.01) << k;
  }
  std::vector<rt::RecordedOp> sectors;
  for (const auto& c : cwtest::OpsOf(l.run.recorder, "circle")) {
    if (c.filled && c.paint && c.r == 50) sectors.push_back(c);
  }
  ASSERT_EQ(sectors.size(), 10u);
  // Sectors come in pairs at each of the five vertices: the interior angle 108° in paint 3, then
  // the exterior 72° in paint 5, together 180°.
  for (size_t k = 0; k < 10; k += 2) {
    EXPECT_EQ(*sectors[k].paint, 3);
    EXPECT_EQ(*sectors[k + 1].paint, 5);
    EXPECT_NEAR(Sweep(sectors[k]) * 360, 108, 0.05) << k;
    EXPECT_NEAR(Sweep(sectors[k + 1]) * 360, 72, 0.05) << k;
  }
}

TEST(DostrinExteriorAngles, Q7Q8AnswersStandInTheirColumns) {
  // Item 4's routine with its 8 pauses.
  Lesson l(&cw::Dostrin::ShowTextbookQ7Q8Answers, 8);
  cwtest::ExpectPlaced(l.run.recorder, {{"問7 解答", 121, 30, 3},
                                        {"(1)", 40, 80, 3},
                                        {"(2)", 40, 140, 3},
                                        {" 360%-(50%+75%+60%+90%)", 121, 190, 0},
                                        {"∠x=180%-85%=", 121, 290, 0},
                                        {"問8 解答", 121, 360, 3},
                                        {"360%/12=", 40, 460, 0},
                                        {"180%-30%=", 40, 560, 0}});
}

TEST(DostrinExteriorAngles, DartPointsAndItsAngleXOf145Degrees) {
  // Item 5's routine with its 5 pauses.
  Lesson l(&cw::Dostrin::SolveDartAngleWithAuxiliaryLine, 5);
  // P1 and P2 end the base at y 480, P5 lies on it; P6, P7 and P8 share P3's y, marking the
  // horizontal auxiliary line through the dent.
  l.ExpectPoint(1, 760, 480);
  l.ExpectPoint(2, 1120, 480);
  l.ExpectPoint(3, 1032.4f, 328.2f);
  l.ExpectPoint(4, 1049.3f, 135.3f);
  l.ExpectPoint(5, 1019.1f, 480);
  l.ExpectPoint(6, 760, 328.2f);
  l.ExpectPoint(7, 1120, 328.2f);
  l.ExpectPoint(8, 887.4f, 328.2f);
  // x: a filled sector of radius 30 at the dent, sweeping 145°; y at P5: 85°.
  bool sawX = false, sawY = false;
  for (const auto& c : cwtest::OpsOf(l.run.recorder, "circle")) {
    // The sector at the dent is told apart by radius 30 and by its centre's x being P3's.
    if (c.filled && c.paint && c.r == 30 && cwtest::Near(c.x, l.d().GY5(3))) {
      EXPECT_NEAR(Sweep(c) * 360, 145, 0.05);
      EXPECT_EQ(*c.paint, 3);
      sawX = true;
    }
    // The angle y at P5 is the only unfilled arc of radius 32 in colour 7.
    if (!c.filled && c.r == 32 && c.colour == 7) {
      EXPECT_NEAR(Sweep(c) * 360, 85, 0.05);
      sawY = true;
    }
  }
  EXPECT_TRUE(sawX);
  EXPECT_TRUE(sawY);
  // The label 85% lies further out on y's bisector than the letter y.
  const auto calls = cwtest::CallsOf(l.run.recorder, "DrawText");
  const rt::RecordedOp *y = nullptr, *value = nullptr;
  // Should a text be drawn more than once, the last drawing is the one checked.
  for (const auto& c : calls) {
    if (c.text == "y") y = &c;
    if (c.text == "85%") value = &c;
  }
  ASSERT_NE(y, nullptr);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->colour, 7);
  const float px = l.d().GY5(5), py = l.d().t0015(5);
  // The value must be more than 20 pixels further from P5 than the letter.
  EXPECT_GT(std::hypot(value->x - px, value->y - py), std::hypot(y->x - px, y->y - py) + 20);
}

}  // namespace
