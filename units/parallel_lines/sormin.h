#pragma once
// Sormin: angles and parallel lines.
#include "units/angle_exercises/angle_exercises.h"

namespace cw {

class Sormin : public AngleExercises {
 public:
  using AngleExercises::AngleExercises;

  // ---- Main menu ----
  void MainMenu() override { ParallelLinesMainMenu(); }
  void ParallelLinesMainMenu();

  // ---- Set squares ----
  // A set square with its hole, drawn in the current pen: corner (GX3(1),
  // GY3(1)), first edge along the ray towards (GX3(31), GY3(31)), size ZX0 and
  // side YArrowSide (-1: the square lies right of the first edge as seen on the
  // screen, +1: left). Corners in points 2 and 3, inset points 21 to 26 and the
  // hole's corners 11 to 13 of the second table; the 45-degree squares leave
  // their leg in ZX0. A size that is no positive number or another side is an
  // illegal call.
  void DrawSetSquare30OnLongLeg();
  void DrawSetSquare30OnShortLeg();
  void DrawSetSquare30OnHypotenuse();
  void DrawSetSquare45OnHypotenuse();
  void DrawSetSquare45OnLeg();
  struct SetSquareShape;
  void DrawSetSquare(const SetSquareShape& shape);
  void SetSquarePointAlong(int point, int from, float distance, float direction);
  float SetSquareDirection(int from, int to);
  void SetSquareHoleCorner(int point, int line1a, int line1b, int line2a, int line2b);

  // ---- Section 1: introduction ----
  void EnterIntroSection();
  void DrawIntroSectionGoal();
  void RunIntroSection();
  void ExplainLineAndCrossingAngles();
  void ShowEqualAnglesAtParallels();
  void DrawParallelWithSetSquares();
  // l (points 21 to 22) and the point A (23), drawn again over the set squares' fill.
  void DrawLineLAndPointA();
  // A lesson's clear of (0,0)-(1320,1300), pen 5 and its first line.
  void StartIntroLesson(float top);
  // Paints the box of the grid last set up in the background colour.
  void EraseFigureGridBox();
  // A set square of size 4 cells on the right of the ray from the corner
  // towards the second point.
  void PlaceSetSquare(void (Sormin::*draw)(), float cornerX, float cornerY, float towardsX, float towardsY);
  void PlaceSetSquareFromPoints(void (Sormin::*draw)(), int corner, int towards);

  // ---- Section 2: vertical, corresponding and alternate angles ----
  void EnterAnglesSection();
  void DrawAnglesSectionGoal();
  void RunAnglesSection();
  void ShowVerticalAngleTask();
  void ShowVerticalAngleProperty();
  void ShowTextbookP96Q1Answer();
  void ShowCorrespondingAndAlternateAngles();
  void ShowTextbookP97Q2Answer();
  void DrawCrossingLinesAnglesAbcdFigure();
  void DrawThreeLinesThroughPointAnglesFigure();
  void DrawNonParallelLinesLmnEightAnglesFigure();
  void DrawNonParallelLinesAnglesAbcdPqrsFigure();
  // Arcs of radius 42 at the two crossings of a transversal, labelled A1Text(1)
  // to (8): colours 5 and 3 in turn, the labels in the arc's colour or in 3.
  void MarkFourAnglesAtTwoCrossings(int upper, int lower, bool labelsInArcColour);

  // ---- Section 3: the properties of parallel lines ----
  void EnterParallelPropertiesSection();
  void DrawParallelSectionGoal();
  void RunParallelPropertiesSection();
  void ShowSetSquareCorrespondingAngles();
  void ShowParallelsCorrespondingAngles();
  void ShowParallelsAlternateAngles();
  void ShowParallelLineProperties();
  void ShowTextbookP99Q3Answer();
  void ShowSameSideInteriorAnglesExample();
  void DrawSetSquaresRightAngleParallelsFigure();
  void DrawSetSquares45DegreeParallelsFigure();
  void DrawParallelsWithFallingTransversalFigure();
  void DrawParallelsWithRisingTransversalFigure();
  // The falling figure with the top of its frame in I.
  void DrawParallelsWithTransversalAtGivenYFigure();
  void DrawParallelsWithThreeTransversalsFigure();
  // n (1-7), l (2-4) and m (6-8) with their letters, and the arcs a, b, c.
  void DrawLinesLmnAndAnglesAbc();
  void DrawLinesLmn();
  // Places the points of l, m and n on the grid set up, their crossings 5 and 3, and draws the lines.
  void DrawParallelsCutByTransversal(std::span<const FigurePoint> points);
  void MarkAnglesAbcOnParallels(float colour);
  // Point `point` at the centroid of the triangle a, b, c (point 0 is scratch).
  void SetCentroid(int point, int a, int b, int c);
  // A set square as a painted triangle with a round hole.
  void DrawRulerWithRoundHole(int a, int b, int c, int hole);
  // "⇒" at (YI1, B2), stretched 5 by 3; YI1 moves 80 pixels on.
  void DrawImpliesArrow();

  // ---- Section 4: P100 practice answers ----
  void EnterP100PracticeSection();
  void RunP100PracticeSection();
  void ShowPracticeProblem1Steps();
  void ShowPracticeProblem2Steps();
  void ShowPracticeProblem3Steps();
  void DrawThreeLinesThroughOnePointFigure();
  void DrawBentPathBetweenParallelsFigure();
  void DrawThreeParallelsCutByKFigure();

  // ---- Section 5: angle exercises ----
  void EnterAngleExercisesSection();
  void DrawAngleExercisesGoal();
  void RunAngleExercisesSection();
};

}  // namespace cw
