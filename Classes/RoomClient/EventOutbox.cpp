/*
 * Matches a refusal by its tag to the last event sent, puts that event back at the front of the
 * queue with its count raised, and hands it out again once its pause is over.
 */
#include "RoomClient/EventOutbox.h"

#include <utility>

#include "RoomClient/Refusals.h"

void EventOutbox::sent(Event event) {
    last = std::move(event);
    ++lastTag;
}

EventOutbox::Verdict EventOutbox::refuse(int errorCode, int tag, Time now) {
    if (tag != 0 && tag <= forgottenTags) return Verdict::Forget;
    const bool isLast = tag != 0 && tag == lastTag && last.has_value();
    // With kMostRefusals at 5, an event that already counts 4 refusals is given up here, so it
    // gets four retries at most.
    if (!isLast || !Refusals::passes(errorCode) || last->refusals + 1 >= kMostRefusals) {
        clear();
        return Verdict::Recover;
    }
    Event refused = *std::exchange(last, std::nullopt);
    ++refused.refusals;
    retryDue = now + Refusals::pauseBefore(refused.refusals);
    held.push_front(std::move(refused));
    return Verdict::Wait;
}

std::optional<EventOutbox::Event> EventOutbox::retry(Time now) {
    // A zero count at the front marks an event that is merely held, which is left to `due`.
    if (held.empty() || held.front().refusals == 0 || checksOut > 0 || now < retryDue) return std::nullopt;
    ++checksOut;
    Event event = std::move(held.front());
    held.pop_front();
    return event;
}

std::vector<EventOutbox::Event> EventOutbox::due(bool all) {
    std::vector<Event> events;
    if (held.empty() || (!all && (checksOut > 0 || held.front().refusals > 0))) return events;
    events.assign(std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    held.clear();
    return events;
}

void EventOutbox::clear() {
    last.reset();
    held.clear();
    checksOut = 0;
    // lastTag is not reset, so a late refusal with a tag up to this one yields Forget and leaves
    // newer events alone.
    forgottenTags = lastTag;
}
