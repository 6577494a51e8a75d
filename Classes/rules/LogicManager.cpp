// Setting a board up, passing the turn and turning the board round.
#include "rules/LogicManager.h"

#include <utility>

#include "rules/Setup.h"

namespace {

constexpr int kSearchedIds = 16;

}  // namespace

void LogicManager::initNewGame(int firstSide) {
    createNormalPieceMap(firstSide);
    beginGame(firstSide);
}

void LogicManager::resetNewGame(int firstSide) {
    for (ChessManager& side : chessManagers) side.reset();
    beginGame(firstSide);
}

// Expects both sides to be in place already. The record is emptied before the first targets are
// worked out.
void LogicManager::beginGame(int firstSide) {
    firstTurnId = currentTurnId = firstSide;
    bookmark.reset();
    prepareTurn();
}

void LogicManager::createNormalPieceMap(int firstSide) {
    const BoardSnapshot start = startPosition(firstSide);
    for (const int side : {0, 1}) {
        // Drops the old piece objects, and the new manager's constructor refills the pool in dark
        // chess.
        chessManagers[side] = {};
        for (const PieceState& piece : start.pieces[side]) {
            addChessList(piece.row, piece.col, side, piece.type, false);
        }
    }
}

Chess& LogicManager::addChessList(int row, int col, int side, ChessType type, bool dead) {
    ChessManager& owner = chessManagers[side];
    assert(isPieceType(type) && owner.pieces.size() < kMaxPiecesPerSide);
    Chess& piece = *owner.pieces.emplace_back(Chess::create(type));
    piece.board = &mapInfo;
    // Ids follow the order of adding, so the index in `pieces` and the id agree. Id and owner must
    // be set before setPosition, which writes both into the cell.
    piece.id = static_cast<int>(owner.pieces.size()) - 1;
    piece.ownerId = side;
    piece.setPosition(row, col);
    piece.setHomePosition(row, col);
    // A dead piece has been written into the grid by now too; updateChessMap takes it out again.
    piece.isDead = dead;
    piece.initMore();
    if (type == ChessType::King) owner.kingIndex = piece.id;
    return piece;
}

// Rebuilds the grid from the live pieces alone, which mends cells left wrong when many pieces were
// moved one after another.
void LogicManager::updateChessMap() {
    mapInfo.reset();
    for (const ChessManager& side : chessManagers) {
        for (const auto& piece : side.pieces) {
            if (!piece->isDead) mapInfo.at(piece->row, piece->col) = {piece->id, piece->ownerId};
        }
    }
}

void LogicManager::startNewTurn() {
    currentTurnId = getNextTurnId();
    prepareTurn();
}

// The order matters: pieces look for their targets on the grid, so it has to be right before the
// targets are gathered and then finished.
void LogicManager::prepareTurn() {
    updateChessMap();
    calculateChessTargets(currentTurnId);
    calculateFinalChessTargets(currentTurnId);
}

// The swap carries pieces, pools and king index across together. Ids stay the same, so the
// captured ids in the record still point at the right pieces.
void LogicManager::switchSide() {
    std::swap(chessManagers[0], chessManagers[1]);
    for (const int side : {0, 1}) {
        for (const auto& piece : chessManagers[side].pieces) {
            const BoardPoint point = mirrored(piece->point());
            const BoardPoint home = mirrored(piece->home());
            // The owner comes first, because setPosition writes it into the cell and initMore
            // derives the movable area from it.
            piece->ownerId = side;
            piece->setPosition(point.row, point.col);
            piece->setHomePosition(home.row, home.col);
            piece->initMore();
        }
    }
    for (History& record : bookmark.marks) record = mirrored(record);
    firstTurnId = otherSide(firstTurnId);
    currentTurnId = otherSide(currentTurnId);
    // Needed for the grid as well as the targets: in the loop, a piece can blank a cell that
    // another has already been turned onto.
    prepareTurn();
}

// Reads the grid and not the pieces, so it is right only while the grid is up to date.
const Chess* LogicManager::pieceAt(BoardPoint point) const {
    if (!point.isOnBoard()) return nullptr;
    const Cell& cell = mapInfo.at(point.row, point.col);
    return cell.isEmpty() ? nullptr : chessManagers[cell.ownerId].pieces[cell.chessId].get();
}

int LogicManager::convert(int side, int row, int col) const {
    const int id = chessManagers[side].findPiece(row, col);
    return id < kSearchedIds ? id : kNoId;
}

// Does not ask whether a piece is alive, so a captured one still answers at the point where it
// fell. Side 0 is searched first.
int LogicManager::existChess(int row, int col) const {
    for (const ChessManager& side : chessManagers) {
        for (const auto& piece : side.pieces) {
            if (piece->id < kSearchedIds && piece->row == row && piece->col == col) return piece->id;
        }
    }
    return kNoId;
}
