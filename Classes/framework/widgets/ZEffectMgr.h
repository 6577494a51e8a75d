// The small animations that the game reuses: the feel of a pressed picture, and texts that fly up.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

class ZEffectMgr {
public:
    // The action tag of the three scale effects.
    static constexpr int kScaleTag = 214;

    // There is no state, so every operation may also be called without an instance.
    static ZEffectMgr* getInstance();

    // A null node is ignored. The last two stop the node's other actions.
    static void scaleSmaller(engine::Node* node);
    static void scaleBubble(engine::Node* node);
    static void scaleLarger(engine::Node* node);

    // Rises from a point of the scene, above everything else, and fades.
    static void flyText(const std::string& text, engine::Vec2 position, engine::Rgb color);

    // "+ $1.000" for a gain or "- $1.000" for a payment, in yellow.
    static void flyCoins(std::int64_t change, engine::Vec2 position);
    // The same from 150 units above the centre of the screen.
    static void flyCoins(std::int64_t change);

    static void removeAllEff();
};
