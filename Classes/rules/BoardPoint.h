// The geometry that all three games share. Side 0 plays up from row 0, side 1 down from row 9.
#pragma once

inline constexpr int kBoardRows = 10;
inline constexpr int kBoardCols = 9;
inline constexpr int kLastRow = kBoardRows - 1;
inline constexpr int kLastCol = kBoardCols - 1;

// No piece, no side or no record.
inline constexpr int kNoId = -1;

struct BoardPoint {
    int row = 0;
    int col = 0;

    constexpr bool isOnBoard() const { return row >= 0 && row <= kLastRow && col >= 0 && col <= kLastCol; }
    bool operator==(const BoardPoint&) const = default;
};

// The same point as the other player's device sees it. A point off the board stays off it, whatever
// numbers a peer has sent.
constexpr BoardPoint mirrored(BoardPoint point) {
    return point.isOnBoard() ? BoardPoint{kLastRow - point.row, kLastCol - point.col} : point;
}

constexpr bool isSide(int side) {
    return side == 0 || side == 1;
}

// What is not a side stays as it is.
constexpr int otherSide(int side) {
    return isSide(side) ? 1 - side : side;
}
