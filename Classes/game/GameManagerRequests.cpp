/*
 * Carries take-back and draw requests, resignations and chat between the two players and their
 * watchers. A request goes from a confirm box to an event; the other player's device shows a box
 * and starts a countdown, and a button or the countdown sends the answer. The asker and the
 * watchers keep the request open until that answer arrives and matches it. Pending flags on the
 * answering side make late button presses harmless.
 */
#include <algorithm>

#include "game/Access.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "match/GUIMessage.h"

namespace {

// The asker waits longer than the other player may think, so that an answer normally ends the wait.
constexpr float kSecondsToAnswer = 10;
// With 10 seconds to answer, this leaves 5 for the request and the answer to travel.
constexpr float kSecondsToWait = 15;

// A take-back undoes the asker's move, so it needs one, and the answerer to move.
bool canTakeBackFor(bool answererIsBottom) {
    // For the bottom player to answer, myTurn must be true, which means that the top player made
    // the last move. Without any marks there is no move to undo.
    return panel().myTurn == answererIsBottom && !board().logicManager.bookmark.marks.empty();
}

// Messages share one screen, so the serial tells whether the box is still the one meant. Without
// the check a newer message would be closed.
void hideBox(int serial) {
    if (screens().message->getSerial() == serial) hideMessage();
}

// True in the frame in which the time to answer runs out.
bool runsOut(bool pending, float& timeLeft, float dt) {
    // The time is left alone while nothing is pending. Once below zero the result stays true until
    // the flag is cleared, which both deny methods do.
    if (!pending) return false;
    timeLeft -= dt;
    return timeLeft < 0;
}

}  // namespace

// --- What the two requests share.

int GameManager::showRequestBox(const char* textKey, void (GameManager::*accept)(),
                                void (GameManager::*deny)()) {
    showConfirm(
        "TITLE_CONFIRM", textKey, [this, accept] { (this->*accept)(); },
        [this, deny] {
            // May be null: the boxes that confirm the player's own action need nothing done on
            // refusal.
            if (deny) (this->*deny)();
        });
    return visit.requestBox = screens().message->getSerial();
}

int GameManager::ask(Request request, GameEventCode code, const char* waitingKey) {
    // Recorded before the event goes out, because hearAnswer accepts an answer only to a request
    // that is open.
    visit.requests.open(request, visit.actor);
    raise(code);
    showWaiting("TITLE_WAITING", waitingKey);
    return visit.requestBox = screens().message->getSerial();
}

// True when the request is this device's to answer.
bool GameManager::hearRequest(Request request, int asker, const char* watcherKey) {
    if (!isPlaying) {
        drop(asker, "a request outside a game");
        return false;
    }
    if (!isWatcher()) return true;
    // A watcher records the request so that the later answer passes hearAnswer. The player who
    // must answer returned above and relies on a pending flag instead.
    visit.requests.open(request, asker);
    const PlayerInfo& player = isBottomPlayer(asker) ? *mySidePlayer : *rivalPlayer;
    showNotice("TITLE_ANNOUNCEMENT", ZLocalizedString(watcherKey, {{"@player", player.name}}));
    return false;
}

// True when the answer is to a request that the other player has open.
bool GameManager::hearAnswer(Request request, int answerer) {
    const int asker = isBottomPlayer(answerer) ? rivalPlayer->number : mySidePlayer->number;
    // The game is checked first, so an answer outside a game does not touch the open request.
    // Closing it here means that a repeated answer finds nothing open and is dropped.
    if (isPlaying && visit.requests.close(request, asker)) return true;
    drop(answerer, "an answer to no request");
    return false;
}

void GameManager::announceAnswer(bool& pending, const char* textKey) {
    // The exchange stands first so that the flag is cleared for watchers too. An asker whose flag
    // is already down gets no notice.
    if (std::exchange(pending, false) || isWatcher()) showNotice("TITLE_ANNOUNCEMENT", textKey);
}

void GameManager::countDownAnswers(float dt) {
    if (runsOut(takebackAnswerPending, takebackAnswerTime, dt)) {
        hideBox(visit.takebackBox);
        denyPreviousMove();
    }
    if (runsOut(drawAnswerPending, drawAnswerTime, dt)) {
        hideBox(visit.drawBox);
        denyADraw();
    }
}

