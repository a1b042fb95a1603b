// Section 3, items 6 and 7: a point on the perpendicular bisector of AB is as
// far from A as from B (answer 7); the angles at the points of a star add up
// to 180 degrees, shown three ways (answer 8).
#include "units/proof_method/answer_colours.h"
#include "units/proof_method/halvek.h"

namespace cw {

using namespace answer_colours;

namespace {

// Answer 7: the triangle PAB, the foot M and the ends of the line l.
enum : int { kA = 1, kB = 2, kP = 3, kM = 4, kTopL = 5, kBottomL = 6 };

// Answer 8: the star's centre, its points 1 to 5 (the angles a to e) and the
// inner points 6 to 10 where its lines cross.
constexpr int kCentre = 0;

}  // namespace

void Halvek::ShowP122Answer7() {
  OpenPracticeAnswer("7", 121);
  DrawP122Answer7Figure();
  PressAnyKey();
  TextAt(504, 30, kReasoning, "線分ABと直線lの交点をMとすると、");
  LabelAt(kM, 4, 4, 0, "M");
  PressAnyKey();
  TextAt(40, 80, kReasoning, "仮定 ");
  TextAfter(kStatement, "AM=BM,∠PMB=90% ");
  PressAnyKey();
  TextAfter(kReasoning, "結論 ");
  TextAfter(kValue, "PA=PB");
  SegmentBetween(kP, kA, kValue);
  SegmentBetween(kP, kB, kValue);
  PressAnyKey();
  TextAt(B1, 130, kHighlight, "<証明>");
  TextAt(40, 180, kReasoning, "△PAMと△PBMで、");
  PressAnyKey();
  TextAt(40, 230, kReasoning, "仮定より");
  PressAnyKey();
  TextAt(40, 280, kStatement, "AM=BM");
  TextAfter(kReasoning, "…①");
  PressAnyKey();
  TextAt(40, 330, kStatement, "∠PMA=∠PMB=90%");
  TextAfter(kReasoning, "…②");
  RightAngleMark(kM, kA, kP, 25, 3);
  PressAnyKey();
  TextAt(40, 380, kReasoning, "PMは共通で、");
  TextAfter(kStatement, "PM=PM");
  TextAfter(kReasoning, "…③");
  TickSide(kP, kM, {.count = 2, .halfLength = 20, .colour = 3});
  PressAnyKey();
  TextAt(40, 430, kReasoning, "①,②,③から");
  PressAnyKey();
  TextAt(40, 480, kStatement, "2組の辺とその間の角がそれぞれ等しいので");
  TextAt(40, 530, kReasoning, "△PAM≡△PBM");
  PressAnyKey();
  TextAt(40, 580, kStatement, "合同な図形の対応する辺は等しいので");
  TextAfter(kValue, "  PA=PB");
}

void Halvek::DrawP122Answer7Figure() {
  SetUpGrid(640, 50, 12, 8, 50);
  PlaceGridPoints({{kA, 1, 1}, {kB, 11, 1}, {kP, 6, 5}, {kM, 6, 1}, {kTopL, 6, 7}, {kBottomL, 6, 0}});
  OutlineOfPoints({kA, kB, kP}, 0);
  SegmentBetween(kTopL, kBottomL, 0);
  LabelAt(kA, -14, 4, 0, "A");
  LabelAt(kB, -14, 4, 0, "B");
  LabelAt(kP, 8, -50, 0, "P");
  LabelAt(kTopL, 10, 0, 0, "l");
  // The right-angle mark leaves its side flag at 1; the ticks set their own.
  RightAngleMark(kM, kB, kP, 25, 3);
  TickSide(kA, kM, {.count = 1, .halfLength = 20, .colour = 3});
  TickSide(kM, kB, {.count = 1, .halfLength = 20, .colour = 3});
}

void Halvek::DrawStarAngleMarks() {
  OutlineOfPoints({1, 3, 8, 4}, 0);
  OutlineOfPoints({2, 8, 5}, 0);
  struct PointAngle {
    int vertex, first, second;
    const char* letter;
  };
  static constexpr PointAngle kPointAngles[] = {
      {1, 3, 4, "a"}, {2, 4, 5, "b"}, {3, 5, 1, "c"}, {4, 1, 2, "d"}, {5, 2, 3, "e"},
  };
  for (const PointAngle& a : kPointAngles) {
    MarkAngle(a.vertex, a.first, a.second,
              {.radius = 50, .fill = 3, .outline = 3, .arcs = 1, .side = 1, .label = a.letter, .labelColour = 0});
  }
}

void Halvek::StarSector(int vertex, int first, int second, float colour, const Text& label, float labelColour, float dx,
                        float dy) {
  MarkAngle(vertex, first, second,
            {.radius = 50,
             .fill = colour,
             .outline = 0,
             .arcs = 0,
             .side = 1,
             .label = label,
             .labelColour = labelColour,
             .labelDx = dx,
             .labelDy = dy});
}

void Halvek::ShowP122Answer8() {
  OpenPracticeAnswer("8", 40);
  TextAt(40, 90, kStatement, "∠a+∠b+∠c+∠d+∠e=？");
  // The star's points, once for all three ways.
  SetUpGrid(720, 50, 10, 10, 50);
  PlaceGridPoints({{kCentre, 5, 5}, {1, 5, 10}});
  SetPointFrom(2, kCentre, 5 * NAKA, 162);
  SetPointFrom(3, kCentre, 6 * NAKA, 230);
  SetPointFrom(4, kCentre, 5 * NAKA, 312);
  SetPointFrom(5, kCentre, 5 * NAKA, 18);
  SetPointAtCrossing(6, 1, 3, 2, 5);
  SetPointAtCrossing(7, 1, 3, 2, 4);
  SetPointAtCrossing(8, 3, 5, 2, 4);
  SetPointAtCrossing(9, 3, 5, 4, 1);
  SetPointAtCrossing(10, 1, 4, 2, 5);
  DrawStarAngleMarks();
  TextAt(40, 140, kHighlight, "<とおやさんの考え>");
  PressAnyKey();
  OutlineOfPoints({6, 3, 5}, 7);
  SegmentBetween(6, 1, 7);
  StarSector(6, 10, 1, 7, "", 7, 0, 0);
  PressAnyKey();
  TextAt(40, 190, kReasoning, "三角形の1つの外角は、そのとなりに");
  TextAt(40, 240, kReasoning, "ない2つの内角の和に等しいから");
  PressAnyKey();
  StarSector(6, 10, 1, 7, "∠c+∠e", 7, -180, 0);
  PressAnyKey();
  OutlineOfPoints({10, 2, 4}, 3);
  SegmentBetween(10, 1, 3);
  StarSector(10, 1, 6, 3, "∠b+∠d", 3, 180, 0);
  PressAnyKey();
  TextAt(40, 290, kStatement, "三角形の内角の和 180%　になる。");
  PressAnyKey();

  // The second way: the figure side cleared, the first way's lines kept.
  TextAt(40, 340, kHighlight, "<さわねさんの考え>");
  EraseBox(720, 0, 720 + 1760, 1800);
  DrawStarAngleMarks();
  PressAnyKey();
  TextAt(40, 390, kReasoning, "矢じり形で、");
  OutlineOfPoints({1, 3, 8, 4}, 7);
  StarSector(8, 3, 4, 7, "∠a+∠c+∠d", 7, -15, 30);
  PressAnyKey();
  TextAt(40, 440, kReasoning, "対頂角は等しいから");
  StarSector(8, 9, 7, 7, "∠a+∠c+∠d", 7, -15, 0);
  PressAnyKey();
  TextAt(40, 490, kStatement, "三角形の内角の和 180%　になる。");
  PressAnyKey();

  // The third way on a cleared screen, the star drawn again from the same points.
  ClearScreen();
  GX2 = 40;
  B1 = 40;
  B2 = 30;
  rt_.SetDrawWidth(5);
  TextAt(40, 30, kStatement, "∠a+∠b+∠c+∠d+∠e=？");
  TextAt(40, 80, kHighlight, "<その他の考え>");
  DrawStarAngleMarks();
  PressAnyKey();
  TextAt(40, 130, kReasoning, "∠f,∠gをつくると");
  SegmentBetween(3, 4, 3);
  MarkAngle(3, 4, 8, {.radius = 60, .fill = 5, .outline = 0, .arcs = 1, .side = 1, .label = "f", .labelColour = 3});
  MarkAngle(4, 8, 3, {.radius = 60, .fill = 5, .outline = 0, .arcs = 1, .side = 1, .label = "g", .labelColour = 3});
  PressAnyKey();
  TextAt(40, 180, kReasoning, "三角形の1つの外角は、そのとなりに");
  TextAt(40, 230, kReasoning, "ない2つの内角の和に等しいから");
  OutlineOfPoints({8, 3, 4}, 3);
  SegmentBetween(8, 9, 3);
  StarSector(8, 4, 9, 3, "∠f+∠g", 3, -15, -30);
  PressAnyKey();
  OutlineOfPoints({2, 8, 5}, 7);
  SegmentBetween(8, 4, 7);
  StarSector(8, 4, 9, 3, "∠b+∠e", 7, -15, 20);
  PressAnyKey();
  TextAt(40, 280, kStatement, "∠f+∠g=∠b+∠e");
  TextAfter(kReasoning, " となり、");
  TextAt(40, 330, kReasoning, " ∠a+∠b+∠c+∠d+∠e");
  PressAnyKey();
  TextAt(40, 380, kReasoning, "=∠a+∠c+∠d+(∠b+∠e)");
  PressAnyKey();
  TextAt(40, 430, kReasoning, "=∠a+∠c+∠d+(∠f+∠g)");
  PressAnyKey();
  OutlineOfPoints({1, 3, 4}, 5);
  TextAt(40, 480, kStatement, "三角形の内角の和 180%　になる。");
}

}  // namespace cw
