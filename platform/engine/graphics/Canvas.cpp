#include "engine/graphics/Canvas.h"

namespace engine {
namespace {

// What every renderer can hold. Anything larger is rasterised this large and then stretched.
constexpr int kMaxImprintSide = 8192;
constexpr float kAbsurdLength = 1e6F;

int wholePixels(float length) {
    return std::max(static_cast<int>(std::lround(length)), 1);
}

// The size is rounded apart from the place, so that a moving picture keeps its imprint.
PixelRect boxAround(Vec2 center, int width, int height) {
    const PixelRect corner = PixelRect::snapped({center.x - width / 2.0F, center.y - height / 2.0F, 0, 0});
    return {corner.x, corner.y, width, height};
}

PixelRect boxOfTurned(const Imprint& imprint, Vec2 center) {
    const Rect bounds =
        imprint.turn.apply(Rect{0, 0, static_cast<float>(imprint.width), static_cast<float>(imprint.height)});
    if (imprint.turn.xAxis.x == 0 || imprint.turn.xAxis.y == 0) {
        return boxAround(center, wholePixels(bounds.width), wholePixels(bounds.height));
    }
    // Even sides keep the centre of a spinning picture still; the extra pixels hold its soft edge.
    const auto even = [](float length) { return (wholePixels(length) + 3) / 2 * 2; };
    return boxAround(center, even(bounds.width), even(bounds.height));
}

}  // namespace

void Canvas::draw(const ArtworkPtr& artwork, const Rect& place) {
    // The artwork's rows run downwards, against the node's y.
    const Vec2 across = pen.toScreen.xAxis * place.width;
    const Vec2 down = pen.toScreen.yAxis * -place.height;
    const float width = across.length();
    const float height = down.length();
    if (!artwork || !(width > 0 && height > 0 && width + height < kAbsurdLength)) return;

    DrawItem item;
    item.tint = pen.tint;
    item.imprint = {artwork,
                    std::min(wholePixels(width), kMaxImprintSide),
                    std::min(wholePixels(height), kMaxImprintSide),
                    {{across.x / width, across.y / width}, {down.x / height, down.y / height}, {}}};
    const Vec2 center = pen.toScreen.apply(place.center());
    if (item.imprint.turn != Transform{}) {
        item.box = boxOfTurned(item.imprint, center);
    } else if (artwork->getFlatColor()) {
        item.box = PixelRect::snapped(pen.toScreen.apply(place));
    } else {
        item.box = boxAround(center, wholePixels(width), wholePixels(height));
    }
    item.shown = item.box.intersection(PixelRect::snapped(pen.clip));
    if (!item.shown.isEmpty()) items.push_back(std::move(item));
}

}  // namespace engine
