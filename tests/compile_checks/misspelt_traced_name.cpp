// Must not compile: "PressAnyKeys" is no traced routine.
#include "runtime/traced.h"

int main() {
  rt::TracedName name("PressAnyKeys");
  return static_cast<int>(name.View().size());
}
