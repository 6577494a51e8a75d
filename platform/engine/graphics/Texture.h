// A loaded picture file. Its pixels are several times the size of the file and are needed only
// when it is first shown at some size, so the cache may take them away; they come back on demand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 2;

class Texture {
public:
    using Decoder = std::function<std::optional<Bitmap>()>;

    // Without a decoder the pixels are never given up.
    Texture(std::string name, Bitmap bitmap, Decoder decoder = {});

    const std::string& getName() const { return name; }
    PixelRect getArea() const { return area; }

    // In design units.
    Size getSize() const { return {area.width / kPixelsPerUnit, area.height / kPixelsPerUnit}; }

    // Set when every pixel is the same.
    std::optional<Rgba> getFlatColor() const { return flatColor; }

    // Valid until the frame ends.
    const Bitmap& getBitmap() const;

private:
    friend class TextureCache;

    std::string name;
    PixelRect area;
    std::optional<Rgba> flatColor;
    Decoder decoder;
    mutable Bitmap bitmap;
    mutable double lastUse = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
