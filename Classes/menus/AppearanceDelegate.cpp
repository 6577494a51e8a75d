/*
 * Feeds a table with one row per id and remembers which id is selected. Opening creates the table
 * with no size, so it has to be placed afterwards; closing removes it but keeps the selection,
 * which marks the right row next time.
 */
#include "menus/AppearanceDelegate.h"

#include <utility>

#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "menus/GUIAppearance.h"

namespace {

// On the usual screens the last row in view is cut, which shows that the list goes on.
constexpr float kRowHeight = 82;

// Both instances have the same function type, so the constructor can choose between them with one
// conditional.
template <typename Cell>
std::shared_ptr<CellAppearance> makeRow() {
    return std::make_shared<Cell>();
}

}  // namespace

AppearanceDelegate::AppearanceDelegate(std::vector<int> ids, int selectedId, bool isBoardList)
    : ZListSource(kRowHeight, isBoardList ? makeRow<CellBoard> : makeRow<CellPieces>),
      ids(std::move(ids)),
      selectedId(selectedId),
      isBoardList(isBoardList) {}

void AppearanceDelegate::open(engine::Node& screen) {
    // The base is private, so the conversion must happen inside this class.
    ZListSource* source = this;
    tableView = screen.emplaceChild<engine::TableView>(engine::Size{}, source, source);
}

void AppearanceDelegate::close() {
    if (tableView) std::exchange(tableView, nullptr)->removeFromParent();
}

void AppearanceDelegate::place(const engine::Rect& area) {
    if (tableView) placeTable(tableView, area);
}

void AppearanceDelegate::reload() {
    if (tableView) tableView->reloadData();
}

void AppearanceDelegate::fillCell(CellAppearance& cell, std::size_t index) {
    cell.updateId(ids[index]);
    cell.enableCheck(ids[index] == selectedId);
}

void AppearanceDelegate::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    playClick();
    selectedId = ids[cell->getIndex()];
    CheckedCell::checkOnly(*table, cell);
    // Piece rows are drawn on the selected board, so they reload, and only after selectedId has
    // changed.
    if (isBoardList) screens().appearance->reloadTablePieces();
}
