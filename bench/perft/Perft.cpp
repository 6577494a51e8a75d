#include "bench/perft/Perft.h"

#include <vector>

namespace {

template <typename Visit>
void forEachMove(const LogicManager& board, Visit visit) {
    using enum ChessType;
    for (const auto& piece : board.chessManagers[board.currentTurnId].pieces) {
        const bool mayPromote = piece->type == Pawn && game_type::isKingChess();
        for (int i = 0; i < piece->targetCount; ++i) {
            const Move move{piece->point(), {piece->targetRows[i], piece->targetCols[i]}};
            if (mayPromote && board.isPromotion(move.from, move.to)) {
                for (const ChessType type : {Bishop, Knight, Rook, Queen})
                    visit(Move{move.from, move.to, type});
            } else {
                visit(move);
            }
        }
    }
}

}  // namespace

std::uint64_t countSequences(LogicManager& board, int depth) {
    if (depth == 0) return 1;
    std::uint64_t count = 0;
    if (depth == 1) {
        forEachMove(board, [&count](const Move&) { ++count; });
        return count;
    }

    // Playing a move rewrites the target lists, so they are copied first.
    std::vector<Move> moves;
    forEachMove(board, [&moves](const Move& move) { moves.push_back(move); });
    for (const Move& move : moves) {
        board.applyMove(move, {}, {});
        count += countSequences(board, depth - 1);
        board.undoMove(1, true);
    }
    return count;
}
