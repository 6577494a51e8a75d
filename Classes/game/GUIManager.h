// Owns one of each screen for the whole run. A screen builds its widgets when it is first shown.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class ZBaseGUI;
class GUIAppearance;
class GUIBoard;
class GUIChangeName;
class GUIChat;
class GUICheat;
class GUIControl;
class GUICreateRoom;
class GUIDebug;
class GUIEventDailyLogin;
class GUIFriends;
class GUIHelp;
class GUIHistory;
class GUILanguage;
class GUILobby;
class GUIMessage;
class GUIPortal;
class GUISetting;
class GUIShop;
class GUITopup;
class GUIUpgradePawn;

class GUIManager {
public:
    struct Entry {
        std::string_view name;  // That of the field.
        ZBaseGUI* screen;
    };

    static GUIManager* getInstance();
    GUIManager();

    void update(float /*dt*/) {}
    // All but the message box and the developer panels.
    void hideAllGUI();
    void updateOrientationChanged();
    std::vector<Entry> getScreens() const;

    const std::shared_ptr<GUIBoard> board;
    const std::shared_ptr<GUIControl> control;
    const std::shared_ptr<GUILobby> lobby;
    const std::shared_ptr<GUICreateRoom> createRoom;
    const std::shared_ptr<GUIPortal> portal;
    const std::shared_ptr<GUIShop> shop;
    const std::shared_ptr<GUIMessage> message;
    const std::shared_ptr<GUIChat> chat;
    const std::shared_ptr<GUIDebug> debug;
    const std::shared_ptr<GUICheat> cheat;
    const std::shared_ptr<GUIUpgradePawn> upgradePawn;
    const std::shared_ptr<GUIEventDailyLogin> eventDailyLogin;
    const std::shared_ptr<GUIHelp> help;
    const std::shared_ptr<GUIChangeName> changeName;
    const std::shared_ptr<GUISetting> setting;
    const std::shared_ptr<GUIFriends> friends;
    const std::shared_ptr<GUILanguage> language;
    const std::shared_ptr<GUITopup> topup;
    const std::shared_ptr<GUIAppearance> appearance;
    const std::shared_ptr<GUIHistory> history;
};

// The shorthand for the registry. A screen's constructor must not use it.
inline GUIManager& screens() {
    return *GUIManager::getInstance();
}
