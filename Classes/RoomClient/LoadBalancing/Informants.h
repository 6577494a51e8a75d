// How the client tells rooms and players what the service said. Nothing here sends anything,
// which is why the game cannot reach these changes through the rooms and players themselves.
#pragma once

#include "RoomClient/LoadBalancing/MutableRoom.h"

namespace RoomService::LoadBalancing::Internal {

struct RoomPropertiesCacher {
    static void cache(Room& room, const Hashtable& properties) { room.cacheProperties(properties); }
};

struct PlayerPropertiesCacher {
    static void cache(Player& player, const Hashtable& properties) { player.cacheProperties(properties); }
    static void setIsInactive(Player& player, bool inactive) { player.setIsInactive(inactive); }
};

struct PlayerMutableRoomPointerSetter {
    static void setMutableRoomPointer(Player& player, const MutableRoom* room) {
        player.setMutableRoomPointer(room);
    }
};

struct PlayerPropertiesUpdateInformant {
    static void onUpdate(MutableRoom& room, int number, const Hashtable& properties);
    // False when nobody in the room has that number.
    static bool setIsInactive(MutableRoom& room, int number, bool inactive);
};

struct PlayerMovementInformant {
    static void onEnterLocal(MutableRoom& room, Player& player) { room.addLocalPlayer(player); }
    // A number that is still in the room is a player coming back.
    static void onEnterRemote(MutableRoom& room, int number, const Hashtable& properties);
    // False when nobody in the room has that number.
    static bool onLeaveRemote(MutableRoom& room, int number) { return room.removePlayer(number); }
    static bool onLeaveLocal(MutableRoom& room, int number);
};

}  // namespace RoomService::LoadBalancing::Internal
