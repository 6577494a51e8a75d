#include "engine/Files.h"
#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "match/GUIEventDailyLogin.h"
#include "menus/GUIPortal.h"

namespace {

// King chess has boards and pieces of its own under the same names. No screen switches to or from it.
void preferKingChessPictures() {
    std::vector<std::filesystem::path> folders = engine::files::searchPaths();
    folders.insert(folders.begin(), folders.front() / "KingChess");
    engine::files::setSearchPaths(std::move(folders));
}

}  // namespace

void GameManager::initGame() {
    initData();
    preloadContent();
}

void GameManager::initData() {
    nameLobby(chessType);
    if (GameUtility::isKingChess()) preferKingChessPictures();
    engine::TextureCache& textures = engine::Engine::get().getTextures();
    textures.setPackKey(engine::builtPackKey());
    textures.setPacksPremultiplied(true);
    chargeAbandonedMatch();
}

void GameManager::preloadContent() {
    screens().portal->showGUI();
    CrossPlatform::requestProducts();
    connect();

    for (const char* sound : {"sound/alert.mp3", "sound/click_mouth.mp3", "sound/chess_move.mp3",
                              "sound/chess_attack.mp3", "sound/chess_check.mp3"}) {
        ZUtility::preloadSound(sound);
    }

    // The ids as the board will ask for them: a stored one that this game type lacks would leave it bare.
    std::vector<std::string> pictures{GameUtility::getPiecesPackName(getAppearancePiecesId()) + ".pvr.ccz",
                                      GameUtility::getBoardImageName(getAppearanceBoardId()),
                                      "WhiteBlank1x1.png", "GUI/GUIBoard/Background.jpg"};
    if (!GameUtility::isKingChess()) pictures.emplace_back("GUI/GUIBoard/BoardLine.png");

    contentLoaded = false;
    if (!ZUtility::getInstance()->loadImageAsync(pictures, [this] { onFinishLoadContent(); }))
        onFinishLoadContent();
}

void GameManager::onFinishLoadContent() {
    GameUtility::loadPiecesPack(getAppearancePiecesId());
    contentLoaded = true;
    switch (network().getState()) {
        case State::Initialized:
        case State::Connecting:
        case State::Disconnecting:
        case State::Disconnected: return;
        default: completeStartUp();
    }
}

// Runs when the content and the connection are both there, and again on every later connection.
void GameManager::completeStartUp() {
    hideMessage();
    showFirstLoginBonus();
    screens().eventDailyLogin->initEvent();
}

void GameManager::update(float dt) {
    network().run();
    countDownAnswers(dt);
    waitForBoardState(dt);
    welcomeNewcomers();
}

void GameManager::onOrientationChanged() {
    screens().updateOrientationChanged();
}
