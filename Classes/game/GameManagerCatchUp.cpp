// How a device that missed events gets back in step. The player who stayed in the room answers each
// return with the board state or, when no game is running, with the last result.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/Log.h"
#include "game/Access.h"
#include "game/BoardState.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Properties.h"
#include "match/GUIDebug.h"

namespace {

// The rival's clocks are only a guess here, and a guess must not decide the game.
constexpr float kRivalsLeastSeconds = 5;

void note(const std::string& line) {
    screens().debug->appendMessage(line.c_str());
}

BoardState::Side clocksOf(float countdown, float time, int wins) {
    return {.countdown = static_cast<int>(countdown), .time = static_cast<int>(time), .wins = wins};
}

// How long the sender's clocks have run since it read them; as a negative number, how long they still stand
// still there for the rest of its start, which is believed up to a whole start.
double secondsRun(const BoardState& state) {
    const int transitMillis = RoomService::Common::timeBetween(state.serviceTime, client().getServerTime());
    const int startMillis =
        std::clamp(state.startLeft.value_or(0), 0, static_cast<int>(GUIControl::kStartSeconds * 1000));
    return (std::max(transitMillis, 0) - startMillis) / 1000.0;
}

void showClocks(const BoardState& state, double transit) {
    const auto now = [transit](int seconds) {
        return static_cast<float>(
            std::clamp<double>(std::trunc(seconds - transit), 0, panel().getGameTime()));
    };
    const auto& [bottom, top] = state.sides;
    panel().setMyTime(now(bottom.time));
    panel().setRivalTime(now(top.time));
    panel().setMyCountdown(now(bottom.countdown));
    panel().setRivalCountdown(now(top.countdown));
    panel().setMyWin(bottom.wins);
    panel().setRivalWin(top.wins);
    panel().forgetTurnStarts();
}

// What the panel finds at its next look at the clocks, which may come after other events of this frame.
bool hasOwnTimeRunOut() {
    const GUIControl& control = panel();
    return control.running && control.myTurn && std::min(control.getMyTime(), control.getMyCountdown()) <= 0;
}

bool isOnBoardAlready(const BoardSnapshot& snapshot) {
    return std::ranges::equal(board().logicManager.bookmark.marks, snapshot.moves, {}, &History::move,
                              &History::move);
}

}  // namespace

// --- The one who comes back.

void GameManager::onOwnReturn() {
    logging::debug("time rejoin {}", timeRejoin);
    // This line may have broken while it waited for a state, which is lost now. With nobody there to send
    // another, what the rival said before the break is all there is to hear, and it came before the time
    // away; it is no sign that the rival is back. A rival who is there answers this return with a state
    // that covers it.
    visit.catchUp = CatchUp::Waiting;
    if (isAway(rivalPlayer->number)) {
        finishCatchingUp(CatchUp::Alone);
        if (isPlaying) visit.catchUp = CatchUp::Alone;
    }
    // Should its state be lost as well, what the rival said before the break is all there is to hear.
    std::ranges::move(visit.heardWhileWaiting, std::back_inserter(visit.heardBeforeBreak));
    visit.heardWhileWaiting.clear();
    visit.timeWaiting = 0;

    if (timeRejoin > 0 && isPlaying && panel().isShown()) {
        chargeTimeAway(static_cast<float>(GameUtility::getClientTime() - timeRejoin));
        panel().running = true;
    }
    timeRejoin = -1;
}

void GameManager::chargeTimeAway(float seconds) {
    const float away = std::max(seconds, 0.0F);
    GUIControl& control = panel();
    if (control.myTurn) {
        control.setMyTime(control.getMyTime() - away);
        control.setMyCountdown(control.getMyCountdown() - away);
    } else {
        control.setRivalTime(std::max(control.getRivalTime() - away, kRivalsLeastSeconds));
        control.setRivalCountdown(std::max(control.getRivalCountdown() - away, kRivalsLeastSeconds));
    }
}

// A rival in the background answers late, but loses by itself once a whole turn time has passed. One
// that has spoken meanwhile is not in the background: its board state is on a slow line behind what it
// said, and the clocks here, which have not heard that, would end the game on a turn that is over there.
// A watcher's clocks can be out while the players' are not, and it would miss the rest of the game.
bool GameManager::distrustsClocks() const {
    if (isWatcher()) return !visit.heardOfEnd;
    return visit.catchUp == CatchUp::Waiting &&
           (visit.timeWaiting <= static_cast<float>(panel().getTurnTime()) ||
            !visit.heardWhileWaiting.empty());
}

