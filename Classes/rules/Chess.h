// One piece: where it stands, and where it may go this turn. Pieces.h has the seven kinds.
#pragma once

#include <array>
#include <cassert>
#include <memory>

#include "rules/BoardPoint.h"
#include "rules/ChessType.h"
#include "rules/MapInfo.h"

class Chess {
public:
    // A king-chess queen has the most: a row, a column and two diagonals.
    static constexpr int kMaxTargets = kLastRow + 3 * kLastCol;

    // A new piece of that kind, on no board yet. Null for a value that names no kind.
    static std::shared_ptr<Chess> create(ChessType type);

    Chess(const Chess&) = delete;
    Chess& operator=(const Chess&) = delete;
    virtual ~Chess() = default;

    // Appends the points that the piece could move to if its own king's safety did not matter.
    virtual void caculateTargets() {}
    // Whether the piece attacks that point.
    virtual bool checkTarget(int /*toRow*/, int /*toCol*/) const { return false; }
    // Sets the movable area from the piece's side and state.
    virtual void initMore() {}
    // Back to the home point, as at the start of a game.
    virtual void reset();

    BoardPoint point() const { return {row, col}; }
    BoardPoint home() const { return {homeRow, homeCol}; }
    void setPosition(int toRow, int toCol) {
        if (point().isOnBoard()) board->at(row, col).clear();
        row = toRow;
        col = toCol;
        if (point().isOnBoard()) board->at(row, col) = {id, ownerId};
    }
    void setHomePosition(int atRow, int atCol);
    void setMovableArea(int fromRow, int fromCol, int toRow, int toCol);
    // A captured piece keeps its point, so that it can come back there.
    void kill();
    void resurrect();
    void clear();

    bool isInArea(int atRow, int atCol) const {
        return atRow >= minRow && atRow <= maxRow && atCol >= minCol && atCol <= maxCol;
    }
    // Inside the movable area, and empty or held by the rival.
    bool checkCell(int atRow, int atCol) const {
        return isInArea(atRow, atCol) && board->at(atRow, atCol).ownerId != ownerId;
    }
    bool isCellEmpty(int atRow, int atCol) const {
        return isInArea(atRow, atCol) && board->at(atRow, atCol).isEmpty();
    }

    bool hasTarget() const { return targetCount > 0; }
    // These two answer the new count.
    int addTarget(int toRow, int toCol) {
        assert(targetCount < kMaxTargets);
        targetRows[targetCount] = toRow;
        targetCols[targetCount] = toCol;
        return ++targetCount;
    }
    int removeTarget(int index);
    void clearTargets() { targetCount = 0; }
    void arrangeTarget() {}
    MoveCheck canMoveTo(int toRow, int toCol) const;
    bool isForbiddenTarget(int toRow, int toCol) const {
        return hasForbiddenTarget && forbiddenRow == toRow && forbiddenCol == toCol;
    }

    MapInfo* board = nullptr;
    int id = kNoId;
    int ownerId = kNoId;
    const ChessType type;
    int minRow = 0;
    int maxRow = kLastRow;
    int minCol = 0;
    int maxCol = kLastCol;
    bool isDead = false;
    bool isUpgrade = false;
    bool isDark = false;
    int row = -1;
    int col = -1;
    int homeRow = -1;
    int homeCol = -1;
    // Moves made and not taken back. Castling needs a king and a rook that have made none.
    int moveCount = 0;

    // Valid for the side to move only.
    int targetCount = 0;
    bool hasForbiddenTarget = false;
    int forbiddenRow = -1;
    int forbiddenCol = -1;
    std::array<int, kMaxTargets> targetRows{};
    std::array<int, kMaxTargets> targetCols{};

protected:
    explicit Chess(ChessType kind);
};
