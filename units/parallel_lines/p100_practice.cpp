// Not built yet: the main menu is shown again.
#include "units/parallel_lines/sormin.h"

namespace cw {

void Sormin::EnterP100PracticeSection() {}

}  // namespace cw
