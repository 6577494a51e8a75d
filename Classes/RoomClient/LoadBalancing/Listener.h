// Everything that a Client reports. Callbacks run inside `Client::service` and may call its operations.
#pragma once

#include "RoomClient/LoadBalancing/LobbyStats.h"
#include "RoomClient/LoadBalancing/Player.h"
#include "transport/Logger.h"

namespace RoomService::LoadBalancing {

class Listener : public virtual Common::BaseListener {
public:
    // The codes are values of Transport::StatusCode.
    virtual void connectionErrorReturn(int errorCode) = 0;
    virtual void clientErrorReturn(int errorCode) = 0;
    virtual void warningReturn(int warningCode) = 0;
    virtual void serverErrorReturn(int errorCode) = 0;

    virtual void joinRoomEventAction(int playerNr, const JVector<int>& playerNrs, const Player& player) = 0;
    virtual void leaveRoomEventAction(int playerNr, bool isInactive) = 0;
    virtual void customEventAction(int playerNr, Byte eventCode, const Object& content) = 0;

    virtual void connectReturn(int errorCode, const JString& errorText, const JString& cluster) = 0;
    virtual void disconnectReturn() = 0;

    // The tables hold custom properties only, the players' by actor number. On an error they are empty
    // and the actor number is 0.
    virtual void createRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                  const Hashtable& playerProperties, int errorCode,
                                  const JString& errorText) = 0;
    virtual void joinOrCreateRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                        const Hashtable& playerProperties, int errorCode,
                                        const JString& errorText) = 0;
    virtual void joinRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                const Hashtable& playerProperties, int errorCode,
                                const JString& errorText) = 0;
    virtual void joinRandomRoomReturn(int localPlayerNr, const Hashtable& roomProperties,
                                      const Hashtable& playerProperties, int errorCode,
                                      const JString& errorText) = 0;
    virtual void leaveRoomReturn(int errorCode, const JString& errorText) = 0;
    virtual void joinLobbyReturn() = 0;
    virtual void leaveLobbyReturn() = 0;
    // A lobby request that the master refused; the client stays where it was. `code` is JoinLobby or
    // LeaveLobby.
    virtual void lobbyRefusal(OperationCode /*code*/, int /*errorCode*/, const JString& /*errorText*/) {}
    // The server answers a raised event only when it refuses it, with the tag that the event was raised
    // with; 0 when it tells none.
    virtual void raiseEventRefusal(int /*errorCode*/, const JString& /*errorText*/, int /*tag*/) {}
    // Answered in the order of the requests, so its answer tells that all asked before it is done.
    virtual void changeGroupsReturn(int /*errorCode*/) {}

    virtual void onFindFriendsResponse() {}
    virtual void onLobbyStatsResponse(const JVector<LobbyStatsResponse>& /*stats*/) {}
    virtual void webRpcReturn(int /*errorCode*/, const JString& /*errorText*/, const JString& /*path*/,
                              int /*resultCode*/, const Dictionary& /*data*/) {}
    virtual void onRoomListUpdate() {}
    virtual void onRoomPropertiesChange(const Hashtable& /*changes*/) {}
    virtual void onPlayerPropertiesChange(int /*playerNr*/, const Hashtable& /*changes*/) {}
    virtual void onAppStatsUpdate() {}
    virtual void onLobbyStatsUpdate(const JVector<LobbyStatsResponse>& /*stats*/) {}
    virtual void onCacheSliceChanged(int /*sliceIndex*/) {}
    virtual void onCustomAuthenticationIntermediateStep(const Dictionary& /*data*/) {}
    virtual void onAvailableRegions(const JVector<JString>& /*regions*/,
                                    const JVector<JString>& /*servers*/) {}
    virtual void onSecretReceival(const JString& /*secret*/) {}

    // The client calls neither of these.
    virtual void disconnectEventAction(int playerNr) = 0;
    virtual void connectReturn(int errorCode, const JString& errorText, const JString& region,
                               const JString& cluster) = 0;
};

}  // namespace RoomService::LoadBalancing
