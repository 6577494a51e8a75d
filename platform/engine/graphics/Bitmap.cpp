#include "engine/graphics/Bitmap.h"

#include <cassert>

#include "engine/graphics/Pixel.h"
#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

// SDL's bilinear stretch reads two pixels each way, even from a source that has only one.
Bitmap thickened(const Bitmap& source, const PixelRect& part) {
    Bitmap result(std::max(part.width, 2), std::max(part.height, 2));
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.at(x, y) = source.at(part.x + x % part.width, part.y + y % part.height);
        }
    }
    return result;
}

Bitmap stretched(const Bitmap& source, const PixelRect& part, int width, int height) {
    if (part.width < 2 || part.height < 2) {
        const Bitmap thick = thickened(source, part);
        return stretched(thick, thick.area(), width, height);
    }
    Bitmap result(width, height);
    const SDL_Rect from = sdl::rect(part);
    SDL_SoftStretchLinear(sdl::view(source).get(), &from, sdl::view(result).get(), nullptr);
    return result;
}

// Bilinear sampling skips pixels beyond a ratio of two, so a larger one is covered in steps: first to
// the wanted length times a power of two, then by halves.
int nextLength(int length, int wanted) {
    int next = wanted;
    while (next * 2 < length) next *= 2;
    return next;
}

// The point is in pixel centres; all around the bitmap is transparent.
std::uint32_t sample(const Bitmap& bitmap, Vec2 point) {
    if (point.x <= -1 || point.y <= -1 || point.x >= bitmap.width || point.y >= bitmap.height) return 0;
    const int x = static_cast<int>(point.x + 1) - 1;
    const int y = static_cast<int>(point.y + 1) - 1;
    const auto read = [&](int column, int row) {
        const bool isInside = column >= 0 && row >= 0 && column < bitmap.width && row < bitmap.height;
        return isInside ? bitmap.at(column, row) : 0;
    };
    if (point.x == x && point.y == y) return read(x, y);
    const std::uint32_t across = pixel::weightOf(point.x - x);
    return pixel::mix(pixel::mix(read(x, y), read(x + 1, y), across),
                      pixel::mix(read(x, y + 1), read(x + 1, y + 1), across), pixel::weightOf(point.y - y));
}

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    return {left, top, std::min(x + width, other.x + other.width) - left,
            std::min(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::joined(const PixelRect& other) const {
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

PixelRect PixelRect::snapped(const Rect& rect) {
    // The bias settles an edge that lies on a pixel's centre the same way whatever its rounding errors.
    const auto snap = [](float edge) {
        constexpr float kLimit = 1e8F;
        constexpr float kHalfAndBias = 0.51F;
        return static_cast<int>(std::floor(std::fmin(std::fmax(edge, -kLimit), kLimit) + kHalfAndBias));
    };
    return {snap(rect.x), snap(rect.y), snap(rect.maxX()) - snap(rect.x), snap(rect.maxY()) - snap(rect.y)};
}

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

Rgba Bitmap::colorAt(int x, int y) const {
    return pixel::unpremultiply(at(x, y));
}

Bitmap Bitmap::resized(const PixelRect& part, int newWidth, int newHeight) const {
    assert(newWidth > 0 && newHeight > 0);
    const PixelRect from = part.intersection(area());
    if (from.isEmpty()) return {newWidth, newHeight};
    Bitmap result =
        stretched(*this, from, nextLength(from.width, newWidth), nextLength(from.height, newHeight));
    if (result.width == newWidth && result.height == newHeight) return result;
    return result.resized(result.area(), newWidth, newHeight);
}

Bitmap Bitmap::turned(const Transform& turn, int newWidth, int newHeight) const {
    const auto middleOf = [](const Bitmap& bitmap) {
        return Vec2{(bitmap.width - 1) / 2.0F, (bitmap.height - 1) / 2.0F};
    };
    Bitmap result(newWidth, newHeight);
    Transform back = Transform{turn.xAxis, turn.yAxis, {}}.inverse();
    back.origin = middleOf(*this) - back.apply(middleOf(result));
    for (int y = 0; y < newHeight; ++y) {
        Vec2 point = back.origin + back.yAxis * y;
        for (int x = 0; x < newWidth; ++x, point = point + back.xAxis) result.at(x, y) = sample(*this, point);
    }
    return result;
}

void Bitmap::paste(const Bitmap& other, int x, int y) {
    assert(x >= 0 && y >= 0 && x + other.width <= width && y + other.height <= height);
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(other.pixels.begin() + row * other.width, other.width, &at(x, y + row));
    }
}

bool unpremultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    for (std::uint32_t& value : bitmap.pixels) {
        if (pixel::alpha(value) == kOpaque) continue;
        isOpaque = false;
        if (value != 0) value = pixel::pack(pixel::unpremultiply(value));
    }
    return isOpaque;
}

}  // namespace engine
