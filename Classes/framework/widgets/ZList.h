// What the screens with a list share. Such a screen derives from ZListSource<ItsCell> and has
//     initGUI:                   table = addTable(*this);
//     updateOrientationChanged:  placeTable(table, area);
// and calls table->reloadData() when its records change, or table->scrollToRow(index).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/controls/TableView.h"
#include "framework/widgets/ZContainer.h"

// A row. It is given its size before it is filled, so one that is reused has the table's present width.
class ZTableCell : public engine::TableCell {
public:
    void setContentSize(engine::Size size) final {
        if (size == getContentSize()) return;
        TableCell::setContentSize(size);
        updateSize();
    }

protected:
    // Lays the parts out for getContentSize().
    virtual void updateSize() = 0;
};

// Feeds a table with rows of one height. A subclass answers numberOfCellsInTableView and fillCell, and may
// override tableCellTouched and scrollViewDidScroll.
template <typename Cell>
class ZListSource : public engine::TableDataSource, public engine::TableDelegate {
public:
    using CellFactory = std::function<std::shared_ptr<Cell>()>;

    explicit ZListSource(float rowHeight) : ZListSource(rowHeight, [] { return std::make_shared<Cell>(); }) {}
    ZListSource(float rowHeight, CellFactory makeCell)
        : rowHeight(rowHeight), makeCell(std::move(makeCell)) {}

    // The table is a component of `screen`, so a rebuild removes it.
    engine::TableView* addTable(ZContainer& screen) {
        return screen.addView<engine::TableView>(engine::Size{}, this, this);
    }

    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t /*index*/) final {
        return {table->getViewSize().width, rowHeight};
    }

    std::shared_ptr<engine::TableCell> tableCellAtIndex(engine::TableView* table, std::size_t index) final {
        auto cell = std::static_pointer_cast<Cell>(table->takeSpareCell());
        if (!cell) cell = makeCell();
        cell->setContentSize(tableCellSizeForIndex(table, index));
        fillCell(*cell, index);
        return cell;
    }

    void tableCellTouched(engine::TableView* /*table*/, engine::TableCell* /*cell*/) override {}

protected:
    // The cell may have shown another row before.
    virtual void fillCell(Cell& cell, std::size_t index) = 0;

private:
    float rowHeight;
    CellFactory makeCell;
};

// Gives the table its place on the screen, which reloads it, and scrolls to its first row.
inline void placeTable(engine::TableView* table, const engine::Rect& area) {
    table->setPosition(area.origin());
    table->setViewSize(area.size());
    table->scrollToRow(0);
}
