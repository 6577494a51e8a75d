/*
 * Shows part of a picture by fading out the pixels beyond a moving edge. The setters for picture,
 * fill and percent each end in reshape, which rebuilds the artwork from all three. The share is a
 * fraction, so one artwork serves different raster sizes.
 */
#include "engine/scene/ProgressTimer.h"

#include <numbers>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pixel.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

class PartialArtwork : public Artwork {
public:
    PartialArtwork(ArtworkPtr whole, ProgressTimer::Fill fill, float share)
        : whole(std::move(whole)), fill(fill), share(share) {}

    Bitmap rasterise(int width, int height) const override {
        Bitmap bitmap = whole->rasterise(width, height);
        const Size size{static_cast<float>(width), static_cast<float>(height)};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows count from the top but points from the bottom, taken at pixel centres. At
                // width 10 and a share of 0.25 from the left, the edge is at 2.5 and column 2 gets
                // a cover of 0.5.
                const float cover = depthInside({x + 0.5F, size.height - y - 0.5F}, size) + 0.5F;
                bitmap.at(x, y) = pixel::mix(0, bitmap.at(x, y), pixel::weightOf(cover));
            }
        }
        return bitmap;
    }

private:
    // How many pixels a point lies behind the moving edge.
    float depthInside(Vec2 point, Size size) const {
        if (fill == ProgressTimer::Fill::FromLeft) return size.width * share - point.x;
        if (fill == ProgressTimer::Fill::FromBottom) return size.height * share - point.y;
        const Vec2 ray = point - size.center();
        const float angle = std::atan2(-ray.x, -ray.y) + kFullTurn / 2;
        // The angle runs clockwise from 0 at the top; times the distance from the centre, the
        // difference becomes an arc length in pixels, like the straight fills return.
        return (share * kFullTurn - angle) * ray.length();
    }

    ArtworkPtr whole;
    ProgressTimer::Fill fill;
    float share;
};

}  // namespace

ProgressTimer::ProgressTimer() {
    setAnchor(anchor::kCenter);
}

void ProgressTimer::setPicture(const Picture& shown) {
    picture = shown;
    Node::setContentSize(shown.getSize());
    reshape();
}

void ProgressTimer::setFill(Fill value) {
    fill = value;
    reshape();
}

void ProgressTimer::setPercent(float value) {
    percent = std::clamp(value, 0.0F, kFull);
    reshape();
}

void ProgressTimer::reshape() {
    // Nothing at 0 and the picture's own artwork at 100 avoid the pass over each pixel.
    artwork = percent > 0 ? picture.getArtwork() : nullptr;
    if (artwork && percent < kFull)
        artwork = std::make_shared<PartialArtwork>(artwork, fill, percent / kFull);
}

void ProgressTimer::draw(Canvas& canvas) const {
    canvas.draw(artwork, Rect::of(getContentSize()));
}

}  // namespace engine
