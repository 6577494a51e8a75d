#include <algorithm>

#include "base/Log.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Properties.h"
#include "match/GUIDebug.h"

namespace {

RoomService::LoadBalancing::MutableRoom& room() {
    return client().getCurrentlyJoinedRoom();
}

int numberOf(const std::shared_ptr<PlayerInfo>& player) {
    return player ? player->number : PlayerInfo::kNoNumber;
}

}  // namespace

void GameManager::sendMyPlayerInfo() {
    if (!myInfo) return;
    client().getLocalPlayer().addCustomProperties(encodePlayer(*myInfo));
    // Every seat has the number from its first join on, so that a return costs the server nothing more.
    client().getLocalPlayer().addCustomProperties(encodeReturn(lastReturn));
    client().getLocalPlayer().setName(myInfo->id);
}

std::shared_ptr<PlayerInfo> GameManager::getPlayerInfoFromRoomPlayer(const Player* player) {
    if (!player) return nullptr;
    logging::debug("room player name {}", player->getName());
    auto info = std::make_shared<PlayerInfo>(decodePlayer(player->getCustomProperties()));
    info->id = player->getName();
    info->number = player->getNumber();
    return info;
}

void GameManager::chooseGamePlayers() {
    const int master = room().getMasterClientID();
    screens().debug->appendMessage(
        fmt::format("num player {}master client id {}", room().getPlayers().size(), master).c_str());

    const Player* first = nullptr;
    const Player* second = nullptr;
    for (const Player* player : room().getPlayers()) {
        if (player->getNumber() == master) {
            first = player;
        } else if (!second || player->getNumber() < second->getNumber()) {
            second = player;
        }
    }
    if (first && second && (second->getNumber() == localActor() || visit.sidesSwitched)) {
        std::swap(first, second);
    }

    // A game is settled by the records it began with. The rival may have published the outcome already.
    const auto recordOf = [this](const Player* player) {
        if (player && isPlaying && isMatchPlayer(player->getNumber())) {
            return isBottomPlayer(player->getNumber()) ? mySidePlayer : rivalPlayer;
        }
        return getPlayerInfoFromRoomPlayer(player);
    };
    std::tie(mySidePlayer, rivalPlayer) = std::pair(recordOf(first), recordOf(first ? second : nullptr));
}

int GameManager::localActor() const {
    return client().getLocalPlayer().getNumber();
}

// A device keeps its seat while it is away, and the client's actor number is void meanwhile.
bool GameManager::isWatcher() const {
    return !mySidePlayer || !myInfo || mySidePlayer->id != myInfo->id || mySidePlayer->number != visit.actor;
}

bool GameManager::isMasterClient() const {
    return client().getIsInRoom() && client().getLocalPlayer().getIsMasterClient();
}

bool GameManager::isMatchPlayer(int actor) const {
    return hasBothPlayers() && (actor == mySidePlayer->number || actor == rivalPlayer->number);
}

bool GameManager::isBottomMaster() const {
    return isBottomPlayer(room().getMasterClientID());
}

bool GameManager::isAway(int actor) const {
    const Player* player = room().getPlayerForNumber(actor);
    return !player || player->getIsInactive();
}

std::vector<int> GameManager::watchers() const {
    std::vector<int> actors;
    for (const Player* player : room().getPlayers()) {
        if (!isMatchPlayer(player->getNumber())) actors.push_back(player->getNumber());
    }
    return actors;
}

void GameManager::showPlayers() {
    panel().updateMyInfo(mySidePlayer.get());
    panel().updateRivalInfo(rivalPlayer.get());
}

void GameManager::setSeatState(SeatState state) {
    room().addCustomProperties(encodeSeatState(state));
}

// A device settles a game at the bet that its panel shows, and both are the room's bet as the device knows it
// when the game begins: a change that arrives during the game waits for its end. Only the master client may
// change the room, and the server relays its change before its next Ready, so both players begin a game
// at one bet; between games the panel follows the room.
void GameManager::followRoomBet() {
    if (isPlaying) return;
    roomBet = decodeRoom(room().getCustomProperties()).bet;
    if (panel().isShown()) panel().setBetMoney(roomBet);
}

void GameManager::onRoomPropertiesChange(const Hashtable& /*changes*/) {
    if (visit.isInRoom) followRoomBet();
}

void GameManager::enterRoom(const std::string& name, int gameTime, int turnTime, int bet,
                            bool bottomIsFirstPlayer, const PlayerInfo* bottom, const PlayerInfo* top) {
    roomBet = bet;
    screens().hideAllGUI();
    board().showGUI(bottomIsFirstPlayer);
    panel().showGUI(name, gameTime, turnTime, bet, bottom, top);
}

