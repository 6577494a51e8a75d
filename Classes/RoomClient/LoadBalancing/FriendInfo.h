// Whether one user is online, and in which room.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

// An immutable record: nothing changes after construction, and the user ID passed in is what
// `getName` returns.
class FriendInfo : public Common::ToString {
public:
    FriendInfo(JString userID, bool isOnline, JString room)
        : name(std::move(userID)), isOnline(isOnline), room(std::move(room)) {}

    JString getName() const { return name; }
    bool getIsOnline() const { return isOnline; }
    JString getRoom() const { return room; }
    // Derived from the room name alone, so an empty name means no room, whatever `isOnline` says.
    bool getIsInRoom() const { return !room.empty(); }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    JString name;
    bool isOnline;
    JString room;
};

}  // namespace RoomService::LoadBalancing
