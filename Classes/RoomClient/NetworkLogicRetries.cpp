// What the room service refused for now, asked again after a pause: the game's events, logins, lobbies and
// returns to a kept seat.
#include <utility>

#include "RoomClient/NetworkLogic.h"
#include "RoomClient/Refusals.h"

namespace {

namespace lb = RoomService::LoadBalancing;
using RoomService::Common::NetworkClock;

}  // namespace

void NetworkLogic::transmit(EventOutbox::Event event) {
    lb::RaiseEventOptions options(event.channel);
    options.setTag(outbox.nextTag());
    if (!event.targets.empty()) {
        options.setTargetPlayers(event.targets.data())
            .setNumTargetPlayers(static_cast<std::int16_t>(event.targets.size()));
    }
    client.getPeer().opRaiseEvent(event.reliable, event.payload, event.code, options);
    outbox.sent(std::move(event));
}

void NetworkLogic::sendDueEvents(bool all) {
    if (std::optional<EventOutbox::Event> retry = all ? std::nullopt : outbox.retry(NetworkClock::now())) {
        transmit(std::move(*retry));
        // Its check: a change of no groups, which changes nothing and is answered all the same.
        client.opCustom({RoomService::OperationCode::ChangeGroups, {}});
        return;
    }
    for (EventOutbox::Event& event : outbox.due(all)) transmit(std::move(event));
}

void NetworkLogic::changeGroupsReturn(int) {
    outbox.checked();
}

void NetworkLogic::raiseEventRefusal(int errorCode, const JString& errorText, int tag) {
    if (!client.getIsInGameRoom()) return outbox.clear();  // Raised where the device is no longer.
    switch (outbox.refuse(errorCode, tag, NetworkClock::now())) {
        case EventOutbox::Verdict::Wait:
            return outputListener.writeLine("an event was refused for now ({}), and goes out again",
                                            errorText);
        case EventOutbox::Verdict::Forget: return;
        case EventOutbox::Verdict::Recover:
            // The rival goes on without it. A return makes it tell this device where the game stands.
            logger.log(DebugLevel::Errors, "an event was refused for good ({}: {}); coming back to the room",
                       errorCode, errorText);
            droppedToComeBack = true;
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
