/*
 * Each public method packs its arguments into a dictionary of parameters and passes it with an
 * operation code to `opCustom`, whose result it returns. The free helpers decide which parameters
 * are written, so a rule such as "no lobby name, no lobby type" holds for each request that uses
 * them. Room entry is layered: `enterRoomImplementation` builds the shared part, the create and
 * join builders add to it, and `opCreateRoom` and `opJoinRoom` send the result. Nothing is
 * remembered here between calls, so the order of calls is up to the caller.
 */
#include "RoomClient/LoadBalancing/Peer.h"

#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {
namespace {

using Internal::Utils::stripToCustomProperties;

// The one negative player TTL that `putRoomOptions` sends on; it drops the others.
constexpr int kKeepSeatForEver = -1;

// These caching values address the room's event cache; all but the first name one of its slices.
constexpr Byte kFirstCacheSliceCommand = 10;
// Both ends of the range belong to it: 10 and 13 are commands, while 9 and 14 go out as ordinary
// events.
constexpr Byte kLastCacheSliceCommand = 13;

// The default is `T{}`: zero, false, or an empty string or container. The receiver therefore
// cannot tell a value set to 0 from one never set. Where a default must still reach the server,
// call `put` directly.
template <typename T>
void putUnlessDefault(Common::Table& table, const Common::Key& key, const T& value) {
    if (!(value == T{})) table.put(key, value);
}

// The type counts only together with a name. Without one both are dropped, even if the type is not
// the default.
void putLobby(Dictionary& parameters, const JString& name, LobbyType type) {
    if (name.empty()) return;
    parameters.put(ParameterCode::LobbyName, name);
    putUnlessDefault(parameters, ParameterCode::LobbyType, type);
}

// The forward flag decides for the whole set: other flags that are set without it are not sent.
void putWebFlags(Dictionary& parameters, const WebFlags& flags) {
    if (flags.getHttpForward()) parameters.put(ParameterCode::WebFlags, flags.getFlags());
}

// Unlike `putWebFlags`, this does not ask for the forward flag; a flag value other than zero is
// enough to be written.
void putAuthCookieFlag(Dictionary& parameters, bool sendAuthCookie) {
    putUnlessDefault(parameters, ParameterCode::WebFlags,
                     WebFlags().setSendAuthCookie(sendAuthCookie).getFlags());
}

// An empty `expected` leaves its parameter out, so the change then carries no values to be
// compared with the current ones.
void putChangeOptions(Dictionary& parameters, const Hashtable& expected, const WebFlags& flags) {
    parameters.put(ParameterCode::Broadcast, true);
    putUnlessDefault(parameters, ParameterCode::ExpectedValues, expected);
    putWebFlags(parameters, flags);
}

void putCredentials(Dictionary& parameters, const JString& appId, const JString& appVersion,
                    const JString& region, const AuthenticationValues& values) {
    parameters.put(ParameterCode::AppId, appId);
    parameters.put(ParameterCode::AppVersion, appVersion);
    putUnlessDefault(parameters, ParameterCode::Region, region);
    putUnlessDefault(parameters, ParameterCode::UserId, values.getUserID());
    // Region and user ID are written above this return, so they are sent without custom
    // authentication too. Past it the type is written with plain `put`, so that even a type of
    // zero is sent.
    if (values.getType() == AuthenticationValues::kNoCustomAuthentication) return;
    parameters.put(ParameterCode::AuthType, values.getType());
    putUnlessDefault(parameters, ParameterCode::AuthParameters, values.getParameters());
    putUnlessDefault(parameters, ParameterCode::AuthData, values.getData());
}

// The caller's table is filtered first and the built-in properties are added afterwards, so the
// filter never sees them. Open and visible are mentioned only when false. A closed, visible room
// for 4 players thus gets its custom properties, IsOpen false, MaxPlayers 4 and the list of lobby
// properties, which is written even when empty.
Hashtable initialRoomProperties(const RoomOptions& options) {
    Hashtable properties = stripToCustomProperties(options.getCustomRoomProperties());
    if (!options.getIsOpen()) properties.put(RoomProperty::IsOpen, false);
    if (!options.getIsVisible()) properties.put(RoomProperty::IsVisible, false);
    putUnlessDefault(properties, RoomProperty::MaxPlayers, options.getMaxPlayers());
    properties.put(RoomProperty::ListedInLobby, options.getPropsListedInLobby());
    return properties;
}

void putRoomOptions(Dictionary& parameters, const RoomOptions& options) {
    parameters.put(ParameterCode::RoomProperties, initialRoomProperties(options));
    parameters.put(ParameterCode::CleanUpCacheOnLeave, true);
    putLobby(parameters, options.getLobbyName(), options.getLobbyType());
    // A TTL of 30000 or -1 is sent; 0 and -5 are both left out.
    if (options.getPlayerTtl() > 0 || options.getPlayerTtl() == kKeepSeatForEver) {
        parameters.put(ParameterCode::PlayerTtl, options.getPlayerTtl());
    }
    // There is no "for ever" here: -1 is left out just as 0 is.
    if (options.getEmptyRoomTtl() > 0) parameters.put(ParameterCode::EmptyRoomTtl, options.getEmptyRoomTtl());
    parameters.put(ParameterCode::CheckUserOnJoin, true);
    putUnlessDefault(parameters, ParameterCode::SuppressRoomEvents, options.getSuppressRoomEvents());
    // The test is for a list being there, not for its content, so an empty list is sent as an
    // empty list.
    if (options.getPlugins()) parameters.put(ParameterCode::Plugins, *options.getPlugins());
    putUnlessDefault(parameters, ParameterCode::PublishUserId, options.getPublishUserID());
}

}  // namespace

