// Dostrin: the angles of triangles and polygons.
#include "programs/program_main.h"
#include "units/polygon_angles/dostrin.h"

int main() { return RunProgram<cw::Dostrin>("Dostrin", "dostrin"); }
