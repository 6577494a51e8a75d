/*
 * Gives a list row a tinted background and a check mark that switch together between plain and
 * chosen. Derived rows place their content inside the free area, and extend the size update by
 * calling this one first.
 */
#include "menus/CheckedCell.h"

namespace {

constexpr engine::Rgb kFill{243, 239, 224};
constexpr std::uint8_t kPlainOpacity = 50;
constexpr std::uint8_t kCheckedOpacity = 100;
constexpr float kMarkMargin = 10;

}  // namespace

CheckedCell::CheckedCell()
    : background(emplaceChild<ZCellColor>(engine::Size{}, engine::withAlpha(kFill, kPlainOpacity))),
      checkMark(emplaceChild<ZImage>("GUI/GUISetting/IconCheck.png")) {
    background->setAnchor(engine::anchor::kBottomLeft);
    checkMark->setAnchor(engine::anchor::kRight);
    checkMark->setVisible(false);
}

void CheckedCell::enableCheck(bool on) {
    checkMark->setVisible(on);
    background->updateColor(engine::withAlpha(kFill, on ? kCheckedOpacity : kPlainOpacity));
}

// The cast is unchecked, so each row of the table must be a CheckedCell. A null choice clears the
// visible marks.
void CheckedCell::checkOnly(const engine::TableView& table, const engine::TableCell* chosen) {
    for (engine::TableCell* cell : table.getVisibleCells()) {
        static_cast<CheckedCell*>(cell)->enableCheck(cell == chosen);
    }
}

void CheckedCell::updateSize() {
    const float width = getContentSize().width;
    const float height = getFreeArea().height;
    background->updateSize({width, height});
    checkMark->setPosition(width - kMarkMargin, height / 2);
}

engine::Rect CheckedCell::getFreeArea() const {
    const engine::Size size = getContentSize();
    // The mark's room is kept even while it is hidden, so content does not shift. A 300 by 60 row
    // with a mark 30 wide leaves 250 by 55.
    return {0, 0, size.width - checkMark->getWidth() - 2 * kMarkMargin, size.height - kRowGap};
}
