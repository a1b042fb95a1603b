// Sections not built yet return to the menu at once; each goes as its lessons land.
#include "units/congruence/varnet.h"

namespace cw {
void Varnet::RunHypothesisConclusionQuiz() {}
void Varnet::DrawAngleBisectorGoal() {}
void Varnet::RunAngleBisectorSection() {}
}  // namespace cw
