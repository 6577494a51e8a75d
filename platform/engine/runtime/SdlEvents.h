// Says what one of SDL's events means to the engine.
#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/runtime/Display.h"

namespace engine {

// `density` is the window's pixels to one of its points. Changes of size are the window's own business.
std::optional<Event> translateEvent(const SDL_Event& raw, float density);

}  // namespace engine
