/*
 * Connects plugins, engine and game at launch, then hands on the engine's later events. Moves to
 * the background and back go to the game manager, and size changes go to CrossPlatform as a
 * portrait flag.
 */
#include "framework/shell/launch/AppDelegate.h"

#include "base/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/shell/launch/MainScene.h"
#include "framework/util/ZUtility.h"
#include "game/GameManager.h"

bool AppDelegate::onLaunch() {
    // Each listener is set before its plugin's init, so a callback raised during init already has
    // a receiver.
    PluginFacebook::setListener(&socialListener);
    PluginFacebook::init();
    IAP::setListener(&purchaseListener);
    IAP::init(nullptr);

    engine::Engine& engine = engine::Engine::get();
    engine.setTitle("Zelvane");
    engine.setFrameInterval(1.0 / 60);
    engine.setScene(MainScene::createScene());

    CrossPlatform::onOrientationChanged(ZUtility::isPortrait());
    CrossPlatform::authenticateLocalPlayer();
    return true;
}

void AppDelegate::onEnterBackground() {
    game().applicationEnterBackground();
}

void AppDelegate::onEnterForeground() {
    game().applicationEnterForeground();
}

void AppDelegate::onScreenSizeChanged(int width, int height) {
    logging::debug("{} x {}", width, height);
    // Equal sides count as landscape.
    CrossPlatform::onOrientationChanged(width < height);
}
