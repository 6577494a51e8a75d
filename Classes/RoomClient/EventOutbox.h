// The game's events between their raising and the server's word on them. The server answers a raised event
// only to refuse it, so every event is raised to its sender too, and its return is the receipt; receipts and
// refusals come in the order of the events. A refused event that may still pass goes out again after a
// pause, ahead of whatever was raised meanwhile, as long as nothing raised after it has left already; else
// the rival would hear the two the wrong way round, and the device recovers as after a broken line.
#pragma once

#include <cstdint>
#include <deque>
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
        Wait,     // It goes out again when `due` says so.
        Recover,  // It cannot pass, or not in its place: only the rival's account can mend the game.
        Forget,   // The device is no longer in the room that it was meant for.
    };

    // Refused this many times, an event is given up for the rival's account.
    static constexpr int kMostRefusals = 4;

    // False while a refused event waits, or its second try is on the way: what is raised meanwhile must
    // wait behind it.
    bool isOpen() const { return held.empty() && !awaitsReceipt; }
    void hold(Event event) { held.push_back(std::move(event)); }
    void sent(Event event) { inFlight.push_back(std::move(event)); }

    // The device heard its own event back. False when it raised none of that code next.
    bool confirm(std::uint8_t code);
    Verdict refuse(int errorCode, bool isInRoom, Time now);

    // What is to go out now, in order: a refused event once its pause is over, and what was held behind it
    // once the server has taken it; everything, with `all`.
    std::vector<Event> due(Time now, bool all = false);
    void clear();

    std::size_t unconfirmed() const { return inFlight.size(); }

private:
    std::deque<Event> inFlight;
    std::deque<Event> held;
    Time retryDue{};
    bool awaitsReceipt = false;  // The second try of a refused event is on the way.
};
