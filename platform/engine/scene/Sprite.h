// A node that shows a picture, tinted by its colour. Its anchor is its centre.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // Shows nothing.
    Sprite();
    explicit Sprite(const std::string& name);
    explicit Sprite(const Picture& shown);

    // Shows the sprite frame of that name, else the picture file. False, and no change, without either.
    bool loadPicture(const std::string& name);

    // The content size becomes the picture's; the scale stays. A null picture shows nothing. A texture
    // converts to a picture, and Picture::cropped gives a part of one.
    void setPicture(const Picture& shown);
    const Picture& getPicture() const { return spritePicture; }

    std::string getPictureName() const override { return spritePicture.getName(); }

    // The picture is stretched over the content size.
    void draw(Canvas& canvas) const override;

private:
    Picture spritePicture;
};

namespace actions {

// Shows the frames one after the other, once. It runs on sprites only.
Action animate(const std::vector<Picture>& frames, float secondsPerFrame);

}  // namespace actions
}  // namespace engine
