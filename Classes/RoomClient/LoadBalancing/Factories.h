// Where rooms and players come from. A client that wants types of its own supplies other factories.
#pragma once

#include <memory>

#include "RoomClient/LoadBalancing/MutablePlayer.h"
#include "RoomClient/LoadBalancing/MutableRoom.h"

namespace RoomService::LoadBalancing {

// Makes the objects for the local player. `create` hands ownership to the caller, and `destroy`
// takes it back by value.
class MutablePlayerFactory {
public:
    virtual ~MutablePlayerFactory() = default;

    // A subclass that returns its own MutablePlayer type must still pass on `client`, through
    // which the player sends its changes.
    virtual std::unique_ptr<MutablePlayer> create(int number, const Hashtable& properties,
                                                  const MutableRoom* room, Client& client) {
        return std::make_unique<MutablePlayer>(number, properties, room, client);
    }
    // The counterpart of `create`: an override that takes objects from elsewhere can give them
    // back here instead of deleting them.
    virtual void destroy(std::unique_ptr<MutablePlayer> player) { player.reset(); }
};

// The same pairing of `create` and `destroy` for the room that the client has joined.
class MutableRoomFactory {
public:
    virtual ~MutableRoomFactory() = default;

    virtual std::unique_ptr<MutableRoom> create(const JString& name, const Hashtable& properties,
                                                Client& client, const RoomSetup& setup) {
        return std::make_unique<MutableRoom>(name, properties, client, setup);
    }
    virtual void destroy(std::unique_ptr<MutableRoom> room) { room.reset(); }
};

namespace Internal {

// Makes plain players, which get no Client and so cannot send changes; `MutableRoom::createPlayer`
// uses it for everybody but the local player.
struct PlayerFactory {
    static std::unique_ptr<Player> create(int number, const Hashtable& properties, const MutableRoom* room) {
        return std::make_unique<Player>(number, properties, room);
    }
    static void destroy(std::unique_ptr<Player> player) { player.reset(); }
};

// Makes plain rooms, which have neither a Client nor a player list.
struct RoomFactory {
    static std::unique_ptr<Room> create(const JString& name, const Hashtable& properties) {
        return std::make_unique<Room>(name, properties);
    }
    static void destroy(std::unique_ptr<Room> room) { room.reset(); }
};

}  // namespace Internal
}  // namespace RoomService::LoadBalancing
