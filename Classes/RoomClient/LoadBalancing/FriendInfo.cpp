/*
 * Appends one friend as text, naming the room only for somebody online, as in `{ann on, in room
 * r1}` or `{ann off}`.
 */
#include "RoomClient/LoadBalancing/FriendInfo.h"

namespace RoomService::LoadBalancing {

JString& FriendInfo::toString(JString& text, bool) const {
    const JString place = getIsInRoom() ? "in room " + room : "not in a room";
    return text += "{" + name + " " + (isOnline ? "on, " + place : "off") + "}";
}

}  // namespace RoomService::LoadBalancing
