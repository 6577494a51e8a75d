// Which properties a client may write, and how much of them the server keeps.
#pragma once

#include "server/Request.h"

namespace RoomService::Server {

// The answer to a join holds every player's properties, so these two together must fit into one frame.
inline constexpr std::size_t kMaxSeats = 48;
inline constexpr std::size_t kMaxPropertyWeight = 64 << 10;
// What a room shows in the lobby goes to everybody there.
inline constexpr std::size_t kMaxListingWeight = 2 << 10;

// Roughly the bytes that a table takes in memory, and never fewer than on the wire.
std::size_t weightOf(const Table& table);
// The bytes of the process's memory that a table takes beyond its own place, allocations and their
// overhead included: an entry or an element of values takes far more than the 32 bytes of its weight.
std::size_t footprintOf(const Table& table);

// `current` with `changes` applied, where null deletes a custom property. Both throw Refusal.
Hashtable changedPlayerProperties(Hashtable current, const Hashtable& changes);
Hashtable changedRoomProperties(Hashtable current, const Hashtable& changes);

Hashtable defaultRoomProperties();

// The well-known and the listed properties that a lobby shows of a room.
Hashtable listingOf(const Hashtable& roomProperties, std::size_t playerCount);

// Whether `properties` has every value of `expected`, where null expects a property to be missing.
bool hasValues(const Hashtable& properties, const Hashtable& expected);

}  // namespace RoomService::Server