// Reliable delivery and channel 0 are spelled out only to reach the encryption argument behind
// them.
bool Peer::opGetRegions(bool encrypted, const JString& appId) {
    return opCustom({OperationCode::GetRegions, {{ParameterCode::AppId, appId}}}, true, 0, encrypted);
}

// There are two forms of this request. A secret in `values` stands in for the application ID,
// version, region and user credentials; without one, all of those are sent by `putCredentials`.
bool Peer::opAuthenticate(const JString& appId, const JString& appVersion, bool encrypted,
                          const AuthenticationValues& values, bool lobbyStats, const JString& region) {
    Transport::OperationRequest request{OperationCode::Authenticate};
    // Written before the branch, because both forms of the request carry it.
    putUnlessDefault(request.parameters, ParameterCode::WantsLobbyStats, lobbyStats);
    const bool hasSecret = !values.getSecret().empty();
    if (hasSecret) {
        request.parameters.put(ParameterCode::Secret, values.getSecret());
    } else {
        putCredentials(request.parameters, appId, appVersion, region, values);
    }
    return sendAuthentication(__func__, request, encrypted && !hasSecret);
}

// Unlike `opAuthenticate`, this has no form with a secret: it sends the full credentials each time
// and always asks for encryption.
bool Peer::opAuthenticateOnce(const JString& appId, const JString& appVersion,
                              Transport::ConnectionProtocol protocol, Byte encryptionMode,
                              const AuthenticationValues& values, bool lobbyStats, const JString& region) {
    Transport::OperationRequest request{OperationCode::AuthenticateOnce};
    putCredentials(request.parameters, appId, appVersion, region, values);
    // The wish for lobby statistics travels inside a nested dictionary here, not as a parameter of
    // its own as in `opAuthenticate`.
    if (lobbyStats) {
        request.parameters.put(ParameterCode::CustomInitData,
                               Dictionary{{ParameterCode::WantsLobbyStats, true}});
    }
    // Mode and protocol are written with plain `put`, so a value of zero is sent as well.
    request.parameters.put(ParameterCode::EncryptionMode, encryptionMode);
    request.parameters.put(ParameterCode::ExpectedProtocol, protocol);
    return sendAuthentication(__func__, request, true);
}

// The shared last step of both authentication methods: reliable, on channel 0, with the question
// of encryption already settled by the caller.
bool Peer::sendAuthentication(const char* operation, const Transport::OperationRequest& request,
                              bool encrypted) {
    logger.log(Common::DebugLevel::Info, "{}: {}", operation, request.toString());
    return opCustom(request, true, 0, encrypted);
}

// An empty name gives a request without parameters, and `lobbyType` is then ignored.
bool Peer::opJoinLobby(const JString& lobbyName, LobbyType lobbyType) {
    Dictionary parameters;
    putLobby(parameters, lobbyName, lobbyType);
    return opCustom({OperationCode::JoinLobby, std::move(parameters)});
}

bool Peer::opLeaveLobby() {
    return opCustom({OperationCode::LeaveLobby});
}

