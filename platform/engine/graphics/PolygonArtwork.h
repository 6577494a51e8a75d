// A filled polygon with an outline, and smooth edges.
#pragma once

#include <vector>

#include "engine/graphics/Artwork.h"

namespace engine {

class PolygonArtwork : public Artwork {
public:
    PolygonArtwork(std::vector<Vec2> points, Rgba fill, float outlineWidth, Rgba outline);

    // What the artwork spans, in the coordinates of the points.
    const Rect& getBounds() const { return bounds; }

    Bitmap rasterise(int width, int height) const override;

private:
    std::vector<Vec2> outerEdge;
    // Empty without an outline.
    std::vector<Vec2> innerEdge;
    Rgba fill;
    Rgba outline;
    Rect bounds;
};

}  // namespace engine
