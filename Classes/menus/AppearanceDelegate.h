// One of the two lists of the appearance screen. The selection lasts; the table exists only between `open`
// and `close`, since its rows keep whole pictures of boards and piece sets in memory.
#pragma once

#include <memory>
#include <vector>

#include "menus/CellAppearance.h"

class AppearanceDelegate : private ZListSource<CellAppearance> {
public:
    AppearanceDelegate(std::vector<int> ids, int selectedId, bool isBoardList);

    int getSelectedId() const { return selectedId; }

    void open(engine::Node& screen);
    void close();

    // These two do nothing while the list is closed.
    void place(const engine::Rect& area);
    void reload();

private:
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return ids.size(); }
    void fillCell(CellAppearance& cell, std::size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;

    std::vector<int> ids;
    int selectedId;
    bool isBoardList;
    engine::TableView* tableView = nullptr;
};
