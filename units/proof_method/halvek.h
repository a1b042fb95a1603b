#pragma once
// Halvek: how to proceed with a proof, and the worked answers to the
// textbook's review (P120) and practice (P122) problems.
#include "units/proof_drills/proof_drills.h"

namespace cw {

class Halvek : public ProofDrills {
 public:
  explicit Halvek(rt::Runtime& runtime);

  // ---- Main menu ----
  void MainMenu() override { ProofMethodMainMenu(); }
  void ProofMethodMainMenu();
  // Item 4: shows nothing; the menu is drawn again.
  void ProofMethodEmptyMenuItem() {}

  // ---- Section 1: how to proceed with a proof ----
  void EnterProofMethodSection();

  // ---- Section 2: P120 review answers ----
  void EnterReviewP120Section();

  // ---- Section 3: P122 practice answers ----
  void EnterPracticeP122Section();
};

}  // namespace cw
