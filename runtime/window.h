#pragma once
// The window backend: one resizable, maximised SDL2 window with its title bar,
// showing the 1440 x 900 screen scaled to fit and drawn at the display's own
// resolution. Keys come from key presses (not text input, so a Japanese input
// method left on cannot swallow them).
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace rt {

// Opens the window; on failure (no display, missing fonts) returns null and sets `error`.
std::unique_ptr<Backend> OpenWindowBackend(const std::string& titleUtf8, std::string& error);

}  // namespace rt
