// What a request that walks the server's tables costs its address beyond its frame, in the credits of a
// request. A credit stands for at most 25 µs of the server's time, so that an address that spends the whole
// of its budget, 10,000 credits a second, takes at most a quarter of a core; zelvane-bench-attack measures
// each walk at that rate.
#pragma once

namespace RoomService::Server {

// Rooms of a lobby, lobbies, or connections of users looked at.
inline constexpr double kEntriesPerCredit = 20;
// Names compared or sought: the companions and claimants that a seat is weighed against, in every room
// that it is weighed in, the comparisons of a filter and the properties expected, in every room that they
// are tried on, and the ids and lobby names asked for; measured at 125 to 220 ns each for names of 128
// characters.
inline constexpr double kNamesPerCredit = 50;

}  // namespace RoomService::Server
