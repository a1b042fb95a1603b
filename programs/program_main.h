#pragma once
// The entry every program shares: the window, then the unit's start-up and
// main menu until the program ends.
#include <cstdio>
#include <string>

#include "runtime/window.h"

template <class Unit>
int RunProgram(const char* title, const char* programName) {
  std::string error;
  auto backend = rt::OpenWindowBackend(title, error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
    return 1;
  }
  rt::Runtime runtime(std::move(backend));
  Unit unit(runtime);
  return unit.ProgramStart(title);
}
