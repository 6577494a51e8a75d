/*
 * Provides the common frame of the coin screens and keeps the player's card up to date. A derived
 * screen adds the frame while it is being built and lays it out before its own parts; each showing
 * then refreshes the card.
 */
#include "menus/CoinScreen.h"

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "match/ContainerPlayerInfo.h"
#include "menus/GUIPortal.h"

void CoinScreen::showGUI() {
    ZBaseGUI::showGUI();
    updatePlayerInfo(game().myInfo.get());
}

void CoinScreen::updatePlayerInfo(const PlayerInfo* info) {
    // The card pointer is null until the frame is added, so earlier updates are dropped.
    if (isBuilt()) playerCard->updatePlayerInfo(info);
}

void CoinScreen::addFrame(const char* titleKey, ComponentId backId) {
    addBackground();
    titleBar = ZTitleBar(*this, ZLocalizedString(titleKey), backId);
    playerCard = ContainerPlayerInfo::addOwnCard(*this);
}

void CoinScreen::layOutFrame() {
    titleBar.layOut(GameConst::GUI_SHOP_ABOVE_HEIGHT, true);
    playerCard->updateSize({ZUtility::getVisibleSize().width, GameConst::GUI_SHOP_BOTTOM_HEIGHT});
}

// The manager leaves a dropped connection alone while these screens are up.
void CoinScreen::returnToMenu() {
    hideGUI();
    screens().portal->showGUI();
    game().connectIfDisconnected();
}
