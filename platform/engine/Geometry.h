// Points, sizes, rectangles and transforms. In the scene they are in design units, with y upwards.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return size().isEmpty(); }

    // The edges belong to the rectangle.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float low = std::max(y, other.y);
        return {left, low, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - low};
    }

    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Transform rotation(float degreesClockwise);

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    // A map that flattens the plane has no inverse; its result takes every point far away.
    Transform inverse() const;

    // `inner` first, then this.
    Transform operator*(const Transform& inner) const;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

// Anchors: the point of a node that sits at its position, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
}  // namespace anchor

}  // namespace engine
