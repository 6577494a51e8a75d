// Finds the parts of the screen in which two frames differ.
#pragma once

#include <vector>

#include "engine/graphics/Canvas.h"

namespace engine {

// Rectangles that do not overlap; none when the frames are the same.
std::vector<PixelRect> findDamage(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

}  // namespace engine
