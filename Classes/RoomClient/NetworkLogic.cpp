// What the game asks of the room service.
#include "RoomClient/NetworkLogic.h"

namespace {

namespace lb = RoomService::LoadBalancing;
using RoomService::LobbyType;
using RoomService::Common::Logger;

// Not the game's version: players of different releases are meant to meet.
constexpr const char* kApplicationVersion = "1.0";
constexpr bool kWantsLobbyStats = true;
constexpr int kEmptyRoomTtlMs = 10'000;

}  // namespace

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
    if (Logger::global().getListener() == this) Logger::global().setListener(nullptr);
}

bool NetworkLogic::connect(const JString& userId) {
    if (!firstUserId) firstUserId = userId;
    JString address =
        settings.nameServerAddress.empty() ? lb::Client::M_NAMESERVER : settings.nameServerAddress;
    if (settings.beforeConnect) address = settings.beforeConnect().value_or(address);
    if (!client.connect(lb::AuthenticationValues().setUserID(*firstUserId), *firstUserId, address))
        return false;
    stateAccessor.setState(State::Connecting);
    return true;
}

void NetworkLogic::disconnect() {
    client.disconnect();
}

bool NetworkLogic::cutConnection() {
    return client.getPeer().cut();
}

void NetworkLogic::run() {
    if (getState() == State::LeftRoom) stateAccessor.setState(State::Connected, false);
    client.service(true);
}

bool NetworkLogic::opCreateRoom(const JString& roomName, const JString& lobbyName, std::uint8_t maxPlayers,
                                const Hashtable& properties, const JVector<JString>& propsListedInLobby,
                                int playerTtlMs) {
    outputListener.writeLine("creating room {}, lobbyName {}", roomName, lobbyName);
    stateAccessor.setState(State::JoiningRoom);
    return client.opCreateRoom(roomName, lb::RoomOptions()
                                             .setMaxPlayers(maxPlayers)
                                             .setCustomRoomProperties(properties)
                                             .setPropsListedInLobby(propsListedInLobby)
                                             .setLobbyName(lobbyName)
                                             .setLobbyType(LobbyType::Sql)
                                             .setPlayerTtl(playerTtlMs)
                                             .setEmptyRoomTtl(kEmptyRoomTtlMs));
}

bool NetworkLogic::opJoinRandomRoom(const Hashtable& expectedProperties, const JString& lobbyName,
                                    const JString& filter) {
    outputListener.writeLine("joining random room ...{}", filter);
    return client.opJoinRandomRoom(expectedProperties, 0, RoomService::MatchmakingMode::FillRoom, lobbyName,
                                   LobbyType::Sql, filter);
}

void NetworkLogic::opLeaveRoom(bool willComeBack) {
    client.opLeaveRoom(willComeBack);
    outputListener.writeLine("leaving room");
    stateAccessor.setState(State::LeavingRoom);
}

bool NetworkLogic::opRejoinLastRoom() {
    outputListener.writeLine("rejoin to room {}, {}", lastRoomName, localPlayerNr);
    if (lastRoomName.empty()) return false;
    client.opJoinRoom(lastRoomName, localPlayerNr != 0);
    return true;
}

void NetworkLogic::sendEvent(std::uint8_t code, const Hashtable& payload, std::uint8_t channel, bool reliable,
                             std::span<const int> targets) {
    lb::RaiseEventOptions options(channel);
    if (!targets.empty()) {
        options.setTargetPlayers(targets.data())
            .setNumTargetPlayers(static_cast<std::int16_t>(targets.size()));
    }
    client.getPeer().opRaiseEvent(reliable, payload, code, options);
    stateAccessor.dispatchSendEvent(code, payload);
}
