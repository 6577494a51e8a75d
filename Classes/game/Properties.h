// What rooms and players publish about themselves through the room service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/GameTypes.h"
#include "game/PlayerInfo.h"
#include "transport/Values.h"

// Random matching finds only rooms that are waiting.
enum class SeatState : int { Waiting = 1, Taken = 2 };

struct RoomProperties {
    static constexpr int kPublic = 0;
    static constexpr int kPrivate = 1;

    int bet = 0;
    int timeIndex = 0;
    SeatState seatState = SeatState::Waiting;
    LobbyLevel level = LobbyLevel::Beginner;
    int privacy = kPublic;
};

RoomService::Common::Hashtable encodeRoom(const RoomProperties& room);
RoomService::Common::Hashtable encodeSeatState(SeatState state);
// What is missing or mistyped reads as 0, and so does a negative bet.
RoomProperties decodeRoom(const RoomService::Common::Table& properties);
// The lobby is shown all of them.
RoomService::Common::JVector<std::string> roomPropertyNames();

// The search for a waiting public room of that level, or with `orBelow` up to it, that `money` can afford.
std::string matchingFilter(std::int64_t money, LobbyLevel level, bool orBelow);

// Money and experience travel as 32 bits and stop at the largest such value.
int publishedAmount(std::int64_t amount);

// The id and the actor number are the service's own fields and not part of these tables.
RoomService::Common::Hashtable encodePlayer(const PlayerInfo& player);
PlayerInfo decodePlayer(const RoomService::Common::Table& properties);

// A player numbers its returns to a seat, and the one who stayed names the number in its answer.
RoomService::Common::Hashtable encodeReturn(int number);
// Nothing from a player that does not number them.
std::optional<int> decodeReturn(const RoomService::Common::Table& properties);