// Names and types go out as two parallel lists, in which the same index means the same lobby, so
// both must grow together. An empty `lobbies` leaves both out.
bool Peer::opLobbyStats(const JVector<LobbyStatsRequest>& lobbies) {
    JVector<JString> names;
    JVector<Byte> types;
    for (const LobbyStatsRequest& lobby : lobbies) {
        names.push_back(lobby.getName());
        types.push_back(static_cast<Byte>(lobby.getType()));
    }
    Dictionary parameters;
    putUnlessDefault(parameters, ParameterCode::LobbyName, names);
    // The list as a whole is compared with an empty one, so a single type of 0 is still sent.
    putUnlessDefault(parameters, ParameterCode::LobbyType, types);
    return opCustom({OperationCode::LobbyStats, std::move(parameters)});
}

// An empty list returns false without sending a request.
bool Peer::opFindFriends(const JVector<JString>& userIds) {
    return !userIds.empty() && opCustom({OperationCode::FindFriends, {{ParameterCode::FriendIds, userIds}}});
}

bool Peer::opWebRpc(const JString& path) {
    return opWebRpc(path, Object(), false);
}

// Path and data are written even when empty; only the flags can be missing.
bool Peer::opWebRpc(const JString& path, const Object& parameters, bool sendAuthCookie) {
    Dictionary call{{ParameterCode::WebPath, path}, {ParameterCode::WebData, parameters}};
    putAuthCookieFlag(call, sendAuthCookie);
    return opCustom({OperationCode::WebRpc, std::move(call)});
}

// Null `options` stands for entering a room that must already exist, so no settings for creating
// one are written.
Dictionary Peer::enterRoomImplementation(const RoomOptions* options, const Hashtable& playerProperties,
                                         const JVector<JString>& expectedUsers) {
    Dictionary parameters;
    putUnlessDefault(parameters, ParameterCode::PlayerProperties, stripToCustomProperties(playerProperties));
    parameters.put(ParameterCode::Broadcast, true);
    if (options != nullptr) {
        putRoomOptions(parameters, *options);
        putUnlessDefault(parameters, ParameterCode::ExpectedUsers, expectedUsers);
    }
    return parameters;
}

Dictionary Peer::opCreateRoomImplementation(const JString& roomName, const RoomOptions& options,
                                            const Hashtable& playerProperties,
                                            const JVector<JString>& expectedUsers) {
    Dictionary parameters = enterRoomImplementation(&options, playerProperties, expectedUsers);
    // A room may be created without a name, and the parameter is then missing. `opJoinRoom`, by
    // contrast, refuses an empty name.
    putUnlessDefault(parameters, ParameterCode::RoomName, roomName);
    return parameters;
}

// `createIfMissing` wins over `rejoin` and `cacheSlice`. With rejoin true and slice 3, a plain
// join gets the mode Rejoin and CacheSlice 3, but with `createIfMissing` it gets only the mode
// CreateIfMissing. The name is not checked here; `opJoinRoom` does that before it calls.
Dictionary Peer::opJoinRoomImplementation(const JString& roomName, const RoomOptions& options,
                                          const Hashtable& playerProperties, bool createIfMissing,
                                          bool rejoin, int cacheSlice,
                                          const JVector<JString>& expectedUsers) {
    Dictionary parameters =
        enterRoomImplementation(createIfMissing ? &options : nullptr, playerProperties, expectedUsers);
    parameters.put(ParameterCode::RoomName, roomName);
    if (createIfMissing) {
        parameters.put(ParameterCode::JoinMode, JoinMode::CreateIfMissing);
        return parameters;
    }
    if (rejoin) parameters.put(ParameterCode::JoinMode, JoinMode::Rejoin);
    if (cacheSlice > 0) parameters.put(ParameterCode::CacheSlice, cacheSlice);
    return parameters;
}

bool Peer::opCreateRoom(const JString& roomName, const RoomOptions& options,
                        const Hashtable& playerProperties, const JVector<JString>& expectedUsers) {
    return opCustom({OperationCode::CreateRoom,
                     opCreateRoomImplementation(roomName, options, playerProperties, expectedUsers)});
}

bool Peer::opJoinRoom(const JString& roomName, const RoomOptions& options, const Hashtable& playerProperties,
                      bool createIfMissing, bool rejoin, int cacheSlice,
                      const JVector<JString>& expectedUsers) {
    // The caller sees the same false as for a request that could not be queued.
    if (roomName.empty()) return false;
    return opCustom({OperationCode::JoinRoom,
                     opJoinRoomImplementation(roomName, options, playerProperties, createIfMissing, rejoin,
                                              cacheSlice, expectedUsers)});
}

