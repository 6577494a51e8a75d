/*
 * Assembles a preview from a strip cut out of the board's picture and one piece per cell, scaled
 * to fit. The strip's size becomes the container's size, and the cell width follows from it.
 */
#include "menus/ContainerBoard.h"

#include "engine/runtime/Engine.h"
#include "framework/util/ZUtility.h"
#include "game/GameUtility.h"
#include "rules/BoardPoint.h"

namespace {

constexpr float kPieceMargin = 5;

}  // namespace

std::shared_ptr<ContainerBoard> ContainerBoard::create(int boardId, int setId,
                                                       const std::vector<ChessType>& types, bool white) {
    auto board = std::make_shared<ContainerBoard>();
    // Added before the pieces, so that they are drawn over it.
    ZImage* strip = board->addDecoration();
    strip->initWithPicture(cutStrip(boardId, types.size()));
    const engine::Size size = strip->getContentSize();
    strip->setPosition(size.center());
    board->setContentSize(size);

    // A strip 600 wide with six types has cells of 100, with pieces centred at 50, 150 and so on,
    // each at most 95 wide.
    const float cellWidth = size.width / static_cast<float>(types.size());
    float x = cellWidth / 2;
    for (const ChessType type : types) {
        ZImage* piece = board->addDecoration(GameUtility::getChessImageName(white, type, setId));
        ZUtility::fitRec(piece, cellWidth - kPieceMargin, size.height - kPieceMargin);
        piece->setPosition(x, size.height / 2);
        x += cellWidth;
    }
    return board;
}

engine::Picture ContainerBoard::cutStrip(int boardId, std::size_t cells) {
    const engine::Picture board =
        engine::Engine::get().getTextures().load(GameUtility::getBoardImageName(boardId));
    // A board picture that does not load gives an empty strip.
    if (!board) return {};
    const engine::Size size = board.getSize();
    return board.cropped(
        {0, 0, static_cast<float>(cells) * size.width / kBoardCols, size.height / kBoardRows});
}
