// A filled rectangle with round corners and an outline, centred on its position.
#pragma once

#include <memory>

#include "engine/scene/Polygon.h"
#include "framework/widgets/RectangleColorInterface.h"
#include "framework/widgets/Theme.h"

class RoundedRectangle : public RectangleNode<engine::Polygon> {
public:
    static constexpr float kUsualBorderWidth = 2;
    static constexpr int kUsualSegments = 10;
    // Any colour without alpha makes the outline take the fill colour.
    static constexpr engine::Rgba kBorderLikeFill{0, 0, 0, 0};

    // Shows nothing until it has a size and a colour.
    static std::shared_ptr<RoundedRectangle> create();

    // `segments` is the number of points to a corner.
    static std::shared_ptr<RoundedRectangle> create(engine::Size size, engine::Rgba fillColor,
                                                    float radius = kAutomaticRadius,
                                                    float borderWidth = kUsualBorderWidth,
                                                    engine::Rgba borderColor = kBorderLikeFill,
                                                    int segments = kUsualSegments);

    void updateSize(engine::Size value) override;
    void updateColor(engine::Rgba color) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void calculatePolyVerts();
    void drawRounedRectangle();

    engine::Size size;
    engine::Rgba fillColor{0, 0, 0, 0};
    float radius = 0;
    engine::Rgba borderColor = kBorderLikeFill;
    float borderWidth = 0;
    int segments = kUsualSegments;
    std::vector<engine::Vec2> vertices;
};
