#include "RoomClient/EventOutbox.h"

#include "RoomClient/Refusals.h"

bool EventOutbox::confirm(std::uint8_t code) {
    if (inFlight.empty() || inFlight.front().code != code) return false;
    inFlight.pop_front();
    if (inFlight.empty()) awaitsReceipt = false;
    return true;
}

EventOutbox::Verdict EventOutbox::refuse(int errorCode, bool isInRoom, Time now) {
    if (inFlight.empty()) return Verdict::Forget;  // Raised in a room that the device has left since.
    Event refused = std::move(inFlight.front());
    inFlight.pop_front();
    awaitsReceipt = false;
    if (!isInRoom) {
        clear();
        return Verdict::Forget;
    }
    ++refused.refusals;
    if (!Refusals::passes(errorCode) || refused.refusals >= kMostRefusals || !inFlight.empty()) {
        clear();
        return Verdict::Recover;
    }
    retryDue = now + Refusals::pauseBefore(refused.refusals);
    held.push_front(std::move(refused));
    return Verdict::Wait;
}

std::vector<EventOutbox::Event> EventOutbox::due(Time now, bool all) {
    std::vector<Event> events;
    if (!all && (awaitsReceipt || held.empty())) return events;
    // What waited behind a refused event goes out once the server has taken that one, so that a second
    // refusal finds nothing after it.
    if (!all && held.front().refusals > 0) {
        if (now < retryDue) return events;
        awaitsReceipt = true;
        events.push_back(std::move(held.front()));
        held.pop_front();
        return events;
    }
    events.assign(std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    held.clear();
    return events;
}

void EventOutbox::clear() {
    inFlight.clear();
    held.clear();
    awaitsReceipt = false;
}
