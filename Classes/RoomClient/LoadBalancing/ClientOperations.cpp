// The client's requests. A room request goes out twice: to the master, which picks the game server,
// and again, with the properties, to that game server.
#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {
namespace {

using Internal::Utils::stripToCustomProperties;

// The lobby is left out: the master has already put the room into it.
RoomOptions optionsOf(const MutableRoom& room) {
    // Undoes cacheRoomToCreate: the options were stored in the current room when the master was
    // asked, and are read back here for the request to the game server.
    return RoomOptions(room.getIsVisible(), room.getIsOpen(), room.getMaxPlayers(),
                       room.getCustomProperties(), room.getPropsListedInLobby(), {}, LobbyType::Default,
                       room.getPlayerTtl(), room.getEmptyRoomTtl(), room.getSuppressRoomEvents(),
                       room.getPlugins(), room.getPublishUserID());
}

}  // namespace

// Hands the condition back, so that a check and its error log fit into one return or if. It logs
// nothing when the condition holds.
bool Client::allowedIf(bool condition, const char* operation, const char* complaint) const {
    if (!condition) logger.log(Common::DebugLevel::Errors, "{}: {}", operation, complaint);
    return condition;
}

// One room request at a time, and only from a master: a second one would take the place of the first in
// what the client keeps for the game server, and its answer, if any came, would find the client elsewhere.
bool Client::mayRequestRoom(const char* operation) const {
    if (!allowedIf(!getIsInGameRoom(), operation, "already in a gameroom")) return false;
    // Being in a lobby does not rule out a room request. States on the way to or from a server do,
    // as nothing could answer there. sendRoomRequest sets roomRequestOut; the master's answer, a
    // disconnect or a connection error clears it.
    const bool onMaster = state == ClientState::MasterReady || state == ClientState::LobbyMember ||
                          state == ClientState::MasterReadyAgain;
    return allowedIf(onMaster && !roomRequestOut, operation, "another room request is under way");
}

bool Client::opJoinLobby(const JString& lobbyName, LobbyType lobbyType) {
    if (!allowedIf(!getIsInRoom(), __func__, "already in a room")) return false;
    // Marks the request as the game's own, so that its answer is reported through joinLobbyReturn.
    // state stays as it is until onLobbyResponse has the server's word.
    lobbyJoinType = LobbyJoinType::ByGame;
    lobbyAskedFor = {lobbyName, lobbyType};
    return peer->opJoinLobby(lobbyName, lobbyType);
}

bool Client::opLeaveLobby() {
    return allowedIf(getIsInLobby(), __func__, "lobby isn't currently joined") &&
           opCustom({OperationCode::LeaveLobby});
}

// The three named room requests put the check here and the work in a send method.
// repeatJoinOnGameServer calls the send methods directly, because in RoomEntering mayRequestRoom
// would refuse.
bool Client::opCreateRoom(const JString& name, const RoomOptions& options,
                          const JVector<JString>& expectedUsers) {
    return mayRequestRoom(__func__) && sendCreateRoom(name, options, expectedUsers);
}

bool Client::opJoinOrCreateRoom(const JString& name, const RoomOptions& options, int cacheSlice,
                                const JVector<JString>& expectedUsers) {
    return mayRequestRoom(__func__) && sendJoinOrCreateRoom(name, options, cacheSlice, expectedUsers);
}

bool Client::opJoinRoom(const JString& name, bool rejoin, int cacheSlice,
                        const JVector<JString>& expectedUsers) {
    return mayRequestRoom(__func__) && sendJoinRoom(name, rejoin, cacheSlice, expectedUsers);
}

bool Client::opJoinRandomRoom(const Hashtable& expectedProperties, Byte maxPlayers, MatchmakingMode mode,
                              const JString& lobbyName, LobbyType lobbyType, const JString& filter,
                              const JVector<JString>& expectedUsers) {
    if (!mayRequestRoom(__func__)) return false;
    if (!peer->opJoinRandomRoom(expectedProperties, maxPlayers, mode, lobbyName, lobbyType, filter,
                                expectedUsers)) {
        return false;
    }
    // Kept only once the request is out, so a refused send leaves the former join type and room in
    // place.
    cacheJoinType(JoinType::Random);
    // The name stays empty because the master has yet to choose the room; onRoomResponseFromMaster
    // puts its choice into roomName. The room object still carries expectedUsers over to the
    // second request.
    replaceCurrentRoom({}, stripToCustomProperties(expectedProperties), {.expectedUsers = expectedUsers});
    return true;
}

