// Not built yet: the main menu is shown again.
#include "units/proof_method/halvek.h"

namespace cw {

void Halvek::EnterReviewP120Section() {}

}  // namespace cw
