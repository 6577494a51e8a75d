// What the room service tells the game.
#include <utility>

#include "RoomClient/NetworkLogic.h"

namespace {

constexpr const char* kKingChessRegion = "us";
constexpr const char* kChineseChessRegion = "asia";

}  // namespace

void NetworkLogic::trace(const char* callback, DebugLevel level) const {
    logger.log(level, "{}", callback);
}

// With error code 0 only the callback's name is logged; the text is written for failures alone.
void NetworkLogic::traceOutcome(const char* callback, int errorCode, const JString& errorText) const {
    trace(callback);
    if (errorCode != 0) logger.log(DebugLevel::Errors, "{}", errorText);
}

void NetworkLogic::debugReturn(DebugLevel, const JString& text) {
    outputListener.debugReturn(text);
}

// Unlike `disconnectReturn`, this drops even a login that waits to be asked again, so the game
// sees Disconnected and has to call `connect` itself.
void NetworkLogic::connectionErrorReturn(int errorCode) {
    trace(__func__, DebugLevel::Errors);
    outputListener.writeLine("received connection error {}", errorCode);
    outbox.clear();
    putOffRequest.reset();
    stateAccessor.setState(State::Disconnected);
}

// Only reported, as are the warning and the server error below: the state, the outbox and a
// waiting request stay as they are.
void NetworkLogic::clientErrorReturn(int errorCode) {
    trace(__func__, DebugLevel::Errors);
    outputListener.writeLine("received error {} from client", errorCode);
}

void NetworkLogic::warningReturn(int warningCode) {
    logger.log(DebugLevel::Warnings, "{}: {}", __func__, warningCode);
    outputListener.writeLine("received warning {} from client", warningCode);
}

void NetworkLogic::serverErrorReturn(int errorCode) {
    trace(__func__, DebugLevel::Errors);
    outputListener.writeLine("received error {} from server", errorCode);
}

// A refusal that passes with time leaves the state at Connecting, and `askAgainWhenDue` dials
// again once the pause is over and the client is Offline. One that does not pass sets
// Disconnecting, and Disconnected follows from `disconnectReturn`.
void NetworkLogic::connectReturn(int errorCode, const JString& errorText, const JString&) {
    traceOutcome(__func__, errorCode, errorText);
    // A busy or full server is asked again while the game goes on waiting for the connection.
    if (errorCode != 0 && putOff(errorCode, true, [this] { return dial(); })) return;
    if (errorCode != 0) return stateAccessor.setState(State::Disconnecting);
    // `putOff` counts up before it asks for the pause, so the first refusal after this reset gets
    // `pauseBefore(1)`, the second in a row `pauseBefore(2)`.
    refusalsInARow = 0;
    outputListener.writeLine("connected");
    stateAccessor.setState(State::Connected);
}

// The variant that also names a region; the region is ignored, and both variants share one
// outcome.
void NetworkLogic::connectReturn(int errorCode, const JString& errorText, const JString&,
                                 const JString& cluster) {
    connectReturn(errorCode, errorText, cluster);
}

void NetworkLogic::disconnectReturn() {
    trace(__func__);
    // Cleared ahead of the early return below, so events of the closed connection are dropped even
    // when a new login is about to follow.
    outbox.clear();
    if (putOffRequest && putOffRequest->isLogin)
        return;  // Still connecting, as far as the game is concerned.
    // What may still wait here is a lobby request or a return to a seat, which was meant for the
    // connection that has just ended.
    putOffRequest.reset();
    stateAccessor.setState(State::Disconnected);
    outputListener.writeLine("disconnected");
}

// The lists are only logged. The choice rests on `venue` alone, so `setVenue` has to come before
// this callback; a default Venue, with `isKingChess` false, selects "asia".
void NetworkLogic::onAvailableRegions(const JVector<JString>& regions, const JVector<JString>& servers) {
    trace(__func__);
    outputListener.writeLine("onAvailableRegions: {} / {}", Object(regions).toString(),
                             Object(servers).toString());
    const char* region = venue.isKingChess ? kKingChessRegion : kChineseChessRegion;
    outputListener.writeLine("selecting region: {}", region);
    client.selectRegion(region);
}

