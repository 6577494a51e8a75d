/*
 * Keeps the connection state and passes events on to the registered listeners. The public dispatch
 * methods each hand a pointer to one listener hook to a shared template, which calls it on the
 * listeners in turn. Unregistering only blanks an entry, and blanks are erased when the outermost
 * dispatch ends, so a hook may register, unregister or start another dispatch during a walk.
 */
#include "RoomClient/StateAccessor.h"

#include <algorithm>

// The list may change under a hook, so it is walked by index and closed up only once nobody walks it.
template <typename Hook, typename... Args>
void StateAccessor::dispatch(Hook hook, const Args&... args) {
    // Counts nested walks: a hook that calls setState can start a second dispatch inside the
    // first.
    ++runningDispatches;
    // The size is read anew each round, so a listener added by a hook is reached. An iterator
    // would dangle once push_back reallocates.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        if (listeners[i] != nullptr) (listeners[i]->*hook)(args...);
    }
    // An inner walk must not erase: with the outer index at 1 of three entries, removing entry 0
    // would make it skip the third.
    if (--runningDispatches == 0) std::erase(listeners, nullptr);
}

void StateAccessor::setState(State newState, bool notify) {
    // Stored before the dispatch, so a hook that asks getState already sees the new value.
    state = newState;
    if (notify) dispatch(&NetworkLogicListener::stateUpdate, newState);
}

void StateAccessor::registerForStateUpdates(NetworkLogicListener* listener) {
    listeners.push_back(listener);
}

void StateAccessor::unregisterForStateUpdates(NetworkLogicListener* listener) {
    const auto found = std::ranges::find(listeners, listener);
    // Blanks the first match only, so a listener registered twice needs two calls. An unknown one
    // is ignored.
    if (found != listeners.end()) *found = nullptr;
}

void StateAccessor::dispatchReceiveEvent(int sender, std::uint8_t code, const Object& content) {
    dispatch(&NetworkLogicListener::onReceiveEvent, sender, code, content);
}

void StateAccessor::dispatchSendEvent(std::uint8_t code, const Hashtable& payload) {
    dispatch(&NetworkLogicListener::onSendEvent, code, payload);
}

void StateAccessor::dispatchJoinRoom(int playerNr, const JVector<int>& playerNrs, const Player& player) {
    dispatch(&NetworkLogicListener::onJoinRoom, playerNr, playerNrs, player);
}

void StateAccessor::dispatchOtherLeaveRoom(int playerNr, bool isInactive) {
    dispatch(&NetworkLogicListener::onOtherLeaveRoom, playerNr, isInactive);
}

void StateAccessor::dispatchRoomPropertiesChange(const Hashtable& changes) {
    dispatch(&NetworkLogicListener::onRoomPropertiesChange, changes);
}

void StateAccessor::dispatchRoomListUpdate() {
    dispatch(&NetworkLogicListener::onRoomListUpdate);
}

void StateAccessor::dispatchJoinRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                           const Hashtable& playerProperties, int errorCode,
                                           const JString& errorText) {
    dispatch(&NetworkLogicListener::onJoinRoomReturn, localPlayerNr, roomProperties, playerProperties,
             errorCode, errorText);
}

void StateAccessor::dispatchJoinRandomRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                                 const Hashtable& playerProperties, int errorCode,
                                                 const JString& errorText) {
    dispatch(&NetworkLogicListener::onJoinRandomRoomReturn, localPlayerNr, roomProperties, playerProperties,
             errorCode, errorText);
}

void StateAccessor::dispatchCreateRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                             const Hashtable& playerProperties, int errorCode,
                                             const JString& errorText) {
    dispatch(&NetworkLogicListener::onCreateRoomReturn, localPlayerNr, roomProperties, playerProperties,
             errorCode, errorText);
}
