// How the game hears of the connection, of rooms and of the other players. A hook may call the
// operations of NetworkLogic, and may register and unregister listeners.
#pragma once

#include <cstdint>

#include "RoomClient/LoadBalancing/Player.h"
#include "RoomClient/State.h"

// The room service's types that the game handles every day.
using RoomService::Common::Hashtable;
using RoomService::Common::JString;
using RoomService::Common::JVector;
using RoomService::Common::Object;
using RoomService::LoadBalancing::Player;

class NetworkLogicListener : public RoomService::Common::ToString {
public:
    using ToString::toString;
    JString& toString(JString& text, bool /*withTypes*/) const override { return text; }

    virtual void stateUpdate(State /*state*/) {}
    virtual void onReceiveEvent(int /*sender*/, std::uint8_t /*code*/, const Object& /*content*/) {}
    virtual void onSendEvent(std::uint8_t /*code*/, const Hashtable& /*payload*/) {}
    // Somebody came in or came back; the local player's own arrival is reported too.
    virtual void onJoinRoom(int /*playerNr*/, const JVector<int>& /*playerNrs*/, const Player& /*player*/) {}
    // An inactive player keeps its seat for now, and is reported again if it loses it.
    virtual void onOtherLeaveRoom(int /*playerNr*/, bool /*isInactive*/) {}
    // Another member changed the room's properties, which the joined room already shows.
    virtual void onRoomPropertiesChange(const Hashtable& /*changes*/) {}
    virtual void onRoomListUpdate() {}

    // The outcomes of room requests; the error code is 0 or one of RoomService::ErrorCode.
    // The state changes before the first of these, and after the other two.
    virtual void onJoinRoomReturn(int /*localPlayerNr*/, const Hashtable& /*roomProperties*/,
                                  const Hashtable& /*playerProperties*/, int /*errorCode*/,
                                  const JString& /*errorText*/) {}
    virtual void onJoinRandomRoomReturn(int /*localPlayerNr*/, const Hashtable& /*roomProperties*/,
                                        const Hashtable& /*playerProperties*/, int /*errorCode*/,
                                        const JString& /*errorText*/) {}
    virtual void onCreateRoomReturn(int /*localPlayerNr*/, const Hashtable& /*roomProperties*/,
                                    const Hashtable& /*playerProperties*/, int /*errorCode*/,
                                    const JString& /*errorText*/) {}
};
