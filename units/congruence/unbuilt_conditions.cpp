// Sections not built yet return to the menu at once; each goes as its lessons land.
#include "units/congruence/varnet.h"

namespace cw {
void Varnet::DrawCongruentFiguresGoal() {}
void Varnet::RunCongruentFiguresSection() {}
void Varnet::DrawCongruenceConditionsGoal() {}
void Varnet::RunCongruenceConditionsSection() {}
}  // namespace cw
