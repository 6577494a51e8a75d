// A plain rectangle, or a round point, of one colour.
#pragma once

#include <memory>

#include "framework/widgets/RectangleColorInterface.h"
#include "framework/widgets/ZImage.h"

class ZCellColor : public RectangleNode<ZImage> {
public:
    static std::shared_ptr<ZCellColor> create(engine::Size size, engine::Rgba color, bool usePoint = false);

    // A point starts out round, fitted into the size; a rectangle fills it.
    ZCellColor(engine::Size size, engine::Rgba color, bool usePoint = false);

    // Stretches either kind to exactly that size.
    void updateSize(engine::Size size) final;
    void updateColor(engine::Rgba color) final;
};
