// The lowest layer of the root scene: it drives the game every frame and answers the back key.
#pragma once

#include "engine/scene/Layer.h"

class MainScene : public engine::Layer {
public:
    // Builds the root scene with its layers, and starts the game in it.
    static engine::NodePtr createScene();

    void init();
    void update(float dt) override;
    bool onKeyPressed(engine::Key key) override;
    void updateOrientationChanged();
};
