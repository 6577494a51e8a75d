/*
 * Changes the local player's name and custom properties, first in the cache and then through the
 * client. A change that leaves the cache as it was is not sent.
 */
#include "RoomClient/LoadBalancing/MutablePlayer.h"

#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {

void MutablePlayer::setName(const JString& newName, const WebFlags& webFlags) {
    if (newName == name) return;
    name = newName;
    client->opSetPropertiesOfPlayer(number, {{PlayerProperty::Name, name}}, {}, webFlags);
}

void MutablePlayer::addCustomProperties(const Hashtable& properties, const WebFlags& webFlags) {
    mergeCustomProperties(Internal::Utils::stripKeysWithNullValues(properties), webFlags);
}

void MutablePlayer::mergeCustomProperties(const Hashtable& properties, const WebFlags& webFlags) {
    // Keeps built-in properties such as the name from being changed by this path.
    const Hashtable changes = Internal::Utils::stripToCustomProperties(properties);
    if (!Internal::Utils::applyCustomProperties(customProperties, changes)) return;
    client->opSetPropertiesOfPlayer(number, changes, {}, webFlags);
}

MutablePlayer& MutablePlayer::assign(const Player& other) {
    Player::assign(other);
    // A plain Player has no client to give, so the present one stays and later changes can still
    // be sent.
    if (const auto* local = dynamic_cast<const MutablePlayer*>(&other)) client = local->client;
    return *this;
}

}  // namespace RoomService::LoadBalancing
