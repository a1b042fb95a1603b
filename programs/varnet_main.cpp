// Varnet: congruent figures and proofs.
#include <cstdio>

#include "runtime/window.h"
#include "units/congruence/varnet.h"

int main() {
  std::string error;
  auto backend = rt::OpenWindowBackend("Varnet", error);
  if (!backend) {
    std::fprintf(stderr, "varnet: %s\n", error.c_str());
    return 1;
  }
  rt::Runtime runtime(std::move(backend));
  cw::Varnet unit(runtime);
  return unit.ProgramStart("Varnet");
}