// The wanted player limit goes into the same table as the custom properties. With no custom
// properties and a limit of 4 the table holds just MaxPlayers 4; with a limit of 0 it stays empty
// and is not sent, so neither narrows the search.
bool Peer::opJoinRandomRoom(const Hashtable& expectedProperties, Byte maxPlayers, MatchmakingMode mode,
                            const JString& lobbyName, LobbyType lobbyType, const JString& filter,
                            const JVector<JString>& expectedUsers) {
    Hashtable wanted = stripToCustomProperties(expectedProperties);
    putUnlessDefault(wanted, RoomProperty::MaxPlayers, maxPlayers);
    Dictionary parameters;
    putUnlessDefault(parameters, ParameterCode::RoomProperties, wanted);
    putUnlessDefault(parameters, ParameterCode::MatchmakingMode, mode);
    putLobby(parameters, lobbyName, lobbyType);
    putUnlessDefault(parameters, ParameterCode::LobbyFilter, filter);
    putUnlessDefault(parameters, ParameterCode::ExpectedUsers, expectedUsers);
    return opCustom({OperationCode::JoinRandomRoom, std::move(parameters)});
}

// Leaving for good is expressed by the absence of IsInactive, not by a false value.
bool Peer::opLeaveRoom(bool willComeBack, bool sendAuthCookie) {
    Dictionary parameters;
    putUnlessDefault(parameters, ParameterCode::IsInactive, willComeBack);
    putAuthCookieFlag(parameters, sendAuthCookie);
    return opCustom({OperationCode::LeaveRoom, std::move(parameters)});
}

// With neither list the request is still sent, without parameters.
bool Peer::opChangeGroups(const InterestGroups& toRemove, const InterestGroups& toAdd) {
    Dictionary parameters;
    if (toRemove) parameters.put(ParameterCode::GroupsToRemove, *toRemove);
    if (toAdd) parameters.put(ParameterCode::GroupsToAdd, *toAdd);
    return opCustom({OperationCode::ChangeGroups, std::move(parameters)});
}

// This shares its operation code with `opSetPropertiesOfRoom`. ActorNumber is what marks the
// change as a player's, so it is written whatever its value.
bool Peer::opSetPropertiesOfPlayer(int actorNr, const Hashtable& properties, const Hashtable& expected,
                                   const WebFlags& webFlags) {
    Dictionary parameters{{ParameterCode::Properties, properties}, {ParameterCode::ActorNumber, actorNr}};
    putChangeOptions(parameters, expected, webFlags);
    return opCustom({OperationCode::SetProperties, std::move(parameters)});
}

// The properties are sent as given, without the filter that is applied when a room is created, so
// built-in keys can be changed this way too.
bool Peer::opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expected,
                                 const WebFlags& webFlags) {
    Dictionary parameters{{ParameterCode::Properties, properties}};
    putChangeOptions(parameters, expected, webFlags);
    return opCustom({OperationCode::SetProperties, std::move(parameters)});
}

bool Peer::opRaiseEvent(bool reliable, const Object& content, Byte eventCode,
                        const RaiseEventOptions& options) {
    const Byte caching = options.getEventCaching();
    // A cache command is not an event: content, event code, receivers, tag and web flags are
    // ignored, and it is sent reliably whatever `reliable` says. Only the channel is still taken
    // from the options.
    if (caching >= kFirstCacheSliceCommand && caching <= kLastCacheSliceCommand) {
        Dictionary command{{ParameterCode::EventCaching, caching}};
        // The slice is written even when it is 0. Caching 12 with slice 0 sends both values, while
        // caching 10 sends no slice.
        if (caching != kFirstCacheSliceCommand)
            command.put(ParameterCode::CacheSlice, options.getCacheSliceIndex());
        return opCustom({OperationCode::RaiseEvent, std::move(command)}, true, options.getChannelID());
    }
    Dictionary parameters{{ParameterCode::Data, content}, {ParameterCode::EventCode, eventCode}};
    putUnlessDefault(parameters, ParameterCode::EventCaching, caching);
    // The pointer decides, not the count: a pointer with a count of 0 sends an empty list. The
    // request gets a copy of the numbers, not the caller's array.
    if (options.getTargetPlayers() != nullptr)
        parameters.put(ParameterCode::ActorNumbers, options.copyTargetPlayers());
    putUnlessDefault(parameters, ParameterCode::ReceiverGroup, options.getReceiverGroup());
    putUnlessDefault(parameters, ParameterCode::InterestGroup, options.getInterestGroup());
    putUnlessDefault(parameters, ParameterCode::Tag, options.getTag());
    putWebFlags(parameters, options.getWebFlags());
    return opCustom({OperationCode::RaiseEvent, std::move(parameters)}, reliable, options.getChannelID());
}

}  // namespace RoomService::LoadBalancing
