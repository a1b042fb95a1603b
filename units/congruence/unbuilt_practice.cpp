// Sections not built yet return to the menu at once; each goes as its lessons land.
#include "units/congruence/varnet.h"

namespace cw {
void Varnet::RunConditionPracticeRounds() {}
void Varnet::RunRandomConditionPractice() {}
void Varnet::RunP111PracticeSection() {}
}  // namespace cw
