// The moves between servers: each is a disconnect, a connect, a handshake and an authentication.
#include "RoomClient/LoadBalancing/Client.h"

namespace RoomService::LoadBalancing {

using Common::DebugLevel;
using Transport::StatusCode;

// Nothing is stored until the peer accepts the address, so a refusal returns false with state,
// credentials and player name untouched. Afterwards, state tells onConnected which kind of server
// has answered.
bool Client::connect(AuthenticationValues values, const JString& username, const JString& address,
                     ServerType server) {
    if (!callPeerConnect(addPortToAddress(address, server, connectionProtocol))) return false;
    authValues = std::move(values);
    state = server == ServerType::NameServer ? ClientState::NameServerDialing : ClientState::MasterDialing;
    if (server == ServerType::Master) masterServerAddress = address;
    getLocalPlayer().setName(username);
    return true;
}

void Client::disconnect() {
    closeConnection(ClientState::ShuttingDown);
}

// Goes straight back to the game server without a visit to the master. onConnected turns
// GameDialing into GameUp, and after authentication repeatJoinOnGameServer finds ByName and
// cachedRejoin = true, so it sends a rejoin for roomName.
bool Client::reconnectAndRejoin() {
    if (!allowedIf(!gameServerAddress.empty(), __func__, "No gameserver address known.")) return false;
    logger.log(DebugLevel::Info, "{}", __func__);
    state = ClientState::GameDialing;
    cachedRejoin = true;
    if (!callPeerConnect(gameServerAddress)) return false;
    cachedJoinType = JoinType::ByName;
    return true;
}

bool Client::callPeerConnect(const JString& address) {
    return peer->connect(address, appIdForConnect);
}

// `next` decides what the coming Disconnected status leads to.
void Client::closeConnection(ClientState next) {
    // onDisconnected switches on state, so it has to hold the follow-up before the peer is told to
    // hang up.
    state = next;
    peer->disconnect();
}

// A peer that is still hanging up already counts as down, so onConnectionError does not tell it to
// disconnect again.
bool Client::isPeerDown() const {
    const Transport::PeerState peerState = peer->getPeerState();
    return peerState == Transport::PeerState::Disconnected ||
           peerState == Transport::PeerState::Disconnecting;
}

void Client::onStatusChanged(StatusCode status) {
    const int code = static_cast<int>(status);
    switch (status) {
        case StatusCode::Connected: return onConnected();
        case StatusCode::Disconnected: return onDisconnected();
        case StatusCode::EncryptionEstablished:
            // On the name server the region list is requested at this point, in place of
            // authentication.
            if (state == ClientState::NameServerUp) {
                opGetRegions(true, appId);
            } else {
                authenticate();
            }
            return;
        case StatusCode::EncryptionFailed:
            return handleConnectionFlowError(state, code, "Encryption failed to establish");

        case StatusCode::ConnectFailed: return onConnectionError(status, DisconnectCause::ConnectFailed);
        case StatusCode::ConnectionBroken:
        case StatusCode::BadData: return onConnectionError(status, DisconnectCause::ConnectionBroken);
        case StatusCode::TimedOut: return onConnectionError(status, DisconnectCause::TimedOut);
        case StatusCode::ServerClosed: return onConnectionError(status, DisconnectCause::ServerClosed);
        case StatusCode::ServerUserLimit: return onConnectionError(status, DisconnectCause::ServerUserLimit);
        case StatusCode::ServerLogic: return onConnectionError(status, DisconnectCause::ServerLogic);

        case StatusCode::SendFailed: return listener.clientErrorReturn(code);
        case StatusCode::OutgoingReliableQueueWarning:
        case StatusCode::OutgoingUnreliableQueueWarning:
        case StatusCode::OutgoingAckQueueWarning:
        case StatusCode::IncomingReliableQueueWarning:
        case StatusCode::IncomingUnreliableQueueWarning:
        case StatusCode::SentQueueWarning: return listener.warningReturn(code);
        case StatusCode::ServerError:
        case StatusCode::ServerRejectedOperation: return listener.serverErrorReturn(code);
    }
    // Each case above returns, so this is reached by codes that no case names.
    logger.log(DebugLevel::Errors, "received unknown status-code from server");
}

void Client::onConnected() {
    const char* server = "masterserver";
    if (state == ClientState::NameServerDialing) {
        server = "nameserver";
        state = ClientState::NameServerUp;
    } else if (state == ClientState::GameDialing) {
        server = "gameserver";
        state = ClientState::GameUp;
    } else {
        // MasterDialing marks a first arrival; otherwise the client is coming back from a game
        // server. onArrivalAndAuthentication reads the difference later, when it decides which
        // callback ends the trip.
        state = state == ClientState::MasterDialing ? ClientState::MasterUp : ClientState::MasterUpAgain;
    }
    logger.log(DebugLevel::Info, "connected to {}", server);
    peer->establishEncryption();
}

void Client::onDisconnected() {
    // The answers that would clear these two flags cannot arrive over a closed connection. Left
    // set, they would make opFindFriends and mayRequestRoom go on refusing.
    friendRequestPending = false;
    roomRequestOut = false;
    // An answer that named no server, or one that cannot be dialled, ends the journey here: waiting
    // would leave the client dialling nothing, and the game without a word.
    const auto moveOn = [this](const JString& address, ClientState dialing) {
        // Set before dialling, because onConnected derives the arrival state from it.
        state = dialing;
        if (callPeerConnect(address)) return;
        logger.log(DebugLevel::Errors, "cannot go on to the next server: the address \"{}\" is unusable",
                   address);
        onConnectionError(StatusCode::ConnectFailed, DisconnectCause::ConnectFailed);
    };
    // The three closing states are stopovers. After the master accepts a join, for example,
    // MasterClosingForGame leads to GameDialing, which onConnected turns into GameUp. In other
    // states, ShuttingDown among them, the journey is over and the listener hears of it.
    switch (state) {
        case ClientState::NameServerClosing: return moveOn(masterServerAddress, ClientState::MasterDialing);
        case ClientState::MasterClosingForGame: return moveOn(gameServerAddress, ClientState::GameDialing);
        case ClientState::GameClosing: return moveOn(masterServerAddress, ClientState::MasterRedialing);
        default:
            state = ClientState::Offline;
            cachedJoinErrorCode = ErrorCode::Ok;
            listener.disconnectReturn();
    }
}

void Client::onConnectionError(StatusCode status, DisconnectCause cause) {
    // Whatever this connection still owed will not come, and must not surface on the next one.
    friendRequestPending = false;
    roomRequestOut = false;
    cachedJoinErrorCode = ErrorCode::Ok;

    // Read before the callback, because the listener may connect again inside it. Up before and
    // still up after means that the failed connection has yet to be closed.
    const bool wasDown = isPeerDown();
    listener.connectionErrorReturn(static_cast<int>(status));
    // A peer that was down and no longer is carries the new connection that the listener just asked for.
    if (isPeerDown()) {
        state = ClientState::Offline;
    } else if (!wasDown) {
        disconnect();
    }
    disconnectedCause = cause;
}

// An error on the game server costs the room, not the session: code and text are kept, the client
// goes back to the master, and onConnectToMasterFinished reports them there. Elsewhere the client
// shuts down and tells the listener at once through connectReturn.
void Client::handleConnectionFlowError(ClientState failedState, int errorCode, const JString& errorText) {
    if (failedState == ClientState::GameUp || failedState == ClientState::RoomEntering) {
        cachedJoinErrorCode = errorCode;
        cachedJoinErrorText = errorText;
        closeConnection(ClientState::GameClosing);
    } else {
        closeConnection(ClientState::ShuttingDown);
        listener.connectReturn(errorCode, errorText, {});
    }
}

void Client::onArrivalAndAuthentication() {
    if (state == ClientState::GameUp) return repeatJoinOnGameServer();
    if (state != ClientState::MasterUp && state != ClientState::MasterUpAgain) return;

    const bool comingBack = state == ClientState::MasterUpAgain;
    state = comingBack ? ClientState::MasterReadyAgain : ClientState::MasterReady;
    if (!autoJoinLobby) return onConnectToMasterFinished(comingBack);
    opJoinLobby();
    // Has to follow opJoinLobby, which sets the type to ByGame. OnArrival makes onLobbyResponse
    // finish the connect instead of calling joinLobbyReturn.
    lobbyJoinType = LobbyJoinType::OnArrival;
}

// Closes a trip to the master with the callback that fits it: connectReturn on a first arrival,
// the failed join's own callback if an error was stored on the game server, and leaveRoomReturn
// otherwise.
void Client::onConnectToMasterFinished(bool comingBack) {
    if (!comingBack) {
        listener.connectReturn(ErrorCode::Ok, {}, cluster);
    } else if (cachedJoinErrorCode != ErrorCode::Ok) {
        reportCachedJoinError();
    } else {
        listener.leaveRoomReturn(ErrorCode::Ok, {});
    }
}

}  // namespace RoomService::LoadBalancing
