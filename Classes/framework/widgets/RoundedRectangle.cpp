#include "framework/widgets/RoundedRectangle.h"

#include <algorithm>

#include "framework/util/ZUtility.h"

namespace {

constexpr float kAutomaticRadiusPerWidth = 0.05F;
constexpr float kAutomaticRadiusPerHeight = 0.2F;

}  // namespace

std::shared_ptr<RoundedRectangle> RoundedRectangle::create() {
    auto rectangle = std::make_shared<RoundedRectangle>();
    rectangle->setAnchor(engine::anchor::kCenter);
    return rectangle;
}

std::shared_ptr<RoundedRectangle> RoundedRectangle::create(engine::Size size, engine::Rgba fillColor,
                                                           float radius, float borderWidth,
                                                           engine::Rgba borderColor, int segments) {
    auto rectangle = create();
    rectangle->fillColor = fillColor;
    rectangle->radius = radius;
    rectangle->borderWidth = borderWidth;
    rectangle->borderColor = borderColor;
    rectangle->segments = segments;
    rectangle->updateSize(size);
    return rectangle;
}

void RoundedRectangle::updateSize(engine::Size value) {
    size = value;
    calculatePolyVerts();
    drawRounedRectangle();
}

void RoundedRectangle::updateColor(engine::Rgba color) {
    fillColor = color;
    drawRounedRectangle();
}

void RoundedRectangle::setOpacity(std::uint8_t opacity) {
    updateColor(withAlpha(fillColor.rgb(), opacity));
}

void RoundedRectangle::calculatePolyVerts() {
    const auto [width, height] = size;
    const float corner = radius == kAutomaticRadius
                             ? std::min(kAutomaticRadiusPerWidth * width, kAutomaticRadiusPerHeight * height)
                             : radius;
    if (corner == 0) {
        vertices = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    } else {
        vertices = ZUtility::getRoundedRectOutline(size, corner, segments);
    }
    for (engine::Vec2& vertex : vertices) vertex = vertex - size.center();
}

void RoundedRectangle::drawRounedRectangle() {
    setShape(vertices, fillColor, borderWidth, borderColor.a == 0 ? fillColor : borderColor);
}