bool Client::opLeaveRoom(bool willComeBack, bool sendAuthCookie) {
    if (!allowedIf(getIsInGameRoom(), __func__, "no gameroom is currently joined")) return false;
    if (!peer->opLeaveRoom(willComeBack, sendAuthCookie)) return false;
    // The connection stays open until the server has answered; onLeaveRoomResponse then starts the
    // way back to the master.
    state = ClientState::RoomLeaving;
    return true;
}

// This and the two property setters return false outside a game room without logging a complaint,
// unlike the methods that use allowedIf.
bool Client::opChangeGroups(const InterestGroups& toRemove, const InterestGroups& toAdd) {
    return getIsInGameRoom() && peer->opChangeGroups(toRemove, toAdd);
}

bool Client::opSetPropertiesOfPlayer(int actorNr, const Hashtable& properties, const Hashtable& expected,
                                     const WebFlags& webFlags) {
    return getIsInGameRoom() && peer->opSetPropertiesOfPlayer(actorNr, properties, expected, webFlags);
}

bool Client::opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expected,
                                   const WebFlags& webFlags) {
    return getIsInGameRoom() && peer->opSetPropertiesOfRoom(properties, expected, webFlags);
}

bool Client::opFindFriends(const JVector<JString>& userIds) {
    if (getIsOnGameServer() || friendRequestPending) return false;
    // The answer holds just online flags and room names, matched to these names by index. A second
    // request in the meantime would swap the names under the first answer, hence the check above.
    friendNamesRequested = userIds;
    // If the peer refuses the request, the flag stays false and the next call may try again.
    friendRequestPending = peer->opFindFriends(userIds);
    return friendRequestPending;
}

bool Client::opLobbyStats(const JVector<LobbyStatsRequest>& lobbies) {
    if (!allowedIf(!getIsOnGameServer(), __func__,
                   "lobby stats can't be retrieved while being inside a game room")) {
        return false;
    }
    // Kept for the response, where readLobbyStats needs the requests next to the returned figures.
    lobbyStatsRequests = lobbies;
    return peer->opLobbyStats(lobbyStatsRequests);
}

bool Client::sendCreateRoom(const JString& name, const RoomOptions& options,
                            const JVector<JString>& expectedUsers) {
    // Set before sending, because cacheRoomToCreate takes the name from this field. An empty name
    // is allowed here: the master may then supply one in its answer.
    roomName = name;
    Dictionary parameters = Peer::opCreateRoomImplementation(name, optionsForThisServer(options),
                                                             playerPropertiesForThisServer(), expectedUsers);
    if (!sendRoomRequest(OperationCode::CreateRoom, std::move(parameters), JoinType::Create)) return false;
    cacheRoomToCreate(options, expectedUsers);
    return true;
}

bool Client::sendJoinOrCreateRoom(const JString& name, const RoomOptions& options, int cacheSlice,
                                  const JVector<JString>& expectedUsers) {
    roomName = name;
    if (name.empty()) return false;
    // The flags true and false set this request apart from sendJoinRoom, which passes false and
    // its rejoin flag. The cache slice is held back from the master: with slice 4, the master gets
    // 0, cachedCacheSlice keeps 4, and the repetition sends 4 to the game server.
    Dictionary parameters =
        Peer::opJoinRoomImplementation(name, optionsForThisServer(options), playerPropertiesForThisServer(),
                                       true, false, getIsOnGameServer() ? cacheSlice : 0, expectedUsers);
    if (!sendRoomRequest(OperationCode::JoinRoom, std::move(parameters), JoinType::JoinOrCreate))
        return false;
    cachedCacheSlice = cacheSlice;
    cacheRoomToCreate(options, expectedUsers);
    return true;
}

