// What nodes hear of the player. The mouse is the one finger.
#pragma once

#include "engine/Geometry.h"

namespace engine {

// Both points are in the scene's coordinates; see Node::toLocal.
struct Touch {
    Vec2 location;
    Vec2 start;
};

// Back is the Escape key. The others edit text.
enum class Key { Back, Return, Backspace, Delete, Left, Right, Home, End };

}  // namespace engine
