#include "tools/unit_registry.h"

#include "units/congruence/varnet.h"

namespace cw {

const std::vector<UnitEntry>& Units() {
  static const std::vector<UnitEntry> kUnits = {
      {"varnet", "Varnet", [](rt::Runtime& r) { return std::make_unique<Varnet>(r); }},
  };
  return kUnits;
}

const UnitEntry* FindUnit(const std::string& name) {
  for (const UnitEntry& u : Units())
    if (name == u.name) return &u;
  return nullptr;
}

}  // namespace cw
