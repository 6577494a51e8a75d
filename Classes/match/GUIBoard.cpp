/*
 * Lays out the board, its lines, its markers and one sprite for each piece, and keeps them in step
 * with the rules in `logicManager`. A new or replaced game goes through updateLogicManager, which
 * clears the effects and rebuilds the sprites; a move or a step keeps the sprites and only binds
 * them again in updateChessAppearance. Sizes flow from updateBoardSize, which sets `grid`, to
 * updateChessSize, which reads it, so they run in that order. `inputState` tells whether a touch
 * may pick a piece or a target.
 */
#include "match/GUIBoard.h"

#include <algorithm>

#include "base/Log.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/PlateLabel.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "match/BoardMarkers.h"
#include "match/GUIUpgradePawn.h"
#include "match/ItemChess.h"

namespace {

constexpr int kFirstPieceId = 1000;
constexpr int kIdsPerSide = 1000;
constexpr float kPieceGap = 5;
constexpr float kEndLabelScale = 1.5F;

}  // namespace

void GUIBoard::showGUI(bool bottomIsFirstPlayer) {
    ZBaseGUI::showGUI();
    imgBoard->initWithName(GameUtility::getBoardImageName(game().getAppearanceBoardId()));
    imgBoardLine->setVisible(!GameUtility::isKingChess());
    GameUtility::loadPiecesPack(game().getAppearancePiecesId());
    // initGame ends by placing the sprites in their cells, so the grid has to be set before it.
    updateBoardSize();
    initGame(bottomIsFirstPlayer);
}

void GUIBoard::initGUI() {
    itemChesses.clear();
    selectedChess = nullptr;
    inputState = InputState::Off;

    addBackground("GUI/GUIBoard/Background.jpg");
    imgBoard = addImage(GameUtility::getBoardImageName(game().getAppearanceBoardId()), kBoardId);
    imgBoardLine = addDecoration("GUI/GUIBoard/BoardLine.png");
    markerLayer = addContainer(std::make_shared<BoardMarkers>());
    labelCheckmate = addEffectLabel("LABEL_EFF_CHECKMATE");
    labelEndGame = addEffectLabel("LABEL_EFF_WIN");
}

ZLabel* GUIBoard::addEffectLabel(const char* key) {
    ZLabel* label = addView<PlateLabel>(ZLanguageMgr::FONT_100, GameConst::COLOR_BTN_TEXT);
    label->setText(ZLocalizedString(key));
    label->setZOrder(1);
    label->setVisible(false);
    return label;
}

void GUIBoard::updateOrientationChanged() {
    updateBoardSize();
    updateChessSize();
    labelCheckmate->setPosition(grid.area.center());
    labelEndGame->setPosition(grid.area.center());
}

