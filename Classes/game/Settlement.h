// What a finished online game is worth. Each device works it out for itself, from the same inputs.
#pragma once

#include <cstdint>
#include <optional>

#include "game/GameTypes.h"
#include "game/PlayerInfo.h"

// What one player gains; a loss is negative.
struct Change {
    int money = 0;
    int exp = 0;

    bool operator==(const Change&) const = default;
};

struct Settlement {
    Change bottom;
    Change top;
};

// `result` is the bottom player's. `expLead` is the bottom player's experience less the top player's.
Settlement settle(GameResult result, int bet, LobbyLevel level, std::int64_t expLead);

// The end to settle when `verdict` is this device's own and the rival has already settled `reported`: the
// rival's concession counts, while a claim to more than this device grants is never believed.
GameResult withConcession(GameResult verdict, std::optional<GameResult> reported);

// Neither amount falls below 0.
void apply(Change change, PlayerInfo& player);

// Flies "+ $8.100" up from that point, and "+ 140 exp" below it.
void flyChange(Change change, bool isWinner, float x, float y);