void GameManager::onJoinRoom(int actor, const std::vector<int>& /*actors*/, const Player& /*player*/) {
    const bool isOwn = actor == localActor();
    if (isOwn && farewell) return leaveAfterRejoin();
    // Still in flight when the room was left, which can be the moment after a rejoin.
    if (isOwn ? network().getState() == State::LeavingRoom : !visit.isInRoom) return;
    if (isOwn) roomLobbyLevel = decodeRoom(room().getCustomProperties()).level;

    if (visit.isInRoom && isMatchPlayer(actor)) return onPlayerReturn(actor);
    if (isOwn) {
        onOwnJoin();
    } else {
        onOtherJoin(actor);
    }
    if (isMasterClient() && hasBothPlayers()) setSeatState(SeatState::Taken);
}

void GameManager::onOwnJoin() {
    clearMatch();
    gameMode = GameMode::Online;
    visit.isInRoom = true;
    visit.actor = localActor();
    chooseGamePlayers();
    isMyFirstTurn = isBottomMaster();

    hideMessage();
    const RoomProperties settings = decodeRoom(room().getCustomProperties());
    enterRoom(room().getName(), GameUtility::getGameTime(settings.timeIndex),
              GameUtility::getTurnTime(settings.timeIndex), settings.bet, isMyFirstTurn, mySidePlayer.get(),
              rivalPlayer.get());
    if (isWatcher()) {
        visit.backlog.expectState();
        showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_BEING_WATCHER");
    }
}

void GameManager::onOtherJoin(int actor) {
    chooseGamePlayers();
    if (isMatchPlayer(actor)) {
        showPlayers();
        panel().setReadyState(ReadyState::Ready);
    } else {
        visit.newcomers.push_back(actor);
    }
}

// Whoever comes in is answered at the end of the frame, together with all who came in during it, so that
// watchers who come and go cost this device's line at most one answer a frame. An answer is given
// earlier when a match player says or does anything, so that it covers all that the newcomers missed and
// nothing that they hear themselves.
void GameManager::welcomeNewcomers() {
    if (visit.newcomers.empty() || visit.catchUp == CatchUp::Waiting) return;
    std::vector<int> present = std::exchange(visit.newcomers, {});
    std::erase_if(present,
                  [this](int actor) { return !room().getPlayerForNumber(actor) || isMatchPlayer(actor); });
    if (present.empty()) return;
    if (isMasterClient() && isPlaying) sendBoardState(present);
    // The rival may start the next game by its own Ready, and the new watcher would miss that start.
    if (myReady && !isWatcher()) announceReady(present);
}

void GameManager::onPlayerReturn(int actor) {
    logging::debug("rejoin room ok");
    welcomeNewcomers();
    // A rival who is gone for good may have won or lost meanwhile, so only its concession counts.
    if (!isWatcher() && visit.reportedResult == GameResult::Win &&
        !room().getPlayerForNumber(rivalPlayer->number)) {
        endGame(GameResult::Win);
    }
    const std::pair before(numberOf(mySidePlayer), numberOf(rivalPlayer));
    chooseGamePlayers();
    if (std::pair(numberOf(mySidePlayer), numberOf(rivalPlayer)) != before) {
        if (rivalPlayer && isMasterClient()) setSeatState(SeatState::Waiting);
        leaveRoom();
        showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_OPPONENT_LEAVING");
        return;
    }

    // The rival came back after this device did, so it has not seen that return and will not answer it.
    // What it said before it went is heard now, ahead of its return, so that its Ready among that is
    // withdrawn with the rest.
    if (!isWatcher() && actor != visit.actor && visit.catchUp == CatchUp::Waiting) {
        finishCatchingUp(CatchUp::Alone);
    }

    // The return withdraws the Ready of the one who came back, on every device. The one who stayed keeps
    // its own and says it again, since it may have been lost; or it may have been sent before the news of
    // the return and reach the other after it, where a withdrawn one would start a game on that side only.
    // A watcher starts afresh, and hears it again too.
    if (isWatcher()) {
        myReady = rivalReady = false;
    } else {
        (isBottomPlayer(actor) ? myReady : rivalReady) = false;
    }
    if (!isPlaying) panel().resetGame();

    if (isWatcher()) {
        visit.backlog.expectState(actor);
    } else if (actor == visit.actor) {
        onOwnReturn();
    } else {
        answerReturn(actor);
        if (myReady) {
            std::vector<int> actors = watchers();
            actors.push_back(actor);
            announceReady(actors);
        }
    }
}

