#include "framework/shell/launch/MainScene.h"

#include "base/Log.h"
#include "engine/runtime/Engine.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZLayerMgr.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "match/GUIMessage.h"

engine::NodePtr MainScene::createScene() {
    auto scene = std::make_shared<engine::Node>();
    auto* mainLayer = scene->emplaceChild<MainScene>();
    mainLayer->init();
    ZLayerMgr::getInstance()->build(*scene);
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
    // The message on screen may be the only way on, such as the offer to reconnect.
    screens().message->interrupt(ZLocalizedString("TITLE_CONFIRM"),
                                 ZLocalizedString("MESSAGE_CONFIRM_QUIT_GAME"),
                                 [] { engine::Engine::get().quit(); });
    return true;
}

void MainScene::updateOrientationChanged() {
    setContentSize(ZUtility::getVisibleSize());
}
