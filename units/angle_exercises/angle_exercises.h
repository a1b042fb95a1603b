#pragma once
// The angle exercises with parallel lines and their figures, shared by the
// units that run them from their own sub-menus (Dostrin and Sormin).
#include "framework/courseware.h"

namespace cw {

class AngleExercises : public Courseware {
 public:
  using Courseware::Courseware;
};

}  // namespace cw
