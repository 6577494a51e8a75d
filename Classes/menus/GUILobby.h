// The lobby: the rooms of the current game type by level, with sorting, search, matching and creation.
#pragma once

#include <array>
#include <cstddef>
#include <string>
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

    // The box at the top. The rename dialog has one of the same size.
    static engine::Size getTextBoxSize();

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

private:
    using Order = bool (*)(const RoomInfo&, const RoomInfo&);

    struct Tab {
        ZButtonLabel* button = nullptr;
        ZImage* leftIcon = nullptr;
        ZImage* rightIcon = nullptr;
    };

    void update(float seconds) override;
    std::size_t numberOfCellsInTableView(engine::TableView* view) override;
    void fillCell(CellRoom& cell, std::size_t index) override;
    void tableCellTouched(engine::TableView* view, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void addTabs();
    void layOutTabs();
    void refresh();
    void openCreateRoom() const;
    void startMatching() const;
    void sortRooms(Order ascending, bool& descendsNext);

    ZImage* btnBack = nullptr;
    ZImage* btnRefresh = nullptr;
    ContainerPlayerInfo* playerCard = nullptr;
    ZButtonLabel* btnCreateRoom = nullptr;
    ZButtonLabel* btnMatch = nullptr;
    std::array<Tab, 3> tabs;
    ZColumns header;
    ZTextBox* searchBox = nullptr;
    engine::TableView* table = nullptr;

    std::vector<RoomInfo> listRoomAll;
    std::vector<const RoomInfo*> listRoomShown;  // Into listRoomAll.
    LobbyLevel currentLevel = LobbyLevel::Beginner;
    LobbyLevel lastLevel = LobbyLevel::Beginner;

    // For that many seconds the service's updates wait, so that rows do not move under the finger.
    float refreshHold = 0;
    bool isUpdateWaiting = false;
    bool isListening = false;

    // Whether the next sort by that column is descending.
    bool sortRoomId = false;
    bool sortRoomTime = false;
    bool sortRoomBet = false;
    bool sortRoomPlayers = false;
};
