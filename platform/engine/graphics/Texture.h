// A loaded picture file. Its pixels are many times the size of the file and are needed only when it
// is first shown at some size, so they stay only while there is room and are decoded again on demand.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

class Artwork;
class PixelPool;

inline constexpr float kPixelsPerUnit = 2;

class Texture {
public:
    using Decoder = std::function<std::optional<Bitmap>()>;

    // `decoded` is what `decoder` gives.
    Texture(std::string name, Bitmap decoded, Decoder decoder, std::shared_ptr<PixelPool> pool);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& getName() const { return name; }
    PixelRect getArea() const { return area; }

    // In design units.
    Size getSize() const { return {area.width / kPixelsPerUnit, area.height / kPixelsPerUnit}; }

    // Set when every pixel is the same.
    std::optional<Rgba> getFlatColor() const { return flatColor; }

    std::shared_ptr<const Bitmap> getBitmap() const;

private:
    friend class Picture;

    std::string name;
    PixelRect area;
    std::optional<Rgba> flatColor;
    Decoder decoder;
    std::shared_ptr<PixelPool> pool;
    mutable std::weak_ptr<const Bitmap> bitmap;
    // Pictures of the whole texture share one artwork, and with it the painter's scaled copy.
    mutable std::weak_ptr<const Artwork> wholeArtwork;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
