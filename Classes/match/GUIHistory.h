// The list of history slots: replays a finished game, and sells further slots.
#pragma once

#include <memory>
#include <vector>

#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZTitleBar.h"
#include "match/CellHistory.h"

class GUIHistory final : public ZBaseGUI, private ZListSource<CellHistory> {
public:
    GUIHistory();

    void showGUI();
    void updateOrientationChanged() override;
    void updateListHistory();
    void showTableIndex(int index);

    void enterHistory(const HistoryInfo& info);
    // The first locked slot, which is the only one for sale; null when all are open.
    HistoryInfo* getUnlockSlotInfo() const;
    void unlockSlot();

private:
    enum class Button { Back = 1, ClearAll = 6 };

    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    std::size_t numberOfCellsInTableView(engine::TableView* /*table*/) override { return rows.size(); }
    void fillCell(CellHistory& cell, std::size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    void offerSlot();
    void startReplay(const HistoryInfo& info);

    ZTitleBar titleBar;
    ZColumns header;
    engine::TableView* table = nullptr;
    std::vector<std::shared_ptr<HistoryInfo>> rows;
};