bool Client::sendJoinRoom(const JString& name, bool rejoin, int cacheSlice,
                          const JVector<JString>& expectedUsers) {
    roomName = name;
    // Joining by name needs a name; unlike in sendCreateRoom, nobody else can supply it.
    if (name.empty()) return false;
    Dictionary parameters =
        Peer::opJoinRoomImplementation(name, RoomOptions(), playerPropertiesForThisServer(), false, rejoin,
                                       getIsOnGameServer() ? cacheSlice : 0, expectedUsers);
    if (!sendRoomRequest(OperationCode::JoinRoom, std::move(parameters), JoinType::ByName)) return false;
    cachedCacheSlice = cacheSlice;
    cachedRejoin = rejoin;
    // A placeholder without properties. They arrive with the game server's answer, when
    // readoutProperties fills the room.
    replaceCurrentRoom(roomName, {}, {.expectedUsers = expectedUsers});
    return true;
}

bool Client::sendRoomRequest(OperationCode code, Dictionary parameters, JoinType type) {
    if (const JString& playerName = getLocalPlayer().getName(); !playerName.empty()) {
        // Works on a copy of the table that is put back afterwards. If the request has no player
        // properties, the copy starts empty, so the name reaches the master too, although custom
        // properties are withheld from it.
        auto properties = parameters.get<Hashtable>(ParameterCode::PlayerProperties);
        properties.put(PlayerProperty::Name, playerName);
        parameters.put(ParameterCode::PlayerProperties, std::move(properties));
    }
    if (!opCustom({code, std::move(parameters)})) return false;
    // Counts requests to the master only; on the game server, state already keeps further room
    // requests out.
    if (!getIsOnGameServer()) roomRequestOut = true;
    cacheJoinType(type);
    return true;
}

// Takes the options by value and strips that copy, so the caller still has the custom properties
// to store in cacheRoomToCreate for the game server.
RoomOptions Client::optionsForThisServer(RoomOptions options) const {
    if (!getIsOnGameServer()) options.setCustomRoomProperties({}).setPropsListedInLobby({});
    return options;
}

Hashtable Client::playerPropertiesForThisServer() {
    return getIsOnGameServer() ? getLocalPlayer().getCustomProperties() : Hashtable();
}

// The repetition on the game server keeps the kind that the game asked for.
void Client::cacheJoinType(JoinType type) {
    // Matters for random joins, which are repeated through sendJoinRoom with type ByName. Without
    // the check, the result would reach joinRoomReturn instead of joinRandomRoomReturn.
    if (state != ClientState::RoomEntering) cachedJoinType = type;
}

void Client::cacheRoomToCreate(const RoomOptions& options, const JVector<JString>& expectedUsers) {
    // Stripping comes first: it drops built-in keys from the game's table, and would also drop the
    // three that are added below from the options' own fields.
    Hashtable properties = stripToCustomProperties(options.getCustomRoomProperties());
    properties.put(RoomProperty::IsOpen, options.getIsOpen());
    properties.put(RoomProperty::IsVisible, options.getIsVisible());
    properties.put(RoomProperty::MaxPlayers, options.getMaxPlayers());
    replaceCurrentRoom(roomName, properties,
                       {.propsListedInLobby = options.getPropsListedInLobby(),
                        .playerTtl = options.getPlayerTtl(),
                        .emptyRoomTtl = options.getEmptyRoomTtl(),
                        .suppressRoomEvents = options.getSuppressRoomEvents(),
                        .plugins = options.getPlugins(),
                        .publishUserID = options.getPublishUserID(),
                        .expectedUsers = expectedUsers});
}

void Client::repeatJoinOnGameServer() {
    // Has to precede the request, because cacheJoinType recognises the repetition by this state.
    state = ClientState::RoomEntering;
    // Copies, because the request replaces the room that they come from.
    const RoomOptions options = optionsOf(getCurrentlyJoinedRoom());
    const JVector<JString> expectedUsers = getCurrentlyJoinedRoom().getExpectedUsers();
    switch (cachedJoinType) {
        case JoinType::Create: sendCreateRoom(roomName, options, expectedUsers); break;
        case JoinType::JoinOrCreate:
            sendJoinOrCreateRoom(roomName, options, cachedCacheSlice, expectedUsers);
            break;
        case JoinType::ByName: sendJoinRoom(roomName, cachedRejoin, cachedCacheSlice, expectedUsers); break;
        // The master has picked the room by now, so a random join goes on as a plain join by name.
        // Slice 0 is used because opJoinRandomRoom takes no slice.
        case JoinType::Random: sendJoinRoom(roomName, false, 0, expectedUsers); break;
        case JoinType::None: break;
    }
}

}  // namespace RoomService::LoadBalancing
