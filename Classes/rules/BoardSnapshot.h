// A game as a plain value: what is sent to a device that comes in late, and kept for a replay.
// Pools, castling rights, the en-passant chance and repetitions are all worked out from it.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/Move.h"

struct PieceState {
    int ownerId = 0;
    int id = 0;
    int homeRow = 0;
    int homeCol = 0;
    int row = 0;
    int col = 0;
    ChessType type = ChessType::Pawn;
    bool isDead = false;
    bool isUpgrade = false;
    bool isDark = false;

    BoardPoint point() const { return {row, col}; }
    BoardPoint home() const { return {homeRow, homeCol}; }
    bool operator==(const PieceState&) const = default;
};

struct BoardSnapshot {
    // By side, then by id; captured pieces included.
    std::array<std::vector<PieceState>, 2> pieces;
    // The moves that led to the position, oldest first. They need not reach back to the start of the
    // game, and `fromType` may be None.
    std::vector<History> moves;
    int currentTurnId = 0;
    // Taken on trust, since a shortened record cannot tell and no rule depends on it.
    int firstTurnId = 0;

    bool operator==(const BoardSnapshot&) const = default;
};

// The same game with the board turned round. Ids stay. Safe on a snapshot that is not yet checked.
BoardSnapshot mirrored(const BoardSnapshot& snapshot);

// Why this cannot be a game of the current type, or nothing when it can. Any content is safe to pass:
// the moves are taken back, and then played again under the full rules.
std::optional<std::string_view> findFault(const BoardSnapshot& snapshot);

// A sound snapshot with only its last `count` moves. Use this and not a plain cut, because the pieces
// must take over what only the dropped moves knew: a face-down piece captured in them becomes the
// type that was drawn for it, and a rook whose castling right they cost is marked `isUpgrade`, which
// like a promoted one earns none.
BoardSnapshot withLastMoves(const BoardSnapshot& snapshot, int count);
