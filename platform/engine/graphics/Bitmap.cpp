/*
 * Resizes, turns and converts bitmaps, and does the arithmetic of pixel rectangles. A resize clips
 * its part to the bitmap, uses SDL's bilinear stretch to grow or to halve, and takes area means
 * when an axis shrinks otherwise. Resizing and turning work on premultiplied colours, so
 * transparent pixels add no colour of their own to a mean. The free unpremultiply ends that state,
 * so it belongs after the last resize or turn.
 */
#include "engine/graphics/Bitmap.h"

#include <cassert>

#include "engine/graphics/Pixel.h"
#include "engine/graphics/Sdl.h"

namespace engine {
namespace {

// SDL's bilinear stretch reads two pixels each way, even from a source that has only one.
Bitmap thickened(const Bitmap& source, const PixelRect& part) {
    // The remainder repeats a side of one pixel, as x % 1 is 0 for both columns; a longer side is
    // copied as it is. The part must not be empty, or the remainder would divide by zero.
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

// The pixels along one axis that make up one pixel of a shrunken bitmap.
struct Footprint {
    int first = 0;
    // They add up to pixel::kWhole.
    std::vector<std::uint32_t> weights;
};

std::vector<Footprint> footprints(int length, int newLength) {
    const double ratio = static_cast<double>(length) / newLength;
    std::vector<Footprint> all(newLength);
    for (int i = 0; i < newLength; ++i) {
        const double start = i * ratio;
        all[i].first = static_cast<int>(start);
        std::uint32_t given = 0;
        // Each weight is the growth of a running total, so rounding errors do not add up. For 5
        // pixels into 2 the ratio is 2.5: the first footprint starts at 0 with shares of 0.4, 0.4
        // and 0.2, the second at 2 with 0.2, 0.4 and 0.4, so the two split pixel 2.
        for (int end = all[i].first + 1; given < pixel::kWhole; ++end) {
            const std::uint32_t due = pixel::weightOf(static_cast<float>((end - start) / ratio));
            all[i].weights.push_back(due - given);
            given = due;
        }
    }
    return all;
}

// Each new pixel is the mean of the area it covers. SDL's stretches sample single points, which makes
// thin lines come out unequal and fine patterns shimmer.
Bitmap shrunk(const Bitmap& source, const PixelRect& part, int width, int height) {
    const auto columns = footprints(part.width, width);
    const auto rows = footprints(part.height, height);
    Bitmap result(width, height);
    std::vector<pixel::Wide> line(part.width);
    pixel::Wide* const sums = line.data();
    std::uint32_t* target = result.pixels.data();
    for (const Footprint& row : rows) {
        // Rows are summed first, into one total for each source column, and the columns are merged
        // from those totals afterwards. The line is reused, so it must be cleared for each new
        // row.
        std::ranges::fill(line, 0);
        const std::uint32_t* from = &source.pixels[(part.y + row.first) * source.width + part.x];
        for (const std::uint32_t weight : row.weights) {
            for (int x = 0, end = part.width; x < end; ++x) sums[x] += pixel::widen(from[x]) * weight;
            from += source.width;
        }
        for (const Footprint& column : columns) {
            const pixel::Wide* next = sums + column.first;
            pixel::Wide sum = 0;
            for (const std::uint32_t weight : column.weights) sum += pixel::meanOf(*next++) * weight;
            *target++ = pixel::narrow(pixel::meanOf(sum));
        }
    }
    return result;
}

// The point is in pixel centres; all around the bitmap is transparent.
std::uint32_t sample(const Bitmap& bitmap, Vec2 point) {
    if (point.x <= -1 || point.y <= -1 || point.x >= bitmap.width || point.y >= bitmap.height) return 0;
    // Adding one before the cast makes it round down between -1 and 0 too: -0.3 becomes 0.7, then
    // 0, then -1, where a plain cast would give 0.
    const int x = static_cast<int>(point.x + 1) - 1;
    const int y = static_cast<int>(point.y + 1) - 1;
    const auto read = [&](int column, int row) {
        const bool isInside = column >= 0 && row >= 0 && column < bitmap.width && row < bitmap.height;
        // A neighbour outside counts as transparent, which gives a turned picture its soft edge.
        return isInside ? bitmap.at(column, row) : 0;
    };
    if (point.x == x && point.y == y) return read(x, y);
    const std::uint32_t across = pixel::weightOf(point.x - x);
    return pixel::mix(pixel::mix(read(x, y), read(x + 1, y), across),
                      pixel::mix(read(x, y + 1), read(x + 1, y + 1), across), pixel::weightOf(point.y - y));
}

}  // namespace

// Rectangles that lie apart give a side of zero or less, so ask isEmpty before using the result: x
// 0 with width 10 against x 20 with width 5 gives a width of -10.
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
        // The limits come before the cast, which has no defined result for a float beyond the
        // range of int; fmax also turns a NaN into -kLimit. An edge at 2.495 goes to 3, one at 2.4
        // to 2.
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
    // At exactly one half, bilinear samples are the mean of their area too, and SDL is quicker.
    const bool isHalved = from.width == 2 * newWidth && from.height == 2 * newHeight;
    if (isHalved || (from.width <= newWidth && from.height <= newHeight)) {
        return stretched(*this, from, newWidth, newHeight);
    }
    // At least one axis shrinks here. One that should grow keeps its length until the stretch
    // below: 100 by 20 into 50 by 40 becomes 50 by 20 first.
    Bitmap small = shrunk(*this, from, std::min(from.width, newWidth), std::min(from.height, newHeight));
    if (small.width == newWidth && small.height == newHeight) return small;
    return stretched(small, small.area(), newWidth, newHeight);
}

Bitmap Bitmap::turned(const Transform& turn, int newWidth, int newHeight) const {
    const auto middleOf = [](const Bitmap& bitmap) {
        return Vec2{(bitmap.width - 1) / 2.0F, (bitmap.height - 1) / 2.0F};
    };
    Bitmap result(newWidth, newHeight);
    // Works backwards, from each new pixel to its point in the source, so that the result has no
    // holes. The origin of `turn` is dropped; the next line picks the one that lays middle on
    // middle.
    Transform back = Transform{turn.xAxis, turn.yAxis, {}}.inverse();
    back.origin = middleOf(*this) - back.apply(middleOf(result));
    for (int y = 0; y < newHeight; ++y) {
        // Each row's start is worked out afresh, so the errors of repeated addition do not pass
        // from row to row.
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

// Works in place and answers whether every pixel is opaque. A second run would divide by alpha
// again and change translucent pixels.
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
