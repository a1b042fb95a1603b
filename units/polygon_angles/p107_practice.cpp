// Not built yet: the main menu is shown again.
#include "units/polygon_angles/dostrin.h"

namespace cw {

void Dostrin::EnterP107PracticeSection() {}

}  // namespace cw
