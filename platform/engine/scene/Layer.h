// A node that starts out as large as the visible area, with its origin at the bottom left.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
