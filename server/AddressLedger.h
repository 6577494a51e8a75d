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

// Seats are promises of a seat, the companions named with them, and seats active and inactive.
enum class Holding { Connections, Players, Rooms, Seats };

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

    // Seats cost the address one of its allowance each when they are taken, and a seat that it wastes (a
    // promise that lapses, a seat left before it was used) costs it `kWastePenalty` more. An address that
    // has spent its allowance takes nothing until half of it has come back, so one that keeps taking seats
    // that it does not use is soon refused.
    bool maySeat(const SourceAddress& source, int count, Time now);
    // The bound on seats held alone, without the pause for waste: for the seat in a room that the address
    // makes itself, since rooms have a bound of their own.
    bool mayHoldSeats(const SourceAddress& source, int count) const;
    // A seat that takes over a promise of the same address is not charged again.
    void seat(const SourceAddress& source, int count, bool isCharged = true);
    void unseat(const SourceAddress& source, int count);
    void waste(const SourceAddress& source, int count);

    // Whether the sessions of `source` have budget left for one more request now. An address over its budget
    // waits: its requests are handled once it has some again.
    bool mayAsk(const SourceAddress& source, Time now);
    // Charges what a session of `source` asked of the server to the budget that the address's sessions
    // share; false once the address has asked for more than its budget. The debt goes no deeper than one
    // burst, so an address that stops asking may ask again within the time its budget takes to fill.
    bool charge(const SourceAddress& source, double cost, Time now);

    // Forgets the addresses that hold nothing and whose allowances have filled up again.
    void forgetIdle(Time now);

    static constexpr int kWastePenalty = 3;

private:
    // Spent by taking, refilled by time up to its burst.
    struct Allowance {
        void refill(Time now, double perSecond, double burst);

        double left = 0;
        Time refilled{};
    };

    struct Account {
        // With every allowance full.
        explicit Account(const AddressLimits& limits);

        std::array<int, 4> held{};
        Allowance connections;
        Allowance seats;
        Allowance requests;
        bool wastesSeats = false;
    };

    Account& accountOf(const SourceAddress& source);
    int limitOf(Holding what) const;
    int smallHolding(Holding what, int capacity) const;
    double seatsPerSecond() const;
    void refill(Account& account, Time now) const;

    AddressLimits limits;
    std::unordered_map<SourceAddress, Account> accounts;
};

}  // namespace RoomService::Server
