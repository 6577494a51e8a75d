// The frame loop, and the owner of the scene and the caches. There is one at a time:
//     engine::Engine engine(engine::openWindow({}));
//     engine.run(application);
// Nodes, textures and fonts may outlive it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Picture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Display.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"

namespace engine {

class Snapshot;
class Stage;

inline constexpr Size kPortraitDesign{640, 1136};
inline constexpr Size kLandscapeDesign{1136, 640};
// The longest side of the longest phone, in short sides. A window of a longer shape shows the scene at
// that shape, between black bars, since the screens' layouts are made for phones.
inline constexpr float kLongestShape = 2.4F;

class Engine {
public:
    explicit Engine(std::unique_ptr<Display> display);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    virtual ~Engine();

    // The engine, which must exist; and the same or null.
    static Engine& get();
    static Engine* find();

    // ---- Running

    // Tells the application to launch; it hears of the device from then on, and must stay alive for
    // as long as events are handled.
    bool launch(Application& application);

    // Launches, then runs frames in real time until `quit`. False when the launch failed.
    bool run(Application& application);

    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }
    bool isInBackground() const { return inBackground; }

    // 1/60 s at first.
    double getFrameInterval() const { return frameInterval; }
    void setFrameInterval(double seconds) { frameInterval = seconds; }

    // The one way in for everything that happens on the device.
    void handle(const Event& event);

    // ---- The scene

    // The new scene enters at once. There is an empty one at first.
    void setScene(NodePtr scene);
    Node& getScene() const;

    // For the host's own sheets: drawn above the scene, and offered touches and keys before it.
    Node& getOverlay() const;

    Stage& getStage() const { return *stage; }

    // ---- Sizes. The whole design height is always in view, and the visible width follows the shape of
    // the view. Until a design size is set, it is the one above that suits the window.

    void setDesignSize(Size size) { designSize = size; }
    Size getVisibleSize() const;
    PixelSize getScreenSize() const { return screenSize; }
    // The part of the window, in pixels from the top left corner, that the scene fills: all of it,
    // unless the window is longer than `kLongestShape`.
    Rect getViewArea() const;

    // From the scene's coordinates to pixels from the top left corner.
    Transform getSceneToScreen() const;

    // ---- Resources

    TextureCache& getTextures() { return textures; }
    SpriteFrameCache& getSpriteFrames() { return spriteFrames; }
    FontCache& getFonts() { return fonts; }

    // The sprite frame of that name, else the picture file, else the null picture.
    Picture findPicture(const std::string& name);

    // ---- The device

    void setTitle(const std::string& title) { display->setTitle(title); }
    void setIcon(const std::string& pictureFile);
    bool isKeepingScreenOn() const { return keepScreenOn; }
    void setKeepScreenOn(bool on);

    // Hears the path of a file dropped on the window. An empty function stops that.
    void setFileDropHandler(std::function<void(const std::string& path)> handler);

    // The screen as it would be drawn now, overlay included; writePng saves it.
    Bitmap captureScreen();

protected:
    // Delivers what was posted to the main thread, then runs actions and ticks. It draws nothing.
    void advance(double seconds);

private:
    struct EventHandler;

    bool present();
    std::vector<DrawItem> listFrame() const;
    void announceVisibleSize();

    std::unique_ptr<Display> display;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    FontCache fonts;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<Snapshot> snapshot;
    Application* application = nullptr;
    std::function<void(const std::string&)> fileDropHandler;

    PixelSize screenSize;
    Size designSize;
    Size announcedSize;
    double frameInterval = 1.0 / 60;
    double lastFrameTime = 0;
    bool quitting = false;
    bool inBackground = false;
    bool keepScreenOn = false;
};

}  // namespace engine