// A rival that speaks but sends no state for two turn times is taken at its word, as if it had dropped.
void GameManager::waitForBoardState(float dt) {
    if (visit.catchUp != CatchUp::Waiting) return;
    visit.timeWaiting += dt;
    const bool isInVain = visit.timeWaiting > 2.0F * static_cast<float>(panel().getTurnTime());
    if (isInVain && !visit.heardWhileWaiting.empty()) finishCatchingUp(CatchUp::Alone);
}

void GameManager::finishCatchingUp(CatchUp next) {
    // A board state covers all that its sender said before it. Without one, what it said is the truth.
    const bool isWithoutState = visit.catchUp == CatchUp::Waiting && next == CatchUp::Alone;
    std::vector<RoomEvent> heard = std::exchange(visit.heardBeforeBreak, {});
    std::ranges::move(visit.heardWhileWaiting, std::back_inserter(heard));
    visit.heardWhileWaiting.clear();
    visit.catchUp = next;
    if (isWithoutState) {
        for (const RoomEvent& event : heard) dispatch(event);
    }
    welcomeNewcomers();
}

// --- The one who stayed.

void GameManager::answerReturn(int actor) {
    if (isPlaying) {
        // The watchers may have seen a move that this device missed, or missed one that it made.
        std::vector<int> actors = watchers();
        actors.push_back(actor);
        const Player* returner = client().getCurrentlyJoinedRoom().getPlayerForNumber(actor);
        sendBoardState(actors, returner ? decodeReturn(returner->getCustomProperties()) : std::nullopt);
    } else {
        visit.catchUp = CatchUp::InStep;
        visit.isEndUnconfirmed = true;
        sendGameResult(inactiveResult, /*answersReturn=*/true);
    }
}

// --- The board state.

void GameManager::sendBoardState(const std::vector<int>& actors, std::optional<int> answered) {
    note(fmt::format("sending board state{}", countRound));
    const GUIControl& control = panel();
    BoardState state{client().getServerTime(),
                     countRound,
                     {clocksOf(control.getMyCountdown(), control.getMyTime(), control.getMyWin()),
                      clocksOf(control.getRivalCountdown(), control.getRivalTime(), control.getRivalWin())},
                     board().logicManager.takeSnapshot()};
    if (!control.running && control.getStartLeft() > 0) {
        state.startLeft = static_cast<int>(std::lround(control.getStartLeft() * 1000));
    }
    state.answeredReturn = answered;
    // A watcher who comes in now will hear answers to requests that it never heard.
    auto& [mine, rivals] = state.sides;
    mine.takeBacksAsked = visit.requests.count(Request::TakeBack, visit.actor);
    mine.drawsOffered = visit.requests.count(Request::Draw, visit.actor);
    rivals.takeBacksAsked = takebackAnswerPending ? 1 : 0;
    rivals.drawsOffered = drawAnswerPending ? 1 : 0;
    raise(GameEventCode::BoardState, encodeBoardState(isMyFirstTurn ? state : mirrored(state)), actors);
}

void GameManager::receiveBoardState(int sender, const Object& content) {
    const std::optional<BoardState> state = decodeBoardState(content);
    // The rival may have started the next game on a Ready that this player sent before it came back, and
    // which its return withdrew here: the rival's answer to that return is then the state of that game.
    // A Ready that still stands is answered by the rival's Ready; a state then is of a game with another.
    const bool isStartedOnMyReady =
        !isPlaying && !myReady && state && visit.readyRound == countRound && state->countRound == countRound;
    const bool isExpected =
        isWatcher() ? visit.backlog.expectsState() : visit.catchUp == CatchUp::Waiting || isStartedOnMyReady;
    if (!isExpected) return drop(sender, "a board state that nobody waits for");
    if (!state) return drop(sender, "an impossible board state");
    // The answer to an earlier return can come after this one, late on the rival's line or its device, and
    // knows nothing of what this side did in between. The answer to this return is still to come.
    if (!isWatcher() && state->answeredReturn.value_or(lastReturn) != lastReturn) {
        return drop(sender, "the answer to an earlier return");
    }

    if (!isWatcher() && !isPlaying && state->countRound < countRound) {
        finishCatchingUp(CatchUp::InStep);
        return repeatClosingEvent();
    }

    const BoardState seen = isMyFirstTurn ? *state : mirrored(*state);
    takeBoardState(seen);
    if (!isWatcher()) return finishCatchingUp(CatchUp::InStep);

    // Requests may have been made before this watcher could hear them. The sender counts those that wait
    // for an answer up to its state; what the other player said after that is heard again below. A sender
    // that does not count may have left one of each open.
    const std::array askers{mySidePlayer->number, rivalPlayer->number};
    for (const int side : {0, 1}) {
        const BoardState::Side& told = seen.sides[side];
        for (const auto& [request, count] : {std::pair(Request::TakeBack, told.takeBacksAsked),
                                             std::pair(Request::Draw, told.drawsOffered)}) {
            count ? visit.requests.set(request, askers[side], *count)
                  : visit.requests.open(request, askers[side]);
        }
    }
    for (const RoomEvent& event : visit.backlog.answeredBy(sender)) dispatch(event);
}

