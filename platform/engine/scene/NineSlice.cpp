/*
 * Cuts a picture into a three by three grid and redraws it at another size, each cell resized on
 * its own. A change of content size goes through setContentSize, which builds a fresh artwork
 * around that size, and draw hands the latest one to the canvas. Pixels are made when rasterise is
 * called with the width and height wanted.
 */
#include "engine/scene/NineSlice.h"

#include <array>

#include "engine/graphics/Canvas.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// The four edges of the three slices along one axis, in the picture and in the result.
struct Cuts {
    std::array<int, 4> source;
    std::array<int, 4> target;
};

// Source cuts are in picture pixels, target cuts in result pixels. For a 30 pixel picture with its
// middle from 10 to 20, a size worth 60 picture pixels and 120 result pixels, the scale is 2 and
// the target cuts are 0, 20, 100 and 120.
Cuts cut(int start, int length, int middleStart, int middleLength, float units, int pixels) {
    const int before = middleStart - start;
    const int after = length - before - middleLength;
    // The corners shrink when the whole is too small for them.
    const float scale = pixels / std::max(units * kPixelsPerUnit, static_cast<float>(before + after));
    const int first = static_cast<int>(std::lround(before * scale));
    // Both corners may round up: 1 and 1 at a scale of 1.5 take 2 each out of 3 pixels, and
    // without the max the middle would get a negative length.
    const int second = std::max(first, pixels - static_cast<int>(std::lround(after * scale)));
    return {{start, middleStart, middleStart + middleLength, start + length}, {0, first, second, pixels}};
}

class SlicedArtwork : public Artwork {
public:
    SlicedArtwork(Picture picture, const PixelRect& middle, Size size)
        : picture(std::move(picture)), middle(middle), size(size) {}

    Bitmap rasterise(int width, int height) const override {
        const PixelRect whole = picture.getArea();
        const Cuts columns = cut(whole.x, whole.width, middle.x, middle.width, size.width, width);
        const Cuts rows = cut(whole.y, whole.height, middle.y, middle.height, size.height, height);
        const auto source = picture.getTexture()->getBitmap();
        Bitmap bitmap(width, height);
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const auto slice = [&](const auto& xs, const auto& ys) {
                    return PixelRect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
                };
                const PixelRect to = slice(columns.target, rows.target);
                if (to.isEmpty()) continue;
                bitmap.paste(source->resized(slice(columns.source, rows.source), to.width, to.height), to.x,
                             to.y);
            }
        }
        return bitmap;
    }

private:
    Picture picture;
    PixelRect middle;
    Size size;
};

}  // namespace

NineSlice::NineSlice() {
    setAnchor(anchor::kCenter);
}

NineSlice::NineSlice(const std::string& name, const Rect& stretched) : NineSlice() {
    picture = Engine::get().findPicture(name);
    const Size size = picture.getSize();
    const Size third{size.width / 3, size.height / 3};
    middle = stretched.isEmpty() ? Rect{third.width, third.height, third.width, third.height} : stretched;
    NineSlice::setContentSize(size);
}

void NineSlice::setContentSize(Size size) {
    Node::setContentSize(size);
    if (!picture) return;
    // The crop turns the middle from design units into picture pixels. If it comes out null, the
    // whole picture stretches and there are no corners.
    const Picture stretched = picture.cropped(middle);
    artwork = std::make_shared<SlicedArtwork>(picture, (stretched ? stretched : picture).getArea(), size);
}

void NineSlice::draw(Canvas& canvas) const {
    if (!getContentSize().isEmpty()) canvas.draw(artwork, Rect::of(getContentSize()));
}

}  // namespace engine
