/*
 * Holds what the kinds of piece share: the state of one piece, its list of targets and its mark on
 * the board's grid. Position changes go through setPosition, which blanks the old cell and writes
 * the new one, so the order in which pieces move decides what the grid shows.
 */
#include "rules/Chess.h"

#include <algorithm>

#include "rules/ChessGameType.h"

namespace {

bool startsFaceDown(ChessType type) {
    return game_type::isDarkChess() && type != ChessType::King;
}

}  // namespace

Chess::Chess(ChessType kind) : type(kind), isDark(startsFaceDown(kind)) {}

void Chess::reset() {
    // When a whole side is reset, a piece leaving its cell can blank one that another has just
    // come home to, so the grid must be rebuilt afterwards.
    setPosition(homeRow, homeCol);
    isDead = false;
    isUpgrade = false;
    isDark = startsFaceDown(type);
    moveCount = 0;
    clearTargets();
    // The whole board is the default, which initMore may then narrow; it reads the state set
    // above, so it runs last.
    setMovableArea(0, 0, kLastRow, kLastCol);
    initMore();
}

void Chess::setHomePosition(int atRow, int atCol) {
    homeRow = atRow;
    homeCol = atCol;
}

void Chess::setMovableArea(int fromRow, int fromCol, int toRow, int toCol) {
    minRow = fromRow;
    minCol = fromCol;
    maxRow = toRow;
    maxCol = toCol;
}

// Must come before the capturer steps onto the cell, or the clearing would wipe the capturer's
// mark.
void Chess::kill() {
    isDead = true;
    board->at(row, col).clear();
    clearTargets();
}

// The capturer must have left first: its own departure blanks the cell.
void Chess::resurrect() {
    isDead = false;
    setPosition(row, col);
}

void Chess::clear() {
    id = kNoId;
    ownerId = kNoId;
    isDead = false;
    setMovableArea(0, 0, 0, 0);
}

// Keeps the order of the rest: taking out index 1 of 4 moves entries 2 and 3 down to 1 and 2 and
// answers 3. A loop must then look at the same index again.
int Chess::removeTarget(int index) {
    assert(index >= 0 && index < targetCount);
    for (auto* list : {&targetRows, &targetCols}) {
        std::shift_left(list->begin() + index, list->begin() + targetCount, 1);
    }
    return --targetCount;
}

MoveCheck Chess::canMoveTo(int toRow, int toCol) const {
    for (int i = 0; i < targetCount; ++i) {
        if (targetRows[i] == toRow && targetCols[i] == toCol) return MoveCheck::LegalMove;
    }
    return MoveCheck::NotTarget;
}
