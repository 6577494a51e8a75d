// What the game asks of the room service.
#include "RoomClient/NetworkLogic.h"

#include <utility>

namespace {

namespace lb = RoomService::LoadBalancing;
using RoomService::LobbyType;
using RoomService::Common::Logger;

// Not the game's version: players of different releases are meant to meet.
constexpr const char* kApplicationVersion = "1.0";
constexpr bool kWantsLobbyStats = true;
constexpr int kEmptyRoomTtlMs = 10'000;

}  // namespace

// `client` is declared before `settings`, so it is built from the parameter before that is moved
// into the member. The body has to say `this->settings`, because the plain name means the
// parameter, which has been moved from by then.
NetworkLogic::NetworkLogic(RoomServiceSettings settings)
    : client(*this, settings.applicationId, kApplicationVersion,
             RoomService::Transport::ConnectionProtocol::Tcp, kWantsLobbyStats,
             lb::RegionSelectionMode::SELECT, settings.makePeer),
      settings(std::move(settings)) {
    client.getPeer().setTrustedFingerprint(this->settings.trustedFingerprint);
    client.setDebugOutputLevel(DebugLevel::Info);
    for (Logger* log : {&logger, &Logger::global()}) {
        log->setListener(this);
        log->setDebugOutputLevel(DebugLevel::Info);
    }
}

NetworkLogic::~NetworkLogic() {
    // The global logger outlives this object and must not keep a pointer to it. The check spares a
    // listener that somebody else has set since.
    if (Logger::global().getListener() == this) Logger::global().setListener(nullptr);
}

bool NetworkLogic::connect(const JString& userId) {
    if (!firstUserId) firstUserId = userId;
    if (putOffRequest && putOffRequest->isLogin) return false;  // Connecting already.
    // Cancels the Disconnected that an earlier `disconnect` still owed; otherwise the next `run`
    // would report it on top of Connecting.
    owesDisconnection = false;
    // Asked for as the connection that was given up ends, it dials once that is over.
    if (std::exchange(droppedToComeBack, false)) {
        // Due at once, but being a login it is held by `askAgainWhenDue` until the client is
        // Offline, and `disconnectReturn` reports nothing while it waits.
        putOffRequest = PutOff{RoomService::Common::NetworkClock::now(), true, [this] { return dial(); }};
    } else if (!dial()) {
        return false;
    }
    stateAccessor.setState(State::Connecting);
    return true;
}

// Needs `firstUserId`, which `connect` sets. An empty setting falls back to the client's own name
// server, and `beforeConnect` may then replace either. It is called for each attempt, so a
// repeated login can go to another address.
bool NetworkLogic::dial() {
    JString address =
        settings.nameServerAddress.empty() ? lb::Client::M_NAMESERVER : settings.nameServerAddress;
    if (settings.beforeConnect) address = settings.beforeConnect().value_or(address);
    return client.connect(lb::AuthenticationValues().setUserID(*firstUserId), *firstUserId, address);
}

void NetworkLogic::disconnect() {
    outbox.clear();
    // No request and a request that is not a login both read as false here. Emptying the slot also
    // lets `disconnectReturn` report the end again.
    const bool wasLoginPutOff = std::exchange(putOffRequest, std::nullopt).value_or(PutOff{}).isLogin;
    // A login that waits to be asked again may have no connection left to close: then the wait is all there
    // is to end, and that is told at the next run, as a closed connection would be.
    if (wasLoginPutOff && client.getState() == RoomService::LoadBalancing::ClientState::Offline) {
        owesDisconnection = true;
        return;
    }
    client.disconnect();
}

bool NetworkLogic::cutConnection() {
    return client.getPeer().cut();
}

void NetworkLogic::run() {
    // LeftRoom lasts until the next `run`. It is changed before the client is serviced, so that an
    // InLobby set by a callback in there is not overwritten.
    if (getState() == State::LeftRoom) stateAccessor.setState(State::Connected, false);
    if (std::exchange(owesDisconnection, false)) stateAccessor.setState(State::Disconnected);
    sendDueEvents();
    askAgainWhenDue();
    client.service(true);
}

bool NetworkLogic::opCreateRoom(const JString& roomName, const JString& lobbyName, std::uint8_t maxPlayers,
                                const Hashtable& properties, const JVector<JString>& propsListedInLobby,
                                int playerTtlMs) {
    outputListener.writeLine("creating room {}, lobbyName {}", roomName, lobbyName);
    if (!client.opCreateRoom(roomName, lb::RoomOptions()
                                           .setMaxPlayers(maxPlayers)
                                           .setCustomRoomProperties(properties)
                                           .setPropsListedInLobby(propsListedInLobby)
                                           .setLobbyName(lobbyName)
                                           .setLobbyType(LobbyType::Sql)
                                           .setPlayerTtl(playerTtlMs)
                                           .setEmptyRoomTtl(kEmptyRoomTtlMs)))
        return false;
    // Set only once the client has taken the request; `createRoomReturn` then moves on to InRoom
    // or back to Connected.
    stateAccessor.setState(State::JoiningRoom);
    return true;
}

bool NetworkLogic::opJoinRandomRoom(const Hashtable& expectedProperties, const JString& lobbyName,
                                    const JString& filter) {
    outputListener.writeLine("joining random room ...{}", filter);
    return client.opJoinRandomRoom(expectedProperties, 0, RoomService::MatchmakingMode::FillRoom, lobbyName,
                                   LobbyType::Sql, filter);
}

void NetworkLogic::opLeaveRoom(bool willComeBack) {
    sendDueEvents(/*all=*/true);  // Said in the room, so before leaving it.
    client.opLeaveRoom(willComeBack);
    outputListener.writeLine("leaving room");
    stateAccessor.setState(State::LeavingRoom);
}

// Uses what `rememberRoom` stored. The number 0 asks for a plain join instead of a return.
// `isReturning` is set only after the client accepts, and `joinRoomReturn` consumes it to decide
// whether a refusal may be put off.
bool NetworkLogic::opRejoinLastRoom() {
    outputListener.writeLine("rejoin to room {}, {}", lastRoomName, localPlayerNr);
    if (lastRoomName.empty()) return false;
    const bool returning = localPlayerNr != 0;
    if (!client.opJoinRoom(lastRoomName, returning)) return false;
    isReturning = returning;
    return true;
}

void NetworkLogic::sendEvent(std::uint8_t code, const Hashtable& payload, std::uint8_t channel, bool reliable,
                             std::span<const int> targets) {
    // The targets are copied, because a held event outlives the caller's span.
    EventOutbox::Event event{code, payload, {targets.begin(), targets.end()}, channel, reliable};
    if (outbox.isOpen()) {
        transmit(std::move(event));
    } else {
        outbox.hold(std::move(event));
    }
    // Listeners hear of the event at the call, even when it is only held and goes out later.
    stateAccessor.dispatchSendEvent(code, payload);
}
