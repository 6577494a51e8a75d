/*
 * Turns network state changes into what the player sees and what the match keeps. stateUpdate
 * receives each state and hands it to onConnected, onDisconnected or the lobby switch, which runs
 * in two steps because one lobby must be left before the other is joined. isRejoiningRoom carries
 * a rejoin from offerRejoin across the new connection to onRejoinReturn, so a path that gives up
 * on the room has to clear it. Such paths also settle a loss before clearMatch wipes the match.
 */
#include "base/Log.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "match/GUIHistory.h"
#include "match/GUIMessage.h"
#include "menus/GUILobby.h"
#include "menus/GUIPortal.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"

namespace {

// With no more whole seconds than this left on the own move, there is no time to come back.
constexpr int kSecondsToReturn = 5;

// A type outside the three gives null: nameLobby then keeps the name it had, and joinOtherLobby
// reports failure.
const char* lobbyOf(ChessGameType type) {
    switch (type) {
        case ChessGameType::KingChess: return "RoruDivudE2";
        case ChessGameType::ChineseChess: return "ZozadedOvereD2";
        case ChessGameType::DarkChess: return "RuraVodozE2";
    }
    return nullptr;
}

// King chess has no partner.
ChessGameType switched(ChessGameType type) {
    if (type == ChessGameType::ChineseChess) return ChessGameType::DarkChess;
    return type == ChessGameType::DarkChess ? ChessGameType::ChineseChess : type;
}

bool joinLobby(const std::string& name) {
    return client().opJoinLobby(name, RoomService::LobbyType::Sql);
}

// The cast drops the fraction, so 5.9 seconds left count as 5 and are too few, while 6.0 are
// enough. On the rival's turn the answer is false whatever the clocks say.
bool isOutOfTimeToReturn() {
    return panel().myTurn && static_cast<int>(panel().getMyCountdown()) <= kSecondsToReturn;
}

}  // namespace

void GameManager::nameLobby(ChessGameType type) {
    if (const char* name = lobbyOf(type)) gameTypeName = name;
    network().setVenue({GameUtility::isKingChess(), gameTypeName});
}

// isConnectionAttempt stays set until onConnected, which is how offerConnection tells an attempt
// that failed from a line that broke. If the request can't even be started, neither the flag nor
// the waiting message is touched.
bool GameManager::connect() {
    if (!network().connect(myInfo->id)) return false;
    isConnectionAttempt = true;
    showWaiting("TITLE_WAITING", "MESSAGE_WAITING_FOR_CONNECTION");
    return true;
}

void GameManager::connectIfDisconnected() {
    if (network().getState() == State::Disconnected) connect();
}

// The loss is settled before exitGame, because clearMatch releases the stake and forgets both
// players.
void GameManager::giveUpWaiting() {
    if (hasGameAtStake()) endGame(GameResult::Lose);
    network().disconnect();
    isRejoiningRoom = false;
    exitGame();
    offerConnection("TITLE_DISCONNECTED", "MESSAGE_DISCONNECTED");
}

// The visit is already Away here, so offerRejoin only shows its box again and keeps the time of
// the first break.
void GameManager::repeatRejoinOffer() {
    if (visit.catchUp == CatchUp::Away && network().getState() == State::Disconnected) offerRejoin();
}

void GameManager::stateUpdate(State state) {
    switch (state) {
        case State::Connected: return onConnected();
        case State::Disconnected: return onDisconnected();
        case State::LeftRoom: return hideWaiting();
        case State::LeftLobby:
            // First half of a switch. If the join can't be sent, the flag must fall, or the next
            // lobby entered would be taken for a completed switch.
            if (switchingGame && !joinOtherLobby()) {
                switchingGame = false;
                showNotice("TITLE_FAILED", "MESSAGE_SWITH_GAME_FAILED");
            }
            return;
        case State::InLobby:
            if (switchingGame) completeSwitch();
            return;
        default: return;
    }
}

void GameManager::onConnected() {
    isConnectionAttempt = false;
    if (isRejoiningRoom) ++lastReturn;
    sendMyPlayerInfo();
    if (contentLoaded) completeStartUp();

    if (isRejoiningRoom) {
        if (network().opRejoinLastRoom()) {
            showWaiting("TITLE_WAITING", "MESSAGE_JOINING_ROOM");
        } else {
            // Else a later join from the lobby would be taken for this rejoin.
            isRejoiningRoom = false;
            if (hasGameAtStake()) endGame(GameResult::Lose);
            exitGame();
        }
    } else if (client().getIsInGameRoom()) {
        // The client still counts itself in a room that nobody asked to return to, so it leaves.
        network().opLeaveRoom(false);
    }
    if (!client().getIsInLobby() && network().isNotAutoJoinLobby()) joinLobby(gameTypeName);
}

void GameManager::onDisconnected() {
    logging::debug("update state disconnected");
    // No InLobby will follow for a switch that the break cut off; a later one belongs to a plain
    // reconnect.
    switchingGame = false;
    farewell = std::nullopt;  // The rejoin that it waited for is void.
    // A purchase may be under way; those screens connect again when they are left.
    if (screens().shop->isShown() || screens().topup->isShown() || !isOnline()) return;
    logging::debug("disconnect isPlaying {:d}, isRejoiningRoom {:d}", isPlaying, isRejoiningRoom);

    if (hasReasonToReturn()) {
        offerRejoin();
        // Here the reconnect starts by itself, without waiting for the player to answer the offer
        // just shown.
        if (network().hasDroppedToComeBack()) connect();
        return;
    }
    if (isPlaying && isOutOfTimeToReturn()) endGame(GameResult::Lose);
    isRejoiningRoom = false;
    exitGame();
    offerConnection("TITLE_DISCONNECTED", "MESSAGE_DISCONNECTED");
}