void NetworkLogic::onCustomAuthenticationIntermediateStep(const RoomService::Common::Dictionary&) {
    trace(__func__);
    outputListener.writeLine("onCustomAuthentication intermediate step ");
}

void NetworkLogic::joinLobbyReturn() {
    trace(__func__);
    outputListener.writeLine("joined lobby");
    // A lobby request may have been put off by `lobbyRefusal`; its success ends the row of
    // refusals, so the next pause starts again from one.
    refusalsInARow = 0;
    stateAccessor.setState(State::InLobby);
}

void NetworkLogic::leaveLobbyReturn() {
    trace(__func__);
    outputListener.writeLine("left lobby");
    stateAccessor.setState(State::LeftLobby);
}

void NetworkLogic::onRoomListUpdate() {
    trace(__func__);
    outputListener.writeLine("onRoomListUpdate size {}", client.getRoomList().size());
    stateAccessor.dispatchRoomListUpdate();
}

// Has to run while the client is in the room, since the name is read from the joined room. Both
// values outlast a disconnection, which is what lets `opRejoinLastRoom` find the seat again.
void NetworkLogic::rememberRoom(int playerNr) {
    logger.log(DebugLevel::Info, "localPlayerNr: {}", playerNr);
    lastRoomName = client.getCurrentlyJoinedRoom().getName();
    localPlayerNr = playerNr;
}

// Uses the venue as it is now, so a game type set during a game decides the lobby joined after it.
// The answer arrives in `joinLobbyReturn` or `lobbyRefusal`.
void NetworkLogic::joinVenueLobby() {
    client.opJoinLobby(venue.lobbyName, RoomService::LobbyType::Sql);
}

// A refusal by the game server leaves the client on the master in no lobby, with a room list that would
// never change again. This goes out ahead of whatever the listeners ask for next.
void NetworkLogic::returnToLobbyAfterRefusal() {
    // The state check stands in for the error code, so the room callbacks call this without
    // looking at their outcome.
    if (client.getState() == RoomService::LoadBalancing::ClientState::MasterReadyAgain) joinVenueLobby();
}

void NetworkLogic::createRoomReturn(int playerNr, const Hashtable& roomProperties,
                                    const Hashtable& playerProperties, int errorCode,
                                    const JString& errorText) {
    traceOutcome(__func__, errorCode, errorText);
    returnToLobbyAfterRefusal();
    // Listeners are told before `rememberRoom` runs: inside this hook `getState` and
    // `opRejoinLastRoom` still go by what held before the new room.
    stateAccessor.dispatchCreateRoomReturn(playerNr, roomProperties, playerProperties, errorCode, errorText);
    if (errorCode != 0) {
        outputListener.writeLine("opCreateRoom() failed: {}", errorText);
        // The last room is kept, so a failed creation does not spoil a later rejoin; only a failed
        // join by name forgets it.
        return stateAccessor.setState(State::Connected, false);
    }
    rememberRoom(playerNr);
    outputListener.writeLine("NetworkLogic::createRoomReturn... room {} has been created", lastRoomName);
    stateAccessor.setState(State::InRoom);
}

