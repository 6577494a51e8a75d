/*
 * Stores the settings for a new room and prints them. Nothing is checked or corrected here: a
 * value is kept as given, and `Peer` decides when it builds the request which settings are sent.
 */
#include "RoomClient/LoadBalancing/RoomOptions.h"

#include <fmt/core.h>

namespace RoomService::LoadBalancing {

// The arguments have the same names as the fields and hide them inside the constructor. Code added
// to its body would read the moved-from arguments, so it must use `this->` to reach the fields.
RoomOptions::RoomOptions(bool isVisible, bool isOpen, Byte maxPlayers, Hashtable customRoomProperties,
                         JVector<JString> propsListedInLobby, JString lobbyName, LobbyType lobbyType,
                         int playerTtl, int emptyRoomTtl, bool suppressRoomEvents, Plugins plugins,
                         bool publishUserID)
    : isVisible(isVisible),
      isOpen(isOpen),
      maxPlayers(maxPlayers),
      customRoomProperties(std::move(customRoomProperties)),
      propsListedInLobby(std::move(propsListedInLobby)),
      lobbyName(std::move(lobbyName)),
      lobbyType(lobbyType),
      playerTtl(playerTtl),
      emptyRoomTtl(emptyRoomTtl),
      suppressRoomEvents(suppressRoomEvents),
      plugins(std::move(plugins)),
      publishUserID(publishUserID) {}

// A missing plugin list prints as "none", which keeps it apart from a list that is empty.
JString& RoomOptions::toString(JString& text, bool withTypes) const {
    return text += fmt::format(
               "{{isVisible={}, isOpen={}, maxPlayers={}, customRoomProperties={}, propsListedInLobby={}, "
               "lobbyName={}, lobbyType={}, playerTtl={}, emptyRoomTtl={}, suppressRoomEvents={}, "
               "plugins={}, "
               "publishUserID={}}}",
               isVisible, isOpen, maxPlayers, customRoomProperties.toString(withTypes),
               Object(propsListedInLobby).toString(withTypes), lobbyName, static_cast<int>(lobbyType),
               playerTtl, emptyRoomTtl, suppressRoomEvents,
               plugins ? Object(*plugins).toString(withTypes) : "none", publishUserID);
}

}  // namespace RoomService::LoadBalancing
