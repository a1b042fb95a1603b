// Section 4 of Varnet, the proof lessons: the proof-path diagram, the worked
// proof of the kite statement and the P115 angle-sum answer, run through the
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
using cwtest::FindOp;
using cwtest::Near;
using cwtest::Placed;
using cwtest::Span;
using cwtest::StepTexts;
using cwtest::SubmenuSpan;
using Steps = std::vector<std::vector<std::string>>;

// Enters section 4 from the main menu, chooses `item` and presses `pauses` keys.
struct LessonRun : cwtest::VarnetRun {
  LessonRun(int item, int pauses)
      : cwtest::VarnetRun("4\\n" + std::to_string(item) + "\\n" + std::string(static_cast<size_t>(pauses), 'x')) {
    Start();
    lesson = SubmenuSpan(recorder, 1);
  }
  Span lesson;
};

bool HasLine(const rt::Recorder& r, Span s, float x1, float y1, float x2, float y2, float colour) {
  return FindOp(r, s, [&](const rt::RecordedOp& o) {
           return o.op == "line" && o.mode == 0 && Near(o.x1, x1) && Near(o.y1, y1) && Near(o.x2, x2) &&
                  Near(o.y2, y2) && o.colour == colour;
         }) != s.end;
}

int LinesEndingAt(const rt::Recorder& r, Span s, float x, float y, float colour) {
  int n = 0;
  for (size_t i = s.begin; i < s.end; ++i) {
    const rt::RecordedOp& o = r.Ops()[i];
    if (o.op == "line" && o.mode == 0 && o.colour == colour && Near(o.x2, x, 0.01f) && Near(o.y2, y, 0.01f)) ++n;
  }
  return n;
}

TEST(ProofPathLessons, ProofPathDiagram) {
  LessonRun run(4, 3);
  const rt::Recorder& r = run.recorder;
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, run.lesson));
  // Title and frame first, the whole diagram after one key, the definitions after the next.
  const Steps expected = {
      {"仮定から結論を導くすじ道"},
      {"△ABCと△ADCで", "仮定", "AB=AD,BC=DC", "AC=AC", "根拠となることがら", "三角形の合同条件", "△ABC≡△ADC",
       "合同な図形の性質", "結論", "∠ABC=∠ADC"},
      {"根拠となることがら", "…すでに正しいと認められていることがら"},
      {"証明", "…すでに正しいと認められていることがらを根拠として、", "　仮定から結論を導くこと"},
  };
  EXPECT_EQ(StepTexts(r, run.lesson), expected);

  size_t frame = FindOp(r, run.lesson, [](const rt::RecordedOp& o) { return o.op == "line" && o.mode == 1; });
  ASSERT_LT(frame, run.lesson.end);
  const rt::RecordedOp& box = r.Ops()[frame];
  EXPECT_EQ(std::vector<float>({box.x1, box.y1, box.x2, box.y2, box.colour, box.pen}),
            std::vector<float>({40, 85, 1120, 450, 9, 10}));

  // Cells around their text lines, 50 high (from y - 3), texts centred across them.
  struct CellBox {
    float x1, y1, x2, y2, fill;
  };
  const CellBox cells[] = {
      {182, 147, 506, 197, 13}, {749, 207, 1055, 257, 11}, {749, 327, 1055, 377, 11}, {344, 387, 614, 437, 13}};
  for (const CellBox& c : cells)
    EXPECT_TRUE(cwtest::HasFilledBox(r, run.lesson, c.x1, c.y1, c.x2, c.y2, 3, c.fill)) << c.x1 << "," << c.y1;

  const Placed placed[] = {
      {"仮定から結論を導くすじ道", 40, 30, 5},
      {"△ABCと△ADCで", 182, 90, 0},
      {"仮定", 80, 150, 0},
      {"AB=AD,BC=DC", 190.5f, 150, 0},
      {"AC=AC", 533, 150, 0},
      {"根拠となることがら", 749, 150, 0},
      {"三角形の合同条件", 766, 210, 0},
      {"△ABC≡△ADC", 371, 270, 0},
      {"結論", 80, 390, 0},
      {"∠ABC=∠ADC", 348, 390, 0},
      {"根拠となることがら", 40, 460, 3, 2},
      {"…すでに正しいと認められていることがら", 346, 460, 0},
      {"証明", 40, 540, 5},
      {"…すでに正しいと認められていることがらを根拠として、", 108, 540, 0},
      // The second line starts where the first began, not at the margin.
      {"　仮定から結論を導くこと", 108, 590, 0},
  };
  for (const Placed& t : placed) ExpectPlaced(r, run.lesson, t);

  // Four arrows in colour 7, drawn with pen 5, each with one head at its second point.
  struct ArrowEnds {
    float x1, y1, x2, y2;
  };
  const ArrowEnds arrows[] = {{506, 210, 506, 250}, {749, 230, 533, 230}, {506, 330, 506, 370}, {749, 350, 533, 350}};
  for (const ArrowEnds& a : arrows) {
    size_t shaft = FindOp(r, run.lesson, [&](const rt::RecordedOp& o) {
      return o.op == "line" && o.x1 == a.x1 && o.y1 == a.y1 && o.x2 == a.x2 && o.y2 == a.y2;
    });
    ASSERT_LT(shaft, run.lesson.end) << a.x1 << "," << a.y1;
    EXPECT_EQ(r.Ops()[shaft].colour, 7);
    EXPECT_EQ(r.Ops()[shaft].pen, 5);
    EXPECT_EQ(LinesEndingAt(r, run.lesson, a.x2, a.y2, 7), 3);
    EXPECT_EQ(LinesEndingAt(r, run.lesson, a.x1, a.y1, 7), 0);
  }
  auto brackets = cwtest::OpsOf(r, "connect", run.lesson.begin);
  ASSERT_EQ(brackets.size(), 1u);
  const std::vector<std::pair<float, float>> bracket = {{344, 200}, {344, 210}, {668, 210}, {668, 200}};
  EXPECT_EQ(brackets[0].points, bracket);
  EXPECT_EQ(brackets[0].colour, 7);
  EXPECT_EQ(run.runtime->GetDrawWidth(), 3);
  cwtest::SavePng(*run.runtime, "proof_path_diagram");
}

