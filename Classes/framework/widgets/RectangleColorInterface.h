// A coloured rectangle, plain or rounded, as a button sees its background.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

class RectangleColorInterface {
public:
    virtual ~RectangleColorInterface() = default;

    virtual void updateSize(engine::Size size) = 0;
    virtual void updateColor(engine::Rgba color) = 0;
    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual void addParent(engine::Node* parent) = 0;
    virtual void setPosition(float x, float y) = 0;
};

// What the two kinds of rectangle do alike: being a node.
template <typename NodeType>
class RectangleNode : public NodeType, public RectangleColorInterface {
public:
    using NodeType::setPosition;

    void setOpacity(std::uint8_t opacity) override { NodeType::setOpacity(opacity); }
    void addParent(engine::Node* parent) override { parent->addChild(this->shared_from_this()); }
    void setPosition(float x, float y) override { NodeType::setPosition(x, y); }
};
