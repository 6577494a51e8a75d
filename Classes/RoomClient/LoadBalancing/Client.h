// The client of the room service. Its one connection moves from the name server (regions, first
// authentication) to a master (lobbies, matchmaking) and on to a game server (the room), and back.
// An operation returns whether its request was queued; the outcome reaches the Listener inside `service`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "RoomClient/LoadBalancing/ClientState.h"
#include "RoomClient/LoadBalancing/Factories.h"
#include "RoomClient/LoadBalancing/FriendInfo.h"
#include "RoomClient/LoadBalancing/Listener.h"
#include "RoomClient/LoadBalancing/Peer.h"
#include "RoomClient/LoadBalancing/ServerAddress.h"

namespace RoomService::LoadBalancing {

// The first region offered, the listener's choice, or the one with the best ping.
enum class RegionSelectionMode : Byte { FIRST = 0, SELECT = 1, BEST = 2 };

class Client : protected Transport::TransportListener {
public:
    struct LobbyId {
        JString name;
        LobbyType type = LobbyType::Default;
    };

    // The name server of a program that was given no other: the one on this machine.
    static constexpr const char* M_NAMESERVER = "127.0.0.1";

    Client(Listener& listener, const JString& appId, const JString& appVersion,
           Transport::ConnectionProtocol protocol = Transport::ConnectionProtocol::Tcp,
           bool autoLobbyStats = false, RegionSelectionMode regionSelectionMode = RegionSelectionMode::FIRST,
           const PeerMaker& makePeer = {});
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() override;

    // The connection (ClientConnection.cpp).
    virtual bool connect(AuthenticationValues values, const JString& username,
                         const JString& address = M_NAMESERVER, ServerType server = ServerType::NameServer);
    virtual void disconnect();
    // Goes straight back to the last game server and asks for the last seat.
    virtual bool reconnectAndRejoin();

    ClientState getState() const { return state; }
    DisconnectCause getDisconnectedCause() const { return disconnectedCause; }
    bool getIsInGameRoom() const { return state == ClientState::RoomMember; }
    bool getIsInLobby() const { return state == ClientState::LobbyMember; }
    bool getIsInRoom() const { return getIsInGameRoom() || getIsInLobby(); }
    bool getIsOnGameServer() const {
        return state >= ClientState::GameDialing && state <= ClientState::GameClosing;
    }
    const JString& getMasterserverAddress() const { return masterServerAddress; }
    // Whether the client joins the default lobby by itself on arriving at a master.
    bool getAutoJoinLobby() const { return autoJoinLobby; }
    void setAutoJoinLobby(bool on) { autoJoinLobby = on; }

    // Authentication and regions (ClientAuthentication.cpp).
    // The answer to `onAvailableRegions`, in RegionSelectionMode::SELECT.
    virtual bool selectRegion(const JString& region);
    // The answer to `onCustomAuthenticationIntermediateStep`.
    virtual bool opCustomAuthenticationSendNextStepData(const AuthenticationValues& values);

    const JString& getUserID() const { return authValues.getUserID(); }
    const JString& getRegionWithBestPing() const { return regionWithBestPing; }

    // Requests (ClientOperations.cpp). A room is asked for only from a master, and while no other room
    // request is under way.
    virtual bool opJoinLobby(const JString& lobbyName = {}, LobbyType lobbyType = LobbyType::Default);
    virtual bool opLeaveLobby();
    // That of the last `opJoinLobby`, to ask again for what was refused.
    const LobbyId& getLobbyAskedFor() const { return lobbyAskedFor; }
    // An empty name lets the service choose one.
    virtual bool opCreateRoom(const JString& name, const RoomOptions& options = RoomOptions(),
                              const JVector<JString>& expectedUsers = {});
    virtual bool opJoinOrCreateRoom(const JString& name, const RoomOptions& options = RoomOptions(),
                                    int cacheSlice = 0, const JVector<JString>& expectedUsers = {});
    virtual bool opJoinRoom(const JString& name, bool rejoin = false, int cacheSlice = 0,
                            const JVector<JString>& expectedUsers = {});
    virtual bool opJoinRandomRoom(const Hashtable& expectedProperties = {}, Byte maxPlayers = 0,
                                  MatchmakingMode mode = MatchmakingMode::FillRoom,
                                  const JString& lobbyName = {}, LobbyType lobbyType = LobbyType::Default,
                                  const JString& filter = {}, const JVector<JString>& expectedUsers = {});
    virtual bool opLeaveRoom(bool willComeBack = false, bool sendAuthCookie = false);
    virtual bool opChangeGroups(const InterestGroups& toRemove, const InterestGroups& toAdd);
    virtual bool opSetPropertiesOfPlayer(int actorNr, const Hashtable& properties,
                                         const Hashtable& expected = {}, const WebFlags& webFlags = {});
    virtual bool opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expected = {},
                                       const WebFlags& webFlags = {});
    virtual bool opFindFriends(const JVector<JString>& userIds);
    virtual bool opLobbyStats(const JVector<LobbyStatsRequest>& lobbies = {});
    virtual bool opWebRpc(const JString& path) { return peer->opWebRpc(path); }
    virtual bool opCustom(const Transport::OperationRequest& request, bool reliable = true, Byte channel = 0,
                          bool encrypt = false) {
        return peer->opCustom(request, reliable, channel, encrypt);
    }

