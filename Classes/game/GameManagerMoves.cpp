#include <algorithm>

#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "match/GUIUpgradePawn.h"

namespace {

constexpr int sideOf(bool bottom) {
    return bottom ? 0 : 1;
}

}  // namespace

void GameManager::sendReady() {
    const bool isCatchingUp = visit.catchUp == CatchUp::Away || visit.catchUp == CatchUp::Waiting;
    if (isPlaying || myReady || !hasBothPlayers() || isWatcher() || isCatchingUp) return;
    announceReady({});
    myReady = true;
    visit.readyRound = countRound;
    showReadiness();
}

void GameManager::announceReady(const std::vector<int>& actors) {
    raise(GameEventCode::Ready,
          encodeReady(
              {isMasterClient() ? std::optional(countRound) : std::nullopt, rivalPlayer->number, countRound}),
          actors);
}

void GameManager::receiveReady(int sender, const Object& content) {
    const std::optional<ReadyEvent> event = decodeReady(content);
    if (!event) return drop(sender, "a malformed Ready");
    if (event->rival && !isMatchPlayer(*event->rival)) {
        visit.readyForAnother = sender;
        return drop(sender, "a Ready for a player who left");
    }
    if (visit.readyForAnother == sender) visit.readyForAnother = PlayerInfo::kNoNumber;
    // A player who is ready tells a watcher who comes in, while the Ready that it sent to everybody may
    // still be on its way there; and it says its Ready again to a rival who comes back, which may have begun
    // the game on the first. Once the game has begun, a Ready for it is no news.
    if (isPlaying && event->round == countRound) {
        return drop(sender, "a Ready for the game that runs");
    }
    playClick();

    const bool fromBottom = isBottomPlayer(sender);
    (fromBottom ? myReady : rivalReady) = true;
    const bool fromMaster = fromBottom == isMyFirstTurn;
    if (fromMaster && event->countRound) visit.nextRound = event->countRound;
    if (!isPlaying) showReadiness();
}

void GameManager::setRivalReady(bool /*ready*/) {}

// Between games: marks who is ready, and starts the game when both are.
void GameManager::showReadiness() {
    if (visit.nextRound) countRound = *std::exchange(visit.nextRound, std::nullopt);
    panel().setReady(true, myReady);
    panel().setReady(false, rivalReady);

    if (myReady && rivalReady) {
        visit.backlog = {};  // Whoever saw the start needs no board state.
        beginOnlineGame();
        startGame(bottomMovesFirst(), GameMode::Online);
    } else if (!isWatcher() && hasBothPlayers()) {
        if (myReady) return panel().setReadyState(ReadyState::WaitingForReady);
        panel().setReadyState(rivalReady ? ReadyState::ReadyCountdown : ReadyState::Ready);
    }
}

void GameManager::withdrawReady(int actor) {
    const bool wasReady = std::exchange(isBottomPlayer(actor) ? myReady : rivalReady, false);
    if (wasReady && !isPlaying) showReadiness();
}

bool GameManager::bottomMovesFirst() const {
    return isMyFirstTurn == (countRound % 2 == 0);
}

// Each player publishes the last settlement before sending Ready, so the records read now are the same
// on both devices, and with them the experience at stake.
void GameManager::beginOnlineGame() {
    chooseGamePlayers();
    showPlayers();
    followRoomBet();
    isPlaying = true;
    myReady = rivalReady = false;
    visit.catchUp = CatchUp::InStep;
    visit.nextRound = std::nullopt;
    visit.readyRound = std::nullopt;
    visit.reportedResult = std::nullopt;
    visit.isEndUnconfirmed = false;
    visit.heardOfEnd = false;
    visit.closingEvent = std::nullopt;
    if (isOnline() && !isWatcher()) {
        stakeHolder = getMyUnixId();
        holdStake();
    }
}

void GameManager::startGame(bool bottomFirst, GameMode mode) {
    gameMode = mode;
    isPlaying = true;
    panel().playEffStartGame(bottomFirst);
    board().startGame(bottomFirst);
}

void GameManager::resetGame() {
    panel().resetGame();
    board().resetGame();
}

void GameManager::beginPractice() {
    clearMatch();
    gameMode = GameMode::Practice;
    mySidePlayer = rivalPlayer = myInfo;
    isMyFirstTurn = true;
}

void GameManager::beginReplay(ChessGameType type, PlayerInfo rival) {
    beginPractice();
    gameMode = GameMode::Replay;
    rivalPlayer = std::make_shared<PlayerInfo>(std::move(rival));
    typeBeforeReplay = chessType;
    showChessType(type);
}

bool GameManager::takesPart() const {
    const bool isPresent = visit.catchUp == CatchUp::InStep || visit.catchUp == CatchUp::Alone;
    return isOnline() && isPlaying && !isWatcher() && isPresent;
}

bool GameManager::acceptsLocalMoves() const {
    return !isOnline() || takesPart();
}

