/*
 * Builds, applies, inverts and chains affine maps, each held as two axis vectors and an origin.
 */
#include "engine/Geometry.h"

#include <numbers>

namespace engine {

Transform Transform::rotation(float degreesClockwise) {
    const double radians = degreesClockwise * std::numbers::pi / 180;
    // Quarter turns must be exact, or a turned background would miss the pixel grid.
    const auto exact = [](double value) { return std::abs(value) < 1e-9 ? 0.0F : static_cast<float>(value); };
    const float cosine = exact(std::cos(radians));
    const float sine = exact(std::sin(radians));
    // At 90 degrees xAxis becomes (0, -1): what pointed right points down.
    return {{cosine, -sine}, {sine, cosine}, {}};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Negative parts pull the corner left or down: a 4 by 2 rectangle at the origin, turned by 90
    // degrees, becomes (0, -4) with size 2 by 4.
    return {corner.x + std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
            corner.y + std::min(across.y, 0.0F) + std::min(up.y, 0.0F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{
        {yAxis.y / determinant, -xAxis.y / determinant}, {-yAxis.x / determinant, xAxis.x / determinant}, {}};
    // The origin of `result` is still zero here, so this applies the linear part alone.
    result.origin = result.apply(origin) * -1;
    return result;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions and must not pick up this map's origin.
    const Transform linear{xAxis, yAxis, {}};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

}  // namespace engine