    // What the client has been told (Client.cpp).
    // Entering or leaving a room replaces the local player, and every room request replaces the room:
    // ask again instead of keeping either. Outside a room the room is empty, or the last one.
    MutablePlayer& getLocalPlayer();
    MutableRoom& getCurrentlyJoinedRoom();
    // The lobby's rooms, valid until the next `onRoomListUpdate`, and their names at the same positions.
    const JVector<std::unique_ptr<Room>>& getRoomList() const { return roomList; }
    const JVector<JString>& getRoomNameList() const { return roomNameList; }
    int getCountPlayersIngame() const { return countPlayersIngame; }
    int getCountGamesRunning() const { return countGamesRunning; }
    std::int64_t getCountPlayersOnline() const {
        return std::int64_t{countPlayersIngame} + countPlayersOnMaster;
    }
    const JVector<FriendInfo>& getFriendList() const { return friendList; }
    // In milliseconds; 0 before the first answer and while a request is out.
    int getFriendListAge() const;

    // The peer, and forwarders to it. Its header says what each means over TCP, and which mean nothing.
    Peer& getPeer() { return *peer; }

    virtual void service(bool dispatch = true) { peer->service(dispatch); }
    virtual void serviceBasic() { peer->serviceBasic(); }
    virtual bool sendOutgoingCommands() { return peer->sendOutgoingCommands(); }
    virtual bool sendAcksOnly() { return peer->sendAcksOnly(); }
    virtual bool dispatchIncomingCommands() { return peer->dispatchIncomingCommands(); }

    int getServerTimeOffset() const { return peer->getServerTimeOffset(); }
    int getServerTime() const { return peer->getServerTime(); }
    virtual void fetchServerTimestamp() { peer->fetchServerTimestamp(); }

    std::int64_t getBytesOut() const { return peer->getBytesOut(); }
    std::int64_t getBytesIn() const { return peer->getBytesIn(); }
    int getByteCountCurrentDispatch() const { return peer->getByteCountCurrentDispatch(); }
    int getByteCountLastOperation() const { return peer->getByteCountLastOperation(); }
    int getIncomingReliableCommandsCount() const { return peer->getIncomingReliableCommandsCount(); }
    int getQueuedIncomingCommands() const { return peer->getQueuedIncomingCommands(); }
    int getQueuedOutgoingCommands() const { return peer->getQueuedOutgoingCommands(); }

    int getTimePingInterval() const { return peer->getTimePingInterval(); }
    void setTimePingInterval(int interval) { peer->setTimePingInterval(interval); }
    int getRoundTripTime() const { return peer->getRoundTripTime(); }
    int getRoundTripTimeVariance() const { return peer->getRoundTripTimeVariance(); }
    int getTimestampOfLastSocketReceive() const { return peer->getTimestampOfLastSocketReceive(); }
    int getDisconnectTimeout() const { return peer->getDisconnectTimeout(); }
    void setDisconnectTimeout(int timeout) { peer->setDisconnectTimeout(timeout); }
    bool getIsPayloadEncryptionAvailable() const { return peer->getIsPayloadEncryptionAvailable(); }
    bool getIsEncryptionAvailable() const { return peer->getIsEncryptionAvailable(); }