// Everything that waits for this player's word on the position, the choice of a promotion included.
void GameManager::closeRequestBoxes() {
    // The flags are cleared without sending an answer, so after this the countdown denies nothing
    // and a late press on accept does nothing.
    takebackAnswerPending = drawAnswerPending = false;
    panel().takeBackPending = panel().drawPending = false;
    hideBox(visit.requestBox);
    hidePromotion();
}

// --- Take-back.

void GameManager::confirmAskPreviousMove() {
    showRequestBox("MESSAGE_CONFIRM_ASK_TAKEBACK", &GameManager::sendAskPreviousMove);
}

void GameManager::sendAskPreviousMove() {
    // Checked when the button is pressed, since the situation may have changed while the confirm
    // box was open.
    if (!takesPart()) return;
    // The request is used up by asking, whatever the answer.
    --panel().takeBacksLeft;
    panel().takeBackTimer = kSecondsToWait;
    panel().takeBackPending = true;
    panel().takeBackBox =
        ask(Request::TakeBack, GameEventCode::AskPreviousMove, "MESSAGE_WAITING_FOR_TAKEBACK");
}

void GameManager::receiveAskPreviousMove(int sender, const Object& /*content*/) {
    if (!hearRequest(Request::TakeBack, sender, "MESSAGE_ASK_FOR_TAKEBACK_WATCHER")) return;
    if (takebackAnswerPending) denyPreviousMove();  // The earlier request gets its own answer.
    // Denied at once, without a box, when there is no move to undo or the turn is not this
    // player's.
    if (!canTakeBackFor(true)) return denyPreviousMove();
    takebackAnswerPending = true;
    takebackAnswerTime = kSecondsToAnswer;
    visit.takebackBox = showRequestBox("MESSAGE_ASK_FOR_TAKEBACK", &GameManager::acceptPreviousMove,
                                       &GameManager::denyPreviousMove);
}

void GameManager::acceptPreviousMove() {
    if (!takebackAnswerPending) return;
    // Checked again because the position may have changed while the box was open; a move by this
    // player, for one, passes the turn.
    if (!canTakeBackFor(true)) return denyPreviousMove();
    takebackAnswerPending = false;
    // The time is read before restorePreviousMove passes the turn. A clock slightly below zero,
    // say -0.2, is sent as 0.
    raise(GameEventCode::AnswerPreviousMove, encodeAnswer(true, std::max(0.0F, panel().getMyTime())));
    restorePreviousMove();
}

// It must not require a pending request: receiveAskPreviousMove also calls it for requests that it
// refuses before a box is shown.
void GameManager::denyPreviousMove() {
    takebackAnswerPending = false;
    raise(GameEventCode::AnswerPreviousMove, encodeAnswer(false));
}

bool GameManager::restorePreviousMove() {
    hidePromotion();
    showLivePosition();
    // If no move could be taken back the turn must stay as it is, and the false result keeps
    // receiveAnswerPreviousMove from correcting the clocks.
    if (!board().playBack(true)) return false;
    panel().setMyTurn(!panel().myTurn);
    return true;
}

void GameManager::receiveAnswerPreviousMove(int sender, const Object& content) {
    const AnswerEvent answer = decodeAnswer(content, panel().getGameTime());
    const bool fromBottom = isBottomPlayer(sender);
    // This comes before hearAnswer, so an acceptance that does not fit the turn is dropped while
    // the request stays open.
    if (answer.accepted && !canTakeBackFor(fromBottom)) return drop(sender, "a take-back out of turn");
    if (!hearAnswer(Request::TakeBack, sender)) return;
    // The turn passes back to the asker as with a move of the answerer's, and the same time was on its way.
    if (answer.accepted && restorePreviousMove() && answer.time) correctClocks(fromBottom, *answer.time);
    announceAnswer(panel().takeBackPending,
                   answer.accepted ? "MESSAGE_ALLOWING_TAKEBACK" : "MESSAGE_DENYING_TAKEBACK");
}

// --- Draw.

