// The connection state, and the listeners who hear of it and of everything else, in order of registration.
// One that is registered during a dispatch hears that dispatch too; one that is unregistered no longer does.
#pragma once

#include <vector>

#include "RoomClient/NetworkLogicListener.h"

class StateAccessor {
public:
    State getState() const { return state; }
    void setState(State newState, bool notify = true);

    // Listeners are not owned. One that is registered twice is called twice.
    void registerForStateUpdates(NetworkLogicListener* listener);
    void unregisterForStateUpdates(NetworkLogicListener* listener);

    void dispatchReceiveEvent(int sender, std::uint8_t code, const Object& content);
    void dispatchSendEvent(std::uint8_t code, const Hashtable& payload);
    void dispatchJoinRoom(int playerNr, const JVector<int>& playerNrs, const Player& player);
    void dispatchOtherLeaveRoom(int playerNr, bool isInactive);
    void dispatchRoomPropertiesChange(const Hashtable& changes);
    void dispatchRoomListUpdate();
    void dispatchJoinRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                const Hashtable& playerProperties, int errorCode, const JString& errorText);
    void dispatchJoinRandomRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                      const Hashtable& playerProperties, int errorCode,
                                      const JString& errorText);
    void dispatchCreateRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                  const Hashtable& playerProperties, int errorCode, const JString& errorText);

private:
    template <typename Hook, typename... Args>
    void dispatch(Hook hook, const Args&... args);

    State state = State::Initialized;
    std::vector<NetworkLogicListener*> listeners;
    int runningDispatches = 0;
};
