/*
 * Drives the engine by explicit calls in place of the real-time loop. Inputs are built as device
 * events in pixels and go through `handle`, so they meet the same checks and conversions as those
 * of a window. `stepFrame` moves the frozen clock and the scene together, while `idleFrame` runs
 * the scene with no time added.
 */
#include "engine/runtime/HeadlessEngine.h"

#include <thread>

#include "base/MainThread.h"
#include "engine/Clock.h"

namespace engine {
namespace {

using Phase = event::Pointer::Phase;

constexpr int kDragSteps = 10;
constexpr double kRestBeforeRelease = 0.25;

// Gives a size and otherwise keeps the defaults of `Display`: no events, and nothing painted. The
// size stays as built; a resize changes only the engine's own record.
class NoDisplay : public Display {
public:
    explicit NoDisplay(PixelSize size) : size(size) {}
    PixelSize getSize() const override { return size; }

private:
    PixelSize size;
};

}  // namespace

HeadlessEngine::HeadlessEngine(PixelSize size) : Engine(std::make_unique<NoDisplay>(size)) {
    Clock::freeze();
}

HeadlessEngine::~HeadlessEngine() {
    Clock::release();
}

void HeadlessEngine::stepFrame() {
    // The clock moves first, so that code run by the frame already reads the new time.
    Clock::advance(getFrameInterval());
    if (!isInBackground()) advance(getFrameInterval());
}

void HeadlessEngine::step(double seconds) {
    // Rounds to whole frames: at 1/60 s, 0.25 s is 15 frames and 0.008 s is none.
    for (auto frames = std::llround(seconds / getFrameInterval()); frames > 0; --frames) stepFrame();
}

void HeadlessEngine::idleFrame() {
    if (!isInBackground()) advance(0);
}

void HeadlessEngine::finishLoading() {
    // Looks again after each delivery, since that may have asked for more pictures. Only the queue
    // is drained; actions and ticks do not run.
    while (getTextures().isLoading()) {
        getTextures().waitForWorker();
        main_thread::drain();
    }
}

bool HeadlessEngine::waitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
    // Real time, because the engine's own clock stands still here.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        idleFrame();
    }
    return true;
}

void HeadlessEngine::touchDown(Vec2 point) {
    inject(pointer(Phase::Down, point));
}

void HeadlessEngine::touchMove(Vec2 point) {
    inject(pointer(Phase::Move, point));
}

void HeadlessEngine::touchUp(Vec2 point) {
    inject(pointer(Phase::Up, point));
}

void HeadlessEngine::tap(Vec2 point) {
    // `handle` runs no frame, so the only one comes after the release.
    handle(pointer(Phase::Down, point));
    touchUp(point);
}

void HeadlessEngine::drag(Vec2 from, Vec2 to) {
    touchDown(from);
    // Starts at 1, as the touch is already at `from`, and the last step lands exactly on `to`. At
    // 1/60 s a drag takes 1 + 10 + 15 + 1 = 27 frames.
    for (int i = 1; i <= kDragSteps; ++i)
        touchMove(from + (to - from) * (static_cast<float>(i) / kDragSteps));
    step(kRestBeforeRelease);
    touchUp(to);
}

void HeadlessEngine::turnWheel(Vec2 point, Vec2 notches) {
    inject(event::Wheel{getSceneToScreen().apply(point), notches});
}

void HeadlessEngine::pressKey(Key key) {
    inject(event::KeyPress{key});
}

void HeadlessEngine::typeText(const std::string& text) {
    inject(event::Text{text});
}

void HeadlessEngine::dropFile(const std::string& path) {
    inject(event::FileDrop{path});
}

void HeadlessEngine::resize(PixelSize size) {
    inject(event::Resize{size});
}

void HeadlessEngine::enterBackground() {
    inject(event::Background{});
}

void HeadlessEngine::enterForeground() {
    inject(event::Foreground{});
}

void HeadlessEngine::inject(const Event& event) {
    // The event comes before the frame, so its effects have had one frame to run when the call
    // returns.
    handle(event);
    stepFrame();
}

Event HeadlessEngine::pointer(Phase phase, Vec2 point) const {
    return event::Pointer{phase, getSceneToScreen().apply(point)};
}

}  // namespace engine
