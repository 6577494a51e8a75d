#include "game/CatchUp.h"

#include <algorithm>

namespace {

// By the third move each player has answered a move made after the wait began, so a state would be here.
constexpr int kMovesThatEndTheWait = 3;
constexpr std::size_t kMaxEvents = 64;

}  // namespace

void WatcherBacklog::expectState() {
    ++expected;
    events.clear();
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
    if (--expected <= 0) *this = {};
    return overtaken;
}
