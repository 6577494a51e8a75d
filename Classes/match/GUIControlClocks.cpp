// The game times, the turn countdowns and the panel's one-second tick.

#include <algorithm>
#include <cmath>

#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "match/ContainerPlayerInfo.h"
#include "match/GUIControl.h"
#include "match/GUIMessage.h"

namespace {

using Bubble = ControlSide::Bubble;

// A move made in the last moment on another device needs time to get here.
constexpr float kGraceSeconds = 2;

// The wait gives up through its own message. Once another has taken that one's place, the player has the
// board again, and a notice now would come up in the middle of a move and take its next tap.
void awaitAnswer(bool& pending, float& timer, int box, float dt, const char* refusalKey) {
    if (!pending) return;
    if (timer > 0) {
        timer -= dt;
        return;
    }
    pending = false;
    const GUIMessage& message = *screens().message;
    if (message.isShown() && message.getSerial() == box) showNotice("TITLE_ANNOUNCEMENT", refusalKey);
}

}  // namespace

void GUIControl::setCountdown(ControlSide& player, float seconds) {
    player.setCountdown(seconds);
    if (running && game().isOnline() && std::trunc(seconds) <= kAlertSeconds) {
        ZUtility::playSound("sound/alert.mp3");
    }
}

void GUIControl::setMyTurn(bool mine) {
    myTurn = mine;
    ControlSide& mover = side(mine);
    mover.setTurnStartTime(mover.getTime());
    const float allowed = std::trunc(std::min(static_cast<float>(turnTime), mover.getTime()));
    setCountdown(mover, game().isOnline() ? allowed : 0);
    if (!running) return;
    mover.setBubble(Bubble::Countdown);
    side(!mine).setBubble(Bubble::Hidden);
}

void GUIControl::forgetTurnStarts() {
    for (ControlSide* player : {&my, &rival}) player->setTurnStartTime(static_cast<float>(gameTime));
}

void GUIControl::resetClocks() {
    stopActions(kStartTag);
    startLeft = 0;
    for (ControlSide* player : {&my, &rival}) {
        player->setTime(game().isOnline() ? static_cast<float>(gameTime) : 0);
        player->setCountdown(static_cast<float>(turnTime));
        player->setBubble(Bubble::Hidden);
    }
}

void GUIControl::startGame() {
    resetClocks();
    // A game can also start with no start effect, and must then end the handshake and the pause itself.
    stopActions(kAfterGameTag);
    setReadyState(ReadyState::GameBegins);
    btnReady->setVisible(false);
    running = true;
    setMyTurn(myTurn);
}

void GUIControl::resetGame() {
    resetClocks();
    const bool online = game().isOnline();
    const bool seatIsEmpty = my.card->isEmpty() || rival.card->isEmpty();
    setReadyState(online && seatIsEmpty ? ReadyState::WaitingForOpponent : ReadyState::Ready);
    btnReady->setVisible(!(online && game().isWatcher()));
    takeBacksLeft = kTakeBacksPerGame;
    drawsLeft = kDrawsPerGame;
    running = false;
    drawPending = false;
    takeBackPending = false;
    countMyReady = 0;
    hideDeadPiece();
}

void GUIControl::updateTime(float dt) {
    countMyReady = readyState == ReadyState::WaitingForReady ? countMyReady + dt : 0;
    awaitAnswer(drawPending, drawTimer, drawBox, dt, "MESSAGE_DENYING_A_DRAW");
    awaitAnswer(takeBackPending, takeBackTimer, takeBackBox, dt, "MESSAGE_DENYING_TAKEBACK");

    if (!game().isOnline()) {
        if (running) advanceClocks(dt);
    } else if (running) {
        advanceClocks(-dt);
        checkTimeOut();
    } else if (readyState == ReadyState::ReadyCountdown) {
        updateReadyCountdown(dt);
    } else if (readyState == ReadyState::WaitingForOpponent) {
        updateRatingWait(dt);
    }
}

void GUIControl::advanceClocks(float seconds) {
    ControlSide& mover = side(myTurn);
    mover.setTime(mover.getTime() + seconds);
    setCountdown(mover, mover.getCountdown() + seconds);
}

void GUIControl::checkTimeOut() {
    if (game().distrustsClocks()) return;
    const ControlSide& mover = side(myTurn);
    const float limit = myTurn && !watcherMode ? 0 : -kGraceSeconds;
    if (std::min(mover.getTime(), mover.getCountdown()) <= limit) {
        game().endGame(myTurn ? GameResult::Lose : GameResult::Win);
    }
}