// Handles both a plain join and a return to a kept seat. While a return is put off, neither the
// state nor the listeners change, and the last room stays remembered because the repeated request
// needs it.
void NetworkLogic::joinRoomReturn(int playerNr, const Hashtable& roomProperties,
                                  const Hashtable& playerProperties, int errorCode,
                                  const JString& errorText) {
    traceOutcome(__func__, errorCode, errorText);
    returnToLobbyAfterRefusal();
    // A seat that a busy or full server cannot give back yet is asked for again behind the game's wait.
    const bool wasReturn = std::exchange(isReturning, false);
    // `putOff` stands last because it has effects: it raises the refusal count and replaces any
    // waiting request, which must not happen for a success or a plain join. The repeated
    // `opRejoinLastRoom` sets `isReturning` again, so a further refusal can be put off too.
    if (errorCode != 0 && wasReturn && putOff(errorCode, false, [this] { return opRejoinLastRoom(); }))
        return;
    if (errorCode != 0) {
        // With the name empty, `opRejoinLastRoom` returns false from here on, until another room
        // is entered.
        lastRoomName.clear();
        localPlayerNr = 0;
        outputListener.writeLine("opJoinRoom() failed: error code {}", errorText);
        stateAccessor.setState(State::Connected, false);
    } else {
        refusalsInARow = 0;
        rememberRoom(playerNr);
        outputListener.writeLine("NetworkLogic::joinRoomReturn... user id {} has been successfully joined",
                                 client.getUserID());
        stateAccessor.setState(State::InRoom);
    }
    // Told last, so a listener already finds the new state and the remembered room, and a state
    // set by its own next request is not overwritten here.
    stateAccessor.dispatchJoinRoomReturn(playerNr, roomProperties, playerProperties, errorCode, errorText);
}

void NetworkLogic::joinRandomRoomReturn(int playerNr, const Hashtable& roomProperties,
                                        const Hashtable& playerProperties, int errorCode,
                                        const JString& errorText) {
    traceOutcome(__func__, errorCode, errorText);
    returnToLobbyAfterRefusal();
    stateAccessor.dispatchJoinRandomRoomReturn(playerNr, roomProperties, playerProperties, errorCode,
                                               errorText);
    // Listeners have already been told, so the state is set after anything they asked for in the
    // hook. A refusal is final here: a random join is not put off, and the last room is kept.
    if (errorCode != 0) {
        outputListener.writeLine("opJoinRandomRoom() failed: {}", errorText);
        return stateAccessor.setState(State::Connected, false);
    }
    rememberRoom(playerNr);
    outputListener.writeLine("... user id {} has been successfully joined", client.getUserID());
    stateAccessor.setState(State::InRoom);
}

// On success the order counts: the outbox is emptied first, since its events belonged to the room,
// then LeftRoom is announced, and the lobby is asked for after the listeners have heard. The next
// `run` turns LeftRoom into Connected. A failure sets Disconnecting and asks for no lobby.
void NetworkLogic::leaveRoomReturn(int errorCode, const JString& errorText) {
    traceOutcome(__func__, errorCode, errorText);
    if (errorCode != 0) {
        outputListener.writeLine("opLeaveRoom() failed: {}", errorText);
        return stateAccessor.setState(State::Disconnecting);
    }
    outbox.clear();
    stateAccessor.setState(State::LeftRoom);
    outputListener.writeLine("room has been successfully left");
    joinVenueLobby();
}

void NetworkLogic::joinRoomEventAction(int playerNr, const JVector<int>& playerNrs, const Player& player) {
    logger.log(DebugLevel::Info, "{} joined the game", player.getName());
    outputListener.writeLine("NetworkLogic::joinRoomEventAction");
    outputListener.writeLine("player {} {} has joined the game", playerNr, player.getName());
    stateAccessor.dispatchJoinRoom(playerNr, playerNrs, player);
}

void NetworkLogic::leaveRoomEventAction(int playerNr, bool isInactive) {
    trace(__func__);
    outputListener.writeLine("player {} has left the game", playerNr);
    stateAccessor.dispatchOtherLeaveRoom(playerNr, isInactive);
}

// Only logged; the game hears of a departure through `leaveRoomEventAction`.
void NetworkLogic::disconnectEventAction(int playerNr) {
    trace(__func__);
    outputListener.writeLine("");
    outputListener.writeLine("player {} has disconnected", playerNr);
}

void NetworkLogic::onRoomPropertiesChange(const Hashtable& changes) {
    trace(__func__);
    stateAccessor.dispatchRoomPropertiesChange(changes);
}

// The content goes on to the listeners as it came, with the sender's number and the event code;
// checking its type is left to them.
void NetworkLogic::customEventAction(int playerNr, std::uint8_t code, const Object& content) {
    trace(__func__, DebugLevel::All);
    outputListener.writeLine("r ");
    stateAccessor.dispatchReceiveEvent(playerNr, code, content);
}
