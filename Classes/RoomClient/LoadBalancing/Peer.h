// Turns each operation of the room protocol into one request. It knows nothing of states, rooms or players.
// A parameter at its default is left out. Every operation returns whether the request was queued.
#pragma once

#include <functional>
#include <memory>

#include "RoomClient/LoadBalancing/AuthenticationValues.h"
#include "RoomClient/LoadBalancing/LobbyStats.h"
#include "RoomClient/LoadBalancing/RaiseEventOptions.h"
#include "RoomClient/LoadBalancing/RoomOptions.h"
#include "transport/TransportPeer.h"

namespace RoomService::LoadBalancing {

// Interest groups to leave or to join. No list and an empty list are different requests.
using InterestGroups = std::optional<JVector<Byte>>;

class Peer : public Transport::TransportPeer {
public:
    using TransportPeer::TransportPeer;

    virtual bool opGetRegions(bool encrypted, const JString& appId);
    virtual bool opAuthenticate(const JString& appId, const JString& appVersion, bool encrypted,
                                const AuthenticationValues& values, bool lobbyStats, const JString& region);
    virtual bool opAuthenticateOnce(const JString& appId, const JString& appVersion,
                                    Transport::ConnectionProtocol protocol, Byte encryptionMode,
                                    const AuthenticationValues& values, bool lobbyStats,
                                    const JString& region);

    virtual bool opJoinLobby(const JString& lobbyName, LobbyType lobbyType);
    virtual bool opLeaveLobby();
    virtual bool opLobbyStats(const JVector<LobbyStatsRequest>& lobbies);
    virtual bool opFindFriends(const JVector<JString>& userIds);
    virtual bool opWebRpc(const JString& path);
    virtual bool opWebRpc(const JString& path, const Object& parameters, bool sendAuthCookie);

    virtual bool opCreateRoom(const JString& roomName, const RoomOptions& options,
                              const Hashtable& playerProperties, const JVector<JString>& expectedUsers);
    virtual bool opJoinRoom(const JString& roomName, const RoomOptions& options,
                            const Hashtable& playerProperties, bool createIfMissing, bool rejoin,
                            int cacheSlice, const JVector<JString>& expectedUsers);
    virtual bool opJoinRandomRoom(const Hashtable& expectedProperties, Byte maxPlayers, MatchmakingMode mode,
                                  const JString& lobbyName, LobbyType lobbyType, const JString& filter,
                                  const JVector<JString>& expectedUsers);
    virtual bool opLeaveRoom(bool willComeBack, bool sendAuthCookie);

    virtual bool opChangeGroups(const InterestGroups& toRemove, const InterestGroups& toAdd);
    virtual bool opSetPropertiesOfPlayer(int actorNr, const Hashtable& properties, const Hashtable& expected,
                                         const WebFlags& webFlags);
    virtual bool opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expected,
                                       const WebFlags& webFlags);
    virtual bool opRaiseEvent(bool reliable, const Object& content, Byte eventCode,
                              const RaiseEventOptions& options);

    // The parameters of room requests, built but not sent. `options` may be null.
    static Dictionary enterRoomImplementation(const RoomOptions* options, const Hashtable& playerProperties,
                                              const JVector<JString>& expectedUsers);
    static Dictionary opCreateRoomImplementation(const JString& roomName, const RoomOptions& options,
                                                 const Hashtable& playerProperties,
                                                 const JVector<JString>& expectedUsers);
    static Dictionary opJoinRoomImplementation(const JString& roomName, const RoomOptions& options,
                                               const Hashtable& playerProperties, bool createIfMissing,
                                               bool rejoin, int cacheSlice,
                                               const JVector<JString>& expectedUsers);

private:
    bool sendAuthentication(const char* operation, const Transport::OperationRequest& request,
                            bool encrypted);
};

// For a client that brings a peer of its own kind. An empty one makes the plain kind.
using PeerMaker =
    std::function<std::unique_ptr<Peer>(Transport::TransportListener&, Transport::ConnectionProtocol)>;

}  // namespace RoomService::LoadBalancing
