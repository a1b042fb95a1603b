#pragma once
// Varnet: congruent figures, the congruence conditions of triangles and proofs.
#include "units/congruence/proof_drills/proof_drills.h"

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

  // ---- Congruence drill (driver and problem blocks) ----
  void RunCongruenceDrill();
};

}  // namespace cw
