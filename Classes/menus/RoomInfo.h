// A room as the lobby lists it, and the orders in which the list can be sorted.
#pragma once

#include <string>

#include "game/GameTypes.h"

struct RoomInfo {
    std::string name;  // The id that players type to find it.
    int gameTime = 0;  // Both in seconds.
    int turnTime = 0;
    LobbyLevel level = LobbyLevel::Beginner;
    int bet = 0;
    int playerCount = 0;
    int maxPlayers = 0;
    int privacy = 0;
};

// Each is true when `a` comes before `b` in ascending order.
bool sortId(const RoomInfo& a, const RoomInfo& b);
bool sortTime(const RoomInfo& a, const RoomInfo& b);
bool sortBet(const RoomInfo& a, const RoomInfo& b);
// By free seats, then by seats.
bool sortPlayer(const RoomInfo& a, const RoomInfo& b);
