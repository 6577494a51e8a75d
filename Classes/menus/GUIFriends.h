// The player and the friends on the social network, ranked by experience. A tap on a friend invites them.
#pragma once

#include <vector>

#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZTitleBar.h"
#include "menus/CellFriend.h"

class GUIFriends : public ZBaseGUI, private ZListSource<CellFriend> {
public:
    GUIFriends();

    // Also asks the network for the list.
    void showGUI();
    // Ranks the list and shows it, best first.
    void refreshTable();
    void showTableIndex(int row) { tableView->scrollToRow(row); }
    void logoutFacebook();
    void updateOrientationChanged() override;

    // In the order shown.
    std::vector<FriendFBInfo> friends;

private:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return friends.size(); }
    void fillCell(CellFriend& cell, std::size_t index) override { cell.updateInfo(friends[index]); }
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void layOutTopBar();
    void sortBy(CellFriend::Header column);
    void returnToMenu();

    ZTitleBar titleBar;
    ZImage* btnRefresh = nullptr;
    ZImage* btnInvite = nullptr;
    ZImage* btnLogout = nullptr;
    ZColumns header;
    engine::TableView* tableView = nullptr;

    // The direction of the next sort: best first by rank or score, and Z to A by name.
    bool increaseExp = false;
    bool increaseName = false;
};
