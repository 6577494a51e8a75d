/*
 * Applies the service's news about players to the room's list, finding them by actor number. An
 * arrival first tries to revive a listed player and adds a new one only when that fails.
 */
#include "RoomClient/LoadBalancing/Informants.h"

#include <algorithm>

namespace RoomService::LoadBalancing::Internal {

void PlayerPropertiesUpdateInformant::onUpdate(MutableRoom& room, int number, const Hashtable& properties) {
    for (Player* player : room.getNonConstPlayers()) {
        if (player->getNumber() == number) PlayerPropertiesCacher::cache(*player, properties);
    }
}

// The projection reads the number through each pointer, so no player is copied.
bool PlayerPropertiesUpdateInformant::setIsInactive(MutableRoom& room, int number, bool inactive) {
    const auto& players = room.getNonConstPlayers();
    const auto found = std::ranges::find(players, number, &Player::getNumber);
    if (found == players.end()) return false;
    PlayerPropertiesCacher::setIsInactive(**found, inactive);
    return true;
}

// If 3 is still listed, its object is kept, made active and updated; otherwise 3 is appended.
void PlayerMovementInformant::onEnterRemote(MutableRoom& room, int number, const Hashtable& properties) {
    if (PlayerPropertiesUpdateInformant::setIsInactive(room, number, false)) {
        PlayerPropertiesUpdateInformant::onUpdate(room, number, properties);
    } else {
        room.addPlayer(number, properties);
    }
}

// The number is ignored, since the whole list goes when the local player leaves.
bool PlayerMovementInformant::onLeaveLocal(MutableRoom& room, int) {
    room.removeAllPlayers();
    return true;
}

}  // namespace RoomService::LoadBalancing::Internal