void GameManager::onOtherLeaveRoom(int actor, bool isInactive) {
    logging::debug("player leave {}", actor);
    if (!visit.isInRoom || actor == visit.actor || !isMatchPlayer(actor)) return;
    welcomeNewcomers();
    if (isInactive) {
        if (visit.catchUp == CatchUp::Waiting) finishCatchingUp(CatchUp::Alone);
        if (visit.requests.isOpen(Request::Draw, visit.actor)) visit.mayHaveLostDrawAnswer = true;
        return;
    }

    std::string notice;
    myReady = rivalReady = false;
    // Before the first move too, a rival whose time is up here has lost: the clocks only waited for a move
    // that may have been on its way, and none can come now.
    if (isPlaying && (!board().logicManager.bookmark.marks.empty() || hasRivalTimeRunOut())) {
        notice = ZLocalizedString("MESSAGE_OPPONENT_LEAVING");
        endGame(isBottomPlayer(actor) ? GameResult::Lose : GameResult::Win);
    } else if (isPlaying && visit.mayHaveLostDrawAnswer &&
               visit.requests.isOpen(Request::Draw, visit.actor)) {
        // Before the first move a lost seat costs nothing, and neither does a draw. The rival may have
        // accepted on the line that broke, and settled one.
        notice = ZLocalizedString("MESSAGE_OPPONENT_LEAVING");
        endGame(GameResult::Draw);
    }

    const bool wasWatcher = isWatcher();
    const std::string oldBottomId = mySidePlayer->id;
    seatNewPair();
    if (wasWatcher && !isWatcher()) {
        notice = ZLocalizedString("MESSAGE_OPPONENT_LEAVING") + ZLocalizedString("MESSAGE_BECOMING_PLAYER");
        panel().setModeWatcher(false);
    }
    logging::debug("isWatcher {:d}, oldMId {}, myId {}, mId {}", isWatcher(), oldBottomId, myInfo->id,
                   mySidePlayer ? mySidePlayer->id : "");
    if (!notice.empty()) showNotice("TITLE_ANNOUNCEMENT", notice);
    if (isMasterClient() && !hasBothPlayers()) setSeatState(SeatState::Waiting);
}

// Nothing of the old pair's games carries over.
void GameManager::seatNewPair() {
    const int actor = visit.actor;
    clearMatch();
    visit.isInRoom = true;
    visit.actor = actor;
    chooseGamePlayers();
    isMyFirstTurn = isBottomMaster();

    showPlayers();
    panel().setMyWin(0);
    panel().setRivalWin(0);
    panel().resetGame();
    board().initGame(isMyFirstTurn);
}

bool GameManager::hasRivalTimeRunOut() const {
    const GUIControl& control = panel();
    return control.running && !control.myTurn && !distrustsClocks() &&
           std::min(control.getRivalTime(), control.getRivalCountdown()) <= 0;
}

bool GameManager::checkKickOutRoom() {
    if (!isOnline() || isWatcher()) return false;
    const bool lacksMoney = myInfo->money < roomBet;
    const bool lacksExp = GameUtility::getExpLevel(myInfo->exp) / 2 < static_cast<int>(roomLobbyLevel);
    if (!lacksMoney && !lacksExp) return false;

    leaveRoom();
    showNotice("TITLE_ANNOUNCEMENT", lacksMoney ? "MESSAGE_OUT_ROOM_MONEY" : "MESSAGE_OUT_ROOM_EXP",
               [this] { showDailyBonus(); });
    return true;
}

// The rival is paid as soon as there is a move, even while the clocks have not started or stand still.
bool GameManager::hasGameAtStake() const {
    if (!isOnline() || !isPlaying || isWatcher()) return false;
    return panel().running || visit.catchUp == CatchUp::Away || !board().logicManager.bookmark.marks.empty();
}

bool GameManager::leaveRoom() {
    const bool isConnected = client().getIsInGameRoom();
    if (isConnected) {
        network().opLeaveRoom(false);
    } else if (isRejoiningRoom && network().getState() == State::Connected) {
        const std::optional<ResultEvent> end =
            visit.isEndUnconfirmed ? std::optional(ResultEvent{inactiveResult, countRound - 1})
                                   : std::nullopt;
        farewell = Farewell{end};
        // The rejoin goes on without the player, who has nothing more to wait for: it may be refused
        // without a word, and nothing then would take its message down.
        hideWaiting();
    }
    isRejoiningRoom = false;
    exitGame();
    return isConnected;
}

void GameManager::quitRoom() {
    if (hasGameAtStake()) endGame(GameResult::Lose);
    if (leaveRoom()) {
        showWaiting("TITLE_WAITING", "MESSAGE_QUITTING_ROOM");
    } else {
        connectIfDisconnected();
    }
}
