// The angle x at a point P joined to two parallel lines l and m: the two
// figures and the three exercises both Dostrin and Sormin offer.
#include "units/angle_exercises/angle_exercises.h"

namespace cw {

namespace {

constexpr float kFigurePen = 5;
// Rays from a point to the lines they meet are 5 cells of 40 pixels long.
constexpr float kRayLength = 200;
constexpr int kScratch = 0;

using Mark = AngleExercises::ExerciseMark;
using E = AngleExercises;

// Marks on the figure with P between the parallels.
constexpr Mark kXAtP{E::kBetweenP, E::kBetweenB, E::kBetweenA, 30, 0, 3, 3, "x"};
constexpr Mark k60AtA{E::kBetweenA, E::kBetweenLeftL, E::kBetweenP, 50, 1, 3, 3, "60%"};
constexpr Mark k50AtB{E::kBetweenB, E::kBetweenP, E::kBetweenC, 50, 1, 3, 3, "50%"};
constexpr Mark kAAtPBetween{E::kBetweenP, E::kBetweenRightN, E::kBetweenA, 70, 1, 3, 3, "a"};
constexpr Mark kBAtPBetween{E::kBetweenP, E::kBetweenB, E::kBetweenRightN, 70, 1, 0, 0, "b"};
// The same figure read backwards: the angle at P is given and x is at A.
constexpr Mark k100AtP{E::kBetweenP, E::kBetweenB, E::kBetweenA, 30, 1, 3, 3, "100%"};
constexpr Mark kXAtA{E::kBetweenA, E::kBetweenLeftL, E::kBetweenP, 50, 0, 3, 3, "x"};
constexpr Mark k45AtB{E::kBetweenB, E::kBetweenP, E::kBetweenC, 50, 1, 3, 3, "45%"};
// Marks on the figure with P outside the parallels.
constexpr Mark k70AtA{E::kOutsideA, E::kOutsideLeftL, E::kOutsideP, 50, 1, 3, 3, "70%"};
constexpr Mark k30AtB{E::kOutsideB, E::kOutsideLeftM, E::kOutsideP, 50, 1, 3, 3, "30%"};
constexpr Mark kXAtPOutside{E::kOutsideP, E::kOutsideB, E::kOutsideA, 50, 0, 3, 3, "x"};
constexpr Mark kAAtPOutside{E::kOutsideP, E::kOutsideRightN, E::kOutsideA, 100, 1, 3, 3, "a"};
constexpr Mark kBAtPOutside{E::kOutsideP, E::kOutsideRightN, E::kOutsideB, 50, 1, 0, 0, "b"};

}  // namespace

void AngleExercises::DrawExerciseMark(const ExerciseMark& mark, const Text& label) {
  // The mark's points are picked by number before their coordinates are copied.
  ENZAN = static_cast<float>(mark.vertex);
  B = static_cast<float>(mark.first);
  AA = static_cast<float>(mark.second);
  MarkAngle(mark.vertex, mark.first, mark.second,
            {.radius = mark.radius,
             .fill = mark.colour,
             .outline = 0,
             .arcs = mark.arcs,
             .side = 1,
             .label = label,
             .labelColour = mark.labelColour});
}

void AngleExercises::ArrowheadOn(int p, int q) {
  XT = static_cast<float>(p);
  SOSU = static_cast<float>(q);
  // The marks leave point numbers in the ratio fields; the move sets the ratio anew.
  ParallelArrows(p, q, {.ratioFirst = 1, .ratioSecond = 7, .count = 1, .size = 24, .colour = 3});
}

void AngleExercises::PaintExerciseScreen() { ClearScreen(1600, 1800); }

void AngleExercises::AskForX() {
  B1 = 38;
  B2 = 30;
  rt_.SetDrawWidth(kFigurePen);
  TextAt(38, 30, 3, "∠xの大きさは？");
}

void AngleExercises::MarkBetweenFigureAngles() {
  DrawExerciseMark(kXAtP);
  DrawExerciseMark(k60AtA);
  DrawExerciseMark(k50AtB);
}

void AngleExercises::DrawPointBetweenParallelsFigure() {
  SetUpGrid(760, 120, 10, 10, 40);
  PlaceGridPoints({{kBetweenC, 2, 1},
                   {kBetweenB, 8, 1},
                   {kBetweenLeftL, 0, 9},
                   {kBetweenRightL, 10, 9},
                   {kBetweenLeftM, 0, 1},
                   {kBetweenRightM, 10, 1}});
  // A on l, 60° up from C; P on CA where the ray from B at 130° meets it.
  SetPointFrom(kScratch, kBetweenC, kRayLength, 60);
  SetPointAtCrossing(kBetweenA, kBetweenC, kScratch, kBetweenLeftL, kBetweenRightL);
  SetPointFrom(kScratch, kBetweenB, kRayLength, 130);
  SetPointAtCrossing(kBetweenP, kBetweenC, kBetweenA, kBetweenB, kScratch);
  GY5(kBetweenLeftN) = GY5(kBetweenLeftL);
  t0015(kBetweenLeftN) = t0015(kBetweenP);
  GY5(kBetweenRightN) = GY5(kBetweenRightL);
  t0015(kBetweenRightN) = t0015(kBetweenP);

  rt_.SetDrawWidth(kFigurePen);
  SegmentBetween(kBetweenLeftL, kBetweenRightL, 0);
  SegmentBetween(kBetweenLeftM, kBetweenRightM, 0);
  SegmentBetween(kBetweenA, kBetweenP, 0);
  SegmentBetween(kBetweenB, kBetweenP, 0);
  LabelAt(kBetweenLeftL, 0, -48, 0, "l");
  LabelAt(kBetweenLeftM, 0, -48, 0, "m");
  LabelAt(kBetweenP, -30, -48, 0, "P");
  ArrowheadOn(kBetweenLeftL, kBetweenRightL);
  ArrowheadOn(kBetweenLeftM, kBetweenRightM);
}

void AngleExercises::DrawPointOutsideParallelsFigure() {
  SetUpGrid(760, 120, 10, 10, 40);
  PlaceGridPoints({{kOutsideP, 2, 1},
                   {kOutsideLeftL, 0, 9},
                   {kOutsideRightL, 10, 9},
                   {kOutsideLeftN, 0, 1},
                   {kOutsideRightN, 10, 1},
                   {kOutsideLeftM, 0, 5},
                   {kOutsideRightM, 10, 5}});
  // A on l at 70° and B on m at 30°, both seen from P.
  SetPointFrom(kScratch, kOutsideP, kRayLength, 70);
  SetPointAtCrossing(kOutsideA, kOutsideP, kScratch, kOutsideLeftL, kOutsideRightL);
  SetPointFrom(kScratch, kOutsideP, kRayLength, 30);
  SetPointAtCrossing(kOutsideB, kOutsideLeftM, kOutsideRightM, kOutsideP, kScratch);

  rt_.SetDrawWidth(kFigurePen);
  SegmentBetween(kOutsideLeftL, kOutsideRightL, 0);
  SegmentBetween(kOutsideLeftM, kOutsideRightM, 0);
  SegmentBetween(kOutsideP, kOutsideA, 0);
  SegmentBetween(kOutsideP, kOutsideB, 0);
  LabelAt(kOutsideLeftL, 0, -48, 0, "l");
  LabelAt(kOutsideLeftM, 0, -48, 0, "m");
  DrawExerciseMark(k70AtA);
  DrawExerciseMark(k30AtB);
  LabelAt(kOutsideP, -14, 4, 0, "P");
  DrawExerciseMark(kXAtPOutside);
  ArrowheadOn(kOutsideLeftL, kOutsideRightL);
  ArrowheadOn(kOutsideLeftM, kOutsideRightM);
}

void AngleExercises::SolveSharedExercise(int item) {
  switch (item) {
    case 1:
      SolvePointBetweenParallels();
      break;
    case 2:
      SolveBySumProperty();
      break;
    case 3:
      SolvePointOutsideParallels();
      break;
    default:
      break;
  }
}

void AngleExercises::SolvePointBetweenParallels() {
  PaintExerciseScreen();
  DrawPointBetweenParallelsFigure();
  MarkBetweenFigureAngles();
  AskForX();
  PressAnyKey();

  TextBelow(0, "点Pを通り直線lに平行な直線nをひき、");
  TextBelow(0, "できる角を∠a,∠bとする。");
  SegmentBetween(kBetweenLeftN, kBetweenRightN, 7);
  LabelAt(kBetweenLeftN, 0, -48, 7, "n");
  ArrowheadOn(kBetweenLeftN, kBetweenRightN);
  DrawExerciseMark(kAAtPBetween);
  DrawExerciseMark(kBAtPBetween);
  PressAnyKey();

  TextBelow(0, "l∥n で錯角は等しいから　∠a=");
  TextAfter(3, "60%");
  DrawExerciseMark(kAAtPBetween, " =60%");
  PressAnyKey();

  TextBelow(0, "l∥n,l∥m だから m∥n");
  TextBelow(0, "錯角は等しいから　∠b=");
  TextAfter(3, "50%");
  DrawExerciseMark(kBAtPBetween, " =50%");
  PressAnyKey();

  TextBelow(0, "∠x=∠a+∠b だから");
  TextBelow(0, "∠x=60%+50%=");
  TextAfter(3, "110%");
  PressAnyKey();

  TextBelow(5, "∠xは2つの角をたせばよい。");
}

void AngleExercises::SolveBySumProperty() {
  PaintExerciseScreen();
  // Drawn to the first exercise's angles; only the labels change.
  DrawPointBetweenParallelsFigure();
  DrawExerciseMark(k100AtP);
  DrawExerciseMark(kXAtA);
  DrawExerciseMark(k45AtB);
  AskForX();
  PressAnyKey();

  TextBelow(0, "∠x+45%=100% だから");
  PressAnyKey();

  TextBelow(0, "∠x=100%-45%=");
  TextAfter(5, "55%");
}

void AngleExercises::SolvePointOutsideParallels() {
  PaintExerciseScreen();
  DrawPointOutsideParallelsFigure();
  AskForX();
  PressAnyKey();

  TextBelow(0, "点Pを通り直線lに平行な直線nをひき、");
  TextBelow(0, "できる角を∠a,∠bとする。");
  SegmentBetween(kOutsideLeftN, kOutsideRightN, 7);
  LabelAt(kOutsideLeftN, 0, -48, 7, "n");
  ArrowheadOn(kOutsideLeftN, kOutsideRightN);
  DrawExerciseMark(kAAtPOutside);
  DrawExerciseMark(kBAtPOutside);
  PressAnyKey();

  TextBelow(0, "l∥n で錯角は等しいから　∠a=");
  TextAfter(3, "70%");
  DrawExerciseMark(kAAtPOutside, " =70%");
  PressAnyKey();

  TextBelow(0, "l∥n,l∥m だから m∥n");
  TextBelow(0, "錯角は等しいから　∠b=");
  TextAfter(3, "30%");
  DrawExerciseMark(kBAtPOutside, " =30%");
  PressAnyKey();

  TextBelow(0, "∠x=∠a-∠b だから");
  TextBelow(0, "∠x=70%-30%=");
  TextAfter(3, "40%");
}

}  // namespace cw
