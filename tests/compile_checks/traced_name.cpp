// Compiles: the same check with a traced routine's name.
#include "runtime/traced.h"

int main() {
  rt::TracedName name("PressAnyKey");
  return static_cast<int>(name.View().size()) == 11 ? 0 : 1;
}