TEST(ProofPathLessons, KiteProof) {
  LessonRun run(5, 10);
  const rt::Recorder& r = run.recorder;
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, run.lesson));
  const Steps expected = {
      {"A", "C", "B", "D", "AB=AD,BC=DC ", "ならば ", "∠ABC=∠ADC"},
      {"<証明>"},
      {"対角線ACをひくと、△ABCと△ADCができる。"},
      {"△ABCと△ADCで、"},
      {"仮定より   "},
      {"AB=AD", "…①", "BC=DC", "…②"},
      {"ACは、2つの三角形に共通な辺だから、", "AC=AC", "…③"},
      {"①,②,③から、", "3組の辺がそれぞれ等しいので、"},
      {"△ABC≡△ADC "},
      {"合同な図形では、対応する角の大きさは等しいので、"},
      {"∠ABC=∠ADC"},
  };
  EXPECT_EQ(StepTexts(r, run.lesson), expected);

  // The equalities stand in one column: just after "仮定より   " (136 + 3 × 27).
  const Placed placed[] = {
      {"AB=AD,BC=DC ", 38, 30, 3},
      {"ならば ", 372, 30, 0},
      {"∠ABC=∠ADC", 501, 30, 5},
      {"<証明>", 38, 80, 3},
      {"対角線ACをひくと、△ABCと△ADCができる。", 38, 130, 0},
      {"仮定より   ", 38, 230, 0},
      {"AB=AD", 255, 230, 0},
      {"…①", 395, 230, 7},
      {"BC=DC", 255, 280, 0},
      {"…②", 395, 280, 7},
      {"ACは、2つの三角形に共通な辺だから、", 38, 330, 0},
      {"AC=AC", 255, 380, 0},
      {"…③", 395, 380, 7},
      {"①,②,③から、", 38, 430, 0},
      {"3組の辺がそれぞれ等しいので、", 296, 430, 3},
      {"△ABC≡△ADC ", 38, 480, 3},
      {"合同な図形では、対応する角の大きさは等しいので、", 38, 530, 3},
      {"∠ABC=∠ADC", 38, 580, 5, 2},
      {"A", 986, 100, 0},
      {"D", 1160, 225, 0},
  };
  for (const Placed& t : placed) ExpectPlaced(r, run.lesson, t);
  EXPECT_EQ(run.unit->GX3(1), 255);
  const float kite[4][2] = {{1000, 150}, {850, 250}, {1000, 450}, {1150, 250}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(run.unit->GY5(k + 1), kite[k][0]);
    EXPECT_EQ(run.unit->t0015(k + 1), kite[k][1]);
  }
  // The diagonal AC with its three ticks, 8, 16 and 24 below its midpoint.
  EXPECT_TRUE(HasLine(r, run.lesson, 1000, 150, 1000, 450, 0));
  for (float y : {308.f, 316.f, 324.f}) EXPECT_TRUE(HasLine(r, run.lesson, 1016, y, 984, y, 3)) << y;
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  cwtest::SavePng(*run.runtime, "proof_path_kite_proof");
}

