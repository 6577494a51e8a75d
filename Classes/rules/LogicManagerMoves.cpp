// Making moves, taking them back and making them again.
#include <cstdlib>

#include "base/Log.h"
#include "rules/LogicManager.h"
#include "rules/Setup.h"

namespace {

// The mover draws from both pools for every move, so a type that is not needed may be there or not.
bool isFairDraw(const ChessManager& side, ChessType type, bool isNeeded) {
    // A type that is not in the pool is refused even when the move has no use for it.
    return side.hasDarkConfig(type) || (!isNeeded && type == ChessType::None);
}

}  // namespace

// Nothing leaves the pools here; makeMove takes out just the types that the move uses. An empty
// pool gives None.
Move LogicManager::drawMove(BoardPoint from, BoardPoint to) const {
    if (!game_type::isDarkChess()) return {from, to};
    return {from, to, chessManagers[currentTurnId].getRandomDarkConfig(),
            chessManagers[getNextTurnId()].getRandomDarkConfig()};
}

// Finds the pawn on the grid at `from`, so it must be asked before the move is made. Either end
// row will do, because a pawn never moves backwards.
bool LogicManager::isPromotion(BoardPoint from, BoardPoint to) const {
    const Chess* piece = pieceAt(from);
    return game_type::isKingChess() && piece && piece->type == ChessType::Pawn &&
           (to.row == 0 || to.row == kLastRow);
}

bool LogicManager::isPlayable(int side, const Move& move) const {
    const Chess* piece = pieceAt(move.from);
    if (side != currentTurnId || !piece || piece->ownerId != side) return false;
    // The target list holds points on the board, so past this line `move.to` can be used freely.
    if (canMoveChess(side, piece->id, move.to.row, move.to.col) != MoveCheck::LegalMove) return false;

    if (game_type::isDarkChess()) {
        const Chess* victim = pieceAt(move.to);
        return isFairDraw(chessManagers[side], move.openedType, piece->isDark) &&
               isFairDraw(chessManagers[otherSide(side)], move.deadType, victim && victim->isDark);
    }
    if (move.deadType != ChessType::None) return false;
    // A pawn reaching row 0 with `openedType` None is refused, and with Knight it passes; a move
    // that is no promotion must carry None.
    return isPromotion(move.from, move.to) ? isPromotionType(move.openedType)
                                           : move.openedType == ChessType::None;
}

// Expects a move that isPlayable has accepted; the assert covers no more than the owner. The move
// is recorded before the turn passes, because the check for the end of the game reads the record
// and the new side's targets. `piece` must not be used after makeMove, which may replace the
// object.
MoveOutcome LogicManager::applyMove(const Move& move, std::string_view versionA, std::string_view versionB) {
    const Chess* piece = pieceAt(move.from);
    assert(piece && piece->ownerId == currentTurnId);
    MoveOutcome outcome = makeMove(currentTurnId, piece->id, move);
    bookmark.addMark(outcome.record);
    startNewTurn();
    outcome.result = checkGameEnd(versionA, versionB);
    return outcome;
}

// All that a move does to the pieces and the pools, whether it is new or redone.
MoveOutcome LogicManager::makeMove(int side, int id, const Move& move) {
    ChessManager& own = chessManagers[side];
    const Chess& piece = *own.pieces[id];
    const Chess* victim = victimOf(piece, move.to);

    MoveOutcome outcome;
    // These answers depend on the piece still being face down and at `from`, so they are taken
    // before processMoveChess.
    outcome.chessId = id;
    outcome.isReveal = piece.isDark;
    outcome.isPromotion = isPromotion(move.from, move.to);
    outcome.castlingRook = castlingOf(piece, move.from, move.to);
    History& record = outcome.record;
    record = {move.from.row, move.from.col, move.to.row, move.to.col, side};
    // The type before any reveal or promotion.
    record.fromType = piece.type;
    record.chessDieId = processMoveChess(side, id, move.to.row, move.to.col);

    if (victim) {
        outcome.capturedAt = victim->point();
        // A captured piece keeps its point, so this still works after the capture. Only en passant
        // takes a piece that is not on the destination.
        outcome.isEnPassant = victim->point() != move.to;
    }
    if (victim && victim->isDark) {
        // Recorded only when a face-down piece fell. A draw that was not needed stays out of the
        // record, so an undo does not add it to the pool.
        record.deadType = move.deadType;
        chessManagers[otherSide(side)].removeDarkConfig(move.deadType);
    }
    // Both of these free `piece`.
    if (outcome.isReveal) {
        record.openedType = move.openedType;
        own.openDarkChess(id, move.openedType);
        own.removeDarkConfig(move.openedType);
    } else if (outcome.isPromotion) {
        // The record gets the type really used, queen standing in for one that is not allowed, so
        // a redo gives the same piece.
        record.openedType = isPromotionType(move.openedType) ? move.openedType : ChessType::Queen;
        own.replacePiece(id, record.openedType).isUpgrade = true;
    }
    // True when the move gives check, not when a king is taken. It is worked out last, as the
    // revealed or promoted piece may be the one that attacks.
    record.isKingcapture = checkAttackKing(otherSide(side));
    return outcome;
}

