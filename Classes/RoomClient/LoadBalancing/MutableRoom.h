// The room that the local player is in, with its players. A change is cached at once, and sent to the
// service while the client is in the room.
#pragma once

#include <memory>

#include "RoomClient/LoadBalancing/Player.h"
#include "RoomClient/LoadBalancing/Room.h"
#include "RoomClient/LoadBalancing/WebFlags.h"

namespace RoomService::LoadBalancing {

class Client;

namespace Internal {
struct PlayerMovementInformant;
struct PlayerPropertiesUpdateInformant;
}  // namespace Internal

// What a room request said beside the room's name and properties.
struct RoomSetup {
    JVector<JString> propsListedInLobby{};
    int playerTtl = 0;
    int emptyRoomTtl = 0;
    bool suppressRoomEvents = false;
    Plugins plugins{};
    bool publishUserID = false;
    JVector<JString> expectedUsers{};
};

class MutableRoom : public Room {
public:
    MutableRoom(JString name, const Hashtable& properties, Client& client, RoomSetup setup = {});
    // A copy has players of its own, the local one included.
    MutableRoom(const MutableRoom& other);
    MutableRoom& operator=(const MutableRoom& other);
    ~MutableRoom() override;

    // In order of arrival, inactive ones included.
    const JVector<Player*>& getPlayers() const { return players; }
    // Null when nobody in the room has that number.
    const Player* getPlayerForNumber(int number) const;
    Byte getPlayerCount() const override { return static_cast<Byte>(players.size()); }
    // The lowest actor number in the room.
    int getMasterClientID() const { return masterClientID; }

    bool getIsVisible() const { return isVisible; }
    const JVector<JString>& getPropsListedInLobby() const { return setup.propsListedInLobby; }
    int getPlayerTtl() const { return setup.playerTtl; }
    int getEmptyRoomTtl() const { return setup.emptyRoomTtl; }
    bool getSuppressRoomEvents() const { return setup.suppressRoomEvents; }
    const Plugins& getPlugins() const { return setup.plugins; }
    bool getPublishUserID() const { return setup.publishUserID; }
    const JVector<JString>& getExpectedUsers() const { return setup.expectedUsers; }

    void setMaxPlayers(Byte count, const WebFlags& webFlags = {});
    void setIsOpen(bool open, const WebFlags& webFlags = {});
    void setIsVisible(bool visible, const WebFlags& webFlags = {});
    // The service takes the new names only while it holds `expectedNames`.
    void setPropsListedInLobby(const JVector<JString>& names, const JVector<JString>& expectedNames,
                               const WebFlags& webFlags = {});
    void setExpectedUsers(const JVector<JString>& users, const WebFlags& webFlags = {});
    // Adds and changes, but never deletes: null values are dropped.
    void addCustomProperties(const Hashtable& properties, const Hashtable& expected = {},
                             const WebFlags& webFlags = {});
    // A null value deletes its property. With `expected` values the service decides, and the cache
    // changes only when its event says so.
    void mergeCustomProperties(const Hashtable& properties, const Hashtable& expected = {},
                               const WebFlags& webFlags = {});

    bool getIsMutable() const override { return true; }
    MutableRoom& assign(const Room& other) override;

    using Room::payloadToString;
    using Room::toString;
    virtual JString toString(bool withTypes, bool withCustomProperties, bool withPlayers) const;
    virtual JString payloadToString(bool withTypes, bool withCustomProperties, bool withPlayers) const;

protected:
    void cacheProperties(const Hashtable& properties) override;
    virtual std::unique_ptr<Player> createPlayer(int number, const Hashtable& properties) const;
    virtual void destroyPlayer(std::unique_ptr<Player> player) const;

    // Lists a player without owning it.
    void addPlayer(Player& player);
    void addPlayer(int number, const Hashtable& properties);
    void addLocalPlayer(Player& player);
    bool removePlayer(int number);
    void removeAllPlayers();
    const JVector<Player*>& getNonConstPlayers() { return players; }
    // Replaces the list, and neither creates nor destroys a player.
    void setPlayers(const JVector<Player*>& list) { players = list; }

private:
    friend struct Internal::PlayerMovementInformant;
    friend struct Internal::PlayerPropertiesUpdateInformant;

    template <typename T>
    void change(T& field, const T& value, RoomProperty key, const WebFlags& webFlags,
                const Hashtable& expected = {});
    void copyPlayers(const MutableRoom& other);
    void destroyAllPlayers();

    Client* client;
    bool isVisible = true;
    RoomSetup setup;
    JVector<Player*> players;
    JVector<std::unique_ptr<Player>> ownedPlayers;  // All but the local player, who is the client's.
    int masterClientID = 0;
    int localPlayerNumber = Player::kNoNumber;
};

}  // namespace RoomService::LoadBalancing
