// The small enumerations that the manager and the screens share.
#pragma once

#include "rules/ChessGameType.h"
#include "rules/ChessType.h"

enum class GameMode { Practice = 0, Online = 1, Replay = 2 };

// The numbers travel in a room's properties, so any int may turn up.
enum class LobbyLevel : int { Beginner = 0, Expert = 1, Master = 2 };

// The same result as the other side sees it.
constexpr GameResult opposite(GameResult result) {
    if (result == GameResult::Win) return GameResult::Lose;
    if (result == GameResult::Lose) return GameResult::Win;
    return result;
}
