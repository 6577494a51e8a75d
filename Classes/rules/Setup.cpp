#include "rules/Setup.h"

#include <span>

#include "rules/ChessGameType.h"

namespace {

using enum ChessType;

// For side 0. Side 1 has the same columns.
struct StartPiece {
    ChessType type;
    int row;
    int col;
};

constexpr StartPiece kChineseSetup[] = {
    {Pawn, 3, 0},   {Rook, 0, 0},   {Knight, 0, 1}, {Cannon, 2, 1}, {Pawn, 3, 2}, {Bishop, 0, 2},
    {Queen, 0, 3},  {Pawn, 3, 4},   {King, 0, 4},   {Queen, 0, 5},  {Pawn, 3, 6}, {Bishop, 0, 6},
    {Knight, 0, 7}, {Cannon, 2, 7}, {Pawn, 3, 8},   {Rook, 0, 8},
};

constexpr StartPiece kKingChessSetup[kMaxPiecesPerSide] = {
    {Pawn, 1, 0},   {Rook, 0, 0},  {Pawn, 1, 1},   {Knight, 0, 1}, {Pawn, 1, 2}, {Bishop, 0, 2},
    {Pawn, 1, 3},   {Queen, 0, 3}, {Pawn, 1, 4},   {King, 0, 4},   {Pawn, 1, 5}, {Pawn, 1, 6},
    {Bishop, 0, 6}, {Pawn, 1, 7},  {Knight, 0, 7}, {Pawn, 1, 8},   {Rook, 0, 8},
};

std::span<const StartPiece> setup() {
    if (game_type::isKingChess()) return kKingChessSetup;
    return kChineseSetup;
}

BoardPoint homeOf(const StartPiece& piece, int side, int firstSide) {
    const BoardPoint turned = mirrored(BoardPoint{piece.row, piece.col});
    // The lone queen is all that is not symmetric. She stands on the first mover's left, so that the
    // two devices hold mirror images.
    const bool changesWing = game_type::isKingChess() && piece.type == Queen && firstSide == 1;
    return {side == 0 ? piece.row : turned.row, changesWing ? turned.col : piece.col};
}

}  // namespace

BoardSnapshot startPosition(int firstSide) {
    BoardSnapshot start;
    start.currentTurnId = start.firstTurnId = firstSide;
    for (const int side : {0, 1}) {
        int id = 0;
        for (const StartPiece& piece : setup()) {
            const BoardPoint home = homeOf(piece, side, firstSide);
            start.pieces[side].push_back({.ownerId = side,
                                          .id = id++,
                                          .homeRow = home.row,
                                          .homeCol = home.col,
                                          .row = home.row,
                                          .col = home.col,
                                          .type = piece.type,
                                          .isDark = game_type::isDarkChess() && piece.type != King});
        }
    }
    return start;
}

ChessType startType(int id) {
    return setup()[id].type;
}
