// What each source address holds on the server, and whether it may take more. The source address of a
// connection is the one thing about a client that the client cannot choose, so every limit on what one
// client may hold is kept here, and server-wide limits keep their last quarter for addresses that hold
// little.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "server/Request.h"
#include "server/Settings.h"

namespace RoomService::Server {

// An IPv4 address, or the /64 network of an IPv6 one, as text. Empty for sessions that came by no socket.
using SourceAddress = std::string;

enum class Holding { Connections, Players, Rooms };

class AddressLedger {
public:
    explicit AddressLedger(const AddressLimits& limits) : limits(limits) {}

    // Whether a new connection may come in from `source` now. One that may is charged to the address's
    // allowance of new connections; `scarce` is true when the server itself is running short of them, of
    // the `capacity` that it can hold.
    bool admitsConnection(const SourceAddress& source, Time now, bool scarce, int capacity);
    // Whether `source` may take one more, when the server as a whole holds `used` of `capacity`.
    bool mayTake(Holding what, const SourceAddress& source, int used, int capacity) const;
    void take(Holding what, const SourceAddress& source);
    void give(Holding what, const SourceAddress& source);
    int held(Holding what, const SourceAddress& source) const;

    // Forgets the addresses that hold nothing and whose allowance has filled up again.
    void forgetIdle(Time now);

private:
    struct Account {
        std::array<int, 3> held{};
        double allowance = 0;
        Time refilled;
    };

    int limitOf(Holding what) const;
    int smallHolding(Holding what, int capacity) const;
    void refill(Account& account, Time now) const;

    AddressLimits limits;
    std::unordered_map<SourceAddress, Account> accounts;
};

}  // namespace RoomService::Server
