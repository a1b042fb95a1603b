#pragma once
// Dostrin: the angles of triangles and polygons.
#include "units/angle_exercises/angle_exercises.h"

namespace cw {

class Dostrin : public AngleExercises {
 public:
  using AngleExercises::AngleExercises;

  // ---- Main menu ----
  void MainMenu() override { PolygonAnglesMainMenu(); }
  void PolygonAnglesMainMenu();
  // Item 7: shows nothing; the menu is drawn again.
  void PolygonAnglesEmptyMenuItem() {}

  // ---- Section 1: the angles of a triangle ----
  void EnterTriangleAnglesSection();

  // ---- Section 2: introduction to the interior-angle sum ----
  void EnterPolygonSumIntroSection();
  void DrawPolygonSumIntroGoal();
  void RunPolygonSumIntroSection();
  // The quadrilateral to the octagon side by side: vertices in points 1-4, 6-10,
  // 12-17, 21-27 and 31-38, centres in T(1..5), F(1..5), one side's midpoint
  // each in T(11..15), F(11..15).
  void DrawFivePolygonsFigure();
  void ShowPolygonAngleSums();
  void ExplainDiagonalsFromVertex();
  void ExplainSegmentsFromInteriorPoint();
  void ExplainSegmentsFromSidePoint();
  void ExplainAddingOneTriangle();
  void ExplainSplittingIntoKnownPolygons();
  // Vertices first, first + 1, ... at `radius` pixels from the centre, point 0,
  // in the given directions (degrees, counter-clockwise with y up, pi 3.14159).
  // The directions are kept in radians in Q(1..), the radius in ZX0. The
  // polygon figures of sections 2 to 4 are all placed this way.
  void PlacePolygonVertices(int first, float radius, std::span<const float> degrees);

  // ---- Section 3: the interior-angle sum and its practice ----
  void EnterInteriorAngleSumSection();
  void DrawInteriorAngleSumGoal();
  void RunInteriorAngleSumSection();
  // The octagon standing for any polygon: centre in point 0, vertices in points
  // 1 to 8 (vertex 1 pulled out to 240), the sides 5-6 and 6-7 dotted.
  void DrawGenericPolygonFigure();
  void ShowTextbookQ4Table();
  void ExplainDiagonalSumFormula();
  void ShowTextbookQ5Q6Answers();
  void ExplainInteriorPointMethod();
  // The random practice: interior-angle sums, one angle of a regular polygon and
  // the polygon with a given sum, each kind until 1 is typed.
  void RunRandomPolygonPractice();
  // Draws n (sides for Q1 and Q2, only values whose regular angle is whole)
  // and m (sides for Q3) and fills T(1..4), F(1..3), their texts and the
  // kanji numeral of n in A1Text(7).
  void MakeRandomPolygonQuestion();
  // The kanji numeral of a number of sides from 1 to 19, from the digits in DY.
  Text KanjiNumeral(float sides);
  Text DY;

  // ---- Section 4: the exterior-angle sum ----
  void EnterExteriorAngleSumSection();

  // ---- Section 5: angle exercises with parallel lines ----
  // ① to ③ are the shared exercises; ④ and ⑤ solve ①'s figure two more ways.
  void EnterParallelAngleExercisesSection();
  void DrawParallelAngleExercisesGoal();
  void RunParallelAngleExercisesSection();
  void SolveByExtendingSegment();
  void SolveByTriangleSumWithSegmentAB();
  // The first step of ④ and ⑤: ①'s figure, marks and question, with A and B named.
  void PoseSegmentExercise();

  // ---- Section 6: P107 practice answers ----
  void EnterP107PracticeSection();
  void RunP107PracticeSection();
  void ShowPractice1Part1Answer();
  void ShowPractice3Part2Answer();
  void ShowPractice3Part3Answer();
  // The frame every answer screen opens with: full clear, pen 5, the title and
  // number cells, the explanation margin.
  void OpenP107AnswerScreen(const Text& number);
};

}  // namespace cw
