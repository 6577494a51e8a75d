// A running game as one event, for a device that has just entered the room or come back to it.
// It travels with the room's first player as side 0, whoever sends it.
#pragma once

#include <array>
#include <optional>

#include "game/GameTypes.h"
#include "rules/BoardSnapshot.h"
#include "transport/Values.h"

struct BoardState {
    // The key of a move is one byte.
    static constexpr int kMaxMoves = 256;

    struct Side {
        int countdown = 0;
        int time = 0;
        int wins = 0;
        // Its take-back requests and draw offers that wait for an answer, as the sender knows them.
        // Unknown when the sender does not say.
        std::optional<int> takeBacksAsked{};
        std::optional<int> drawsOffered{};

        bool operator==(const Side&) const = default;
    };

    int serviceTime = 0;  // When the clocks were read, in the service's milliseconds.
    int countRound = 0;
    std::array<Side, 2> sides;
    BoardSnapshot board;
    // While the sender's clocks stand still for the start: the milliseconds of it that were left.
    std::optional<int> startLeft{};
    // The number of the return that it answers, when it answers one that was numbered.
    std::optional<int> answeredReturn{};

    bool operator==(const BoardState&) const = default;
};

// The same state with the two sides exchanged.
BoardState mirrored(const BoardState& state);

// Of a longer record only the last moves are sent.
RoomService::Common::Hashtable encodeBoardState(const BoardState& state);

// Nothing unless all of it is a possible game of the current type; the reason is logged.
std::optional<BoardState> decodeBoardState(const RoomService::Common::Object& content);
