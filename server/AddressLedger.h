// What each source address holds on the server, and whether it may take more. The source address of a
// connection is the one thing about a client that the client cannot choose, so every limit on what one
// client may hold is kept here, and server-wide limits keep their last quarter for addresses that hold
// little.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "server/Request.h"
#include "server/Settings.h"

namespace RoomService::Server {

// An IPv4 address, or the /64 network of an IPv6 one, as text. Empty for sessions that came by no socket.
using SourceAddress = std::string;

// Seats are promises of a seat, the companions named with them, and seats active and inactive.
enum class Holding { Connections, Players, Rooms, Seats };

class UnreadOutput;

class AddressLedger {
public:
    // `memory` is what the server may hold in all for rooms and players, in bytes.
    AddressLedger(const AddressLimits& limits, std::size_t memory) : limits(limits), memoryCapacity(memory) {}

    // What a player's connection, its session and their buffers take, as bench/load finds it at its peak
    // (21 to 23 KB); and a seat, a promise or a companion named with one, without properties.
    static constexpr std::size_t kPlayerBytes = 24 << 10;
    static constexpr std::size_t kSeatBytes = 1 << 10;

    // Whether a new connection may come in from `source` now. One that may is charged to the address's
    // allowance of new connections; `scarce` is true when the server itself is running short of them, of
    // the `capacity` that it can hold.
    bool admitsConnection(const SourceAddress& source, Time now, bool scarce, int capacity);
    // Whether `source` may take one more, when the server as a whole holds `used` of `capacity`. A player
    // takes memory too.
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

    // Memory, in bytes that track what the process uses. Output that waits unsent counts, as `unsent` has it,
    // but is never refused here: it has a bound of its own.
    void countUnsent(const UnreadOutput& unsent) { unsentOutput = &unsent; }
    // Whether `source` may hold `bytes` more. The last quarter of the server's memory goes only to addresses
    // that hold little, and to each at most a sixteenth of what is still free, so that however many
    // addresses fill it, an honest newcomer finds room.
    bool mayHold(const SourceAddress& source, std::size_t bytes) const;
    void hold(const SourceAddress& source, std::size_t bytes);
    void release(const SourceAddress& source, std::size_t bytes);
    // All that the server holds for rooms and players, unsent output included.
    std::size_t memoryUsed() const;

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
        std::size_t memory = 0;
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
    const std::size_t memoryCapacity;
    std::size_t memoryHeld = 0;  // Unsent output aside.
    const UnreadOutput* unsentOutput = nullptr;
    std::unordered_map<SourceAddress, Account> accounts;
};

// The memory that one thing of the server's (a room, a seat) holds for the address that asked for it, given
// back when the thing ends or passes to another address.
class MemoryHolding {
public:
    MemoryHolding() = default;
    MemoryHolding(MemoryHolding&& other) noexcept;
    MemoryHolding& operator=(MemoryHolding&& other) noexcept;
    MemoryHolding(const MemoryHolding&) = delete;
    MemoryHolding& operator=(const MemoryHolding&) = delete;
    ~MemoryHolding() { become(nullptr, {}, 0); }

    // How much more `source` would hold if this held `bytes` for it.
    std::size_t growthFor(const AddressLedger& ledger, const SourceAddress& source, std::size_t bytes) const;
    // Without asking.
    void become(AddressLedger* ledger, SourceAddress source, std::size_t bytes);
    void resize(std::size_t bytes) { become(ledger, source, bytes); }

private:
    AddressLedger* ledger = nullptr;
    SourceAddress source;
    std::size_t bytes = 0;
};

}  // namespace RoomService::Server
