/*
 * Turns computed values into whole numbers and loop bounds, raising a RuntimeError with the
 * caller's source line when one cannot fit.
 */
#include "runtime/errors.h"

#include <cmath>

namespace rt {

void Raise(int code, std::source_location loc) {
  throw RuntimeError{code, static_cast<int>(loc.line()), loc.file_name()};
}

int WholeNumber(double v, std::source_location loc) {
  if (!std::isfinite(v)) Raise(kOverflow, loc);
  double r = std::nearbyint(v);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(kOverflow, loc);
  return static_cast<int>(r);
}

void CheckLoopBound(double v, std::source_location loc) {
  // Written negated so that a NaN bound fails as well.
  if (!(v < 2147483647.0)) Raise(kOverflow, loc);
}

float Int(double v) { return static_cast<float>(std::floor(v)); }

}  // namespace rt
