// One entry of a lobby's room list.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

namespace Internal {
// Declared here so that `Room` can befriend it, which opens the protected `cacheProperties` to it.
struct RoomPropertiesCacher;
}

class Room : public Common::ToString {
public:
    // A room made this way has no name and counts as closed, while the other constructor starts
    // from open.
    Room() = default;
    Room(JString name, const Hashtable& properties);

    const JString& getName() const { return name; }
    virtual Byte getPlayerCount() const { return playerCount; }
    // 0 means no limit.
    Byte getMaxPlayers() const { return maxPlayers; }
    bool getIsOpen() const { return isOpen; }
    // Text keys only, and never a null value.
    const Hashtable& getCustomProperties() const { return customProperties; }
    virtual bool getIsMutable() const { return false; }

    // Being virtual, it lets a derived class take part when it is assigned through a reference to
    // `Room`.
    virtual Room& assign(const Room& other);
    // Only names are compared, so two entries with different player counts or properties are still
    // the same room.
    bool operator==(const Room& other) const { return name == other.name; }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
    virtual JString toString(bool withTypes, bool withCustomProperties) const;
    virtual JString payloadToString(bool withTypes, bool withCustomProperties) const;

protected:
    virtual void cacheProperties(const Hashtable& properties);

    JString name;
    Byte playerCount = 0;
    Byte maxPlayers = 0;
    bool isOpen = false;
    Hashtable customProperties;

private:
    friend struct Internal::RoomPropertiesCacher;
};

}  // namespace RoomService::LoadBalancing
