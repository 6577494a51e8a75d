// How a room is created.
#pragma once

#include "RoomClient/LoadBalancing/Chainable.h"
#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

// A plain holder of values whose setters can be chained:
// `RoomOptions().setMaxPlayers(4).setIsOpen(false)` describes a closed room for four, and `Peer`
// then sends both of these settings.
class RoomOptions : public Common::ToString, public Chainable<RoomOptions> {
public:
    // Each argument has a default, so `RoomOptions()` is an open, visible room without a player
    // limit. `explicit` keeps a lone bool from turning into options unnoticed.
    explicit RoomOptions(bool isVisible = true, bool isOpen = true, Byte maxPlayers = 0,
                         Hashtable customRoomProperties = {}, JVector<JString> propsListedInLobby = {},
                         JString lobbyName = {}, LobbyType lobbyType = LobbyType::Default, int playerTtl = 0,
                         int emptyRoomTtl = 0, bool suppressRoomEvents = false, Plugins plugins = {},
                         bool publishUserID = false);

    bool getIsVisible() const { return isVisible; }
    RoomOptions& setIsVisible(bool value) { return set(isVisible, value); }
    bool getIsOpen() const { return isOpen; }
    RoomOptions& setIsOpen(bool value) { return set(isOpen, value); }
    // 0 means no limit.
    Byte getMaxPlayers() const { return maxPlayers; }
    RoomOptions& setMaxPlayers(Byte value) { return set(maxPlayers, value); }
    // Kept as given; `Peer` filters the table only when it builds the request, so this can hold
    // entries that are never sent.
    const Hashtable& getCustomRoomProperties() const { return customRoomProperties; }
    RoomOptions& setCustomRoomProperties(const Hashtable& value) { return set(customRoomProperties, value); }
    const JVector<JString>& getPropsListedInLobby() const { return propsListedInLobby; }
    RoomOptions& setPropsListedInLobby(const JVector<JString>& value) {
        return set(propsListedInLobby, value);
    }
    const JString& getLobbyName() const { return lobbyName; }
    RoomOptions& setLobbyName(const JString& value) { return set(lobbyName, value); }
    // Has an effect only together with a lobby name; with an empty name `Peer` sends neither.
    LobbyType getLobbyType() const { return lobbyType; }
    RoomOptions& setLobbyType(LobbyType value) { return set(lobbyType, value); }
    // Milliseconds for which an inactive player keeps its seat; -1 is for ever.
    int getPlayerTtl() const { return playerTtl; }
    RoomOptions& setPlayerTtl(int value) { return set(playerTtl, value); }
    // Milliseconds for which an empty room survives.
    int getEmptyRoomTtl() const { return emptyRoomTtl; }
    // `Peer` sends only values above 0, so a negative one works like 0.
    RoomOptions& setEmptyRoomTtl(int value) { return set(emptyRoomTtl, value); }
    bool getSuppressRoomEvents() const { return suppressRoomEvents; }
    RoomOptions& setSuppressRoomEvents(bool value) { return set(suppressRoomEvents, value); }
    // No list and an empty list differ: `Peer` leaves out the first and sends the second.
    const Plugins& getPlugins() const { return plugins; }
    RoomOptions& setPlugins(const Plugins& value) { return set(plugins, value); }
    bool getPublishUserID() const { return publishUserID; }
    RoomOptions& setPublishUserID(bool value) { return set(publishUserID, value); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    // The fields are initialised in this order, whatever the order in the constructor's list, so
    // keep the two the same.
    bool isVisible;
    bool isOpen;
    Byte maxPlayers;
    Hashtable customRoomProperties;
    JVector<JString> propsListedInLobby;
    JString lobbyName;
    LobbyType lobbyType;
    int playerTtl;
    int emptyRoomTtl;
    bool suppressRoomEvents;
    Plugins plugins;
    bool publishUserID;
};

}  // namespace RoomService::LoadBalancing
