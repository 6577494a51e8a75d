/*
 * Draws one picture over the content size, which setPicture resets with each new picture, the
 * frames of an animation included.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"
#include "engine/runtime/Engine.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

Sprite::Sprite(const std::string& name) : Sprite() {
    loadPicture(name);
}

Sprite::Sprite(const Picture& shown) : Sprite() {
    setPicture(shown);
}

bool Sprite::loadPicture(const std::string& name) {
    const Picture found = Engine::get().findPicture(name);
    if (found) setPicture(found);
    return static_cast<bool>(found);
}

void Sprite::setPicture(const Picture& shown) {
    spritePicture = shown;
    Node::setContentSize(shown.getSize());
}

void Sprite::draw(Canvas& canvas) const {
    canvas.draw(spritePicture.getArtwork(), Rect::of(getContentSize()));
}

Action actions::animate(const std::vector<Picture>& frames, float secondsPerFrame) {
    return tween(secondsPerFrame * frames.size(), [frames](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite == nullptr || frames.empty()) return;
        // With 4 frames a progress of 0.5 picks frame 2, and 1 would give 4, so it is capped at 3.
        // The check for no frames must come first, as size() - 1 would wrap.
        sprite->setPicture(
            frames[std::min(static_cast<std::size_t>(progress * frames.size()), frames.size() - 1)]);
    });
}

}  // namespace engine
