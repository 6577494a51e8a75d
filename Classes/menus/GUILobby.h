// The lobby: the rooms of the current game type by level, with sorting, search, matching and creation.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "RoomClient/NetworkLogicListener.h"
#include "framework/widgets/ZBaseGUI.h"
#include "game/PlayerInfo.h"
#include "menus/CellRoom.h"

class ContainerPlayerInfo;

class GUILobby final : public ZBaseGUI,
                       public engine::EditBoxDelegate,
                       public ZListSource<CellRoom>,
                       public NetworkLogicListener {
public:
    GUILobby();

    void showGUI();
    void updatePlayerInfo(const PlayerInfo* info);

    // Reads the service's rooms anew and leaves none shown, so updateListRoom has to follow.
    void refreshListRoom();
    // Shows the public rooms of the current level, in the service's order. Both work before the first show.
    void updateListRoom();
    // Chooses the tab. It does not filter the list.
    void showLobby(LobbyLevel level);
    void showTableIndex(std::size_t row);
    void enterRoom(const RoomInfo& room);

    void updateOrientationChanged() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onRoomListUpdate() override;

protected:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;
};
