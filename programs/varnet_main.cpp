// Varnet: congruent figures and proofs.
#include "programs/program_main.h"
#include "units/congruence/varnet.h"

int main() { return RunProgram<cw::Varnet>("Varnet", "varnet"); }
