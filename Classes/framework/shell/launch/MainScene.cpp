/*
 * Builds the root scene and connects it to the game. createScene adds the main layer first, lets
 * ZLayerMgr build onto the same scene, and only then starts the game. From then on each update is
 * passed to the game manager.
 */
#include "framework/shell/launch/MainScene.h"

#include "base/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZLayerMgr.h"
#include "game/GameManager.h"
#include "game/Messages.h"

engine::NodePtr MainScene::createScene() {
    auto scene = std::make_shared<engine::Node>();
    auto* mainLayer = scene->emplaceChild<MainScene>();
    mainLayer->init();
    ZLayerMgr::getInstance()->build(*scene);
    // Set before initGame, so that the game can reach the main layer through ZLayerMgr from its
    // first step.
    ZLayerMgr::getInstance()->mainLayer = mainLayer;
    game().initGame();
    return scene;
}

void MainScene::init() {
    setKeyEnabled(true);
    startUpdates();
    engine::Engine::get().setKeepScreenOn(true);
}

void MainScene::update(float dt) {
    game().update(dt);
}

bool MainScene::onKeyPressed(engine::Key key) {
    if (key != engine::Key::Back) return false;
    logging::debug("You pressed back button");
    // Nothing quits until the player confirms; declining brings the rejoin offer up again.
    showConfirm(
        "TITLE_CONFIRM", "MESSAGE_CONFIRM_QUIT_GAME", [] { engine::Engine::get().quit(); },
        [] { game().repeatRejoinOffer(); });
    return true;
}

void MainScene::updateOrientationChanged() {
    setContentSize(ZUtility::getVisibleSize());
}
