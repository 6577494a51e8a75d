/*
 * Creates the full set of screens once and applies operations to the whole set. Hiding and turning
 * both walk the list from getScreens, so a screen missing from that list is still owned but is
 * passed over by both. The concrete screen headers are needed here because creating a screen and
 * converting it to ZBaseGUI require its complete type.
 */
#include "game/GUIManager.h"

#include "base/Immortal.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/shell/launch/MainScene.h"
#include "framework/widgets/ZLayerMgr.h"
#include "match/GUIBoard.h"
#include "match/GUIChat.h"
#include "match/GUICheat.h"
#include "match/GUIControl.h"
#include "match/GUIDebug.h"
#include "match/GUIEventDailyLogin.h"
#include "match/GUIHistory.h"
#include "match/GUIMessage.h"
#include "match/GUIUpgradePawn.h"
#include "menus/GUIAppearance.h"
#include "menus/GUIChangeName.h"
#include "menus/GUICreateRoom.h"
#include "menus/GUIFriends.h"
#include "menus/GUIHelp.h"
#include "menus/GUILanguage.h"
#include "menus/GUILobby.h"
#include "menus/GUIPortal.h"
#include "menus/GUISetting.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"

GUIManager* GUIManager::getInstance() {
    // Built on the first call. A screen constructor that came back here would enter this
    // initialisation again before it had finished, which C++ does not allow.
    static Immortal<GUIManager> instance;
    return instance.get();
}

// Members are initialised in the order of their declaration in the class, whatever the order here,
// so keep the two lists alike.
GUIManager::GUIManager()
    : board(std::make_shared<GUIBoard>()),
      control(std::make_shared<GUIControl>()),
      lobby(std::make_shared<GUILobby>()),
      createRoom(std::make_shared<GUICreateRoom>()),
      portal(std::make_shared<GUIPortal>()),
      shop(std::make_shared<GUIShop>()),
      message(std::make_shared<GUIMessage>()),
      chat(std::make_shared<GUIChat>()),
      debug(std::make_shared<GUIDebug>()),
      cheat(std::make_shared<GUICheat>()),
      upgradePawn(std::make_shared<GUIUpgradePawn>()),
      eventDailyLogin(std::make_shared<GUIEventDailyLogin>()),
      help(std::make_shared<GUIHelp>()),
      changeName(std::make_shared<GUIChangeName>()),
      setting(std::make_shared<GUISetting>()),
      friends(std::make_shared<GUIFriends>()),
      language(std::make_shared<GUILanguage>()),
      topup(std::make_shared<GUITopup>()),
      appearance(std::make_shared<GUIAppearance>()),
      history(std::make_shared<GUIHistory>()) {}

// The pointers do not own the screens; they stay valid because the manager's own pointers are
// const and live as long as it does.
std::vector<GUIManager::Entry> GUIManager::getScreens() const {
    return {
        {"board", board.get()},
        {"control", control.get()},
        {"lobby", lobby.get()},
        {"createRoom", createRoom.get()},
        {"portal", portal.get()},
        {"shop", shop.get()},
        {"message", message.get()},
        {"chat", chat.get()},
        {"debug", debug.get()},
        {"cheat", cheat.get()},
        {"upgradePawn", upgradePawn.get()},
        {"eventDailyLogin", eventDailyLogin.get()},
        {"help", help.get()},
        {"changeName", changeName.get()},
        {"friends", friends.get()},
        {"setting", setting.get()},
        {"language", language.get()},
        {"topup", topup.get()},
        {"appearance", appearance.get()},
        {"history", history.get()},
    };
}

void GUIManager::hideAllGUI() {
    CrossPlatform::setBannerVisible(false);
    for (const auto& [name, screen] : getScreens()) {
        // These three stay up, so a message shown before the call is still there after it.
        const bool stays = screen == message.get() || screen == debug.get() || screen == cheat.get();
        if (!stays && screen->isShown()) screen->hideGUI(false);
    }
}

void GUIManager::updateOrientationChanged() {
    // The cast gives null when the main layer is of another class, and then only the screens are
    // told.
    if (auto* main = dynamic_cast<MainScene*>(ZLayerMgr::getInstance()->mainLayer))
        main->updateOrientationChanged();
    for (const auto& [name, screen] : getScreens()) {
        // A hidden screen hears nothing of the turn.
        if (screen->isShown()) screen->updateOrientationChanged();
    }
}
