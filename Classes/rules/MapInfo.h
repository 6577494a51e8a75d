// The grid: who stands on each point. It is a cache; the pieces themselves are the truth.
#pragma once

#include <array>
#include <cassert>

#include "rules/BoardPoint.h"

struct Cell {
    int chessId = kNoId;
    int ownerId = kNoId;

    bool isEmpty() const { return ownerId == kNoId; }
    void clear() { *this = {}; }
};

class MapInfo {
public:
    Cell& at(int row, int col) {
        assert((BoardPoint{row, col}.isOnBoard()));
        return cells[row][col];
    }
    const Cell& at(int row, int col) const {
        assert((BoardPoint{row, col}.isOnBoard()));
        return cells[row][col];
    }

    void reset() { cells = {}; }

    static BoardPoint flipXY(BoardPoint point) { return mirrored(point); }
    static int flipX(int col) { return mirrored(BoardPoint{0, col}).col; }
    static int flipY(int row) { return mirrored(BoardPoint{row, 0}).row; }

    std::array<std::array<Cell, kBoardCols>, kBoardRows> cells;
};
