/*
 * Shows a long list with cells for the visible rows alone. The source gives the sizes of all rows,
 * which measureRows stacks into rectangles; each move of the content then finds the range in view,
 * retires the cells outside it and asks the source for those that are new. Retired cells wait in a
 * spare list, from which takeSpareCell hands them out for reuse.
 */
#include "engine/controls/TableView.h"

#include <cassert>

namespace engine {
namespace {

// A row that shows no more than this is out of view.
constexpr float kSliver = 0.01F;

}  // namespace

TableView::TableView(Size viewSize, TableDataSource* source, TableDelegate* delegate)
    : ScrollView(viewSize), source(source), delegate(delegate) {
    assert(source != nullptr);
    setDelegate(delegate);
}

void TableView::reloadData() {
    rebuild();
    if (!rows.empty()) notifyScroll();
}

void TableView::setContentSize(Size size) {
    ScrollView::setContentSize(size);
    rebuild();
}

void TableView::scrollToRow(std::size_t index) {
    onContentMoved();
    // Brings the top of the row to the top of the view, as far as the range allows; an index past
    // the last row goes to the end.
    setContentOffset({0, index < rows.size() ? getViewSize().height - rows[index].maxY() : 0});
}

std::shared_ptr<TableCell> TableView::takeSpareCell() {
    if (spareCells.empty()) return nullptr;
    auto cell = std::move(spareCells.back());
    spareCells.pop_back();
    return cell;
}

TableCell* TableView::getCell(std::size_t index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> TableView::getVisibleCells() const {
    std::vector<TableCell*> visible;
    visible.reserve(cells.size());
    for (const auto& entry : cells) visible.push_back(entry.second.get());
    return visible;
}

void TableView::onTap(Vec2 scenePoint) {
    const float y = getContent()->toLocal(scenePoint).y;
    // The search covers rows that have a cell, and a tap on a shared edge belongs to the upper
    // row.
    const auto hit = std::ranges::find_if(
        cells, [&](const auto& entry) { return y >= rows[entry.first].y && y < rows[entry.first].maxY(); });
    if (hit == cells.end() || delegate == nullptr) return;
    const auto cell = hit->second;  // The delegate may reload the table.
    delegate->tableCellTouched(this, cell.get());
}

void TableView::onContentMoved() {
    // Never ask for a row that the source has dropped since the last reload.
    if (source->numberOfCellsInTableView(this) != rows.size()) measureRows();

    const float bottom = -getContentOffset().y;
    const float top = bottom + getViewSize().height;
    const auto indexOfFirst = [this](auto isAbove) {
        return static_cast<std::size_t>(std::ranges::partition_point(rows, isAbove) - rows.begin());
    };
    // Row 0 lies highest, so y falls as the index grows and a binary search works. With ten rows
    // of 100 in a view of 300, the start shows 700 to 1000, giving first 0 and end 3.
    const std::size_t first = indexOfFirst([&](const Rect& row) { return row.y > top - kSliver; });
    const std::size_t end = indexOfFirst([&](const Rect& row) { return row.maxY() > bottom + kSliver; });
    // Retiring comes first, so that the source can reuse these cells for the rows added below.
    retireCellsOutside(first, end);
    for (std::size_t index = first; index < std::min(end, rows.size()); ++index) {
        if (!cells.contains(index)) showRow(index);
    }
}

void TableView::rebuild() {
    measureRows();
    onContentMoved();
}

void TableView::measureRows() {
    // An empty range retires every cell, while the indices still fit the old rows.
    retireCellsOutside(0, 0);
    rows.resize(source->numberOfCellsInTableView(this));
    float height = 0;
    for (std::size_t index = rows.size(); index-- > 0;) {
        const Size size = source->tableCellSizeForIndex(this, index);
        // Stacked from the last row at y = 0: heights of 50, 60 and 70 put the rows at 130, 70 and
        // 0.
        rows[index] = {0, height, size.width, size.height};
        height += size.height;
    }
    getContent()->setContentSize({getViewSize().width, height});
    keepInRange();
}

void TableView::showRow(std::size_t index) {
    const auto cell = source->tableCellAtIndex(this, index);
    // The row stays blank and is asked for again on the next move.
    if (!cell) return;
    cell->rowIndex = index;
    cell->setAnchor(anchor::kBottomLeft);
    cell->setPosition(rows[index].origin());
    cell->setContentSize(rows[index].size());
    cells[index] = cell;
    getContent()->addChild(cell);

    // Cells stand in the tree in the order of their rows, whichever way the list was scrolled.
    cell->setZOrder(static_cast<int>(index));
}

// From the bottom up, so that after a reload each row takes the cell it had.
void TableView::retireCellsOutside(std::size_t first, std::size_t end) {
    // A copy of the pointers, since extracting changes the map during the loop.
    const auto shown = getVisibleCells();
    for (auto cell = shown.rbegin(); cell != shown.rend(); ++cell) {
        const std::size_t index = (*cell)->rowIndex;
        if (index >= first && index < end) continue;
        spareCells.push_back(std::move(cells.extract(index).mapped()));
        (*cell)->detach();
    }
}

}  // namespace engine
