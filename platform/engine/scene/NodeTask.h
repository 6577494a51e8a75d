// An action or a tick that is running on a node.
#pragma once

#include <string>

#include "engine/scene/Action.h"

namespace engine {

// Frame times are summed in floating point, so something due after exactly so many frames may seem
// a hair away.
inline constexpr double kTimeTolerance = 1e-5;

struct NodeTask {
    Action::Run run;
    bool isTick = false;
    // An action has a tag and a tick has a name.
    int tag = 0;
    std::string name;
    bool isStopped = false;
};

}  // namespace engine
