// What a sprite shows: a whole texture or a rectangle of one, such as a frame of a sheet.
// It is a cheap value that keeps its texture alive.
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Artwork.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Picture {
public:
    // The null picture.
    Picture() = default;

    // All of a texture, under its name. A null texture gives the null picture.
    Picture(const TexturePtr& texture);

    Picture(const TexturePtr& texture, const PixelRect& area, std::string name);

    explicit operator bool() const { return region != nullptr; }

    // A part, in design units from the top left corner.
    Picture cropped(const Rect& part) const;

    // In design units.
    Size getSize() const;

    // The name of the frame or of the file.
    const std::string& getName() const { return name; }

    TexturePtr getTexture() const;
    PixelRect getArea() const;
    ArtworkPtr getArtwork() const;

private:
    class Region;

    std::shared_ptr<const Region> region;
    std::string name;
};

}  // namespace engine