void GameManager::takeBoardState(const BoardState& state) {
    // A watcher who is in step already is left at the move that it is looking at.
    const bool keepsBoard = isWatcher() && isPlaying && countRound == state.countRound &&
                            panel().myTurn == (state.board.currentTurnId == 0) &&
                            isOnBoardAlready(state.board);
    countRound = state.countRound;
    note(fmt::format("receive board state count {}, isMyFirstTurn {:d}", countRound, isMyFirstTurn));

    if (!isPlaying) beginOnlineGame();
    panel().setMyTurn(state.board.currentTurnId == 0);
    // Clocks that wait there for the rest of the start wait as long here, so that both start together.
    const double run = secondsRun(state);
    if (run < 0) {
        panel().playEffStartGame(panel().myTurn, static_cast<float>(-run));
    } else if (!panel().running) {
        panel().startGame();
    }
    showClocks(state, std::max(run, 0.0));

    if (!keepsBoard) {
        [[maybe_unused]] const bool loaded = board().logicManager.load(state.board);
        assert(loaded);  // It was checked when it was decoded.
        board().inputState = GUIBoard::InputState::WaitingForPiece;
        board().updateLogicManager();
    }
    note(fmt::format("received board state isMyFirstTurn {:d}", isMyFirstTurn));
}

// The game is over here but still running there, so what ended it was lost on the way. It is said again
// as the event it was, which the rival can check; a mere claim to have won would not be believed.
void GameManager::repeatClosingEvent() {
    if (inactiveResult == GameResult::Lose) {
        raise(GameEventCode::Resignation);
    } else if (visit.closingEvent) {
        raise(visit.closingEvent->code, visit.closingEvent->content.get<Hashtable>());
    }
    sendGameResult(inactiveResult);
}

// --- The result.

void GameManager::sendGameResult(GameResult result, bool answersReturn) {
    raise(GameEventCode::GameResult, encodeResult({result, countRound - 1, answersReturn}));
}

void GameManager::receiveGameResult(int sender, const Object& content) {
    const std::optional<ResultEvent> event = decodeResult(content);
    if (!event) return drop(sender, "a malformed result");
    logging::debug("game result {}", static_cast<int>(event->result));
    withdrawReady(sender);

    if (isWatcher()) {
        visit.heardOfEnd = true;
        // A result ends the game here only as the answer to a return. Any other was sent before the game
        // that runs began, such as an answer to a return that came before this watcher did, or it tells of
        // an end that the watcher sees for itself.
        if (!isPlaying || !visit.backlog.awaitsResultFrom(sender)) return;
        visit.backlog = {};
        return concludeBy(*event, isBottomPlayer(sender));
    }

    const CatchUp before = visit.catchUp;
    if (isPlaying && before == CatchUp::InStep) {
        // This device has missed nothing, so it goes by what it sees itself.
        if (event->round.value_or(countRound) != countRound) return;
        visit.reportedResult = opposite(event->result);
        // The rival has settled, so a kill from now on must cost no more than the end it left this side.
        if (stakeHolder) holdStake();
        // A board state can have left this side no time in this very frame. Its own clock then agrees with
        // the claim, and the rival's departure right behind it must not turn the loss into a win.
        if (visit.reportedResult == GameResult::Lose && hasOwnTimeRunOut()) endGame(GameResult::Lose);
        return;
    }

    const int round = countRound;
    if (isPlaying) concludeBy(*event, false);
    visit.isEndUnconfirmed = false;
    // A result that the rival said before it heard of the return, such as its word that an answer to its
    // own return has come, is no answer: the answer follows, and may be the state of a game that the rival
    // started on the Ready that this return withdrew.
    if (before == CatchUp::Waiting && !event->answersReturn) return;
    finishCatchingUp(CatchUp::InStep);
    // The end of a game is confirmed as it is settled; any other answer to a return is confirmed here.
    if (before == CatchUp::Waiting && countRound == round) sendGameResult(inactiveResult);
}

// A result of another round means that the sender never got to start the game that is running here.
void GameManager::concludeBy(const ResultEvent& event, bool fromBottom) {
    if (event.round.value_or(countRound) != countRound) return abandonGame();
    endGame(fromBottom ? event.result : opposite(event.result));
}
