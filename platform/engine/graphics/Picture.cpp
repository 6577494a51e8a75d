/*
 * Ties a texture and an area of it to an artwork that can be drawn. Pictures of a whole texture
 * share one Region while any of them lives, so their imprints compare equal and the painter can
 * reuse a stamp.
 */
#include "engine/graphics/Picture.h"

namespace engine {

class Picture::Region : public Artwork {
public:
    Region(TexturePtr texture, const PixelRect& area) : texture(std::move(texture)), area(area) {}

    Bitmap rasterise(int width, int height) const override {
        return texture->getBitmap()->resized(area, width, height);
    }
    std::optional<Rgba> getFlatColor() const override { return texture->getFlatColor(); }

    const TexturePtr texture;
    const PixelRect area;
};

Picture::Picture(const TexturePtr& texture) {
    if (!texture) return;
    name = texture->getName();
    region = std::static_pointer_cast<const Region>(texture->wholeArtwork.lock());
    if (region) return;
    region = std::make_shared<Region>(texture, texture->getArea());
    // The region owns the texture, so the texture must refer back weakly, or neither would ever be
    // freed.
    texture->wholeArtwork = region;
}

Picture::Picture(const TexturePtr& texture, const PixelRect& area, std::string name) {
    const PixelRect inside = texture ? area.intersection(texture->getArea()) : PixelRect{};
    if (inside.isEmpty()) return;
    // Each call makes a region of its own; only copies of the picture share it, and with it their
    // stamps.
    region = std::make_shared<Region>(texture, inside);
    this->name = std::move(name);
}

Picture Picture::cropped(const Rect& part) const {
    const PixelRect whole = getArea();
    const Transform toPixels{
        {kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, {static_cast<float>(whole.x), static_cast<float>(whole.y)}};
    // Clipping to this picture's own area keeps the neighbouring frames of a sheet out; a part
    // wholly outside gives the null picture.
    return {getTexture(), PixelRect::snapped(toPixels.apply(part)).intersection(whole), name};
}

Size Picture::getSize() const {
    return {getArea().width / kPixelsPerUnit, getArea().height / kPixelsPerUnit};
}

TexturePtr Picture::getTexture() const {
    return region ? region->texture : nullptr;
}

PixelRect Picture::getArea() const {
    return region ? region->area : PixelRect{};
}

ArtworkPtr Picture::getArtwork() const {
    return region;
}

}  // namespace engine
