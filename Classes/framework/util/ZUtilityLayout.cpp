#include <algorithm>
#include <cassert>

#include "engine/runtime/Engine.h"
#include "engine/scene/Polygon.h"
#include "framework/util/ZUtility.h"

using engine::Size;
using engine::Vec2;

namespace {

// How far from the corner, in radii, the control points make a cubic curve look like a quarter circle.
constexpr float kControlDistance = 0.44777155F;

}  // namespace

Size ZUtility::getVisibleSize() {
    return engine::Engine::get().getVisibleSize();
}

Size ZUtility::getFrameSize() {
    const engine::PixelSize size = engine::Engine::get().getScreenSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

bool ZUtility::isPortrait() {
    const Size visible = getVisibleSize();
    return visible.height > visible.width;
}

bool ZUtility::detectTouchOnNode(const engine::Node* node, Vec2 point, Size extra) {
    if (!node) return false;
    engine::Rect box = node->getBoundingBox();
    box.width += extra.width;
    box.height += extra.height;
    return box.contains(point);
}

float ZUtility::fitRec(engine::Node* node, float width, float height, bool enlarge) {
    const Size content = node->getContentSize();
    if (content.isEmpty()) return 1;
    // A very narrow window leaves some boxes less than no room, which must not turn the node over.
    float scale = std::max(0.0F, std::min(width / content.width, height / content.height));
    if (!enlarge) scale = std::min(scale, 1.0F);
    node->setScale(scale);
    return scale;
}

std::vector<Vec2> ZUtility::getRoundedRectOutline(Size size, float radius, int segments) {
    const auto [w, h] = size;
    const float r = radius;
    const float k = kControlDistance * radius;
    const Vec2 corners[][4] = {
        {{0, r}, {0, k}, {k, 0}, {r, 0}},
        {{w - r, 0}, {w - k, 0}, {w, k}, {w, r}},
        {{w, h - r}, {w, h - k}, {w - k, h}, {w - r, h}},
        {{r, h}, {k, h}, {0, h - k}, {0, h - r}},
    };

    std::vector<Vec2> points(std::size(corners) * segments + 1, corners[0][0]);
    std::size_t start = 0;
    for (const auto& curve : corners) {
        appendCubicBezier(start, points, curve[0], curve[1], curve[2], curve[3], segments);
        start += segments;
    }
    return points;
}

std::shared_ptr<engine::Polygon> ZUtility::createRoundedRectMaskNode(Size size, float radius, float,
                                                                     int segments) {
    auto mask = std::make_shared<engine::Polygon>();
    mask->setShape(getRoundedRectOutline(size, radius, segments), withAlpha(engine::kWhite, engine::kOpaque));
    return mask;
}

void ZUtility::appendCubicBezier(std::size_t start, std::vector<Vec2>& points, Vec2 from, Vec2 control1,
                                 Vec2 control2, Vec2 to, int segments) {
    assert(segments >= 0 && start + segments <= points.size());
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        points[start + i] =
            from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + to * (t * t * t);
    }
}
