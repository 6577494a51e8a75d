// One member of the joined room, as this client knows it.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

class MutableRoom;

namespace Internal {
struct PlayerMutableRoomPointerSetter;
struct PlayerPropertiesCacher;
}  // namespace Internal

class Player : public Common::ToString {
public:
    // The actor number of a player who is in no room.
    static constexpr int kNoNumber = -1;

    Player() = default;
    Player(int number, const Hashtable& properties, const MutableRoom* room);

    int getNumber() const { return number; }
    const JString& getName() const { return name; }
    const JString& getUserID() const { return userID; }
    // Text keys only, and never a null value.
    const Hashtable& getCustomProperties() const { return customProperties; }
    // The player is gone for now, and its seat is kept.
    bool getIsInactive() const { return isInactive; }
    bool getIsMasterClient() const;
    virtual bool getIsMutable() const { return false; }

    virtual Player& assign(const Player& other);
    bool operator==(const Player& other) const { return number == other.number; }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;
    virtual JString toString(bool withTypes, bool withCustomProperties) const;
    virtual JString payloadToString(bool withTypes, bool withCustomProperties) const;

protected:
    virtual void setMutableRoomPointer(const MutableRoom* newRoom) { room = newRoom; }
    virtual void setIsInactive(bool inactive) { isInactive = inactive; }
    virtual void cacheProperties(const Hashtable& properties);

    int number = kNoNumber;
    JString name;
    JString userID;
    Hashtable customProperties;
    const MutableRoom* room = nullptr;
    bool isInactive = false;

private:
    friend struct Internal::PlayerMutableRoomPointerSetter;
    friend struct Internal::PlayerPropertiesCacher;
};

}  // namespace RoomService::LoadBalancing
