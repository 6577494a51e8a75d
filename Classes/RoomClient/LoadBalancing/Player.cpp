/*
 * Reads a player's fields from a property table and turns them into text. The constructor and
 * later updates share `cacheProperties`, so both understand the same keys. Each `toString` ends in
 * `payloadToString`, which a derived class can override to change the text between the braces.
 */
#include "RoomClient/LoadBalancing/Player.h"

#include <fmt/core.h>

#include "RoomClient/LoadBalancing/MutableRoom.h"
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {

Player::Player(int number, const Hashtable& properties, const MutableRoom* room)
    : number(number), room(room) {
    Player::cacheProperties(properties);
}

bool Player::getIsMasterClient() const {
    return room != nullptr && room->getMasterClientID() == number;
}

// The room pointer is copied as well, so the target then belongs to the same room as `other`.
Player& Player::assign(const Player& other) {
    return *this = other;
}

void Player::cacheProperties(const Hashtable& properties) {
    Internal::Utils::cacheIfPresent(name, properties, PlayerProperty::Name);
    Internal::Utils::cacheIfPresent(isInactive, properties, PlayerProperty::IsInactive);
    Internal::Utils::cacheIfPresent(userID, properties, PlayerProperty::UserId);
    Internal::Utils::applyCustomProperties(customProperties, properties);
}

JString& Player::toString(JString& text, bool withTypes) const {
    return text += toString(withTypes, false);
}

JString Player::toString(bool withTypes, bool withCustomProperties) const {
    // Player 3, named Ann with user ID u7, reads "3={num: 3 name: Ann userID: u7}".
    return fmt::format("{}={{{}}}", number, payloadToString(withTypes, withCustomProperties));
}

JString Player::payloadToString(bool withTypes, bool withCustomProperties) const {
    JString text = fmt::format("num: {} name: {} userID: {}", number, name, userID);
    if (withCustomProperties && !customProperties.empty())
        text += " props: " + customProperties.toString(withTypes);
    return text;
}

}  // namespace RoomService::LoadBalancing
