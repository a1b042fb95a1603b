#pragma once
// The units the replay tool and the tests can start by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/courseware.h"

namespace cw {

struct UnitEntry {
  const char* name;   // as typed on the command line
  const char* title;  // the unit's title
  std::function<std::unique_ptr<Courseware>(rt::Runtime&)> make;
};

const std::vector<UnitEntry>& Units();
const UnitEntry* FindUnit(const std::string& name);

}  // namespace cw
