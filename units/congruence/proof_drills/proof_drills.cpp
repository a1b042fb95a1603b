// The proof quiz and drill routines shared by the units that run them.
#include "units/congruence/proof_drills/proof_drills.h"

namespace cw {}  // namespace cw