    bool getTrafficStatsEnabled() const { return peer->getTrafficStatsEnabled(); }
    void setTrafficStatsEnabled(bool enabled) { peer->setTrafficStatsEnabled(enabled); }
    int getTrafficStatsElapsedMs() const { return peer->getTrafficStatsElapsedMs(); }
    const Transport::TrafficStats& getTrafficStatsIncoming() const { return peer->getTrafficStatsIncoming(); }
    const Transport::TrafficStats& getTrafficStatsOutgoing() const { return peer->getTrafficStatsOutgoing(); }
    const Transport::TrafficStatsGameLevel& getTrafficStatsGameLevel() const {
        return peer->getTrafficStatsGameLevel();
    }
    virtual void resetTrafficStats() { peer->resetTrafficStats(); }
    virtual void resetTrafficStatsMaximumCounters() { peer->resetTrafficStatsMaximumCounters(); }
    virtual JString vitalStatsToString(bool all) const { return peer->vitalStatsToString(all); }

    // Without meaning over TCP: the counters stay 0 and the settings are only remembered.
    int getResentReliableCommands() const { return peer->getResentReliableCommands(); }
    int getPacketLossByCRC() const { return peer->getPacketLossByCRC(); }
    int getSentCountAllowance() const { return peer->getSentCountAllowance(); }
    void setSentCountAllowance(int allowance) { peer->setSentCountAllowance(allowance); }
    int getLimitOfUnreliableCommands() const { return peer->getLimitOfUnreliableCommands(); }
    void setLimitOfUnreliableCommands(int limit) { peer->setLimitOfUnreliableCommands(limit); }
    Byte getQuickResendAttempts() const { return peer->getQuickResendAttempts(); }
    void setQuickResendAttempts(Byte attempts) { peer->setQuickResendAttempts(attempts); }
    bool getCRCEnabled() const { return peer->getCRCEnabled(); }
    void setCRCEnabled(bool enabled) { peer->setCRCEnabled(enabled); }

    int getPeerID() const { return peer->getPeerID(); }
    static int getPeerCount() { return Peer::getPeerCount(); }
    Common::DebugLevel getDebugOutputLevel() const { return peer->getDebugOutputLevel(); }
    bool setDebugOutputLevel(Common::DebugLevel level);

protected:
    void debugReturn(Common::DebugLevel level, const JString& text) override;
    void onOperationResponse(const Transport::OperationResponse& response) override;
    void onStatusChanged(Transport::StatusCode status) override;
    void onEvent(const Transport::EventData& event) override;
    void onPingResponse(const JString& address, unsigned roundTripMs) override;

    virtual bool opGetRegions(bool encrypted, const JString& applicationId);
    virtual void pingBestRegion(unsigned pings);

    virtual std::unique_ptr<Room> createRoom(const JString& name, const Hashtable& properties);
    virtual void destroyRoom(std::unique_ptr<Room> room);
    // A factory must outlive the client.
    virtual MutablePlayerFactory& getMutablePlayerFactory() const;
    virtual MutableRoomFactory& getMutableRoomFactory() const;

private:
    // The request that the game made on the master; its outcome is reported through the matching callback.
    enum class JoinType : Byte { None = 0, Random = 252, ByName = 253, JoinOrCreate = 254, Create = 255 };
    enum class LobbyJoinType : Byte { None = 0, ByGame = 250, OnArrival = 251 };

    // Client.cpp
    std::unique_ptr<MutablePlayer> createMutablePlayer(int number, const Hashtable& properties);
    void destroyMutablePlayer(std::unique_ptr<MutablePlayer> player);
    std::unique_ptr<MutableRoom> createMutableRoom(const JString& name, const Hashtable& properties,
                                                   const RoomSetup& setup);
    void destroyMutableRoom(std::unique_ptr<MutableRoom> room);
    void replaceLocalPlayer(int number, const JString& userID);
    void replaceCurrentRoom(const JString& name, const Hashtable& properties, const RoomSetup& setup);
    void clearRoomList();

    // ClientConnection.cpp
    bool callPeerConnect(const JString& address);
    void closeConnection(ClientState next);
    bool isPeerDown() const;
    void onConnected();
    void onDisconnected();
    void onConnectionError(Transport::StatusCode status, DisconnectCause cause);
    void handleConnectionFlowError(ClientState failedState, int errorCode, const JString& errorText);
    void onArrivalAndAuthentication();
    void onConnectToMasterFinished(bool comingBack);

    // ClientAuthentication.cpp
    bool authenticate();
    bool authenticateIn(const JString& region);
    void takeSecret(const Dictionary& parameters);
    void onRegionList(const Transport::OperationResponse& response);
    void onAuthentication(const Transport::OperationResponse& response);
    void takeIdentity(const Dictionary& parameters);
    void takeEncryptionData(const Dictionary& data);
    void onNameServerAuthentication(const Dictionary& parameters);

