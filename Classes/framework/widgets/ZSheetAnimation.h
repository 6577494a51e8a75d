// A frame-by-frame animation of numbered pictures: PREFIX0.png, PREFIX1.png and so on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "framework/widgets/ComponentId.h"

class ZSheetAnimation : public engine::Sprite {
public:
    ComponentId id;
    bool touchable = true;

    // Shows the first frame. A frame that cannot be loaded is left out.
    void initWithName(const std::string& prefix, int frameCount, float delay);

    // Over and over.
    void play();
    void playLoop(int times, std::function<void()> callback);
    // Sets the seconds per frame and plays from the start.
    void setDelay(float delay);

    // Stops for good; so does leaving the scene.
    void pause() { stopAllActions(); }
    void onExit() override { pause(); }

    // Stops and forgets the frames.
    void release();

    // Of the bounding box.
    float getWidth() const { return getBoundingBox().width; }
    float getHeight() const { return getBoundingBox().height; }

private:
    struct Animation {
        std::vector<engine::Picture> frames;
        float delay = 0;
    };

    Animation animation;
};
