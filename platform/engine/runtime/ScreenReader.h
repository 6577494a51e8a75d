// Reads the running engine's screen, overlay included, as a player would. An element counts when it
// and its ancestors are visible, it is not fully transparent, and some of it is in view.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

struct ScreenElement {
    Node* node = nullptr;
    // The part that is in view, in the scene's coordinates. Its centre is the place to tap.
    Rect box;
};

// From the bottom to the top.
std::vector<ScreenElement> visibleElements();

// The texts of the labels and edit boxes among them, empty ones left out.
std::vector<std::string> visibleTexts();

// The topmost element that shows exactly that text.
std::optional<ScreenElement> findText(std::string_view text);

// The topmost element that shows the frame or file of that name; the folders may be left out.
std::optional<ScreenElement> findPicture(std::string_view name);

}  // namespace engine