int LogicManager::processMoveChess(int side, int id, int row, int col) {
    const auto& pieces = chessManagers[side].pieces;
    Chess& piece = *pieces[id];
    Chess* victim = victimOf(piece, {row, col});
    // The victim goes first: kill clears its cell, which on a plain capture is the one the mover
    // is about to fill.
    if (victim) victim->kill();
    // Asked while the king is still on its old point, which castlingOf needs as the start.
    if (const auto rook = castlingOf(piece, piece.point(), {row, col})) {
        pieces[rook->chessId]->setPosition(rook->to.row, rook->to.col);
    }
    piece.setPosition(row, col);
    // A castling rook's count stays as it is; the king's own count already ends the right, and an
    // undo has one number to take back.
    ++piece.moveCount;
    return victim ? victim->id : kNoId;
}

// The rook's part when this move of `piece` is a castling, before or after it is made.
std::optional<MoveOutcome::RookMove> LogicManager::castlingOf(const Chess& piece, BoardPoint from,
                                                              BoardPoint to) const {
    // A king that goes from column 4 to 6 brings the rook from column 8 to (4 + 6) / 2 = 5; going
    // to column 2, it brings the one from column 0 to 3.
    if (piece.type != ChessType::King || std::abs(from.col - to.col) != 2) return std::nullopt;
    const BoardPoint corner{from.row, to.col < from.col ? 0 : kLastCol};
    for (const auto& rook : chessManagers[piece.ownerId].pieces) {
        // Matches the home and not the present point, so the rook is found on an undo too, when it
        // already stands beside the king.
        if (rook->home() != corner) continue;
        return MoveOutcome::RookMove{rook->id, corner, {from.row, (from.col + to.col) / 2}};
    }
    return std::nullopt;
}

int LogicManager::restoreByHistory(const std::optional<History>& record) {
    logging::debug("LogicManager::restoreByHistory1");
    if (!record) {
        logging::debug("LogicManager::restoreByHistory null");
        return kNoId;
    }
    ChessManager& own = chessManagers[record->playerId];
    // The mover is looked for where the move ended, so moves can only be taken back newest first.
    const int id = own.findPiece(record->sRow, record->sCol);
    logging::debug("LogicManager::restoreByHistory2 playerId {}, chessId {}, row {}, col {}",
                   record->playerId, id, record->fRow, record->fCol);
    if (id == kNoId) return kNoId;

    Chess& piece = *own.pieces[id];
    // The mover leaves before the victim comes back, since leaving blanks the cell that the victim
    // may need.
    piece.setPosition(record->fRow, record->fCol);
    --piece.moveCount;
    if (const auto rook = castlingOf(piece, record->from(), record->to())) {
        own.pieces[rook->chessId]->setPosition(rook->from.row, rook->from.col);
    }
    logging::debug("LogicManager::restoreByHistory3");

    if (record->openedType != ChessType::None) {
        logging::debug("LogicManager::restoreByHistory5");
        // A type in `openedType` means a reveal or a promotion, and both go back to the kind that
        // the id had at the start. This may free `piece`; the lowered move count has been copied
        // over.
        Chess& earlier = own.replacePiece(id, startType(id));
        if (game_type::isDarkChess()) {
            earlier.isDark = true;
            // replacePiece has set the area for a face-up piece, so it is set again now that the
            // piece is dark.
            earlier.initMore();
            own.addDarkConfig(record->openedType);
        }
    }

    logging::debug("LogicManager::restoreByHistory4 chessDieId {}", record->chessDieId);
    if (record->chessDieId != kNoId) {
        ChessManager& rival = chessManagers[otherSide(record->playerId)];
        // The victim returns to the point it kept, which is right for en passant as well. It was
        // never opened by the capture, so it is still face down if it was before.
        rival.pieces[record->chessDieId]->resurrect();
        if (record->deadType != ChessType::None) rival.addDarkConfig(record->deadType);
    }
    return id;
}

int LogicManager::forwardByHistory(const std::optional<History>& record) {
    if (!record) return kNoId;
    const int id = chessManagers[record->playerId].findPiece(record->fRow, record->fCol);
    // Uses the recorded types and draws nothing, so a redone reveal shows the same piece. The
    // fresh record is discarded, and the caller moves the cursor.
    if (id != kNoId) makeMove(record->playerId, id, record->move());
    return id;
}

int LogicManager::undoMove(int count, bool drop) {
    int id = kNoId;
    // Asking for more moves than there are takes back all of them and stops.
    for (; count > 0 && bookmark.currentIndex >= 0; --count) {
        logging::debug("LogicManager::undoMove1");
        id = restoreByHistory(bookmark.getLastMark());
        logging::debug("LogicManager::undoMove2");
        // Cuts at the cursor, so moves that were waiting to be redone go as well.
        if (drop) bookmark.removeMarkFromIndex(bookmark.currentIndex);
        --bookmark.currentIndex;
        // With two sides, passing the turn on is the same as passing it back. It also rebuilds the
        // grid and the targets.
        if (id != kNoId) startNewTurn();
        logging::debug("LogicManager::undoMove3");
    }
    return id;
}

int LogicManager::redoMove(int count) {
    int id = kNoId;
    for (; count > 0; --count) {
        id = forwardByHistory(bookmark.getMark(bookmark.currentIndex + 1));
        // The end of the record lands here too: asking for 3 with 2 ahead makes both and answers
        // kNoId, so stay within countAhead() when the id matters.
        if (id == kNoId) break;
        ++bookmark.currentIndex;
        startNewTurn();
    }
    return id;
}
