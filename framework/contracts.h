#pragma once
// What each framework routine reads and changes of the shared state, declared
// as data: a lesson writer looks up a routine's inputs here instead of reading
// its body, and a test holds every routine to its declaration (a routine must
// draw the same whatever the fields it does not read hold, and change no field
// it does not declare).
#include <string_view>
#include <variant>
#include <vector>

#include "framework/courseware.h"

namespace cw {

// One field of the shared state, by its name.
struct SharedField {
  const char* name;
  std::variant<float SharedState::*, Text SharedState::*, Table<float> SharedState::*, Table<Text> SharedState::*,
               Table2<float> SharedState::*>
      member;
};
// Every field of the shared state.
const std::vector<SharedField>& SharedFields();
const SharedField* FindSharedField(std::string_view name);

// A routine's contract. `reads`: the fields whose values it uses. `writes`: the
// fields it leaves results or working values in. `resets`: the fields it
// always leaves at one fixed value (a consumed text, a one-shot flag).
struct RoutineContract {
  const char* name;
  void (Courseware::*routine)();  // null for a lesson move, which takes arguments
  std::vector<std::string_view> reads;
  std::vector<std::string_view> writes;
  std::vector<std::string_view> resets;
};
const std::vector<RoutineContract>& RoutineContracts();
const RoutineContract* FindContract(std::string_view name);

}  // namespace cw
