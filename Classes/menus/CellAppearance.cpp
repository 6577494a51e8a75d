/*
 * Shows a preview in a checkable row, scaled into the area left of the check mark. The base class
 * swaps and places the preview, while the derived rows only decide what it is.
 */
#include "menus/CellAppearance.h"

#include <array>

#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "menus/ContainerBoard.h"
#include "menus/GUIAppearance.h"

namespace {

constexpr std::array kShownPieces{ChessType::King,   ChessType::Queen,  ChessType::Rook,
                                  ChessType::Knight, ChessType::Bishop, ChessType::Pawn};
constexpr float kPreviewMargin = 10;

}  // namespace

void CellAppearance::updateId(int id) {
    cellId = id;
    // A row that is filled again must drop its old preview, or both would show.
    if (preview) preview->removeFromParent();
    preview = makePreview(id);
    preview->setAnchor(engine::anchor::kLeft);
    addChild(preview);
    updatePosition();
}

void CellAppearance::updateSize() {
    CheckedCell::updateSize();
    // A size can arrive before the first id, when there is no preview yet.
    if (preview) updatePosition();
}

void CellAppearance::updatePosition() {
    const engine::Rect area = getFreeArea();
    // The preview starts at the margin, so a width cut by one margin keeps its right end inside
    // the free area.
    ZUtility::fitRec(preview.get(), area.width - kPreviewMargin, area.height - kPreviewMargin, true);
    preview->setPosition(kPreviewMargin, area.center().y);
}

engine::NodePtr CellBoard::makePreview(int id) const {
    return std::make_shared<engine::Sprite>(ContainerBoard::cutStrip(id, kShownPieces.size()));
}

engine::NodePtr CellPieces::makePreview(int id) const {
    return ContainerBoard::create(screens().appearance->getSelectedBoardId(), id,
                                  {kShownPieces.begin(), kShownPieces.end()}, ContainerBoard::showsWhite(id));
}
