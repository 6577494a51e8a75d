// A node that shows a growing share of a picture. Its anchor is its centre.
#pragma once

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class ProgressTimer : public Node {
public:
    // A radial timer sweeps clockwise from twelve o'clock.
    enum class Fill { Radial, FromBottom, FromLeft };

    ProgressTimer();

    // The content size becomes the picture's.
    void setPicture(const Picture& shown);

    Fill getFill() const { return fill; }
    void setFill(Fill value);

    // From 0, where it starts, to 100.
    float getPercent() const { return percent; }
    void setPercent(float value);

    std::string getPictureName() const override { return picture.getName(); }
    void draw(Canvas& canvas) const override;

private:
    void reshape();

    Picture picture;
    Fill fill = Fill::Radial;
    float percent = 0;
    ArtworkPtr artwork;
};

}  // namespace engine
