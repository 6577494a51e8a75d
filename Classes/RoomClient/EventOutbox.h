// The game's events between their raising and the server's word on them. The server answers a raised event
// only to refuse it, and its refusal carries back the tag that the event went out with. A refused event that
// may still pass goes out again after a pause, ahead of whatever was raised meanwhile, as long as nothing
// raised after it has left already; else the rival would hear the two the wrong way round, and the device
// recovers as after a broken line. So only the last event to leave is kept.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "transport/NetworkClock.h"
#include "transport/Values.h"

class EventOutbox {
public:
    using Time = RoomService::Common::NetworkClock::time_point;

    struct Event {
        std::uint8_t code = 0;
        RoomService::Common::Hashtable payload;
        std::vector<int> targets;  // Empty: everybody else in the room.
        std::uint8_t channel = 0;
        bool reliable = true;
        int refusals = 0;
    };

    enum class Verdict {
        Wait,     // It goes out again when `retry` gives it.
        Recover,  // It cannot pass, or not in its place: only the rival's account can mend the game.
        Forget,   // It was raised in a room that the device has left since.
    };

    // Refused this many times, an event is given up for the rival's account.
    static constexpr int kMostRefusals = 5;

    // False while a refused event waits, or its second try is on the way: what is raised meanwhile must
    // wait behind it.
    bool isOpen() const { return held.empty() && checksOut == 0; }
    void hold(Event event) { held.push_back(std::move(event)); }
    // The tag to raise the next event with.
    int nextTag() const { return lastTag + 1; }
    void sent(Event event);

    // `tag` is the refused event's; 0 when the server told none.
    Verdict refuse(int errorCode, int tag, Time now);

    // A refused event once its pause is over. It goes out alone, followed by a request that the server
    // always answers, its check.
    std::optional<Event> retry(Time now);
    // What was held behind a refused event, once the server has taken that one; everything, with `all`.
    std::vector<Event> due(bool all = false);
    // Answered, a check tells that the server has taken the try before it, or refused it already.
    void checked() { checksOut = std::max(checksOut - 1, 0); }
    // Whatever was raised until now belongs to a room that is left.
    void clear();

private:
    std::optional<Event> last;
    int lastTag = 0;
    int forgottenTags = 0;  // Those up to this one.
    std::deque<Event> held;
    Time retryDue{};
    int checksOut = 0;
};
