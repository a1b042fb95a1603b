// Halvek: how to proceed with a proof.
#include "programs/program_main.h"
#include "units/proof_method/halvek.h"

int main() { return RunProgram<cw::Halvek>("Halvek", "halvek"); }
