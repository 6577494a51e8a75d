/*
 * Shows two lists, one of boards and one of piece sets, and stores what is selected in them when
 * the player goes back. Opening the screen loads the packs of the listed piece sets and then opens
 * both delegates; hiding it closes them and drops the looks that are not in use. Until goBack
 * runs, a new selection lives in the delegates alone. The lists stand one above the other in
 * portrait and side by side otherwise, both with the size from getTableSize.
 */
#include "menus/GUIAppearance.h"

#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "menus/GUISetting.h"

namespace {

// The height of the title's band, and of each caption's.
constexpr float kBand = 80;
constexpr float kCaptionHeight = 60;
constexpr float kMargin = 10;

// Goes by the ids stored in the game, not by the selection in the lists, so a new choice has to be
// stored before this runs.
void unloadUnchosenLooks() {
    engine::Engine& engine = engine::Engine::get();
    for (const int id : GameUtility::getListBoardAppearanceId()) {
        if (id != game().getAppearanceBoardId())
            engine.getTextures().remove(GameUtility::getBoardImageName(id));
    }
    for (const int id : GameUtility::getListPiecesAppearanceId()) {
        if (id != game().getAppearancePiecesId()) GameUtility::unloadPiecesPack(id);
    }
}

// The caption stands in a band above the list.
void placeList(ZLabel& caption, AppearanceDelegate& list, engine::Vec2 topLeft) {
    const engine::Size size = GUIAppearance::getTableSize();
    caption.keepWithin({size.width - 2 * kMargin, kCaptionHeight});
    caption.setPosition(topLeft.x + kMargin, topLeft.y - kBand / 2);
    list.place({topLeft.x, topLeft.y - kBand - size.height, size.width, size.height});
}

}  // namespace

void GUIAppearance::showGUI() {
    ZBaseGUI::showGUI();
    for (const int id : GameUtility::getListPiecesAppearanceId()) GameUtility::loadPiecesPack(id);
    boardDelegate->open(*this);
    piecesDelegate->open(*this);
    updateOrientationChanged();
}

void GUIAppearance::onHideGUI() {
    // The delegates are made in initGUI and are null until then.
    if (!isBuilt()) return;
    boardDelegate->close();
    piecesDelegate->close();
    unloadUnchosenLooks();
}

void GUIAppearance::initGUI() {
    addFrame(ZLocalizedString("TITLE_APPEARANCE"), theme::kDialogTitleText, ZLanguageMgr::FONT_60);
    boardCaption = addCaption("LABEL_BOARD");
    piecesCaption = addCaption("LABEL_PIECES");
    boardDelegate = std::make_unique<AppearanceDelegate>(GameUtility::getListBoardAppearanceId(),
                                                         game().getAppearanceBoardId(), true);
    piecesDelegate = std::make_unique<AppearanceDelegate>(GameUtility::getListPiecesAppearanceId(),
                                                          game().getAppearancePiecesId(), false);
}

// At a height of 1000 in portrait a list gets (1000 - 80 - 10) / 2 - 80 = 375, the last 80 being
// its caption's band. The lower list then ends at a height of 10, which is kMargin.
engine::Size GUIAppearance::getTableSize() {
    const engine::Size visible = ZUtility::getVisibleSize();
    const float belowTitle = visible.height - kBand - kMargin;
    if (ZUtility::isPortrait()) return {visible.width, belowTitle / 2 - kBand};
    return {visible.width / 2 - kMargin, belowTitle - kBand};
}

void GUIAppearance::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    const float top = visible.height - kBand;
    titleBar.layOut(kBand);
    placeList(*boardCaption, *boardDelegate, {0, top});
    placeList(*piecesCaption, *piecesDelegate,
              ZUtility::isPortrait() ? engine::Vec2{0, top - kBand - getTableSize().height}
                                     : engine::Vec2{visible.width / 2 + kMargin, top});
}

void GUIAppearance::goBack() {
    const int boardId = getSelectedBoardId();
    const int piecesId = getSelectedPiecesId();
    game().setAppearanceBoardId(boardId);
    game().setAppearancePiecesId(piecesId);
    hideGUI();
    screens().setting->showGUI();
    // Packs both ids into one number: board 3 with pieces 7 gives 307. The two can be told apart
    // as long as the ids of the pieces stay below 100.
    CrossPlatform::logGoogleAnalytics("Setting", "Change Appearance", "", boardId * 100 + piecesId);
    GameUtility::showAdvert();
}
