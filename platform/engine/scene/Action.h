// Timed changes to a node, as small values that can be copied, combined and run on any node:
//     using namespace engine::actions;
//     label->runAction(sequence({moveBy(3, {0, 60}), fadeOut(0.5F), removeSelf()}));
// Durations come first and are in seconds. Each action reads its starting values when its turn comes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

class Action {
public:
    struct Target {
        Node& node;
        // Becomes true when a callback stops the action or takes the node out of the scene.
        std::function<bool()> isInterrupted;
    };

    // One performance. It is given elapsed time, and answers with what is left of it once it is over.
    using Run = std::function<std::optional<double>(const Target&, double seconds)>;

    explicit Action(Run fresh) : fresh(std::move(fresh)) {}

    Run start() const { return fresh; }

private:
    Run fresh;
};

namespace actions {

Action delay(float seconds);
Action call(std::function<void()> callback);

// Removes the node from its parent.
Action removeSelf();

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 distance);
Action scaleTo(float seconds, float scale);

// Multiplies the scale of both axes.
Action scaleBy(float seconds, float factor);

// Scales by `factor` in `seconds`, then back again in as many.
Action pulse(float seconds, float factor);

Action rotateBy(float seconds, float degreesClockwise);

// These go from the node's present opacity, through its (virtual) setOpacity.
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

// Leaves the node's visibility alone: a hidden node stays hidden and a stopped blink ends shown.
Action blink(float seconds, int times);

// Calls `apply` every frame with the progress, which ends at exactly 1.
Action tween(float seconds, std::function<void(Node&, float progress)> apply);

Action sequence(const std::vector<Action>& steps);
Action together(const std::vector<Action>& parts);
Action repeat(const Action& action, int times);
Action forever(const Action& action);

}  // namespace actions
}  // namespace engine
