/*
 * Keeps one account per source address: counts of what it holds, the memory held for it, and three
 * allowances that time refills. A caller first asks whether something fits, then books it with
 * take, seat or hold, which do not check again, and later gives back exactly as much with give,
 * unseat or release. The total of memory changes only together with the accounts. MemoryHolding
 * ties such a booking of memory to the lifetime of an object.
 */
#include "server/AddressLedger.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "server/UnreadOutput.h"

namespace RoomService::Server {
namespace {

std::size_t indexOf(Holding what) {
    return static_cast<std::size_t>(what);
}

// The last quarter of what the server can hold.
bool isInReserve(int used, int capacity) {
    return used >= capacity - capacity / 4;
}

// The share of what is left free of the server's memory that one address may reach in its reserve.
constexpr std::size_t kShareOfTheFreeMemory = 16;

}  // namespace

// The refill is worked out when someone asks, from the time since the last call. An earlier clock
// reading adds nothing. At 2 per second and a burst of 10, an allowance of 3 stands at 9 after
// three seconds and at 10 after four.
void AddressLedger::Allowance::refill(Time now, double perSecond, double burst) {
    const std::chrono::duration<double> rested = now - refilled;
    refilled = now;
    left = std::min(left + std::max(0.0, rested.count()) * perSecond, burst);
}

AddressLedger::Account::Account(const AddressLimits& limits)
    : connections{static_cast<double>(limits.connectionBurst)},
      seats{static_cast<double>(limits.seats)},
      requests{static_cast<double>(limits.requestBurst)} {}

AddressLedger::Account& AddressLedger::accountOf(const SourceAddress& source) {
    return accounts.try_emplace(source, limits).first->second;
}

bool AddressLedger::admitsConnection(const SourceAddress& source, Time now, bool scarce, int capacity) {
    Account& account = accountOf(source);
    refill(account, now);
    const int holds = held(Holding::Connections, source);
    const bool isSmall = holds < smallHolding(Holding::Connections, capacity);
    // A refused attempt costs nothing, and an admitted one is not yet counted as held; that is
    // left to take.
    if (account.connections.left < 1 || holds >= limitOf(Holding::Connections) || (scarce && !isSmall)) {
        return false;
    }
    account.connections.left -= 1;
    return true;
}

bool AddressLedger::mayTake(Holding what, const SourceAddress& source, int used, int capacity) const {
    const int holds = held(what, source);
    return used < capacity && holds < limitOf(what) &&
           (!isInReserve(used, capacity) || holds < smallHolding(what, capacity)) &&
           (what != Holding::Players || mayHold(source, kPlayerBytes));
}

void AddressLedger::take(Holding what, const SourceAddress& source) {
    ++accountOf(source).held[indexOf(what)];
    if (what == Holding::Players) hold(source, kPlayerBytes);
}

void AddressLedger::give(Holding what, const SourceAddress& source) {
    const auto found = accounts.find(source);
    assert(found != accounts.end() && found->second.held[indexOf(what)] > 0);
    --found->second.held[indexOf(what)];
    if (what == Holding::Players) release(source, kPlayerBytes);
}

bool AddressLedger::mayHold(const SourceAddress& source, std::size_t bytes) const {
    const std::size_t used = memoryUsed();
    // Holding nothing more is granted even when the server is over its capacity, so a holder that
    // shrinks is not refused.
    if (bytes == 0) return true;
    if (used + bytes > memoryCapacity) return false;
    if (used + bytes <= memoryCapacity - memoryCapacity / 4) return true;
    const auto found = accounts.find(source);
    std::size_t holds = found == accounts.end() ? 0 : found->second.memory;
    if (unsentOutput != nullptr) holds += unsentOutput->owedTo(source);
    // The checks above leave used at or below the capacity, so the subtraction cannot wrap. With a
    // capacity of 1600 and 1280 used, 320 are free and an address may reach 20 in all, its unsent
    // output included.
    return holds + bytes < memoryCapacity / 16 &&
           holds + bytes <= (memoryCapacity - used) / kShareOfTheFreeMemory;
}

void AddressLedger::hold(const SourceAddress& source, std::size_t bytes) {
    accountOf(source).memory += bytes;
    memoryHeld += bytes;
}

void AddressLedger::release(const SourceAddress& source, std::size_t bytes) {
    const auto found = accounts.find(source);
    assert(found != accounts.end() && found->second.memory >= bytes);
    found->second.memory -= bytes;
    memoryHeld -= bytes;
}

std::size_t AddressLedger::memoryUsed() const {
    return memoryHeld + (unsentOutput != nullptr ? unsentOutput->owed() : 0);
}

int AddressLedger::held(Holding what, const SourceAddress& source) const {
    const auto found = accounts.find(source);
    return found == accounts.end() ? 0 : found->second.held[indexOf(what)];
}

bool AddressLedger::maySeat(const SourceAddress& source, int count, Time now) {
    Account& account = accountOf(source);
    refill(account, now);
    // The pause begins when the allowance does not cover a request and ends at half, so it does
    // not flicker. With a limit of 60, asking for 3 with 2 left starts it, and it can end 28
    // seconds later if nothing more is spent.
    if (account.wastesSeats && account.seats.left >= limits.seats / 2.0) account.wastesSeats = false;
    if (account.seats.left < count) account.wastesSeats = true;
    return !account.wastesSeats && account.held[indexOf(Holding::Seats)] + count <= limits.seats &&
           mayHold(source, count * kSeatBytes);
}

bool AddressLedger::mayHoldSeats(const SourceAddress& source, int count) const {
    return held(Holding::Seats, source) + count <= limits.seats;
}

void AddressLedger::seat(const SourceAddress& source, int count, bool isCharged) {
    Account& account = accountOf(source);
    account.held[indexOf(Holding::Seats)] += count;
    if (isCharged) account.seats.left -= count;
    hold(source, count * kSeatBytes);
}

void AddressLedger::unseat(const SourceAddress& source, int count) {
    const auto found = accounts.find(source);
    assert(found != accounts.end() && found->second.held[indexOf(Holding::Seats)] >= count);
    found->second.held[indexOf(Holding::Seats)] -= count;
    release(source, count * kSeatBytes);
}

void AddressLedger::waste(const SourceAddress& source, int count) {
    // The debt has no floor here. Together with the charge for taking it, a wasted seat costs 4,
    // which is four seconds of refill at a limit of 60.
    accountOf(source).seats.left -= kWastePenalty * count;
}

bool AddressLedger::mayAsk(const SourceAddress& source, Time now) {
    Account& account = accountOf(source);
    account.requests.refill(now, limits.requestsPerSecond, limits.requestBurst);
    return account.requests.left > 0;
}

bool AddressLedger::charge(const SourceAddress& source, double cost, Time now) {
    Account& account = accountOf(source);
    account.requests.refill(now, limits.requestsPerSecond, limits.requestBurst);
    // A request needs only some budget left, not its full cost, so a dear one can run the address
    // into debt. With a burst of 100 and 10 left, a cost of 50 leaves -40, and at 20 per second
    // the address waits just over two seconds.
    account.requests.left = std::max(account.requests.left - cost, -static_cast<double>(limits.requestBurst));
    return account.requests.left > 0;
}

void AddressLedger::forgetIdle(Time now) {
    for (auto entry = accounts.begin(); entry != accounts.end();) {
        Account& account = entry->second;
        // Allowances fill only when looked at, so they are brought up to date first. A forgotten
        // address starts again with everything full, so only an account in that state may go. A
        // pause for waste needs no test, since a full allowance ends it.
        refill(account, now);
        const bool isIdle = std::ranges::all_of(account.held, [](int count) { return count == 0; }) &&
                            account.memory == 0 && account.connections.left >= limits.connectionBurst &&
                            account.seats.left >= limits.seats &&
                            account.requests.left >= limits.requestBurst;
        entry = isIdle ? accounts.erase(entry) : std::next(entry);
    }
}

int AddressLedger::limitOf(Holding what) const {
    switch (what) {
        case Holding::Connections: return limits.connections;
        case Holding::Players: return limits.players;
        case Holding::Rooms: return limits.rooms;
        case Holding::Seats: return limits.seats;
    }
    return 0;
}

// Who holds less than this is welcome in the server's reserve: a quarter of what an address may hold,
// and at most a sixteenth of the server.
int AddressLedger::smallHolding(Holding what, int capacity) const {
    // At least 1, so an address that holds nothing always counts as small. With a limit of 40 and
    // a capacity of 1000 the smaller of 10 and 62 decides: the reserve still grants a tenth but no
    // eleventh.
    return std::max(1, std::min(limitOf(what) / 4, capacity / 16));
}

// A whole allowance of seats comes back in a minute: a household of thirty that plays wastes far less.
double AddressLedger::seatsPerSecond() const {
    return limits.seats / 60.0;
}

void AddressLedger::refill(Account& account, Time now) const {
    account.connections.refill(now, limits.connectionsPerSecond, limits.connectionBurst);
    account.seats.refill(now, seatsPerSecond(), limits.seats);
    account.requests.refill(now, limits.requestsPerSecond, limits.requestBurst);
}

// The other object is left with no ledger and no bytes, so its destructor gives nothing back and
// the memory is released just once.
MemoryHolding::MemoryHolding(MemoryHolding&& other) noexcept
    : ledger(std::exchange(other.ledger, nullptr)),
      source(std::move(other.source)),
      bytes(std::exchange(other.bytes, 0)) {}

MemoryHolding& MemoryHolding::operator=(MemoryHolding&& other) noexcept {
    if (this == &other) return *this;
    become(nullptr, {}, 0);
    ledger = std::exchange(other.ledger, nullptr);
    source = std::move(other.source);
    bytes = std::exchange(other.bytes, 0);
    return *this;
}

std::size_t MemoryHolding::growthFor(const AddressLedger& asked, const SourceAddress& newSource,
                                     std::size_t newBytes) const {
    const bool isSameHolder = ledger == &asked && source == newSource;
    // The same holder needs only the difference: from 200 bytes, 300 asks for 100 more and 150
    // asks for 0. Another address or ledger needs the whole, as this holds nothing there yet.
    return isSameHolder ? newBytes - std::min(newBytes, bytes) : newBytes;
}

void MemoryHolding::become(AddressLedger* newLedger, SourceAddress newSource, std::size_t newBytes) {
    // The release needs the old ledger, source and bytes, so it must come before they are
    // overwritten. The destructor comes through here too, so the ledger must outlive this object.
    if (ledger != nullptr && bytes > 0) ledger->release(source, bytes);
    ledger = newLedger;
    source = std::move(newSource);
    bytes = ledger != nullptr ? newBytes : 0;
    if (bytes > 0) ledger->hold(source, bytes);
}

}  // namespace RoomService::Server
