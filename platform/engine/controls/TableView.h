// A vertical list, filled from the top, that keeps cells only for the rows in view and reuses them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace engine {

class TableView;

// The table puts a cell's origin at the bottom left corner of its row and gives it the row's size.
class TableCell : public Node {
public:
    // The row that the cell shows, or showed last.
    std::size_t getIndex() const { return rowIndex; }

private:
    friend class TableView;
    std::size_t rowIndex = 0;
};

class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
    // Fills and returns a cell, as a rule one from TableView::obtainCell.
    virtual std::shared_ptr<TableCell> tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

class TableDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableCell* cell) = 0;
};

class TableView : public ScrollView {
public:
    // The source and the delegate must outlive the table. The source is first asked by reloadData,
    // setViewSize or setContentOffset, and never by the constructor.
    TableView(Size viewSize, TableDataSource* source, TableDelegate* delegate = nullptr);

    // Asks again for the rows and for every cell in view, keeping the distance from the top if it can.
    void reloadData();

    // Does as reloadData does, but reports no scroll.
    void setContentSize(Size size) override;

    // Scrolls so that the row is the top one, or as far as the list goes.
    void scrollToRow(std::size_t index);

    // A cell that has left the view, or null.
    std::shared_ptr<TableCell> takeSpareCell();

    // A spare cell, or else a new one made from `args`. All cells of a table are of one class.
    template <typename Cell, typename... Args>
    std::shared_ptr<Cell> obtainCell(Args&&... args) {
        if (auto spare = std::dynamic_pointer_cast<Cell>(takeSpareCell())) return spare;
        return std::make_shared<Cell>(std::forward<Args>(args)...);
    }

    // Null when the row is out of view.
    TableCell* getCell(std::size_t index) const;

    // The cells in view, from the top.
    std::vector<TableCell*> getVisibleCells() const;

private:
    void onTap(Vec2 scenePoint) override;
    void onContentMoved() override;
    void rebuild();
    void measureRows();
    void showRow(std::size_t index);
    void retireCellsOutside(std::size_t first, std::size_t end);

    TableDataSource* source;
    TableDelegate* delegate;
    // In the content's coordinates, from the top row down.
    std::vector<Rect> rows;
    std::map<std::size_t, std::shared_ptr<TableCell>> cells;
    std::vector<std::shared_ptr<TableCell>> spareCells;
};

}  // namespace engine