// A watcher may be looking at an earlier move.
void GameManager::showLivePosition() {
    if (isOnline() && board().logicManager.bookmark.countAhead() > 0) board().playMaxForward();
}

void GameManager::moveChess(bool bottomMoves, const Move& move) {
    if (!acceptsLocalMoves()) return;
    if (move.openedType == ChessType::None && board().logicManager.isPromotion(move.from, move.to)) {
        screens().upgradePawn->showGUI(board().isWhite(sideOf(bottomMoves)), bottomMoves, move.from, move.to);
    } else if (board().logicManager.isPlayable(sideOf(bottomMoves), move)) {
        playMove(sideOf(bottomMoves), move);
    }
}

void GameManager::upgradePawn(bool bottomMoves, BoardPoint from, BoardPoint to, ChessType type) {
    moveChess(bottomMoves, {from, to, type});
}

void GameManager::hidePromotion() {
    if (screens().upgradePawn->isShown()) screens().upgradePawn->hideGUI(false);
}

// The turn passes first, because the move may end the game and reset the panel.
void GameManager::playMove(int side, const Move& move) {
    panel().setMyTurn(side != 0);
    board().moveChess(side, move);
    // A move that ends nothing is never said again: the rival would play on, deaf to the result behind it.
    if (isPlaying) visit.closingEvent = std::nullopt;
}

void GameManager::sendMoveChess(const Move& move) {
    const Hashtable payload = encodeMove({move, std::max(0.0F, panel().getMyTime())});
    raise(GameEventCode::MoveChess, payload);
    visit.closingEvent = {visit.actor, GameEventCode::MoveChess, payload};
}

void GameManager::receiveMoveChess(int sender, const Object& content) {
    const std::optional<MoveEvent> event = decodeMove(content, chessType, panel().getGameTime());
    if (!event) return drop(sender, "a malformed move");
    const bool fromBottom = isBottomPlayer(sender);
    const int side = sideOf(fromBottom);
    const Move move = fromBottom ? event->move : mirrored(event->move);

    const bool mayStartHere = sender != visit.readyForAnother;
    if (isWatcher() && mayStartHere && joinGameAtFirstMove(side, move) && event->time) {
        fromBottom ? panel().setMyTime(*event->time) : panel().setRivalTime(*event->time);
    }
    if (!isPlaying || fromBottom != panel().myTurn) return drop(sender, "a move out of turn");
    showLivePosition();
    if (!board().logicManager.isPlayable(side, move)) return drop(sender, "an illegal move");

    visit.catchUp = CatchUp::InStep;
    const int round = countRound;
    playMove(side, move);
    if (countRound == round && event->time) correctClocks(fromBottom, *event->time);
}

// A watcher misses the start by coming in between the two Readies, or by not having seen the last game end.
bool GameManager::joinGameAtFirstMove(int side, const Move& move) {
    const bool missedStart = isPlaying ? myReady && rivalReady : visit.backlog.expectsState();
    if (!missedStart) return false;
    LogicManager fresh;
    fresh.initNewGame(side);
    if (!fresh.isPlayable(side, move)) return false;

    abandonGame();
    countRound = visit.nextRound.value_or(countRound);
    if (bottomMovesFirst() != (side == 0)) ++countRound;
    beginOnlineGame();
    board().startGame(side == 0);
    panel().setMyTurn(side == 0);
    panel().startGame();
    return true;
}

// The mover's own clock is the true one. What this device charged it in excess is the time that the
// move spent on its way, and that has been running for the other side. A time beyond what the mover had as
// its turn began here is not believed: it would cost the other side time that the mover saved earlier.
void GameManager::correctClocks(bool moverIsBottom, float reportedTime) {
    GUIControl& control = panel();
    const float time = std::min(reportedTime, control.getTurnStartTime(moverIsBottom));
    if (moverIsBottom) {
        const float transit = time - control.getMyTime();
        control.setMyTime(time);
        control.setRivalCountdown(control.getRivalCountdown() - transit);
    } else {
        const float transit = time - control.getRivalTime();
        control.setRivalTime(time);
        control.setMyCountdown(control.getMyCountdown() - transit);
    }
}

void GameManager::switchSide() {
    std::swap(mySidePlayer, rivalPlayer);
    std::swap(myReady, rivalReady);
    isMyFirstTurn = !isMyFirstTurn;
    visit.sidesSwitched = !visit.sidesSwitched;
    showPlayers();

    GUIControl& control = panel();
    const float countdown = control.myTurn ? control.getMyCountdown() : control.getRivalCountdown();
    control.setMyTurn(!control.myTurn);
    control.myTurn ? control.setMyCountdown(countdown) : control.setRivalCountdown(countdown);

    const float myTime = control.getMyTime();
    control.setMyTime(control.getRivalTime());
    control.setRivalTime(myTime);
    const int myWin = control.getMyWin();
    control.setMyWin(control.getRivalWin());
    control.setRivalWin(myWin);

    control.hideDeadPiece();
    if (isOnline() && !isPlaying) showReadiness();
    board().switchSide();
}
