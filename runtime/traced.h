#pragma once
// The framework routines the recorder traces by name. A traced name is checked
// when the code is compiled, in the framework that records it and in the tests
// that look for it, so a misspelt one stops the build instead of matching
// nothing.
#include <algorithm>
#include <array>
#include <string_view>

namespace rt {

inline constexpr std::array<std::string_view, 8> kTracedRoutines = {
    "AskMenuNumber", "AskSubmenuNumber", "ShowKeyBanner", "AskNextStep",
    "PressAnyKey",   "DrawText",         "DrawPlainText", "DrawCompactText",
};

class TracedName {
 public:
  // Only a name of the list above is a constant expression here.
  consteval TracedName(const char* name) : name_(name) {
    if (std::find(kTracedRoutines.begin(), kTracedRoutines.end(), name_) == kTracedRoutines.end())
      throw "not a traced routine";
  }
  constexpr std::string_view View() const { return name_; }
  constexpr const char* CStr() const { return name_.data(); }

 private:
  std::string_view name_;
};

}  // namespace rt
