#include "server/AddressLedger.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace RoomService::Server {
namespace {

std::size_t indexOf(Holding what) {
    return static_cast<std::size_t>(what);
}

// The last quarter of what the server can hold.
bool isInReserve(int used, int capacity) {
    return used >= capacity - capacity / 4;
}

}  // namespace

bool AddressLedger::admitsConnection(const SourceAddress& source, Time now, bool scarce, int capacity) {
    const auto [place, isNew] = accounts.try_emplace(source);
    Account& account = place->second;
    if (isNew) {
        account.allowance = limits.connectionBurst;
        account.refilled = now;
    }
    refill(account, now);
    const int holds = held(Holding::Connections, source);
    const bool isSmall = holds < smallHolding(Holding::Connections, capacity);
    if (account.allowance < 1 || holds >= limitOf(Holding::Connections) || (scarce && !isSmall)) {
        return false;
    }
    account.allowance -= 1;
    return true;
}

bool AddressLedger::mayTake(Holding what, const SourceAddress& source, int used, int capacity) const {
    const int holds = held(what, source);
    return used < capacity && holds < limitOf(what) &&
           (!isInReserve(used, capacity) || holds < smallHolding(what, capacity));
}

void AddressLedger::take(Holding what, const SourceAddress& source) {
    ++accounts[source].held[indexOf(what)];
}

void AddressLedger::give(Holding what, const SourceAddress& source) {
    const auto found = accounts.find(source);
    assert(found != accounts.end() && found->second.held[indexOf(what)] > 0);
    --found->second.held[indexOf(what)];
}

int AddressLedger::held(Holding what, const SourceAddress& source) const {
    const auto found = accounts.find(source);
    return found == accounts.end() ? 0 : found->second.held[indexOf(what)];
}

void AddressLedger::forgetIdle(Time now) {
    for (auto entry = accounts.begin(); entry != accounts.end();) {
        Account& account = entry->second;
        refill(account, now);
        const bool isIdle = std::ranges::all_of(account.held, [](int count) { return count == 0; }) &&
                            account.allowance >= limits.connectionBurst;
        entry = isIdle ? accounts.erase(entry) : std::next(entry);
    }
}

int AddressLedger::limitOf(Holding what) const {
    switch (what) {
        case Holding::Connections: return limits.connections;
        case Holding::Players: return limits.players;
        case Holding::Rooms: return limits.rooms;
    }
    return 0;
}

// Who holds less than this is welcome in the server's reserve: a quarter of what an address may hold,
// and at most a sixteenth of the server.
int AddressLedger::smallHolding(Holding what, int capacity) const {
    return std::max(1, std::min(limitOf(what) / 4, capacity / 16));
}

void AddressLedger::refill(Account& account, Time now) const {
    const std::chrono::duration<double> rested = now - account.refilled;
    account.refilled = now;
    account.allowance = std::min<double>(account.allowance + rested.count() * limits.connectionsPerSecond,
                                         limits.connectionBurst);
}

}  // namespace RoomService::Server
