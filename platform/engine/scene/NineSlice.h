// A picture that takes any content size by stretching its middle and keeping its corners.
// It is tinted by its colour, and its anchor is its centre.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class NineSlice : public Node {
public:
    // Blank: it has a size and shows nothing.
    NineSlice();

    // `middle` is the part that stretches, in design units from the picture's top left corner; an empty
    // one means the middle third. The content size starts as the picture's.
    explicit NineSlice(const std::string& name, const Rect& middle = {});

    void setContentSize(Size size) override;
    std::string getPictureName() const override { return picture.getName(); }
    void draw(Canvas& canvas) const override;

private:
    Picture picture;
    Rect middle;
    ArtworkPtr artwork;
};

}  // namespace engine
