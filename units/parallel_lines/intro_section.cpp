// Section 1: the introduction to angles and parallel lines (textbook pages 94
// and 95): the angles on a line and where two lines cross, the equal angles
// where a line cuts two parallels, and drawing the parallel to a line through
// a point with two set squares.
#include "units/parallel_lines/sormin.h"

namespace cw {

namespace {

// Lesson ①: figure 2's points 1 to 3 take the place of figure 1's.
constexpr Sormin::FigurePoint kOneLinePoints[] = {{1, 0, 2}, {2, 9, 2}, {3, 5, 2}};
constexpr Sormin::FigurePoint kCrossingLinesPoints[] = {{1, 0, 2}, {2, 9, 2}, {3, 4.5, 2}, {4, 1, 0}, {5, 8, 4}};
constexpr Sormin::FigurePoint kParallelLinesPoints[] = {{11, 0, 1}, {12, 9, 1}, {14, 0, 3}, {15, 9, 3}};

// Lesson ②: the parallels AB and CD cut by EF at P and Q.
enum : int { kA = 1, kB, kC, kD, kE, kF, kP, kQ };
constexpr Sormin::FigurePoint kTransversalPoints[] = {{kA, 0, 6},  {kB, 11, 6}, {kC, 0, 2},
                                                      {kD, 11, 2}, {kE, 4, 8},  {kF, 7, 0}};

// Lesson ③: l from 21 to 22, the point A, and the corners the squares are set at.
enum : int { kLineStart = 21, kLineEnd = 22, kPointA = 23 };
constexpr Sormin::FigurePoint kRightAngleMethodPoints[] = {{kLineStart, 0, 4}, {kLineEnd, 11, 4}, {kPointA, 6, 7},
                                                           {1, 4, 4},          {11, 4, 7},        {12, 11, 7}};
constexpr Sormin::FigurePoint kFortyFiveMethodPoints[] = {
    {kLineStart, 0, 4}, {kLineEnd, 11, 4}, {kPointA, 6, 7}, {1, 4, 4}, {2, 0, 8}, {3, 1, 7}, {4, 8, 7}};

constexpr Courseware::ArrowLook kLessonOneArrow{.ratioFirst = 1, .ratioSecond = 10, .size = 25, .colour = 3};
constexpr Courseware::ArrowLook kParallelArrow{.ratioFirst = 1, .ratioSecond = 1, .size = 30, .colour = 5};

// A filled sector and its label in colour 3 (lesson ①).
Courseware::AngleLook Sector(float radius, float fill, const Text& label = "") {
  return {.radius = radius, .fill = fill, .outline = 0, .arcs = 0, .side = 1, .label = label, .labelColour = 3};
}

// One arc of radius 52 (lesson ②).
Courseware::AngleLook Arc(float colour) {
  return {.radius = 60, .fill = colour, .outline = 0, .arcs = 1, .side = 1, .label = "", .labelColour = 3};
}

}  // namespace

void Sormin::EnterIntroSection() {
  DrawIntroSectionGoal();
  RunIntroSection();
}

void Sormin::DrawIntroSectionGoal() { DrawGoalScreen({"平行な直線の性質を調べよう。"}); }

void Sormin::RunIntroSection() {
  for (;;) {
    switch (AskSubmenuItem("①P94　②P95平行線の性質　③平行線のかき方　④終了", 4)) {
      case 0:
        break;  // out of range: the line again
      case 1:
        ExplainLineAndCrossingAngles();
        break;
      case 2:
        ShowEqualAnglesAtParallels();
        break;
      case 3:
        DrawParallelWithSetSquares();
        break;
      default:
        return;
    }
  }
}

void Sormin::StartIntroLesson(float top) {
  ClearScreen(1320, 1300);
  rt_.SetDrawWidth(5);
  B2 = top;
}

void Sormin::ExplainLineAndCrossingAngles() {
  StartIntroLesson(20);
  B1 = 66;
  TextAt(30, 20, 7, "P94");
  TextAfter(3, "平行直線の性質を調べよう");
  TextAt(30, 70, 7, "①");
  TextAfter(0, "1つの直線にある角は？");
  SetUpGrid(760, 30, 9, 4, 40);
  PlaceGridPoints(kOneLinePoints);
  SegmentBetween(1, 2, 0);
  PressAnyKey();

  MarkAngle(3, 2, 1, Sector(50, 3));  // the upper half-disc
  PressAnyKey();
  MarkAngle(3, 1, 2, Sector(50, 5));  // the lower half-disc
  PressAnyKey();
  TextAt(YI1 + 20, 70, 5, "180%の角");
  PressAnyKey();

  TextAt(30, 140, 7, "②");
  TextAfter(0, "2直線の位置関係は？");
  SetUpGrid(760, 230, 9, 4, 40);
  PlaceGridPoints(kCrossingLinesPoints);
  SegmentBetween(1, 2, 0);
  SegmentBetween(4, 5, 0);
  Label(AIDA - 72, II - 50, 3, "(ア)交わる");
  PressAnyKey();

  SetUpGrid(760, 440, 9, 4, 40);
  PlaceGridPoints(kParallelLinesPoints);
  SegmentBetween(11, 12, 0);
  SegmentBetween(14, 15, 0);
  Label(AIDA - 72, II - 50, 3, "(イ)平行");
  ParallelArrows(11, 12, kLessonOneArrow);
  ParallelArrows(14, 15, kLessonOneArrow);
  PressAnyKey();

  TextAt(30, 200, 7, "③");
  TextAfter(0, "交わる場合の角の関係は？");
  PressAnyKey();

  // The four angles where the lines of figure 2 cross at point 3: first
  // plain, then again with their sizes.
  struct CrossingAngle {
    int first, second;
    float radius, fill;
    const char* size;
  };
  static constexpr CrossingAngle kCrossingAngles[] = {
      {2, 5, 60, 3, "30%"}, {5, 1, 50, 5, "150%"}, {1, 4, 60, 7, "30%"}, {4, 2, 50, 9, "150%"}};
  for (const CrossingAngle& a : kCrossingAngles) {
    MarkAngle(3, a.first, a.second, Sector(a.radius, a.fill));
    PressAnyKey();
  }
  for (const CrossingAngle& a : kCrossingAngles) {
    MarkAngle(3, a.first, a.second, Sector(a.radius, a.fill, a.size));
    PressAnyKey();
  }

  TextAt(66, 260, 5, "向かいあっている角は等しい");
}

void Sormin::ShowEqualAnglesAtParallels() {
  StartIntroLesson(30);
  B1 = 67;
  TextAt(40, 30, 7, "平行な2直線と、それらに交わってできる角の性質は？");
  SetUpGrid(640, 100, 11, 9, 50);
  PlaceGridPoints(kTransversalPoints);
  SetPointAtCrossing(kP, kE, kF, kA, kB);
  SetPointAtCrossing(kQ, kE, kF, kC, kD);
  SegmentBetween(kA, kB, 0);
  SegmentBetween(kC, kD, 0);
  SegmentBetween(kE, kF, 0);
  LabelAt(kA, 0, -50, 0, "A");
  LabelAt(kB, -30, -50, 0, "B");
  LabelAt(kC, 0, -50, 0, "C");
  LabelAt(kD, -30, -50, 0, "D");
  LabelAt(kE, 8, -50, 0, "E");
  LabelAt(kF, 0, 0, 0, "F");
  LabelAt(kP, 8, -50, 0, "P");
  LabelAt(kQ, 0, -50, 0, "Q");
  ParallelArrows(kA, kB, kLessonOneArrow);
  ParallelArrows(kC, kD, kLessonOneArrow);
  PressAnyKey();

  TextAt(40, 80, 3, "∠APEと等しい角");
  MarkAngle(kP, kE, kA, Arc(3));
  PressAnyKey();
  TextAt(67, 130, 0, "∠BPF");
  MarkAngle(kP, kQ, kB, Arc(3));
  PressAnyKey();
  TextAfter(0, ",∠CQE");
  MarkAngle(kQ, kP, kC, Arc(3));
  PressAnyKey();
  TextAfter(0, ",∠DQF");
  MarkAngle(kQ, kF, kD, Arc(3));
  PressAnyKey();

  TextAt(40, 230, 3, "∠BPEと等しい角");
  MarkAngle(kP, kB, kE, Arc(7));
  PressAnyKey();
  TextAt(67, 280, 0, "∠APF");
  MarkAngle(kP, kA, kF, Arc(7));
  PressAnyKey();
  TextAfter(0, ",∠DQE");
  MarkAngle(kQ, kD, kE, Arc(7));
  PressAnyKey();
  TextAfter(0, ",∠CQF");
  MarkAngle(kQ, kC, kF, Arc(7));
}

void Sormin::DrawLineLAndPointA() {
  SegmentBetween(kLineStart, kLineEnd, 0);
  LabelAt(kLineStart, -30, -25, 0, "l");
  rt_.Circle(GY5(kPointA), t0015(kPointA), 6, 3, 0, 0, true);
  LabelAt(kPointA, -14, -50, 3, "A");
}

void Sormin::EraseFigureGridBox() { EraseBox(AIDA, II, GY1, XI1); }

void Sormin::PlaceSetSquare(void (Sormin::*draw)(), float cornerX, float cornerY, float towardsX, float towardsY) {
  GX3(1) = cornerX;
  GY3(1) = cornerY;
  GX3(31) = towardsX;
  GY3(31) = towardsY;
  // Every call: the 45-degree squares leave their leg in ZX0, the arrow routine resets the side.
  ZX0 = 4 * NAKA;
  YArrowSide = -1;
  (this->*draw)();
}

void Sormin::PlaceSetSquareFromPoints(void (Sormin::*draw)(), int corner, int towards) {
  PlaceSetSquare(draw, GY5(corner), t0015(corner), GY5(towards), t0015(towards));
}

void Sormin::DrawParallelWithSetSquares() {
  // The right-angle method: a 30-60-90 square on l, a 45-degree one against
  // its short leg, the first slid up along the second to A.
  auto onLine = [this] { PlaceSetSquareFromPoints(&Sormin::DrawSetSquare30OnLongLeg, 1, kLineEnd); };
  auto against = [this] {
    PlaceSetSquare(&Sormin::DrawSetSquare45OnHypotenuse, GY5(11), t0015(11) - NAKA, GY5(1), t0015(1));
  };
  auto slid = [this] {
    PlaceSetSquare(&Sormin::DrawSetSquare30OnLongLeg, GY5(11), t0015(11), GY5(11) + 3 * NAKA, t0015(11));
  };

  StartIntroLesson(30);
  B1 = 67;
  SetUpGrid(600, 100, 11, 8, 40);
  PlaceGridPoints(kRightAngleMethodPoints);
  TextAt(40, 30, 7, "三角定規を使って、点Aを通る直線lに平行な直線をかこう。");
  TextAt(40, 80, 3, "<90%を使って>");
  DrawLineLAndPointA();
  PressAnyKey();

  TextAt(40, 130, 3, "①");
  TextAfter(0, "直線lに三角定規をあてる。");
  onLine();
  DrawLineLAndPointA();
  PressAnyKey();

  TextAt(40, 180, 3, "②");
  TextAfter(0, "別の定規を垂直にあてる。");
  against();
  DrawLineLAndPointA();
  PressAnyKey();

  TextAt(40, 230, 3, "③");
  TextAfter(0, "最初の定規をずらして");
  TextAt(67, 280, 0, "点Aにあわせる。");
  EraseFigureGridBox();
  DrawLineLAndPointA();
  slid();
  against();
  DrawLineLAndPointA();
  PressAnyKey();

  TextAt(40, 330, 3, "④");
  TextAfter(0, "直線をひく。");
  SegmentBetween(11, 12, 7);
  PressAnyKey();

  EraseFigureGridBox();
  DrawLineLAndPointA();
  SegmentBetween(11, 12, 0);
  ParallelArrows(11, 12, kParallelArrow);
  ParallelArrows(kLineStart, kLineEnd, kParallelArrow);
  PressAnyKey();

  // The 45-degree method: a 45-degree square on l, a 30-60-90 one against
  // its leg, the first slid up along the second to A. No step texts.
  TextAt(40, 380, 3, "<45%を使って>");
  SetUpGrid(600, 300, 11, 9, 40);
  PlaceGridPoints(kFortyFiveMethodPoints);
  DrawLineLAndPointA();
  PressAnyKey();

  PlaceSetSquareFromPoints(&Sormin::DrawSetSquare45OnHypotenuse, 1, kLineEnd);
  DrawLineLAndPointA();
  PressAnyKey();

  auto alongLeg = [this] { PlaceSetSquareFromPoints(&Sormin::DrawSetSquare30OnHypotenuse, 2, 1); };
  alongLeg();
  DrawLineLAndPointA();
  PressAnyKey();

  EraseFigureGridBox();
  DrawLineLAndPointA();
  alongLeg();
  PlaceSetSquareFromPoints(&Sormin::DrawSetSquare45OnHypotenuse, 3, kPointA);
  DrawLineLAndPointA();
  PressAnyKey();

  SegmentBetween(3, 4, 7);
  PressAnyKey();

  EraseFigureGridBox();
  DrawLineLAndPointA();
  SegmentBetween(3, 4, 0);
  ParallelArrows(3, 4, kParallelArrow);
  ParallelArrows(kLineStart, kLineEnd, kParallelArrow);
}

}  // namespace cw
