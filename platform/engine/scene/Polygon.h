// A node that draws one filled polygon with smooth edges. The points are in the node's own
// coordinates, and the content size stays zero unless it is set.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class PolygonArtwork;

class Polygon : public Node {
public:
    // Replaces what was drawn. The outline is centred on the edge and takes the place of the fill under
    // it. The points may run either way round, and may repeat.
    void setShape(const std::vector<Vec2>& points, Rgba fill, float outlineWidth = 0, Rgba outline = {});
    void clearShape();

    // The points as they were given.
    const std::vector<Vec2>& getPoints() const { return shapePoints; }

    void draw(Canvas& canvas) const override;

private:
    struct Look {
        friend bool operator==(const Look&, const Look&) = default;
        Rgba fill;
        float outlineWidth = 0;
        Rgba outline;
    };

    std::vector<Vec2> shapePoints;
    Look shapeLook;
    std::shared_ptr<const PolygonArtwork> shapeArtwork;
};

}  // namespace engine
