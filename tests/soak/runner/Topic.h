// What a frame is about, as far as the faults and the referee care.
#pragma once

#include <string_view>

#include "transport/Wire.h"

namespace soak {

enum class Topic {
    // The game's events, in the order of their codes.
    Ready = 1,
    Move,
    BoardState,
    TakeBackRequest,
    TakeBackAnswer,
    DrawOffer,
    DrawAnswer,
    Resignation,
    Chat,
    Result,
    TakeBackRefusal,  // A take-back answer that says no, and so passes no turn.

    Login,
    Join,
    Rejoin,
    Refusal,  // Of a join or a rejoin.
    Leave,
    Arrival,  // These three are news of a player in the room.
    Absence,
    Departure,
    Properties,
    Other,
};

Topic topicOf(const RoomService::Wire::Message& message);
// The number in the room of the player whom an event is about or from, or the one that a join gave the
// device; 0 for other messages.
int actorOf(const RoomService::Wire::Message& message);
std::string_view nameOf(Topic topic);

inline bool isGameEvent(Topic topic) {
    return topic <= Topic::TakeBackRefusal;
}

}  // namespace soak
