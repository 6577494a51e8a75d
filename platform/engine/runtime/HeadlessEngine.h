// The engine without a window, for tests and tools. It freezes the Clock, so time moves only with its
// frames, and it draws only when the screen is captured. Each input takes the path of a real one and
// is followed by one frame. Points are in design units.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/runtime/Engine.h"

namespace engine {

class HeadlessEngine : public Engine {
public:
    explicit HeadlessEngine(PixelSize size = {640, 1136});
    ~HeadlessEngine() override;

    // One frame, or as many as make up `seconds`. In the background only the clock moves.
    void stepFrame();
    void step(double seconds);
    // A frame that takes no game time.
    void idleFrame();

    // Waits for the pictures that load in the background and delivers them. No game time passes.
    void finishLoading();

    // For what other threads or processes bring: runs frames that take no game time until `done`, or
    // gives up with false after `patience` of real time.
    bool waitUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds patience = std::chrono::seconds(30));

    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);

    // Down and up with no frame between them.
    void tap(Vec2 point);

    // Moves there in steps and lets go at rest, so that a list moves by just that much and does not
    // glide on. To fling one, use the three calls above.
    void drag(Vec2 from, Vec2 to);

    void turnWheel(Vec2 point, Vec2 notches);
    void pressKey(Key key);
    void typeText(const std::string& text);
    void dropFile(const std::string& path);
    void resize(PixelSize size);
    void enterBackground();
    void enterForeground();

private:
    void inject(const Event& event);
    Event pointer(event::Pointer::Phase phase, Vec2 point) const;
};

}  // namespace engine
