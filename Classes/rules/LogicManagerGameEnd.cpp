// Whether the game is over. Both devices decide this for themselves and must agree.
#include <algorithm>

#include "rules/LogicManager.h"

namespace {

constexpr int kRepeatsForDraw = 4;

// The first app versions that knew each draw. Peers compare versions byte by byte, so we must too.
struct DrawVersions {
    std::string_view repetition;
    std::string_view material;
};

DrawVersions drawVersions() {
    if (game_type::isKingChess()) return {"", "1.8.0"};
    return {"2.3.0", game_type::isDarkChess() ? "1.3.0" : "1.9.0"};
}

// The last two entries belong to the two sides, one each, so each side is judged by its own latest
// move. Early in the game getMark finds no entry and there is no draw.
bool areBothSidesShuttling(const LogicManager& board) {
    const auto isShuttle = [&board](int index) {
        const std::optional<History> move = board.bookmark.getMark(index);
        return move && board.countRepeatMove(move->playerId, move->fRow, move->fCol, move->sRow, move->sCol,
                                             false) >= kRepeatsForDraw;
    };
    return isShuttle(board.bookmark.currentIndex) && isShuttle(board.bookmark.currentIndex - 1);
}

bool lacksMaterial(const ChessManager& side) {
    using enum ChessType;
    const bool kingChess = game_type::isKingChess();
    int alive = 0;
    for (const auto& piece : side.pieces) {
        if (piece->isDead) continue;
        // The kinds that cannot force a win here: king, bishop, and the knight in king chess or
        // the queen, as advisor, in the other games.
        const bool harmless =
            piece->type == King || piece->type == Bishop || piece->type == (kingChess ? Knight : Queen);
        // A face-down piece counts as material whatever its present type, since it may turn out to
        // be a rook.
        if (!harmless || piece->isDark) return false;
        ++alive;
    }
    // King chess allows the king and one minor piece; king and two bishops is enough to play on.
    // The other games set no limit.
    return !kingChess || alive <= 2;
}

}  // namespace

// Judges the side that is now to move, so the turn must have passed and its targets be ready.
// Repetition is tested first and wins over mate.
GameResult LogicManager::checkGameEnd(std::string_view versionA, std::string_view versionB) const {
    // The older app decides. With "1.8.0" and "2.3.0" the material draw counts in king chess, but
    // not in Chinese chess, which asks for "1.9.0".
    const std::string_view older = std::min(versionA, versionB);
    const DrawVersions since = drawVersions();
    if (older >= since.repetition && areBothSidesShuttling(*this)) return GameResult::Draw;

    const bool inCheck = checkAttackKing(currentTurnId);
    // A side in check may be mated, so the material draw has to wait.
    if (!inCheck && older >= since.material && std::ranges::all_of(chessManagers, lacksMaterial)) {
        return GameResult::Draw;
    }

    const bool canMove = std::ranges::any_of(chessManagers[currentTurnId].pieces,
                                             [](const auto& piece) { return piece->hasTarget(); });
    if (canMove) return GameResult::NotEnded;
    // No move and no check is a draw in king chess alone; in the other games the side that cannot
    // move loses.
    if (!inCheck && game_type::isKingChess()) return GameResult::Draw;
    return currentTurnId == 0 ? GameResult::Lose : GameResult::Win;
}
