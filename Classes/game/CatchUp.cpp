#include "game/CatchUp.h"

#include <algorithm>

namespace {

// By the third move each player has answered a move made after the wait began, so a state would be here.
constexpr int kMovesThatEndTheWait = 3;
constexpr std::size_t kMaxEvents = 64;

}  // namespace

void WatcherBacklog::expectState(std::optional<int> returner) {
    // One who comes back answers no return that it had left unanswered when it went: an answer sent before
    // then would have come before its absence.
    if (returner) {
        expected -= static_cast<int>(std::erase_if(
            returners, [returner](std::optional<int> other) { return other && other != returner; }));
    }
    ++expected;
    events.clear();
    returners.push_back(returner);
}

bool WatcherBacklog::awaitsResultFrom(int actor) const {
    const auto isOther = [actor](std::optional<int> returner) { return returner && returner != actor; };
    return std::ranges::any_of(returners, isOther) &&
           std::ranges::count(returners, std::optional(actor)) == 0;
}

void WatcherBacklog::keep(const RoomEvent& event) {
    if (!expectsState()) return;
    events.push_back(event);
    const auto moves = std::ranges::count(events, GameEventCode::MoveChess, &RoomEvent::code);
    if (moves >= kMovesThatEndTheWait || events.size() > kMaxEvents) *this = {};
}

std::vector<RoomEvent> WatcherBacklog::answeredBy(int sender) {
    std::erase_if(events, [sender](const RoomEvent& event) { return event.sender == sender; });
    std::vector<RoomEvent> overtaken = events;
    // States come in the order in which they were asked for: the one who stayed answers the other's return.
    const auto isAnswered = [sender](std::optional<int> returner) { return returner != sender; };
    if (const auto answered = std::ranges::find_if(returners, isAnswered); answered != returners.end()) {
        returners.erase(answered);
    }
    if (--expected <= 0) *this = {};
    return overtaken;
}
