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

  // ---- Section 2: sub-menu and constructions of the three conditions ----
  void RunCongruenceConditionsSection();

  // ---- Section 2: summary of the congruence conditions ----

  // ---- Section 2: self-check and random practice ----

  // ---- Section 2: textbook answers, worked example and goal screen ----
  void DrawCongruenceConditionsGoal();

  // ---- Section 3: P111 practice problems ----
  void RunP111PracticeSection();

  // ---- Section 4: hypothesis, conclusion and proof ----
  void DrawHypothesisConclusionGoal();
  void RunHypothesisConclusionSection();

  // ---- Section 4: proof path, worked proof and angle-sum answer ----

  // ---- Hypothesis-and-conclusion quiz (driver) ----

  // ---- Section 5: angle-bisector construction and proof path ----
  void DrawAngleBisectorGoal();
  void RunAngleBisectorSection();

  // ---- Congruence drill (driver and problem blocks) ----
};

}  // namespace cw