void GUIBoard::updateBoardSize() {
    const engine::Vec2 center = ZUtility::getVisibleSize().center();
    const engine::Size size = GameUtility::getBoardSize();
    // The area starts half a board from the centre: a board 900 wide about x = 960 runs from 510
    // to 1410.
    grid.area = {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    logging::debug("Cell size: {:f}x{:f}", grid.cellWidth(), grid.cellHeight());

    imgBoard->setWidth(size.width);
    imgBoard->setHeight(size.height);
    imgBoard->setPosition(center);
    // The lines run through the centres of the outer cells.
    imgBoardLine->setWidth(size.width - grid.cellWidth());
    imgBoardLine->setHeight(size.height - grid.cellHeight());
    imgBoardLine->setPosition(center);
    markerLayer->setGrid(grid);
}

void GUIBoard::updateChessSize() {
    for (ItemChess* item : itemChesses) {
        // The gap comes off both dimensions, so a piece in a cell of 100 by 110 is fitted into 95
        // by 105.
        ZUtility::fitRec(item, grid.cellWidth() - kPieceGap, grid.cellHeight() - kPieceGap, true);
        grid.putCell(*item, item->chess->point());
    }
}

engine::Vec2 GUIBoard::cellCenter(int row, int col) const {
    return toScene(grid.centerOf({row, col}));
}

void GUIBoard::initGame(bool bottomIsFirstPlayer) {
    // Set before the sprites are built, because outside king chess isWhite reads it to choose
    // their pictures.
    isMyFirstTurn = bottomIsFirstPlayer;
    logicManager.initNewGame(bottomIsFirstPlayer ? 0 : 1);
    updateLogicManager();
    inputState = InputState::Off;
}

void GUIBoard::startGame(bool bottomMovesFirst) {
    setUpGame(bottomMovesFirst ? 0 : 1);
    inputState = InputState::WaitingForPiece;
}

void GUIBoard::resetGame() {
    setUpGame(0);
    inputState = InputState::Off;
}

// `isMyFirstTurn` is left alone here, so outside king chess the colours stay as they were,
// whichever side moves first.
void GUIBoard::setUpGame(int firstSide) {
    if (game().chessType == ChessGameType::ChineseChess) {
        logicManager.resetNewGame(firstSide);
    } else {
        logicManager.initNewGame(firstSide);
    }
    updateLogicManager();
}

void GUIBoard::endGame(GameResult result) {
    dropSelection();
    inputState = InputState::Off;
    playEffEndGame(result);
}

void GUIBoard::switchSide() {
    // Outside king chess this swaps the colours: side 0 is white while the flag is true, side 1
    // while it is false. Flag and rules both turn before the sprites are rebuilt from them.
    isMyFirstTurn = !isMyFirstTurn;
    logicManager.switchSide();
    updateLogicManager();
    inputState = InputState::WaitingForPiece;
}

void GUIBoard::updateLogicManager() {
    hideAllEff();
    initBoardPiece();
}

// In king chess White opens, so the colours change sides with every game of a room.
bool GUIBoard::isWhite(int side) const {
    return GameUtility::isKingChess() ? side == logicManager.firstTurnId : (side == 0) == isMyFirstTurn;
}

void GUIBoard::initBoardPiece() {
    // Comes before the removal, since `selectedChess` may point to one of the sprites that are
    // about to go.
    dropSelection();
    for (ItemChess* item : itemChesses) removeImage(item);
    itemChesses.clear();

    for (const ChessManager& manager : logicManager.chessManagers) {
        for (const auto& piece : manager.pieces) {
            const auto item = ItemChess::createItemChess(piece, isWhite(piece->ownerId));
            // Side 1's piece 5 gets 1000 + 1000 * 1 + 5 = 2005. Piece ids must stay below 1000, or
            // the sides would overlap and run into the board image's 3000.
            item->id = kFirstPieceId + kIdsPerSide * piece->ownerId + piece->id;
            addImage(item);
            // Only a plain pointer is kept, good for as long as the view holds the sprite. Whoever
            // removes a sprite must therefore drop it from this list too.
            itemChesses.push_back(item.get());
        }
    }
    updateChessSize();
}

// Reveals and promotions put new piece objects into the rules, so every sprite is bound afresh.
void GUIBoard::updateChessAppearance() {
    for (ItemChess* item : itemChesses) {
        // The old piece tells where its successor is. This relies on a piece's id being its index
        // in `pieces`, and on captured pieces keeping their place there.
        item->bind(logicManager.chessManagers.at(item->chess->ownerId).pieces.at(item->chess->id));
    }
    updateChessSize();
}

ItemChess* GUIBoard::findChessById(int side, int chessId) const {
    for (ItemChess* item : itemChesses) {
        if (item->chess->ownerId == side && item->chess->id == chessId) return item;
    }
    return nullptr;
}

// The rules decide what stands on the cell; the sprite is then found by owner and id, so its
// position on the screen plays no part. Null for an empty cell.
ItemChess* GUIBoard::findChessByPos(int row, int col) const {
    const Chess* piece = logicManager.pieceAt({row, col});
    return piece ? findChessById(piece->ownerId, piece->id) : nullptr;
}

void GUIBoard::dropSelection() {
    selectedChess = nullptr;
    // Off stays Off, so dropping a selection does not open the board to touches.
    if (inputState == InputState::PieceSelected) inputState = InputState::WaitingForPiece;
    markerLayer->remove(Mark::Select);
    markerLayer->removeSuggest();
    // An open promotion was the selected pawn's, in a position that is gone.
    if (screens().upgradePawn->isShown()) screens().upgradePawn->hideGUI(false);
}

void GUIBoard::hideAllEff() {
    dropSelection();
    markerLayer->removeAll();
    labelCheckmate->setVisible(false);
    labelEndGame->setVisible(false);
}

void GUIBoard::playEffCheckmate() {
    using namespace engine::actions;
    labelCheckmate->stopAllActions();
    ZUtility::fitRec(labelCheckmate, grid.area.width * PlateLabel::kTextShare, grid.area.height, false);
    // An earlier run ended in a fade-out, so the opacity has to be put back before the label can
    // be seen again.
    labelCheckmate->setOpacity(engine::kOpaque);
    labelCheckmate->setVisible(true);
    labelCheckmate->runAction(sequence({blink(1, 4), fadeOut(1)}));
}

void GUIBoard::playEffEndGame(GameResult result) {
    using namespace engine::actions;
    if (result == GameResult::Win) labelEndGame->setText(ZLocalizedString("LABEL_EFF_WIN"));
    if (result == GameResult::Lose) labelEndGame->setText(ZLocalizedString("LABEL_EFF_LOSE"));
    if (result == GameResult::Draw) labelEndGame->setText(ZLocalizedString("LABEL_EFF_DRAW"));

    // The text is set first because its width counts here. With 500 to fill and a text 250 wide,
    // the widest scale is 2: the label starts at 1.5 and may grow by 1.33, just up to 2. A text
    // 400 wide starts at 1.25 and does not grow at all.
    const float widestScale = grid.area.width * PlateLabel::kTextShare / labelEndGame->getContentSize().width;
    const float scale = std::min(kEndLabelScale, widestScale);
    const float growth = std::min(kEndLabelScale, widestScale / scale);
    // Both labels sit at the centre of the board, so the one for check makes way.
    labelCheckmate->setVisible(false);
    labelEndGame->stopAllActions();
    labelEndGame->setScale(scale);
    labelEndGame->setOpacity(0);
    labelEndGame->setVisible(true);
    labelEndGame->runAction(sequence({fadeIn(0.5F), pulse(1.5F, growth), fadeOut(0.5F)}));
}
