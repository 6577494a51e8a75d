/*
 * Collects numbered pictures as frames and plays them as actions of the sprite itself, so
 * initWithName comes before any playing.
 */
#include "framework/widgets/ZSheetAnimation.h"

#include "engine/runtime/Engine.h"

using namespace engine::actions;

void ZSheetAnimation::initWithName(const std::string& prefix, int frameCount, float delay) {
    animation = {{}, delay};
    for (int i = 0; i < frameCount; ++i) {
        if (auto frame = engine::Engine::get().findPicture(prefix + std::to_string(i) + ".png")) {
            animation.frames.push_back(std::move(frame));
        }
    }
    if (!animation.frames.empty()) setPicture(animation.frames.front());
}

void ZSheetAnimation::play() {
    if (!animation.frames.empty()) runAction(forever(animate(animation.frames, animation.delay)));
}

void ZSheetAnimation::playLoop(int times, std::function<void()> callback) {
    std::vector steps{repeat(animate(animation.frames, animation.delay), times)};
    // As the last step of the sequence the callback runs once, after all repeats.
    if (callback) steps.push_back(call(std::move(callback)));
    runAction(sequence(steps));
}

void ZSheetAnimation::setDelay(float delay) {
    animation.delay = delay;
    // The running action was built with the old delay, so it has to be replaced. A playLoop ends
    // here too, without its callback, and endless play follows.
    stopAllActions();
    play();
}

void ZSheetAnimation::release() {
    stopAllActions();
    animation = {};
}
