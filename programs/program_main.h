#pragma once
// The entry every program shares: the window, then the unit's start-up and
// main menu until the program ends.
#include <cstdio>
#include <exception>
#include <string>

#include "runtime/window.h"

template <class Unit>
int RunProgram(const char* title, const char* programName) {
  // The unit shows its own faults; this catches what fails before it runs.
  try {
    std::string error;
    auto backend = rt::OpenWindowBackend(title, error);
    if (!backend) {
      std::fprintf(stderr, "%s: %s\n", programName, error.c_str());
      return 1;
    }
    rt::Runtime runtime(std::move(backend));
    Unit unit(runtime);
    return unit.ProgramStart(title);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", programName, e.what());
    return 1;
  }
}
