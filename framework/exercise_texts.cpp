// Text forms of the current exercise's numbers, made in one go after a draw.
#include "framework/courseware.h"

namespace cw {

void Courseware::ArraysToTextAndMapKey() {
  for (int k = 1; k <= 80; ++k) {
    AText = rt::Str(T(k));
    StripSpaces();
    A1Text(k) = AText;
  }
  for (int k = 1; k <= 40; ++k) {
    AText = rt::Str(F(k));
    StripSpaces();
    TITLE(k) = AText;
  }
}

}  // namespace cw
