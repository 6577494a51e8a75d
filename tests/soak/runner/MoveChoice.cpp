/*
 * Scores each legal move by its appeal to the leaning plus a random amount from 0 to 1, and takes
 * the highest. A lead in appeal of more than 1 therefore settles the choice, while a smaller one
 * only shifts the odds.
 */
#include "tests/soak/runner/MoveChoice.h"

#include <cmath>

namespace soak {
namespace {

using Move = DeviceState::Move;

double distanceToKing(const DeviceState& state, int row, int col) {
    for (int kingRow = 0; kingRow < std::ssize(state.board); ++kingRow) {
        const std::size_t kingCol = state.board[kingRow].find('k');
        if (kingCol != std::string::npos) return std::hypot(kingRow - row, static_cast<int>(kingCol) - col);
    }
    return 0;
}

// Chance adds up to 1.
double appeal(const DeviceState& state, const Move& move, Leaning leaning,
              const std::optional<Move>& previous) {
    const bool takes = state.board[move.toRow][move.toCol] != '.';
    const char piece = state.board[move.fromRow][move.fromCol];
    const bool advances = move.toRow > move.fromRow;
    const double approach =
        distanceToKing(state, move.fromRow, move.fromCol) - distanceToKing(state, move.toRow, move.toCol);
    switch (leaning) {
        case Leaning::None: return 0;
        // A knight going from row 0, column 1 to row 2, column 2 with the king at row 7, column 4
        // comes 2.2 closer and scores 0.28.
        case Leaning::Hunt: return takes ? 2 : piece == 'K' ? 0 : approach / 8;
        case Leaning::Yield: return takes ? -2 : piece == 'K' ? 0 : advances * 0.3;
        case Leaning::Trade: return takes ? 2 : advances * 0.3;
        case Leaning::Pawns: return piece == 'P' ? move.toRow : 0;
        case Leaning::Shuttle:
            // Taking the previous move back scores 2 and the rest at most 0, so chance cannot
            // outweigh it.
            if (previous == Move{move.toRow, move.toCol, move.fromRow, move.fromCol}) return 2;
            return piece == 'P' || takes ? -1 : 0;
    }
    return 0;
}

}  // namespace

Move chooseMove(const DeviceState& state, Leaning leaning, const std::optional<Move>& previous,
                Chance& chance) {
    Move best = state.moves.at(0);
    double highest = -HUGE_VAL;
    for (const Move& move : state.moves) {
        const double score = appeal(state, move, leaning, previous) + chance.between(0, 1);
        if (score <= highest) continue;
        highest = score;
        best = move;
    }
    return best;
}

}  // namespace soak
