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
  // The answer screens' cells: the title light (border 3, fill 13, text 0), the
  // number dark (border 4, fill 3, text 13).
  static constexpr AnswerFrameLook kAnswerLook{{360, 46, 3, 13, 0}, {44, 44, 4, 3, 13}};
  void EnterReviewP120Section();

  // ---- Section 3: P122 practice answers ----
  void EnterPracticeP122Section();
};

}  // namespace cw
