// What the shop and the top-up screen share: the background, a title with a back button that leads to the
// main menu, and the player's card at the bottom.
#pragma once

#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZTitleBar.h"

class ContainerPlayerInfo;
struct PlayerInfo;

class CoinScreen : public ZBaseGUI {
public:
    void showGUI();
    void updatePlayerInfo(const PlayerInfo* info);

protected:
    // The first thing that initGUI does, and the first that the layout does.
    void addFrame(const char* titleKey, ComponentId backId);
    void layOutFrame();

    void returnToMenu();

    ZTitleBar titleBar;

private:
    ContainerPlayerInfo* playerCard = nullptr;
};
