// Something that can be turned into pixels at any size: a picture, a text, a shape. It never
// changes, so the painter keeps its pixels for as long as it is shown at the same size.
#pragma once

#include <memory>
#include <optional>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

struct Bitmap;

class Artwork {
public:
    virtual ~Artwork() = default;

    // The whole of it, stretched to that many pixels.
    virtual Bitmap rasterise(int width, int height) const = 0;

    // Set when it is all one colour, and so needs no pixels.
    virtual std::optional<Rgba> getFlatColor() const { return std::nullopt; }
};

using ArtworkPtr = std::shared_ptr<const Artwork>;

}  // namespace engine
