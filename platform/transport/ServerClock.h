// A client's estimate of the server's clock and of the way there and back, in wrapping milliseconds.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "transport/Wire.h"

namespace RoomService::Transport {

class ServerClock {
public:
    // Until a server has answered, the best guess is `firstGuess`.
    ServerClock(int localTime, int firstGuess) : lag(Common::timeBetween(firstGuess, localTime)) {}

    int at(int localTime) const { return Common::timeBetween(lag, localTime); }

    // A pong proves only that the server's time now lies between its stamp and one round trip later, and the
    // estimate moves no further than into that span. So one that lay unread for a minute does no harm.
    void correct(const Wire::Pong& pong, int localTime) {
        const int trip = std::max(0, Common::timeBetween(pong.clientTime, localTime));
        const int age = std::clamp(Common::timeBetween(pong.serverTime, at(localTime)), 0, trip);
        lag = Common::timeBetween(age, Common::timeBetween(pong.serverTime, localTime));
    }

    // Smoothed the way TCP smooths its own.
    void addRoundTrip(int trip) {
        if (samples++ == 0) meanTrip = trip;
        tripVariance += (std::abs(trip - meanTrip) - tripVariance) / 4;
        meanTrip += (trip - meanTrip) / 8;
    }

    int roundTrip() const { return static_cast<int>(meanTrip); }
    int roundTripVariance() const { return static_cast<int>(tripVariance); }

private:
    int lag;
    long samples = 0;
    double meanTrip = 0;
    double tripVariance = 0;
};

}  // namespace RoomService::Transport
