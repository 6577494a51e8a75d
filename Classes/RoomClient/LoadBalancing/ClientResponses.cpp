// The servers' answers. A parameter that is missing or of another type reads as zero or empty.
#include <algorithm>
#include <utility>

#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/LoadBalancing/Informants.h"

namespace RoomService::LoadBalancing {

using Common::DebugLevel;
using Transport::OperationResponse;

void Client::onOperationResponse(const OperationResponse& response) {
    const DebugLevel level = response.returnCode == ErrorCode::Ok ? DebugLevel::Info : DebugLevel::Errors;
    if (logger.accepts(level)) logger.log(level, "{}", response.toString());
    // Placed ahead of the ShuttingDown check, so it sees the parameters of every answer, including
    // those that are then dropped.
    takeSecret(response.parameters);
    if (state == ClientState::ShuttingDown) return;  // The listener has just asked to disconnect.

    switch (response.code) {
        case OperationCode::WebRpc: return onWebRpcResponse(response);
        case OperationCode::GetRegions: return onRegionList(response);
        case OperationCode::LobbyStats:
            if (failed("opLobbyStats", response)) return;
            return listener.onLobbyStatsResponse(readLobbyStats(response.parameters, lobbyStatsRequests));
        case OperationCode::FindFriends: return onFindFriendsResponse(response);
        case OperationCode::JoinRandomRoom:
            return onRoomResponseFromMaster("opJoinRandomRoom", JoinType::Random, response);
        case OperationCode::JoinRoom:
            // The same operation code is answered twice: the master's answer names a game server,
            // and the game server's answer brings the room itself. Where the client stands tells
            // which one this is.
            if (getIsOnGameServer()) return onRoomResponseFromGameServer("opJoinRoom", response);
            return onRoomResponseFromMaster("opJoinRoom", JoinType::ByName, response);
        case OperationCode::CreateRoom:
            if (getIsOnGameServer()) return onRoomResponseFromGameServer("opCreateRoom", response);
            return onRoomResponseFromMaster("opCreateRoom", JoinType::Create, response);
        case OperationCode::LeaveLobby:
        case OperationCode::JoinLobby: return onLobbyResponse(response);
        case OperationCode::Authenticate:
        case OperationCode::AuthenticateOnce:
            if (logger.accepts(level)) logger.log(level, "{}", response.toString(true, true));
            return onAuthentication(response);
        case OperationCode::LeaveRoom: return onLeaveRoomResponse();
        case OperationCode::RaiseEvent:
            // Success is not reported; the listener hears about refused events only, with the tag
            // from the answer.
            if (failed("opRaiseEvent", response))
                listener.raiseEventRefusal(response.returnCode, response.debugMessage,
                                           response.parameters.get<int>(ParameterCode::Tag));
            return;
        case OperationCode::ChangeGroups: return listener.changeGroupsReturn(response.returnCode);
        default: return;
    }
}

// Returns true on failure, so callers can leave at once. The consequence is appended directly
// after the full stop and therefore starts with a space, as in "opJoinRoom failed with errorcode
// 5: full. Client is therefore staying on masterserver!"
bool Client::failed(const char* operation, const OperationResponse& response, const char* consequence) const {
    if (response.returnCode == ErrorCode::Ok) return false;
    logger.log(DebugLevel::Errors, "{} failed with errorcode {}: {}.{}", operation, response.returnCode,
               response.debugMessage, consequence);
    return true;
}

void Client::onWebRpcResponse(const OperationResponse& response) {
    // Called for its log entry alone. The listener gets webRpcReturn in both cases and can tell
    // them apart by the return code.
    failed("WebRpc", response);
    const Dictionary& parameters = response.parameters;
    listener.webRpcReturn(response.returnCode, response.debugMessage,
                          parameters.get<JString>(ParameterCode::WebPath),
                          parameters.get<int>(ParameterCode::WebResultCode),
                          parameters.get<Dictionary>(ParameterCode::WebData));
}

void Client::onFindFriendsResponse(const OperationResponse& response) {
    // Cleared before the failure check, so that a failed search does not block the next one.
    friendRequestPending = false;
    if (failed("opFindFriends", response)) return;
    const auto online = response.parameters.get<JVector<bool>>(ParameterCode::FriendsOnline);
    const auto rooms = response.parameters.get<JVector<JString>>(ParameterCode::FriendRooms);
    // The shortest of the three lists sets the limit, which keeps the index within all of them.
    // With 3 names asked, 3 online flags and 2 rooms, the friend list gets 2 entries.
    const std::size_t count = std::min({friendNamesRequested.size(), online.size(), rooms.size()});
    friendList.clear();
    for (std::size_t i = 0; i < count; ++i)
        friendList.emplace_back(friendNamesRequested[i], online[i], rooms[i]);
    const int now = Common::getTimeUnix();
    // Keeps 0 out of the timestamp: should the clock give 0, then 1 is stored.
    friendListTimestamp = now == 0 ? 1 : now;
    listener.onFindFriendsResponse();
}

void Client::onLobbyResponse(const OperationResponse& response) {
    // A request made during a move is refused by a server that has no lobbies for us yet, or none at all.
    // Taking that for a change of lobby would make the client forget where it is.
    const bool comingBack = state == ClientState::MasterReadyAgain;
    const bool onMaster = state == ClientState::MasterReady || comingBack || getIsInLobby();
    if (response.returnCode != ErrorCode::Ok && !onMaster) return;
    // Refused on the master, the client is still where it was, and only the listener can tell whether to ask
    // again. A connection that waits for its lobby is up all the same.
    if (failed(response.code == OperationCode::JoinLobby ? "opJoinLobby" : "opLeaveLobby", response)) {
        listener.lobbyRefusal(response.code, response.returnCode, response.debugMessage);
        // For a lobby joined on arrival, the game is still waiting for the end of its connect or
        // of its way back from a room, so that is reported after the refusal.
        if (lobbyJoinType == LobbyJoinType::OnArrival && response.code == OperationCode::JoinLobby)
            onConnectToMasterFinished(comingBack);
        return;
    }

    if (response.code == OperationCode::LeaveLobby) {
        // Still on the master, just without a lobby, so mayRequestRoom goes on allowing room
        // requests.
        state = ClientState::MasterReady;
        return listener.leaveLobbyReturn();
    }
    state = ClientState::LobbyMember;
    // The lobby was a step of the arrival here, so the listener gets connectReturn,
    // leaveRoomReturn or a stored join error in place of joinLobbyReturn. comingBack was read at
    // the top because state has been overwritten since.
    if (lobbyJoinType == LobbyJoinType::OnArrival) return onConnectToMasterFinished(comingBack);
    listener.joinLobbyReturn();
}

void Client::onRoomResponseFromMaster(const char* operation, JoinType type,
                                      const OperationResponse& response) {
    // Cleared before the listener is told, so that it can send another room request from within
    // the failure callback.
    roomRequestOut = false;
    if (failed(operation, response, " Client is therefore staying on masterserver!")) {
        return reportJoin(type, 0, {}, {}, response.returnCode, response.debugMessage);
    }
    const auto chosenName = response.parameters.get<JString>(ParameterCode::RoomName);
    // A random join has no name of its own and takes the master's. A creation takes it only if
    // there is one: created with an empty name and answered with "r1", the room is requested as
    // "r1" on the game server. Otherwise the requested name stands.
    if (type == JoinType::Random || (type == JoinType::Create && !chosenName.empty())) roomName = chosenName;
    gameServerAddress = response.parameters.get<JString>(ParameterCode::Address);
    // The address is not examined here; if it cannot be dialled, onDisconnected reports a failed
    // connection.
    closeConnection(ClientState::MasterClosingForGame);
}

void Client::onRoomResponseFromGameServer(const char* operation, const OperationResponse& response) {
    if (failed(operation, response, " Client is therefore returning to masterserver!")) {
        // The listener is not told yet. The error is stored and reported once the client is back
        // on the master, where a new room request is possible.
        return handleConnectionFlowError(state, response.returnCode, response.debugMessage);
    }
    state = ClientState::RoomMember;
    const Dictionary& parameters = response.parameters;
    const int localNumber = parameters.get<int>(ParameterCode::ActorNumber);
    MutableRoom& room = getCurrentlyJoinedRoom();
    // The order counts from here on: the local player gets its number, then enters the room, then
    // the others enter, and only then are the properties handed out, because they are assigned by
    // player number.
    replaceLocalPlayer(localNumber, getUserID());
    Internal::PlayerMovementInformant::onEnterLocal(room, *localPlayer);
    // The list includes the local player, who is skipped as already entered. With numbers 1, 2, 3
    // and local number 3, players 1 and 2 are added, with empty properties until readoutProperties
    // runs.
    for (const int number : parameters.get<JVector<int>>(ParameterCode::ActorNumbers)) {
        if (number != localNumber) Internal::PlayerMovementInformant::onEnterRemote(room, number, {});
    }

    auto roomProperties = parameters.get<Hashtable>(ParameterCode::RoomProperties);
    auto playerProperties = parameters.get<Hashtable>(ParameterCode::PlayerProperties);
    readoutProperties(roomProperties, playerProperties, true, 0);
    // The cached type is the kind of request that the game made, so a random join ends in
    // joinRandomRoomReturn although it was repeated as a join by name.
    reportJoin(cachedJoinType, localNumber, roomProperties, playerProperties, ErrorCode::Ok,
               response.debugMessage);
}

// The return code is not consulted. The player gives up its room number but keeps its user ID, and
// GameClosing leads back to the master, where leaveRoomReturn follows if no join error is stored.
void Client::onLeaveRoomResponse() {
    replaceLocalPlayer(Player::kNoNumber, getLocalPlayer().getUserID());
    friendRequestPending = false;
    closeConnection(ClientState::GameClosing);
}

void Client::reportJoin(JoinType type, int localPlayerNr, const Hashtable& roomProperties,
                        const Hashtable& playerProperties, int errorCode, const JString& errorText) {
    // The four callbacks share one parameter list, so a member pointer is enough to choose between
    // them.
    const auto report = [&](auto callback) {
        (listener.*callback)(localPlayerNr, roomProperties, playerProperties, errorCode, errorText);
    };
    switch (type) {
        case JoinType::Create: return report(&Listener::createRoomReturn);
        case JoinType::JoinOrCreate: return report(&Listener::joinOrCreateRoomReturn);
        case JoinType::ByName: return report(&Listener::joinRoomReturn);
        case JoinType::Random: return report(&Listener::joinRandomRoomReturn);
        case JoinType::None: return logger.log(DebugLevel::Errors, "unexpected cached join type value");
    }
}

void Client::reportCachedJoinError() {
    // Each exchange empties its field while reading it, and does so before the listener runs. An
    // error code left behind would make the next regular return from a room look like another
    // failed join.
    reportJoin(cachedJoinType, 0, {}, {}, std::exchange(cachedJoinErrorCode, ErrorCode::Ok),
               std::exchange(cachedJoinErrorText, {}));
}

}  // namespace RoomService::LoadBalancing