void GameManager::confirmAskForADraw() {
    showRequestBox("MESSAGE_CONFIRM_ASK_A_DRAW", &GameManager::sendAskForADraw);
}

void GameManager::sendAskForADraw() {
    if (!takesPart()) return;
    --panel().drawsLeft;
    panel().drawTimer = kSecondsToWait;
    panel().drawPending = true;
    // A doubt about an earlier draw answer must not carry over: onOtherLeaveRoom can settle a draw
    // on this flag while a request is open.
    visit.mayHaveLostDrawAnswer = false;
    panel().drawBox = ask(Request::Draw, GameEventCode::AskForADraw, "MESSAGE_WAITING_FOR_DRAW");
}

void GameManager::receiveAskForADraw(int sender, const Object& /*content*/) {
    if (!hearRequest(Request::Draw, sender, "MESSAGE_ASK_FOR_A_DRAW_WATCHER")) return;
    // Unlike a take-back, a draw depends on no position. A second request while one is pending
    // gets no separate denial; it restarts the 10 seconds and shows a new box.
    drawAnswerPending = true;
    drawAnswerTime = kSecondsToAnswer;
    visit.drawBox =
        showRequestBox("MESSAGE_ASK_FOR_A_DRAW", &GameManager::acceptADraw, &GameManager::denyADraw);
}

void GameManager::acceptADraw() {
    // Taking the flag down lets one press through; a second press, or one after the countdown has
    // denied, does nothing.
    if (!std::exchange(drawAnswerPending, false)) return;
    visit.closingEvent = {visit.actor, GameEventCode::AnswerADraw, encodeAnswer(true)};
    raise(GameEventCode::AnswerADraw, encodeAnswer(true));
    endGame(GameResult::Draw);
}

void GameManager::denyADraw() {
    drawAnswerPending = false;
    raise(GameEventCode::AnswerADraw, encodeAnswer(false));
}

void GameManager::receiveAnswerADraw(int sender, const Object& content) {
    if (!hearAnswer(Request::Draw, sender)) return;
    const bool accepted = decodeAnswer(content, panel().getGameTime()).accepted;
    announceAnswer(panel().drawPending, accepted ? "MESSAGE_ALLOWING_A_DRAW" : "MESSAGE_DENYING_A_DRAW");
    if (accepted) endGame(GameResult::Draw);
}

// --- Resignation.

void GameManager::confirmSendingResignation() {
    showRequestBox("MESSAGE_CONFIRM_RESIGNATION", &GameManager::sendResignation);
}

void GameManager::sendResignation() {
    if (!takesPart()) return;
    raise(GameEventCode::Resignation);
    endGame(GameResult::Lose);
}

void GameManager::receiveResignation(int sender, const Object& /*content*/) {
    if (!isPlaying) return drop(sender, "a resignation outside a game");
    const bool fromBottom = isBottomPlayer(sender);
    // Copied before endGame, so that the notice does not depend on what becomes of the records
    // there.
    const std::string name = (fromBottom ? mySidePlayer : rivalPlayer)->name;
    // Results are seen from the bottom side, for watchers too: a resignation at the bottom is
    // Lose, one at the top is Win.
    endGame(fromBottom ? GameResult::Lose : GameResult::Win);
    showNotice("TITLE_ANNOUNCEMENT", ZLocalizedString("MESSAGE_RESIGN", {{"@player", name}}));
}

// --- Chat.

void GameManager::sendChat(const std::string& text) {
    // Addressed to the rival alone, so watchers do not receive it. Without a rival nothing is
    // sent.
    if (rivalPlayer) raise(GameEventCode::Chat, encodeChat(text), {rivalPlayer->number});
}

void GameManager::receiveChat(int sender, const Object& content) {
    showChat(decodeChat(content), isBottomPlayer(sender));
}

void GameManager::showChat(const std::string& text, bool atBottomCard) {
    // Emotions travel as ordinary chat text and are recognised by an exact match; the same text
    // inside a longer message is shown as words.
    for (int emotion = 0; emotion < kEmotionCount; ++emotion) {
        if (text == emotionText(emotion)) return panel().chatEmotion(emotionPicture(emotion), atBottomCard);
    }
    panel().chatMessage(text, atBottomCard);
}
