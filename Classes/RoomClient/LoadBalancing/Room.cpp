/*
 * Reads a room's fields from a property table and turns them into text. The constructor and later
 * updates go through `cacheProperties`, and the text is built in `payloadToString`.
 */
#include "RoomClient/LoadBalancing/Room.h"

#include <fmt/core.h>

#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {

// `isOpen` is set before the properties are read, so an entry for it in the table has the last
// word.
Room::Room(JString name, const Hashtable& properties) : name(std::move(name)), isOpen(true) {
    Room::cacheProperties(properties);
}

Room& Room::assign(const Room& other) {
    return *this = other;
}

void Room::cacheProperties(const Hashtable& properties) {
    Internal::Utils::cacheIfPresent(maxPlayers, properties, RoomProperty::MaxPlayers);
    Internal::Utils::cacheIfPresent(isOpen, properties, RoomProperty::IsOpen);
    Internal::Utils::cacheIfPresent(playerCount, properties, RoomProperty::PlayerCount);
    Internal::Utils::applyCustomProperties(customProperties, properties);
}

JString& Room::toString(JString& text, bool withTypes) const {
    return text += toString(withTypes, false);
}

JString Room::toString(bool withTypes, bool withCustomProperties) const {
    return name + "={" + payloadToString(withTypes, withCustomProperties) + "}";
}

JString Room::payloadToString(bool withTypes, bool withCustomProperties) const {
    // The count comes from the virtual getter, not from the field, so a derived class that counts
    // differently is printed correctly.
    JString text = fmt::format("{} pl: {} max: {} open: {}", name, getPlayerCount(), maxPlayers, isOpen);
    if (withCustomProperties && !customProperties.empty())
        text += " props:" + customProperties.toString(withTypes);
    return text;
}

}  // namespace RoomService::LoadBalancing
