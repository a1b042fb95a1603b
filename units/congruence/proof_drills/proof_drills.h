#pragma once
// The proof quiz's three figures, its problem and mark blocks and the drill's
// derived-mark blocks: routines any unit's quiz and drill drivers call. The
// derived-mark blocks call back into the problem block of the same number of
// the unit that runs them, through a table the unit fills in.
#include <array>
#include <functional>

#include "framework/courseware.h"

namespace cw {

class ProofDrills : public Courseware {
 public:
  using Courseware::Courseware;

  // The number of the problem the quiz or the drill drew last; shared by both,
  // 0 at start and never reset.
  float ZX2 = 0;

  // The unit's drill problem blocks 1 to 12 (index 0 unused), set by the unit.
  std::array<std::function<void()>, 13> drillProblemBlocks{};

  // ---- Quiz figures and blocks ----

  // ---- Drill derived-mark blocks ----
};

}  // namespace cw
