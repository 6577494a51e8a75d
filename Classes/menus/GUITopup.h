// Buying coins with a scratch card: the form that sends it to the gateway, and the table of what cards give.
#pragma once

#include <array>
#include <vector>

#include "menus/CellTopup.h"
#include "menus/CoinScreen.h"

class ContainerNetworkItem;

class GUITopup : public CoinScreen, private ZListSource<CellTopup> {
public:
    GUITopup();

    // With empty boxes; the network stays as it was chosen.
    void showGUI();
    void showTableIndex(int row) { tableView->scrollToRow(row); }
    void updateOrientationChanged() override;

    static engine::Size getTopupNetworkViewSize();
    engine::Size getTableTopupSize() const;

    std::vector<int> topupAmounts;

private:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return topupAmounts.size(); }
    void fillCell(CellTopup& cell, std::size_t index) override;

    void addForm();
    void layOutForm();
    void layOutTable();
    void submit();

    ZImage* shopIcon = nullptr;
    std::array<ZLabel*, 3> captions{};  // Network, code and serial.
    engine::ScrollView* networkStrip = nullptr;
    ContainerNetworkItem* networkPicker = nullptr;
    ZTextBox* codeBox = nullptr;
    ZTextBox* serialBox = nullptr;
    ZButtonLabel* submitButton = nullptr;
    ZColumns header;
    engine::TableView* tableView = nullptr;
};
