// Sormin: angles and parallel lines.
#include "programs/program_main.h"
#include "units/parallel_lines/sormin.h"

int main() { return RunProgram<cw::Sormin>("Sormin", "sormin"); }
