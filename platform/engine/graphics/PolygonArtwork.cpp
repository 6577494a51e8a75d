/*
 * Turns a polygon into an outer and an inner edge when constructed, and paints them at any
 * requested size later. The constructor drops repeated points, makes the order anticlockwise and
 * moves the edges by half the outline's width each way. Rasterising stretches the outer bounds
 * over the whole bitmap and asks one scanner for each edge how much of every pixel it covers. The
 * outline's colour is laid down by the outer cover, and the fill over it by the inner one.
 */
#include "engine/graphics/PolygonArtwork.h"

#include <numeric>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Pixel.h"

namespace engine {
namespace {

using Points = std::vector<Vec2>;

void dropRepeats(Points& points) {
    // Edges between such points would be almost without length, and widened() divides by the
    // length.
    const auto coincide = [](Vec2 a, Vec2 b) { return (a - b).length() < 1e-3F; };
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    while (points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
}

bool runsClockwise(const Points& points) {
    float area = 0;
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        // The sum is twice the signed area, positive for anticlockwise order with y upwards:
        // (0,0), (1,0), (1,1) gives 1. There must be at least one point.
        area += from.x * to.y - to.x * from.y;
        from = to;
    }
    return area < 0;
}

// Moves each edge of an anticlockwise polygon outwards.
Points widened(const Points& points, float distance) {
    // Bounds the spike at a very sharp corner.
    constexpr float kSharpest = 0.25F;
    // The edge turned a quarter clockwise, at length 1. An anticlockwise polygon's bottom edge
    // (1,0) gives (0,-1), which points outwards.
    const auto normal = [](Vec2 edge) { return Vec2{edge.y, -edge.x} * (1 / edge.length()); };
    const std::size_t count = points.size();
    Points result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normal(points[i] - points[(i + count - 1) % count]);
        const Vec2 after = normal(points[(i + 1) % count] - points[i]);
        // One plus the cosine between the normals; dividing by it shifts both edges by exactly the
        // distance. At a square corner it is 1, and the corner moves by the distance along both
        // axes. The lower limit keeps a corner within about 2.83 times the distance.
        const float bend = std::max(1 + before.x * after.x + before.y * after.y, kSharpest);
        result.push_back(points[i] + (before + after) * (distance / bend));
    }
    return result;
}

Rect boundsOf(const Points& points) {
    const auto xs = std::ranges::minmax(points, {}, &Vec2::x);
    const auto ys = std::ranges::minmax(points, {}, &Vec2::y);
    return {xs.min.x, ys.min.y, xs.max.x - xs.min.x, ys.max.y - ys.min.y};
}

// Measures how much of each pixel a polygon covers, a row at a time: exactly along the row, and by
// several lines across it.
class Scanner {
public:
    // The two extra entries take the steps of a crossing clamped to the right border, which writes
    // at width and width + 1.
    Scanner(const Points& shape, const Transform& toPixels, int width) : width(width), cover(width + 2) {
        for (const Vec2 point : shape) points.push_back(toPixels.apply(point));
    }

    // The result is overwritten by the next scan. An empty shape keeps the zeros from
    // construction.
    const std::vector<float>& scan(int row) {
        if (points.empty()) return cover;
        std::ranges::fill(cover, 0.0F);
        for (int line = 0; line < kLines; ++line) addLine(row + (line + 0.5F) / kLines);
        std::partial_sum(cover.begin(), cover.end(), cover.begin());
        return cover;
    }

private:
    static constexpr int kLines = 8;

    // Notes where the cover steps up and down; summing the steps gives the cover.
    void addLine(float y) {
        crossings.clear();
        Vec2 from = points.back();
        for (const Vec2 to : points) {
            // Counting an end on the line as one side only keeps the crossings even in number at
            // corners. Level edges never pass, so the division below is not by zero.
            if ((from.y < y) != (to.y < y)) {
                crossings.push_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        float step = 1.0F / kLines;
        for (const float crossing : crossings) {
            // A crossing left of the bitmap still has to start the cover, at column 0.
            const float x = std::clamp(crossing, 0.0F, static_cast<float>(width));
            const int column = static_cast<int>(x);
            // A crossing at 2.25 adds 0.75 of the step to column 2 and 0.25 to column 3, so after
            // summing column 2 is partly covered and column 3 onwards fully.
            cover[column] += step * (column + 1 - x);
            cover[column + 1] += step * (x - column);
            // Sorted crossings enter and leave the shape in turn.
            step = -step;
        }
    }

    int width;
    Points points;
    std::vector<float> crossings;
    std::vector<float> cover;
};

}  // namespace

PolygonArtwork::PolygonArtwork(Points points, Rgba fill, float outlineWidth, Rgba outline)
    : fill(fill), outline(outline) {
    dropRepeats(points);
    if (points.size() < 3) return;
    // widened() would move the edges the wrong way in clockwise order.
    if (runsClockwise(points)) std::ranges::reverse(points);
    const float reach = std::max(outlineWidth, 0.0F) / 2;
    outerEdge = widened(points, reach);
    if (reach > 0 && outline != fill) innerEdge = widened(points, -reach);
    bounds = boundsOf(outerEdge);
}

Bitmap PolygonArtwork::rasterise(int width, int height) const {
    Bitmap bitmap(width, height);
    if (bounds.isEmpty()) return bitmap;
    const Vec2 scale{width / bounds.width, height / bounds.height};
    // Flips y, since rows count downwards: the top of the bounds lands on row 0 and the bottom on
    // the height.
    const Transform toPixels{{scale.x, 0}, {0, -scale.y}, {-bounds.x * scale.x, bounds.maxY() * scale.y}};
    const std::uint32_t inside = pixel::premultiply(fill);
    // Without an inner edge its cover is zero everywhere, so the rim's colour has to fill the
    // whole shape.
    const std::uint32_t rim = innerEdge.empty() ? inside : pixel::premultiply(outline);

    Scanner outerScanner(outerEdge, toPixels, width);
    Scanner innerScanner(innerEdge, toPixels, width);
    for (int y = 0; y < height; ++y) {
        const std::vector<float>& outer = outerScanner.scan(y);
        const std::vector<float>& inner = innerScanner.scan(y);
        for (int x = 0; x < width; ++x) {
            // Equal cover gives an equal colour, which spares the mixing along even runs.
            const bool isLikeLast = x > 0 && outer[x] == outer[x - 1] && inner[x] == inner[x - 1];
            bitmap.at(x, y) = isLikeLast ? bitmap.at(x - 1, y)
                                         : pixel::mix(pixel::mix(0, rim, pixel::weightOf(outer[x])), inside,
                                                      pixel::weightOf(inner[x]));
        }
    }
    return bitmap;
}

}  // namespace engine
