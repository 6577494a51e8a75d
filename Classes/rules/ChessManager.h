// One side: its pieces, its pool of hidden types and its castling rights.
#pragma once

#include <memory>
#include <vector>

#include "rules/Chess.h"

class ChessManager {
public:
    ChessManager();

    // The id of the live piece on that point, or kNoId.
    int findPiece(int row, int col) const;
    const Chess& king() const { return *pieces[kingIndex]; }

    // Puts a new face-up piece of `type` in the place of piece `id`, with its point, home and state.
    Chess& replacePiece(int id, ChessType type);
    // Reveals a face-down piece and answers the new object; null for any other id. Leaves the pool alone.
    std::shared_ptr<Chess> openDarkChess(int id, ChessType type);
    // Every piece back to what and where it was at the start, and a full pool.
    void reset();

    // Whether the king and the own rook of column 0, or of column 8, are unmoved and alive.
    bool canCastleLeft() const { return castlingRook(0) != nullptr; }
    bool canCastleRight() const { return castlingRook(kLastCol) != nullptr; }
    // The rook with which the side still has the right to castle towards that corner, or null.
    const Chess* castlingRook(int cornerCol) const;

    void initDarkConfig();
    // A uniform draw that stays in the pool; None when the pool is empty.
    ChessType getRandomDarkConfig() const;
    bool hasDarkConfig(ChessType type) const;
    void removeDarkConfig(ChessType type);
    void addDarkConfig(ChessType type);

    // The index is the id. A reveal, a promotion and their undoing put a new object at it; the old
    // one lives on for as long as somebody shares it.
    std::vector<std::shared_ptr<Chess>> pieces;
    int kingIndex = kNoId;
    // Dark chess: the types that this side's face-down pieces can still turn out to be.
    std::vector<ChessType> darkConfig;
};
