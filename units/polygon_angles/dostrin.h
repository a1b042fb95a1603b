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
  void DrawTriangleAnglesGoal();
  void RunTriangleAnglesSection();
  // The triangle family on the grid just set up (10 rows of NAKA pixels):
  // centre 0 at grid point (5,5), A, B, C (1 to 3) five cells out at 70, 210
  // and 330 degrees, the midpoints 4 to 6 of AB, BC, CA, D = 7 and E = 8 where
  // the midpoint of AB lands when the corners at A and B are turned about 6 and
  // 5; the pen is then 5 wide. Angles: 60 at A, 50 at B, 70 at C.
  void PlaceTriangleFamily();
  // Lesson 1: the angle sum measured, and found by cutting off two corners.
  void ShowElementarySchoolAngleSum();
  void DrawCutCornersFigure();
  // Lessons 2 and 3: the corners moved to C, AB parallel to DE, the angle sum.
  void AskPositionOfLinesAbDe();
  void DrawTriangleWithParallelFigure();
  void ExplainTriangleAngleSum();
  void DrawTriangleAbcFigure();
  // Lesson 4: interior and exterior angles.
  void ShowInteriorAndExteriorAngles();
  void DrawTriangleWithExtendedSides();
  // Lesson 5: an exterior angle is the sum of the two far interior angles.
  void ExplainExteriorAngleProperty();
  void DrawTriangleWithPointE();
  // Lessons 6 and 8: the summary; acute, right and obtuse triangles.
  void ShowTriangleAnglePropertiesSummary();
  void DrawSummaryTriangleFigure();
  void ShowAcuteAndObtuseAngles();
  // Lessons 7 and 9: the textbook answers to questions 2 and 3 on page 103.
  void ShowTextbookQ2Answers();
  void DrawQ2Triangles();
  void ShowTextbookQ3Answers();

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
  void DrawExteriorAngleSumGoal();
  void RunExteriorAngleSumSection();
  void MeasureExteriorAngleSums();
  void ExplainPentagonExteriorAngleSum();
  void ExplainPolygonExteriorAngleSum();
  void ShowTextbookQ7Q8Answers();
  // The regular pentagon P1 to P5 round P0, with each side's extension point
  // P(k+10) a third of the side beyond Pk; neither extensions nor marks drawn.
  void DrawPentagonWithExteriorAngles();
  // The dart-shaped quadrilateral P1 P2 P3 P4 with its four marks, the foot P5
  // of side P4P3 extended, the parallel P6P7 through P3 and its crossing P8 with P1P4.
  void DrawDartQuadrilateral();
  void SolveDartAngleWithAuxiliaryLine();
  void SolveDartAngleWithParallelLine();
  void SolveDartAngleWithTriangleSum();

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
