#pragma once
// Varnet: congruent figures, the congruence conditions of triangles and proofs.
#include <initializer_list>

#include "units/proof_drills/proof_drills.h"

namespace cw {

class Varnet : public ProofDrills {
 public:
  explicit Varnet(rt::Runtime& runtime);

  // ---- Main menu ----
  void MainMenu() override { CongruenceMainMenu(); }
  void CongruenceMainMenu();

  // ---- Section 1: properties of congruent figures ----
  void DrawCongruentFiguresGoal();
  void RunCongruentFiguresSection();
  void ShowOverlappingTriangleQuestion();
  void ShowCongruenceDefinitionAndNotation();
  void ShowTextbookP109Q1Answer();
  // Triangles ABC, DEF, GHI and JKL on a visible grid, lettered and named ア to エ.
  void DrawFourTrianglesFigure();

  // ---- Section 2: sub-menu and constructions of the three conditions ----
  void RunCongruenceConditionsSection();
  void ShowAsaConstruction();
  void ShowSasConstruction();
  void ShowSssConstruction();
  // The finished figure of the two-angle construction, without the moving copy.
  void RedrawAsaConstruction();

  // ---- Section 2: summary of the congruence conditions ----
  void ShowCongruenceConditionsSummary();
  // Three pairs of congruent triangles, one per condition, with their equal parts marked.
  void DrawConditionPairsFigure();

  // ---- Section 2: self-check and random practice ----
  void RunConditionPracticeRounds();
  void RunRandomConditionPractice();
  void DrawPracticeTrianglesFigure();
  void MakeRandomSssQuestion();
  void MakeRandomSasQuestion();
  void MakeRandomAsaQuestion();
  // The draw 1 to 30 that picks the question kind of the random practice.
  float XJ2 = 0;
  // Steps of one practice exercise; kind 1 to 3, or 0 to draw the kind.
  void RunConditionExercise(int kind);
  void PickRandomTriangleMeasures();
  void SetQuestionAnswerTexts(int kind);
  void DrawPracticeAnswerCell(const Text& answer);
  void ShowPracticeTask();

  // ---- Section 2: textbook answers, worked example and goal screen ----
  void DrawCongruenceConditionsGoal();
  void ShowTextbookQ4Answers();
  void ShowCongruentPairExample();
  void ShowTextbookQ5Answer();
  // Kite ABCD with its diagonal AC.
  void DrawExampleKiteFigure();
  // Segments AB and CD crossing at E.
  void DrawCrossingSegmentsFigure();

  // ---- Section 3: P111 practice problems ----
  void RunP111PracticeSection();
  void ShowP111Problem1Answer();
  void ShowP111Problem2Answer();
  void DrawExteriorAngleFigure();

  // ---- Section 4: hypothesis, conclusion and proof ----
  void DrawHypothesisConclusionGoal();
  void RunHypothesisConclusionSection();
  void ExplainKiteSidesAndAngles();
  void ExplainHypothesisAndConclusion();
  void ShowTextbookP114Q1Answers();
  // The kite ABCD as points 1 to 4 in pixels, from the grid just drawn, with
  // the vertices A and C; then the outline with the vertices B and D.
  void DrawKiteAxisVertices();
  void DrawKiteSideVertices();
  // Its marks: one tick on AB and AD, two on CB and CD; the equal angles ABC and ADC.
  void MarkKiteSides();
  void MarkKiteAngles();

  // ---- Section 4: proof path, worked proof and angle-sum answer ----
  void ShowProofPathDiagram();
  void ShowKiteProof();
  void ShowTextbookP115Q2Answer();
  // Triangle ABC with BC extended to D and its angles a, b, c; points 0 to 8.
  void DrawAngleSumFigure();

  // ---- Hypothesis-and-conclusion quiz (driver) ----
  void RunHypothesisConclusionQuiz();

  // ---- Section 5: angle-bisector construction and proof path ----
  void DrawAngleBisectorGoal();
  void RunAngleBisectorSection();
  void ShowAngleBisectorConstruction();
  void ShowAngleBisectorProofPath();
  // The finished construction of the bisector OP, grid corner at (B1 + 722, B2 + 50).
  void DrawAngleBisectorFigure();
  // Helpers of the two items: the figure's points from the grid just laid, its
  // rays and letters, the compass arcs, a dot in an angle at O.
  void PlaceAngleBisectorPoints();
  void DrawAngleBisectorRays();
  void DrawCompassArcAboutO(float colour);
  void DrawCompassArcThroughP(int centre, int otherRay, float before, float colour);
  void DrawAngleDotAtO(int firstRay, int secondRay);
  // A cell of the proof path (two lines when `twoLine`) and an arrow to (x2, y2).
  void DrawPathCell(float x, float y, float width, float height, float border, float fill, float textColour,
                    const Text& upper, const Text& lower = "", bool twoLine = false);
  void DrawPathArrow(float x1, float y1, float x2, float y2);

  // ---- Congruence drill (driver and problem blocks) ----
  void RunCongruenceDrill();
  // The texts of drill problem n and the marks of its givens and conclusion.
  void SetDrillProblem1();
  void SetDrillProblem2();
  void SetDrillProblem3();
  void SetDrillProblem4();
  void SetDrillProblem5();
  void SetDrillProblem6();
  void SetDrillProblem7();
  void SetDrillProblem8();
  void SetDrillProblem9();
  void SetDrillProblem10();
  void SetDrillProblem11();
  void SetDrillProblem12();
  // The drill problem block of a number, 1 to 12, from the table of problems.
  void SetDrillProblem(int problem);
  void SetDrillProblemBlock(int problem) override { SetDrillProblem(problem); }
};

}  // namespace cw
