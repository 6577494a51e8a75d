#include "menus/RoomInfo.h"

#include <cstdlib>
#include <utility>

namespace {

// Another device may have named its room anything: 0 without leading digits, and no overflow.
long long leadingNumber(const RoomInfo& room) {
    constexpr int kDecimal = 10;
    return std::strtoll(room.name.c_str(), nullptr, kDecimal);
}

std::pair<int, int> seats(const RoomInfo& room) {
    return {room.maxPlayers - room.playerCount, room.maxPlayers};
}

}  // namespace

bool sortId(const RoomInfo& a, const RoomInfo& b) {
    return leadingNumber(a) < leadingNumber(b);
}

bool sortTime(const RoomInfo& a, const RoomInfo& b) {
    return a.gameTime < b.gameTime;
}

bool sortBet(const RoomInfo& a, const RoomInfo& b) {
    return a.bet < b.bet;
}

bool sortPlayer(const RoomInfo& a, const RoomInfo& b) {
    return seats(a) < seats(b);
}
