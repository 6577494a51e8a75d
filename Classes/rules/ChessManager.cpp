/*
 * Looks after one side's pieces and, in dark chess, the pool of types its face-down pieces may
 * become. A piece's type is fixed for its lifetime, so a reveal, a promotion or a reset swaps in a
 * new object under the same id. The pool is not touched by such a swap; the caller removes or
 * returns types, one copy at a time.
 */
#include "rules/ChessManager.h"

#include <algorithm>

#include "base/Random.h"
#include "rules/ChessGameType.h"
#include "rules/Setup.h"

ChessManager::ChessManager() {
    initDarkConfig();
}

int ChessManager::findPiece(int row, int col) const {
    for (const auto& piece : pieces) {
        // Captured pieces keep their point, so without the isDead test one of them could answer
        // for the piece that took it.
        if (!piece->isDead && piece->row == row && piece->col == col) return piece->id;
    }
    return kNoId;
}

// The new object starts with no targets and with `isUpgrade` false. References to the old one may
// dangle once the slot is overwritten.
Chess& ChessManager::replacePiece(int id, ChessType type) {
    assert(isPieceType(type));
    const Chess& old = *pieces[id];
    std::shared_ptr<Chess> piece = Chess::create(type);
    piece->board = old.board;
    piece->id = old.id;
    piece->ownerId = old.ownerId;
    piece->row = old.row;
    piece->col = old.col;
    piece->setHomePosition(old.homeRow, old.homeCol);
    piece->isDead = old.isDead;
    piece->moveCount = old.moveCount;
    piece->isDark = false;
    piece->initMore();
    pieces[id] = std::move(piece);
    return *pieces[id];
}

std::shared_ptr<Chess> ChessManager::openDarkChess(int id, ChessType type) {
    if (id < 0 || id >= std::ssize(pieces) || !pieces[id]->isDark) return nullptr;
    replacePiece(id, type);
    return pieces[id];
}

void ChessManager::reset() {
    for (int id = 0; id < std::ssize(pieces); ++id) {
        if (pieces[id]->type != startType(id)) replacePiece(id, startType(id));
        // Comes after the swap, because the new object has taken over the old point, captured
        // state and move count.
        pieces[id]->reset();
    }
    initDarkConfig();
}

const Chess* ChessManager::castlingRook(int cornerCol) const {
    // An empty side has no king to ask, so this test must come first.
    if (pieces.empty() || king().moveCount > 0) return nullptr;
    for (const auto& piece : pieces) {
        if (piece->type == ChessType::Rook && piece->homeCol == cornerCol && !piece->isUpgrade &&
            !piece->isDead && piece->moveCount == 0) {
            return piece.get();
        }
    }
    return nullptr;
}

void ChessManager::initDarkConfig() {
    using enum ChessType;
    if (!game_type::isDarkChess()) return;
    // Fifteen types for sixteen pieces, as the king is never face down: five pawns and two each of
    // the five other kinds.
    darkConfig = {Pawn,   Pawn,   Pawn,   Pawn,  Pawn,  Rook,   Rook,  Knight,
                  Knight, Bishop, Bishop, Queen, Queen, Cannon, Cannon};
}

ChessType ChessManager::getRandomDarkConfig() const {
    if (darkConfig.empty()) return ChessType::None;
    // Copies carry the weight: from a full pool a pawn comes up 5 times in 15.
    return darkConfig[chance::between(0, static_cast<int>(darkConfig.size()) - 1)];
}

bool ChessManager::hasDarkConfig(ChessType type) const {
    return std::ranges::find(darkConfig, type) != darkConfig.end();
}

void ChessManager::removeDarkConfig(ChessType type) {
    const auto found = std::ranges::find(darkConfig, type);
    // Takes out one copy, and does nothing for a type that is not there, such as None.
    if (found != darkConfig.end()) darkConfig.erase(found);
}

void ChessManager::addDarkConfig(ChessType type) {
    darkConfig.push_back(type);
}
