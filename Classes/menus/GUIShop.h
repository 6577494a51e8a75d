// The shop: packs of coins, and an advert to watch. It starts a purchase; the manager pays for it.
#pragma once

#include <vector>

#include "menus/CellShop.h"
#include "menus/CoinScreen.h"

class GUIShop : public CoinScreen, private ZListSource<CellShop> {
public:
    GUIShop();

    // Buys the row that was tapped last.
    void buyItem();
    void showTableIndex(int row) { tableView->scrollToRow(row); }
    void updateOrientationChanged() override;

    std::vector<ItemInfo> items;
    int selectedIndex = 0;

private:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return items.size(); }
    void fillCell(CellShop& cell, std::size_t index) override { cell.updateInfo(items[index]); }
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void offerPurchase(const ItemInfo& item);

    ZColumns header;
    ZLabel* dollarSign = nullptr;
    ZImage* coin = nullptr;
    engine::TableView* tableView = nullptr;
};
