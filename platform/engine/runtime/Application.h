// What the engine tells the program it runs. Every call comes on the main thread.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Builds the scene. False ends the program.
    virtual bool onLaunch() = 0;

    // The window was minimised; frames have stopped already.
    virtual void onEnterBackground() {}

    // Frames run again, and the time away is in none of them.
    virtual void onEnterForeground() {}

    // In pixels.
    virtual void onScreenSizeChanged(int /*width*/, int /*height*/) {}
};

}  // namespace engine
