// The main menu: where the game starts, and the way to every other screen.
#pragma once

#include <array>
#include <vector>

#include "framework/widgets/ZBaseGUI.h"
#include "game/PlayerInfo.h"

class ContainerGlowLines;
class ContainerPlayerInfo;

class GUIPortal final : public ZBaseGUI {
public:
    void showGUI();
    void updateOrientationChanged() override;
    bool onTouchBegan(const engine::Touch& touch) override;

    void updatePlayerInfo(const PlayerInfo* info);
    // Both do nothing before the menu is built.
    void updateBtnChessType();
    void updateBtnEvent();

    // The path of the glow line, which snakes along the edges of the large buttons.
    std::vector<engine::Vec2> getListPointLines() const;

    void loginFacebook();
    void requestPublishActionFacebook();
    void cancelPublishActionFacebook();

    // The login to the social network was started from here.
    bool openFriendsAfterLogin = false;

protected:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    // From the top down.
    std::array<ZButtonLabel*, 5> getLargeButtons() const {
        return {btnMatching, btnLobby, btnShop, btnHistory, btnPractice};
    }

    void layOutLargeButtons();
    void layOutIcons();
    void askForFriends();
    void openFriends();

    ZImage* background = nullptr;
    ZImage* btnEvent = nullptr;
    ZImage* btnHelp = nullptr;
    ZImage* btnLeaderboard = nullptr;
    ZImage* btnSetting = nullptr;
    ZImage* btnFriends = nullptr;
    ZImage* btnDarkChess = nullptr;
    ZImage* btnRedevezOzuvi = nullptr;  // Chinese chess.
    ContainerPlayerInfo* playerCard = nullptr;
    ZButtonLabel* btnMatching = nullptr;
    ZButtonLabel* btnLobby = nullptr;
    ZButtonLabel* btnShop = nullptr;
    ZButtonLabel* btnPractice = nullptr;
    ZButtonLabel* btnHistory = nullptr;
    ContainerGlowLines* glowLines = nullptr;
};
