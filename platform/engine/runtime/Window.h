// The desktop's display: a resizable window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/Display.h"

namespace engine {

struct WindowOptions {
    std::string title = "Zelvane";
    // Without one, the window is upright and as tall as fits the desktop well.
    std::optional<PixelSize> size;
};

// Throws std::runtime_error, with one line for the player, when there is no desktop to open it on.
std::unique_ptr<Display> openWindow(const WindowOptions& options);

}  // namespace engine
