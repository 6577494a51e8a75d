// What nodes draw on. It makes no pixels: it lists what lies where on the screen, so that a frame
// can be compared with the last one before anything is painted.
#pragma once

#include <vector>

#include "engine/graphics/Artwork.h"
#include "engine/graphics/Bitmap.h"

namespace engine {

// An artwork as it is copied to the screen, pixel for pixel.
struct Imprint {
    ArtworkPtr artwork;
    // The size at which it is rasterised, before it is turned.
    int width = 0;
    int height = 0;
    Transform turn;

    friend bool operator==(const Imprint&, const Imprint&) = default;
};

struct DrawItem {
    Imprint imprint;
    PixelRect box;
    // The part of the box that is not clipped away; never empty.
    PixelRect shown;
    Rgba tint;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

class Canvas {
public:
    struct Pen {
        Transform toScreen;
        Rect clip;
        Rgba tint;
    };

    void setPen(const Pen& value) { pen = value; }

    // Stretches the artwork over a rectangle of the present node. A null one draws nothing.
    void draw(const ArtworkPtr& artwork, const Rect& place);

    // From the bottom to the top.
    std::vector<DrawItem> takeItems() { return std::move(items); }

private:
    Pen pen;
    std::vector<DrawItem> items;
};

}  // namespace engine
