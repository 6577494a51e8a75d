/*
 * Turns device events, time and the scene into frames. In `run`, each turn takes the display's
 * events, sends them through `handle` to the stage or the application, advances the scene by the
 * time that has passed, then lists what is visible and presents it. Geometry is worked out afresh
 * from `screenSize` and `designSize` at each call, so drawing, touches and text input agree on
 * where things are. Layouts hear of a new visible size only when it differs from the last one
 * announced.
 */
#include "engine/runtime/Engine.h"

#include <cassert>
#include <cmath>
#include <thread>
#include <utility>

#include "base/MainThread.h"
#include "engine/Clock.h"
#include "engine/controls/EditBox.h"
#include "engine/graphics/Snapshot.h"
#include "engine/runtime/Stage.h"

namespace engine {
namespace {

// How often a minimised game looks whether it is wanted again, in seconds.
constexpr double kBackgroundInterval = 0.1;

// A screen that has been still for some frames is looked at less often. Input ends the pause at once;
// what the network brings has to wait for it, which is why it is no longer.
constexpr int kFramesUntilStill = 6;
constexpr double kStillInterval = 0.025;

// Set for as long as an engine lives; `get` and `find` read it without a lock.
Engine* running = nullptr;

Rect rectOf(PixelSize size) {
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace

// Has one overload for each kind in `Event`, so `std::visit` will not compile when a new kind
// lacks one. It is built afresh for each event and only borrows the engine and the stage.
struct Engine::EventHandler {
    Engine& engine;
    Stage& stage;

    void operator()(const event::Pointer& pointer) const {
        if (engine.inBackground) return;
        const Vec2 point = toScene(pointer.point);
        switch (pointer.phase) {
            case event::Pointer::Phase::Down:
                // A finger on a bar beside the view touches nothing.
                if (!engine.getViewArea().contains(pointer.point)) return;
                return stage.beginTouch(point);
            // Moves and ups count from anywhere, bars included, so that a touch which began in the
            // view can leave it and still end.
            case event::Pointer::Phase::Move: return stage.moveTouch(point);
            case event::Pointer::Phase::Up: return stage.endTouch(point);
        }
    }

    void operator()(const event::Wheel& wheel) const {
        if (!engine.inBackground) stage.turnWheel(toScene(wheel.point), wheel.notches);
    }

    void operator()(const event::KeyPress& press) const {
        if (!engine.inBackground) stage.pressKey(press.key);
    }

    // Text goes to the edit box that has the focus and is dropped when there is none. Unlike
    // touches and keys, it is not held back in the background.
    void operator()(const event::Text& typed) const {
        if (const auto box = stage.getFocus()) box->insertText(typed.text);
    }

    void operator()(const event::Composition& composition) const {
        if (const auto box = stage.getFocus()) box->setComposition(composition.text);
    }

    void operator()(const event::FileDrop& drop) const {
        // A copy, since a handler may replace itself.
        if (const auto handler = engine.fileDropHandler) handler(drop.path);
    }

    void operator()(const event::Resize& resize) const {
        // An empty size would make `getVisibleSize` divide by zero.
        if (rectOf(resize.size).isEmpty() || resize.size == engine.screenSize) return;
        engine.screenSize = resize.size;
        if (engine.application != nullptr) {
            engine.application->onScreenSizeChanged(resize.size.width, resize.size.height);
        }
        // Comes after the application's call, which may set another design size; the stage then
        // hears only the final result.
        engine.announceVisibleSize();
    }

    void operator()(const event::Background& /*event*/) const {
        // `exchange` gives the former state, so a second Background in a row does nothing.
        if (std::exchange(engine.inBackground, true)) return;
        stage.cancelTouch();
        if (engine.application != nullptr) engine.application->onEnterBackground();
    }

    void operator()(const event::Foreground& /*event*/) const {
        if (!std::exchange(engine.inBackground, false)) return;
        // Without this, the first frame back would advance the scene by the whole time away: 600
        // seconds after ten minutes.
        engine.lastFrameTime = Clock::now();
        if (engine.application != nullptr) engine.application->onEnterForeground();
    }

    void operator()(const event::Quit& /*event*/) const { engine.quit(); }

    Vec2 toScene(Vec2 pixel) const { return engine.getSceneToScreen().inverse().apply(pixel); }
};

// `screenSize` asks the member `display`, which must therefore stay declared before it.
Engine::Engine(std::unique_ptr<Display> device)
    : display(std::move(device)), stage(std::make_unique<Stage>()), screenSize(display->getSize()) {
    assert(running == nullptr);
    running = this;
    // The size at the start counts as announced; a design size set later is noticed by the next
    // `advance`.
    announcedSize = getVisibleSize();
}

Engine::~Engine() {
    // Dying nodes may still call on the engine.
    stage->clear();
    // The members are destroyed after this body, when `find` already gives null. That is why the
    // scene is emptied first.
    running = nullptr;
}

Engine& Engine::get() {
    assert(running != nullptr);
    return *running;
}

Engine* Engine::find() {
    return running;
}

// ---- Running

bool Engine::launch(Application& launched) {
    // Set before `onLaunch`, and left set even if that returns false.
    application = &launched;
    return launched.onLaunch();
}

bool Engine::run(Application& launched) {
    if (!launch(launched)) return false;
    // Taken after the launch, so that the time spent loading is not part of the first frame.
    lastFrameTime = Clock::now();
    int framesUntilStill = kFramesUntilStill;
    while (!quitting) {
        const double start = Clock::now();
        // The whole batch is handled even if it holds a Quit, and the turn is finished before the
        // loop ends.
        for (const Event& event : display->takeEvents()) handle(event);
        if (!inBackground) {
            const double now = Clock::now();
            advance(now - std::exchange(lastFrameTime, now));
            // A repaint sets the count back to 6; the sixth unchanged frame in a row brings it to
            // 0.
            framesUntilStill = present() ? kFramesUntilStill : std::max(framesUntilStill - 1, 0);
        }
        if (framesUntilStill == 0 && !inBackground) {
            // The wait is counted from the start of the turn: after 5 ms of work it lasts at most
            // 20 ms. An event restores the full pace for at least the next few frames.
            if (display->awaitEvent(start + kStillInterval - Clock::now()))
                framesUntilStill = kFramesUntilStill;
            continue;
        }
        const double interval = inBackground ? kBackgroundInterval : frameInterval;
        // Sleeps for what is left of the interval, and not at all if the work took longer. In the
        // background nothing is advanced, so calls posted to the main thread wait as well.
        std::this_thread::sleep_for(std::chrono::duration<double>(start + interval - Clock::now()));
    }
    return true;
}

void Engine::handle(const Event& event) {
    std::visit(EventHandler{*this, *stage}, event);
}

void Engine::advance(double seconds) {
    // Drained first, so that what was delivered shows in this same frame.
    main_thread::drain();
    stage->advance(seconds);
    announceVisibleSize();
}

void Engine::announceVisibleSize() {
    // The new size is stored before the stage is told, so a nested call finds nothing to announce.
    // Going from 640x1136 to 1280x2272 pixels announces nothing, as both show 640x1136 units.
    if (std::exchange(announcedSize, getVisibleSize()) != getVisibleSize()) stage->announceVisibleSize();
}

// ---- Drawing

std::vector<DrawItem> Engine::listFrame() const {
    Canvas canvas;
    stage->visitVisible(getSceneToScreen(), getViewArea(),
                        [&](const Node& node, const Transform& toScreen, const Rect& clip) {
                            // Skips only this node's own drawing; the walk goes on.
                            if (node.getOpacity() == 0 || node.isBlinkedOut()) return;
                            canvas.setPen({toScreen, clip, withAlpha(node.getColor(), node.getOpacity())});
                            node.draw(canvas);
                        });
    return canvas.takeItems();
}

bool Engine::present() {
    std::optional<PixelRect> inputArea;
    if (const auto box = stage->getFocus()) {
        // The right-hand transform applies first: from the box to the scene, then to pixels.
        const Transform toScreen = getSceneToScreen() * box->getTransformToScene();
        inputArea = PixelRect::snapped(toScreen.apply(Rect::of(box->getContentSize())));
    }
    display->setTextInputArea(inputArea);
    return display->present(listFrame());
}

Bitmap Engine::captureScreen() {
    // The snapshot is kept between captures and made anew only when the window's size has changed.
    if (!snapshot || snapshot->getArea() != PixelRect::snapped(rectOf(screenSize))) {
        snapshot = std::make_unique<Snapshot>(screenSize.width, screenSize.height);
    }
    return snapshot->paint(listFrame());
}

// ---- The scene and its size

void Engine::setScene(NodePtr scene) {
    stage->setScene(std::move(scene));
}

Node& Engine::getScene() const {
    return stage->getScene();
}

Node& Engine::getOverlay() const {
    return stage->getOverlay();
}

Size Engine::getVisibleSize() const {
    // A square window counts as landscape. Only the design's height is used: a portrait window of
    // 1080x1920 shows 1136 * 1080 / 1920 = 639 units across.
    const Size suited = screenSize.width < screenSize.height ? kPortraitDesign : kLandscapeDesign;
    const float height = (designSize.isEmpty() ? suited : designSize).height;
    const Rect view = getViewArea();
    return {height * view.width / view.height, height};
}

Rect Engine::getViewArea() const {
    Rect view = rectOf(screenSize);
    // Whole pixels, so that the bars have sharp edges.
    const float longest = std::floor(kLongestShape * std::min(view.width, view.height));
    // At most one side can be too long. A window of 1000x3000 gets a view 2400 high that starts at
    // y = 300, with a bar of 300 at each end.
    if (view.height > longest) {
        view.y = std::floor((view.height - longest) / 2);
        view.height = longest;
    }
    if (view.width > longest) {
        view.x = std::floor((view.width - longest) / 2);
        view.width = longest;
    }
    return view;
}

Transform Engine::getSceneToScreen() const {
    const Rect view = getViewArea();
    const float scale = view.height / getVisibleSize().height;
    // The scene's y runs upwards and the screen's downwards, hence the negative scale and the
    // origin at the view's bottom left. In that 1000x3000 window, scene y = 0 lands on pixel 2700
    // and y = 1136 on pixel 300.
    return {{scale, 0}, {0, -scale}, {view.x, view.maxY()}};
}

// ---- Resources and the device

Picture Engine::findPicture(const std::string& name) {
    if (Picture frame = spriteFrames.find(name)) return frame;
    return textures.load(name);
}

void Engine::setIcon(const std::string& pictureFile) {
    // A picture that cannot be loaded leaves the icon as it was.
    if (const TexturePtr icon = textures.load(pictureFile)) display->setIcon(*icon->getBitmap());
}

void Engine::setKeepScreenOn(bool on) {
    keepScreenOn = on;
    display->setKeepScreenOn(on);
}

void Engine::setFileDropHandler(std::function<void(const std::string&)> handler) {
    fileDropHandler = std::move(handler);
}

}  // namespace engine
