// What the room service refused for now, asked again after a pause: the game's events, logins and lobbies.
#include <algorithm>
#include <utility>

#include "RoomClient/NetworkLogic.h"
#include "RoomClient/Refusals.h"

namespace {

namespace lb = RoomService::LoadBalancing;
using RoomService::Common::NetworkClock;

}  // namespace

// Raised to its sender too, so that its return tells that the server took it.
void NetworkLogic::transmit(EventOutbox::Event event) {
    lb::RaiseEventOptions options(event.channel);
    std::vector<int> receivers = event.targets;
    if (receivers.empty()) {
        options.setReceiverGroup(RoomService::ReceiverGroup::All);
    } else {
        const int self = client.getLocalPlayer().getNumber();
        if (std::ranges::find(receivers, self) == receivers.end()) receivers.push_back(self);
        options.setTargetPlayers(receivers.data())
            .setNumTargetPlayers(static_cast<std::int16_t>(receivers.size()));
    }
    client.getPeer().opRaiseEvent(event.reliable, event.payload, event.code, options);
    outbox.sent(std::move(event));
}

void NetworkLogic::sendDueEvents(bool all) {
    for (EventOutbox::Event& event : outbox.due(NetworkClock::now(), all)) transmit(std::move(event));
}

void NetworkLogic::raiseEventRefusal(int errorCode, const JString& errorText) {
    switch (outbox.refuse(errorCode, client.getIsInGameRoom(), NetworkClock::now())) {
        case EventOutbox::Verdict::Wait:
            return outputListener.writeLine("an event was refused for now ({}), and goes out again",
                                            errorText);
        case EventOutbox::Verdict::Forget: return;
        case EventOutbox::Verdict::Recover:
            // The rival goes on without it. A return makes it tell this device where the game stands.
            logger.log(DebugLevel::Errors, "an event was refused for good ({}: {}); coming back to the room",
                       errorCode, errorText);
            return client.disconnect();
    }
}

bool NetworkLogic::putOff(int errorCode, bool isLogin, std::function<bool()> request) {
    if (!Refusals::passes(errorCode)) return false;
    ++refusalsInARow;
    putOffRequest =
        PutOff{NetworkClock::now() + Refusals::pauseBefore(refusalsInARow), isLogin, std::move(request)};
    return true;
}

void NetworkLogic::askAgainWhenDue() {
    if (!putOffRequest || NetworkClock::now() < putOffRequest->due) return;
    // A login waits for the refused connection to be closed; a lobby request waits for nothing.
    if (putOffRequest->isLogin && client.getState() != lb::ClientState::Offline) return;
    PutOff due = *std::exchange(putOffRequest, std::nullopt);
    if (!due.request()) putOffRequest = std::move(due);
}

void NetworkLogic::lobbyRefusal(RoomService::OperationCode code, int errorCode, const JString& errorText) {
    traceOutcome(__func__, errorCode, errorText);
    putOff(errorCode, false, [this, code] {
        if (code == RoomService::OperationCode::LeaveLobby)
            return !client.getIsInLobby() || client.opLeaveLobby();
        // Somewhere else by now, the client has no use for the lobby it asked for.
        if (client.getState() != lb::ClientState::MasterReady &&
            client.getState() != lb::ClientState::MasterReadyAgain)
            return true;
        const lb::Client::LobbyId& lobby = client.getLobbyAskedFor();
        return client.opJoinLobby(lobby.name, lobby.type);
    });
}
