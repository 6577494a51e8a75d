#include "engine/scene/Polygon.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/PolygonArtwork.h"

namespace engine {

void Polygon::setShape(const std::vector<Vec2>& points, Rgba fill, float outlineWidth, Rgba outline) {
    // Screens lay themselves out again each time they are shown, mostly to the same shapes.
    const Look look{fill, outlineWidth, outline};
    if (shapeArtwork && look == shapeLook && points == shapePoints) return;
    shapePoints = points;
    shapeLook = look;
    shapeArtwork = std::make_shared<PolygonArtwork>(points, fill, outlineWidth, outline);
}

void Polygon::clearShape() {
    shapePoints.clear();
    shapeArtwork.reset();
}

void Polygon::draw(Canvas& canvas) const {
    if (shapeArtwork) canvas.draw(shapeArtwork, shapeArtwork->getBounds());
}

}  // namespace engine
