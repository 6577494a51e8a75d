// The local player. A change is cached at once, and sent to the service while the client is in a room.
#pragma once

#include "RoomClient/LoadBalancing/Player.h"
#include "RoomClient/LoadBalancing/WebFlags.h"

namespace RoomService::LoadBalancing {

class Client;

class MutablePlayer : public Player {
public:
    MutablePlayer(int number, const Hashtable& properties, const MutableRoom* room, Client& client)
        : Player(number, properties, room), client(&client) {}

    void setName(const JString& newName, const WebFlags& webFlags = {});
    // Adds and changes, but never deletes: null values are dropped.
    void addCustomProperties(const Hashtable& properties, const WebFlags& webFlags = {});
    // A null value deletes its property.
    void mergeCustomProperties(const Hashtable& properties, const WebFlags& webFlags = {});

    bool getIsMutable() const override { return true; }
    MutablePlayer& assign(const Player& other) override;

private:
    Client* client;
};

}  // namespace RoomService::LoadBalancing