TEST(ProofPathLessons, AngleSumAnswer) {
  LessonRun run(7, 6);
  const rt::Recorder& r = run.recorder;
  const cw::Varnet& unit = *run.unit;
  ASSERT_TRUE(cwtest::ReturnsToSubmenu(r, run.lesson));

  // Only 1600 pixels across are cleared, and the figure comes before any text.
  size_t clear = FindOp(
      r, run.lesson, [](const rt::RecordedOp& o) { return o.op == "line" && o.mode == 2 && o.x1 == 0 && o.y1 == 0; });
  ASSERT_LT(clear, run.lesson.end);
  EXPECT_EQ(r.Ops()[clear].x2, 1600);
  EXPECT_EQ(r.Ops()[clear].y2, 1800);
  const Steps expected = {
      {"A", "B", "C", "D", "a", "b", "c", "教科書P115 問2 解答", "三角形の3つの内角の和は180%である"},
      {"E"},
      {},
      {"AB∥EC ", "ならば ", "∠a+∠b+∠C=180%"},
      {"<根拠として使ったこと>"},
      {"①", "2つの直線が平行ならば", "同位角、錯角はそれぞれ等しい。"},
      {"②", "直線の角は１８０%である。"},
  };
  EXPECT_EQ(StepTexts(r, run.lesson), expected);

  // Points 0 to 8: the centre, A, B, C, the midpoints of AB, BC, CA, E and D.
  const float points[9][2] = {{855, 295},    {914.9f, 130.6f}, {703.4f, 382.5f},  {1006.6f, 382.5f}, {809.1f, 256.5f},
                              {855, 382.5f}, {960.7f, 256.5f}, {1112.3f, 256.5f}, {1146.6f, 382.5f}};
  for (int k = 0; k <= 8; ++k) {
    EXPECT_NEAR(unit.GY5(k), points[k][0], 0.06) << "point " << k;
    EXPECT_NEAR(unit.t0015(k), points[k][1], 0.06) << "point " << k;
  }

  const Placed placed[] = {
      {"教科書P115 問2 解答", 38, 30, 3},
      {"三角形の3つの内角の和は180%である", 38, 80, 0},
      {"E", unit.GY5(7) - 14, unit.t0015(7) - 48, 0},
      {"AB∥EC ", 38, 140, 3},
      {"<根拠として使ったこと>", 38, 230, 0},
      {"①", 38, 280, 0},
      {"2つの直線が平行ならば", 72, 280, 3},
      // The second line starts where the first began, just after "①".
      {"同位角、錯角はそれぞれ等しい。", 72, 330, 3},
      {"②", 38, 380, 0},
      {"直線の角は１８０%である。", 72, 380, 3},
  };
  for (const Placed& t : placed) ExpectPlaced(r, run.lesson, t);

  // One parallel mark on AB at six tenths from A and one at the middle of EC,
  // both pointing the way of A to B: two lines in colour 3 meet at each tip,
  // 16 pixels beyond the base point.
  struct Mark {
    int from, to;
    float share;
  };
  for (const Mark& m : {Mark{1, 2, 0.6f}, Mark{7, 3, 0.5f}}) {
    float dx = unit.GY5(m.to) - unit.GY5(m.from), dy = unit.t0015(m.to) - unit.t0015(m.from);
    float length = std::hypot(dx, dy);
    float tipX = unit.GY5(m.from) + dx * m.share + 16 * dx / length;
    float tipY = unit.t0015(m.from) + dy * m.share + 16 * dy / length;
    EXPECT_EQ(LinesEndingAt(r, run.lesson, tipX, tipY, 3), 2) << "mark from point " << m.from;
  }

  // The two angles at C: ACE (alternate to a) and ECD (corresponding to b).
  struct Sector {
    float paint, start, end;
  };
  for (const Sector& s : {Sector{3, 0.6944f, 0.8611f}, Sector{5, 0.8611f, 1}}) {
    size_t at = FindOp(r, run.lesson, [&](const rt::RecordedOp& o) {
      return o.op == "circle" && o.r == 50 && Near(o.x, unit.GY5(3)) && Near(o.y, unit.t0015(3)) && o.paint &&
             *o.paint == s.paint;
    });
    ASSERT_LT(at, run.lesson.end) << "sector " << s.paint;
    EXPECT_NEAR(r.Ops()[at].start, s.start, 0.001);
    EXPECT_NEAR(r.Ops()[at].end, s.end, 0.001);
  }
  EXPECT_EQ(run.runtime->GetDrawWidth(), 5);
  cwtest::ExpectPicture(*run.runtime, "proof_path_angle_sum");
}

}  // namespace