    // ClientOperations.cpp
    bool allowedIf(bool condition, const char* operation, const char* complaint) const;
    bool mayRequestRoom(const char* operation) const;
    bool sendCreateRoom(const JString& name, const RoomOptions& options,
                        const JVector<JString>& expectedUsers);
    bool sendJoinOrCreateRoom(const JString& name, const RoomOptions& options, int cacheSlice,
                              const JVector<JString>& expectedUsers);
    bool sendJoinRoom(const JString& name, bool rejoin, int cacheSlice,
                      const JVector<JString>& expectedUsers);
    bool sendRoomRequest(OperationCode code, Dictionary parameters, JoinType type);
    RoomOptions optionsForThisServer(RoomOptions options) const;
    Hashtable playerPropertiesForThisServer();
    void cacheJoinType(JoinType type);
    void cacheRoomToCreate(const RoomOptions& options, const JVector<JString>& expectedUsers);
    void repeatJoinOnGameServer();

    // ClientResponses.cpp
    bool failed(const char* operation, const Transport::OperationResponse& response,
                const char* consequence = "") const;
    void onWebRpcResponse(const Transport::OperationResponse& response);
    void onFindFriendsResponse(const Transport::OperationResponse& response);
    void onLobbyResponse(const Transport::OperationResponse& response);
    void onRoomResponseFromMaster(const char* operation, JoinType type,
                                  const Transport::OperationResponse& response);
    void onRoomResponseFromGameServer(const char* operation, const Transport::OperationResponse& response);
    void onLeaveRoomResponse();
    void reportJoin(JoinType type, int localPlayerNr, const Hashtable& roomProperties,
                    const Hashtable& playerProperties, int errorCode, const JString& errorText);
    void reportCachedJoinError();

    // ClientEvents.cpp
    void onAppStats(const Dictionary& parameters);
    void onRoomList(const Hashtable& rooms);
    void onRoomListChanges(const Hashtable& changes);
    void listRoom(const JString& name, const Hashtable& properties);
    void onPropertiesChanged(const Dictionary& parameters);
    void onPlayerLeft(const Dictionary& parameters);
    void onPlayerJoined(const Dictionary& parameters);
    void readoutProperties(Hashtable& roomProperties, Hashtable& playerProperties, bool severalPlayers,
                           int actorNr);

    Listener& listener;
    Common::Logger logger;
    std::unique_ptr<Peer> peer;
    const Transport::ConnectionProtocol connectionProtocol;
    const JString appId;
    const JString appIdForConnect;
    const JString appVersion;
    const bool autoLobbyStats;
    const RegionSelectionMode regionSelectionMode;

    ClientState state = ClientState::Fresh;
    DisconnectCause disconnectedCause = DisconnectCause::None;
    AuthenticationValues authValues;
    JString cluster;
    JString masterServerAddress;
    JString gameServerAddress;
    bool autoJoinLobby = true;
    LobbyJoinType lobbyJoinType = LobbyJoinType::None;
    LobbyId lobbyAskedFor;

    JVector<JString> availableRegions;
    JVector<JString> availableRegionServers;
    JString selectedRegion;
    unsigned pingsPerRegion = 0;
    JVector<JVector<unsigned>> pingResults;  // By region; empty unless a region ping is under way.
    JString regionWithBestPing;

    // A room request is made on the master and repeated on the game server; this is kept in between.
    JString roomName;
    JoinType cachedJoinType = JoinType::None;
    bool cachedRejoin = false;
    int cachedCacheSlice = 0;
    int cachedJoinErrorCode = ErrorCode::Ok;
    JString cachedJoinErrorText;
    bool roomRequestOut = false;  // Sent to the master, which has not answered yet.

    MutablePlayerFactory* lastPlayerFactory = nullptr;
    MutableRoomFactory* lastRoomFactory = nullptr;
    std::unique_ptr<MutablePlayer> localPlayer;
    std::shared_ptr<MutableRoom> currentRoom;  // Shared only with a callback that shows one of its players.
    JVector<std::unique_ptr<Room>> roomList;
    JVector<JString> roomNameList;

    int countPlayersIngame = 0;
    int countGamesRunning = 0;
    int countPlayersOnMaster = 0;
    JVector<LobbyStatsRequest> lobbyStatsRequests;

    JVector<FriendInfo> friendList;
    JVector<JString> friendNamesRequested;
    int friendListTimestamp = 0;  // 0 is never.
    bool friendRequestPending = false;
};

}  // namespace RoomService::LoadBalancing
