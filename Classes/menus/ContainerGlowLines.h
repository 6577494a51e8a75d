// A glowing line through a list of points, made of one stretched picture for each segment.
#pragma once

#include <vector>

#include "framework/widgets/ZContainer.h"

class ContainerGlowLines final : public ZContainer {
public:
    explicit ContainerGlowLines(const std::vector<engine::Vec2>& points);

    // Segments beyond the end of a shorter list stay as they are.
    void updateListPoint(const std::vector<engine::Vec2>& points);
};
