/*
 * Maps command-line unit names to a title and a factory that builds that unit on a given runtime.
 */
#include "tools/unit_registry.h"

#include "units/congruence/varnet.h"
#include "units/parallel_lines/sormin.h"
#include "units/polygon_angles/dostrin.h"
#include "units/proof_method/halvek.h"

namespace cw {
namespace {

template <class Unit>
std::unique_ptr<Courseware> Make(rt::Runtime& r) {
  return std::make_unique<Unit>(r);
}

}  // namespace

const std::vector<UnitEntry>& Units() {
  // A function-local static, built once on first use. The pointers FindUnit returns stay valid for
  // the rest of the program.
  static const std::vector<UnitEntry> kUnits = {
      {"varnet", "Varnet", Make<Varnet>},
      {"halvek", "Halvek", Make<Halvek>},
      {"dostrin", "Dostrin", Make<Dostrin>},
      {"sormin", "Sormin", Make<Sormin>},
  };
  return kUnits;
}

const UnitEntry* FindUnit(const std::string& name) {
  // Matches names exactly, and returns null for an unknown name.
  for (const UnitEntry& u : Units())
    if (name == u.name) return &u;
  return nullptr;
}

}  // namespace cw