// Between games too the rival may be playing one: started by a Ready that is out, or not yet known to be
// over.
bool GameManager::hasReasonToReturn() const {
    if (!visit.isInRoom || isWatcher()) return false;
    // During a game the own clock decides: with 4 seconds left on the own move the game is given
    // up, but on the rival's move a return is still worth offering.
    if (isPlaying) return !isOutOfTimeToReturn();
    return myReady || visit.isEndUnconfirmed || visit.catchUp != CatchUp::InStep;
}

// May run again for each failed reconnect. Only the first call, while the visit is not yet Away,
// notes the time and stops the clocks, so timeRejoin keeps the moment of the first break.
void GameManager::offerRejoin() {
    isRejoiningRoom = true;
    if (visit.catchUp != CatchUp::Away) {
        visit.catchUp = CatchUp::Away;
        timeRejoin = GameUtility::getClientTime();
        logging::debug("set time rejoin {}", timeRejoin);
        // A start that is still pending would set the clocks going again.
        if (isPlaying && !panel().running) panel().startGame();
        panel().running = false;
        closeRequestBoxes();
    }
    offerConnection("TITLE_RECONNECTION", "MESSAGE_RECONNECTION");
}

// After a failed attempt the player may also choose to stay offline; after a break of a working
// connection the only way on is to retry.
void GameManager::offerConnection(const char* titleKey, const char* textKey) {
    const auto retry = [this] { connect(); };
    if (isConnectionAttempt) {
        showConfirm(titleKey, textKey, retry, [this] { stayOffline(); });
    } else {
        showNotice(titleKey, textKey, retry);
    }
}

// Goes to the portal directly, since exitGame would lead an online player to the lobby, which
// needs a connection.
void GameManager::stayOffline() {
    screens().hideAllGUI();
    if (hasGameAtStake()) endGame(GameResult::Lose);
    isRejoiningRoom = false;
    clearMatch();
    screens().portal->showGUI();
}

void GameManager::onRejoinReturn(int errorCode) {
    // Cleared for either outcome, so that the next join answer is not handled as a rejoin.
    isRejoiningRoom = false;
    logging::debug("onRejoin error {}", errorCode);
    if (errorCode == RoomService::ErrorCode::Ok) return hideMessage();

    endGame(GameResult::Lose);
    exitGame();
    showNotice("TITLE_FAILED", "MESSAGE_REJOIN_FAIL");
}

// The rival sees the player come back and then go for good, so it learns first of a loss that was paid here.
void GameManager::leaveAfterRejoin() {
    // Needs a farewell to be set, as the optional is read without a check. Taking it out also ends
    // the farewell, so it is carried out once.
    const Farewell last = *std::exchange(farewell, std::nullopt);
    if (last.unconfirmedEnd) raise(GameEventCode::GameResult, encodeResult(*last.unconfirmedEnd));
    network().opLeaveRoom(false);
}

void GameManager::switchGame() {
    // From inside a lobby this only asks to leave, and stateUpdate joins the other one on
    // LeftLobby. Outside a lobby the join goes out at once. Either way the flag is true only if a
    // request was sent.
    switchingGame = client().getIsInLobby() ? client().opLeaveLobby() : joinOtherLobby();
    if (switchingGame) {
        showWaiting("TITLE_WAITING", "MESSAGE_WAITING_FOR_CONNECTION");
    } else {
        showNotice("TITLE_FAILED", "MESSAGE_SWITH_GAME_FAILED");
    }
}

bool GameManager::joinOtherLobby() {
    const char* name = lobbyOf(switched(chessType));
    return name && joinLobby(name);
}

void GameManager::completeSwitch() {
    switchingGame = false;
    // The type changes only now that the other lobby is entered, so a failed switch leaves the
    // player with the old game.
    setChessType(switched(chessType));
    logging::debug("switch game successfully");
    screens().portal->updateBtnChessType();
    screens().lobby->refreshListRoom();
    screens().lobby->updateListRoom();
    showNotice("TITLE_SUCCESS", "MESSAGE_SWITH_GAME_SUCCESSFULLY");
}

void GameManager::clearMatch() {
    releaseStake();
    closeRequestBoxes();
    countRound = 0;
    isPlaying = myReady = rivalReady = false;
    mySidePlayer = rivalPlayer = nullptr;
    timeRejoin = -1;
    visit = {};
    // A replay may show another game type; this puts the player's own back. The exchange empties
    // the memory, so clearing twice does no harm.
    if (typeBeforeReplay) showChessType(*std::exchange(typeBeforeReplay, std::nullopt));
}

void GameManager::exitGame() {
    clearMatch();
    // clearMatch leaves gameMode alone, so the mode of the match just left still picks the screen.
    // A lobby already on show stays as it is.
    if (isOnline() && screens().lobby->isShown()) return;
    screens().hideAllGUI();
    switch (gameMode) {
        case GameMode::Online: return screens().lobby->showGUI();
        case GameMode::Practice: return screens().portal->showGUI();
        case GameMode::Replay: return screens().history->showGUI();
    }
}
