/*
 * Lays one stretched picture between each pair of neighbouring points, and reuses the pictures
 * already there when the points change.
 */
#include "menus/ContainerGlowLines.h"

#include <cmath>

namespace {

constexpr float kDegreesPerRadian = 180 / 3.14F;

}  // namespace

ContainerGlowLines::ContainerGlowLines(const std::vector<engine::Vec2>& points) {
    setTouchEnabled(false);
    updateListPoint(points);
}

void ContainerGlowLines::updateListPoint(const std::vector<engine::Vec2>& points) {
    // Adding to the index, not subtracting from the unsigned size, keeps an empty list from
    // wrapping around. Fewer than two points make no segment.
    for (std::size_t index = 0; index + 1 < points.size(); ++index) {
        const ComponentId segmentId = static_cast<int>(index);
        ZImage* segment = getImage(segmentId);
        if (!segment) {
            segment = addDecoration("GUI/GUIPortal/GlowLine.png");
            segment->id = segmentId;
        }
        const engine::Vec2 from = points[index];
        const engine::Vec2 span = points[index + 1] - from;
        // From (0, 0) to (30, 40) the picture sits at (15, 20), is 50 wide and is turned by about
        // 53 degrees.
        segment->setPosition(from.x + span.x / 2, from.y + span.y / 2);
        segment->setRotation(std::atan2(span.y, span.x) * kDegreesPerRadian);
        segment->setWidth(std::hypot(span.x, span.y));
    }
}
