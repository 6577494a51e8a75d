#include "base/Log.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Properties.h"

namespace ErrorCode = RoomService::ErrorCode;

namespace {

constexpr int kMillisPerSecond = 1000;

void reportRefusal(const char* textKey) {
    showNotice("TITLE_FAILED", textKey);
    if (client().getIsInGameRoom()) network().opLeaveRoom(false);
}

const char* joinFailureKey(int errorCode) {
    switch (errorCode) {
        case ErrorCode::RoomFull: return "MESSAGE_GAME_FULL";
        case ErrorCode::NoSuchRoom: return "MESSAGE_ROOM_NOT_EXITS";
        default: return "MESSAGE_JOINING_ROOM_FAILED";
    }
}

}  // namespace

bool GameManager::opJoinRandomRoom(LobbyLevel level, bool orBelow) {
    logging::debug("join random room {}", static_cast<int>(level));
    lobbyLevel = level;
    if (!network().opJoinRandomRoom({}, gameTypeName, matchingFilter(myInfo->money, level, orBelow))) {
        reportRefusal("MESSAGE_RANDOM_MATCHING_FAILED");
        return false;
    }
    showWaiting("TITLE_MATCHING", "MESSAGE_RANDOM_MATCHING");
    return true;
}

bool GameManager::opCreateRoom(const std::string& name, int timeIndex, LobbyLevel level, int maxPlayers,
                               int bet, int privacy) {
    roomLobbyLevel = level;
    logging::debug("create room id {}, lobby level {}", name, static_cast<int>(level));
    const RoomProperties room{bet, timeIndex, SeatState::Waiting, level, privacy};
    // A dropped player keeps the seat for as long as one move may take.
    const int playerTtl = GameUtility::getTurnTime(timeIndex) * kMillisPerSecond;
    if (!network().opCreateRoom(name, gameTypeName, maxPlayers, encodeRoom(room), roomPropertyNames(),
                                playerTtl)) {
        reportRefusal("MESSAGE_CREATE_ROOM_FAILED");
        return false;
    }
    showWaiting("TITLE_WAITING", "MESSAGE_CREATING_ROOM");
    return true;
}

std::string GameManager::makeRoomName() const {
    const int seconds = RoomService::Common::getTimeUnix() / kMillisPerSecond;
    return std::to_string(ZUtility::encodeCRC(myInfo->id + std::to_string(seconds)));
}

// A success needs nothing here or below: the player's own join event follows.
void GameManager::onJoinRandomRoomReturn(int /*actor*/, const Hashtable& /*room*/,
                                         const Hashtable& /*players*/, int errorCode,
                                         const std::string& /*error*/) {
    if (errorCode == ErrorCode::Ok) return;
    opCreateRoom(makeRoomName(), GameUtility::getDefaultGameTimeIndex(), lobbyLevel,
                 GameUtility::getDefaultMaxPlayer(), GameUtility::getAffordableBet(lobbyLevel, myInfo->money),
                 RoomProperties::kPublic);
}

void GameManager::onCreateRoomReturn(int /*actor*/, const Hashtable& /*room*/, const Hashtable& /*players*/,
                                     int errorCode, const std::string& /*error*/) {
    if (errorCode != ErrorCode::Ok) showNotice("TITLE_FAILED", "MESSAGE_CREATE_ROOM_FAILED");
}

void GameManager::onJoinRoomReturn(int /*actor*/, const Hashtable& /*room*/, const Hashtable& /*players*/,
                                   int errorCode, const std::string& /*error*/) {
    // The answer carries the record that the join was asked with, and the client takes it for its own: a
    // settlement made while the answer was on its way would be undone, and the next game settled by the old
    // one.
    if (errorCode == ErrorCode::Ok) sendMyPlayerInfo();
    if (isRejoiningRoom) return onRejoinReturn(errorCode);
    if (errorCode == ErrorCode::Ok) return;
    // A rejoin that the player had given up on: the seat is gone, and so is the player.
    if (std::exchange(farewell, std::nullopt)) return;
    exitGame();
    showNotice("TITLE_FAILED", joinFailureKey(errorCode));
}

// Only the master client may close its room; another player who gives up on it just leaves.
void GameManager::removeJoinedRoom() {
    if (!isMasterClient()) return;
    auto& room = client().getCurrentlyJoinedRoom();
    room.setIsVisible(false);
    room.setIsOpen(false);
    room.setMaxPlayers(0);
    logging::debug("remove room");
}
