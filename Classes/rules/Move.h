// A move as it is asked for, as it is recorded, and what came of it.
#pragma once

#include <optional>

#include "rules/BoardPoint.h"
#include "rules/ChessType.h"

// Everything that two devices must share to make the same move.
struct Move {
    BoardPoint from;
    BoardPoint to;
    ChessType openedType = ChessType::None;  // The promotion, or the draw from the mover's pool.
    ChessType deadType = ChessType::None;    // The draw from the other side's pool.

    bool operator==(const Move&) const = default;
};

// One entry of the move record.
struct History {
    int fRow = 0;
    int fCol = 0;
    int sRow = 0;
    int sCol = 0;
    int playerId = 0;
    bool isKingcapture = false;              // The move gave check.
    ChessType fromType = ChessType::None;    // The mover before it was revealed or promoted.
    ChessType openedType = ChessType::None;  // What it was revealed as or promoted to.
    ChessType deadType = ChessType::None;    // What a captured face-down piece was.
    int chessDieId = kNoId;

    BoardPoint from() const { return {fRow, fCol}; }
    BoardPoint to() const { return {sRow, sCol}; }
    Move move() const { return {from(), to(), openedType, deadType}; }
    bool operator==(const History&) const = default;
};

// What a move did, for a screen to show.
struct MoveOutcome {
    struct RookMove {
        int chessId = kNoId;
        BoardPoint from;
        BoardPoint to;
    };

    History record;  // Holds the side, the points, the captured id and whether it gave check.
    int chessId = kNoId;
    std::optional<BoardPoint> capturedAt;
    std::optional<RookMove> castlingRook;
    bool isEnPassant = false;
    // After either of these the side's list holds a new object at `chessId`.
    bool isReveal = false;
    bool isPromotion = false;
    GameResult result = GameResult::NotEnded;
};

struct TargetChess {
    int row = 0;
    int col = 0;
    MoveCheck type = MoveCheck::LegalMove;  // Or RepeatCheck.

    bool operator==(const TargetChess&) const = default;
};

constexpr Move mirrored(const Move& move) {
    return {mirrored(move.from), mirrored(move.to), move.openedType, move.deadType};
}

inline History mirrored(History record) {
    const Move move = mirrored(record.move());
    record.fRow = move.from.row;
    record.fCol = move.from.col;
    record.sRow = move.to.row;
    record.sCol = move.to.col;
    record.playerId = otherSide(record.playerId);
    return record;
}
