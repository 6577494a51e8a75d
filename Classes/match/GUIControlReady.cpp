// The ready button, the start and the end of a game, and the prompts between games.

#include "base/Log.h"
#include "engine/io/UserDefaults.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Settlement.h"
#include "match/ContainerPlayerInfo.h"
#include "match/GUIControl.h"
#include "match/GUIMessage.h"

namespace {

constexpr const char* kIsRatedKey = "IsRated";
constexpr const char* kIsFirstMatchKey = "IsFirstMatch";

constexpr float kSecondsToGetReady = 10;
constexpr float kAfterGameSeconds = 4;
constexpr float kSecondsBeforeRating = 20;
constexpr int kSharedNameBytes = 19;

constexpr engine::Rgba kPressableFill{255, 0, 0, 200};

// Ready and ReadyCountdown both fall to the default, as the button can be pressed in either. The
// seconds left are shown by readyCountdownText instead.
const char* textKeyOf(ReadyState state) {
    switch (state) {
        case ReadyState::WaitingForOpponent: return "MESSAGE_WAITING_FOR_OPPONENT";
        case ReadyState::WaitingForReady: return "MESSAGE_WAITING_FOR_READY";
        case ReadyState::GameBegins: return "LABEL_GAME_BEGINS";
        default: return "LABEL_READY";
    }
}

const char* sharePromptKeyOf(GameResult result) {
    switch (result) {
        case GameResult::Win: return "MESSAGE_SHARE_RESULT_WIN";
        case GameResult::Lose: return "MESSAGE_SHARE_RESULT_LOSE";
        default: return "MESSAGE_SHARE_RESULT_DRAW";
    }
}

std::string sharedName(const std::shared_ptr<PlayerInfo>& player) {
    // An empty seat and a player without a name both get the default name.
    const std::string name =
        player && !player->name.empty() ? player->name : ZLocalizedString("DEFAULT_NAME");
    return ZUtility::standardizeString(name, kSharedNameBytes, false);
}

void flyFromCard(const ControlSide& player, Change change, bool isWinner) {
    if (player.card->isEmpty()) return;
    const engine::Vec2 center = player.getCardCenter();
    flyChange(change, isWinner, center.x, center.y);
}

}  // namespace

// The button's colours, its touchable flag and pressReady all rely on this one test, so a new
// state that accepts a press has to be added here.
bool GUIControl::acceptsReady() const {
    return readyState == ReadyState::Ready || readyState == ReadyState::ReadyCountdown;
}

void GUIControl::setReadyState(ReadyState state) {
    // The state is stored first because acceptsReady and restoreReadyButton read it below.
    // Entering ReadyCountdown refills the ten seconds, and entering WaitingForOpponent restarts
    // the wait for the rating prompt.
    readyState = state;
    if (state == ReadyState::WaitingForOpponent) ratingWait = 0;
    if (state == ReadyState::ReadyCountdown) {
        readyCountdown = kSecondsToGetReady;
        showReadyCountdown();
    }
    readyCountdownText->setVisible(state == ReadyState::ReadyCountdown);
    btnReady->setTex(ZLocalizedString(textKeyOf(state)));
    btnReady->setLabelColor(acceptsReady() ? engine::kWhite : kWaitingStyle.text);
    btnReady->updateColor(acceptsReady() ? kPressableFill : kWaitingStyle.fill);
    // This stops the button's actions and makes it opaque again, so an effect or a hidden button
    // has to be set up after setReadyState, as playEffStartGame and endGame do.
    restoreReadyButton();
}

void GUIControl::restoreReadyButton() {
    // A pulse or fade still running would overwrite the scale and opacity set next, so the actions
    // stop first.
    btnReady->stopAllActions();
    btnReady->setScale(1);
    btnReady->setOpacity(engine::kOpaque);
    btnReady->refreshCellOpacity();
    btnReady->touchable = acceptsReady();
}

void GUIControl::setReady(bool mine, bool shown) {
    if (mine) countMyReady = 0;
    // During a game the bubbles belong to the turn countdown, so a late ready message must not
    // change them.
    if (!running) side(mine).setBubble(shown ? ControlSide::Bubble::Ready : ControlSide::Bubble::Hidden);
}

void GUIControl::pressReady() {
    // The state may have changed between the finger going down and coming up.
    if (!acceptsReady()) return;
    // Practice has no handshake and starts at once. An even countRound passes true and an odd one
    // false.
    if (!game().isOnline()) return game().startGame(game().countRound % 2 == 0, GameMode::Practice);
    // Where the button is back early, it must not be a way round the check of the player's means.
    if (hasAction(kAfterGameTag)) {
        // Stopping the action also cancels enableBtnReady, and with it the room check and the
        // share prompt. The check is therefore made here before anything is sent.
        stopActions(kAfterGameTag);
        if (game().checkKickOutRoom()) return;
    }
    // With the rival's seat empty the press sends nothing.
    if (!rival.card->isEmpty()) game().sendReady();
}

void GUIControl::showReadyCountdown() {
    // The cast drops the fraction, so 9.4 seconds left are shown as 9.
    readyCountdownText->setTex(
        ZLocalizedString("MESSAGE_COUNTDOWN_MY_READY", {{"@num", static_cast<int>(readyCountdown)}}));
}

void GUIControl::updateReadyCountdown(float dt) {
    readyCountdown -= dt;
    showReadyCountdown();
    // The lower bound keeps the alert silent when a long tick carries the count below zero.
    if (readyCountdown >= 0 && readyCountdown <= kAlertSeconds) ZUtility::playSound("sound/alert.mp3");
    if (readyCountdown > 0) return;
    // The state changes before the room is left. updateTime calls this method only in
    // ReadyCountdown, so the next tick cannot ask to leave a second time.
    setReadyState(ReadyState::WaitingForOpponent);
    game().leaveRoom();
}

void GUIControl::playEffStartGame(bool bottomMovesFirst, float seconds) {
    using namespace engine::actions;
    myTurn = bottomMovesFirst;
    // The clocks stand still during the effect, as updateTime advances them only while running is
    // set. startGame sets it again.
    running = false;
    my.pulseBubble();
    rival.pulseBubble();
    setReadyState(ReadyState::GameBegins);
    btnReady->setVisible(true);
    // The pulse has to follow setReadyState, which would stop it.
    btnReady->runAction(pulse(kStartSeconds / 2, 1.5F));
    stopActions(kAfterGameTag);
    // An earlier start effect is dropped, so that only the latest one calls startGame.
    stopActions(kStartTag);
    startLeft = seconds;
    const auto count = [this, seconds](engine::Node& /*node*/, float progress) {
        // Counts down from the full length to 0: with 4 seconds and a progress of 0.25, 3 are
        // left.
        startLeft = seconds * (1 - progress);
    };
    runAction(sequence({tween(seconds, count), call([this] { startGame(); })}), kStartTag);
    ZUtility::playSound("sound/horse_neigh.mp3");
}

void GUIControl::endGame(GameResult result) {
    using namespace engine::actions;
    if (game().gameMode == GameMode::Replay) return;
    // The result and both names are copied now because the share prompt comes only after the
    // pause, when the players in the room may have changed.
    lastResult = result;
    lastBottomName = sharedName(game().mySidePlayer);
    lastTopName = sharedName(game().rivalPlayer);
    if (isFirstMatch) {
        // Once a game has ended, updateRatingWait may begin to count. The stored flag keeps this
        // true after a restart.
        isFirstMatch = false;
        engine::user_defaults::setBool(kIsFirstMatchKey, false);
    }
    // resetGame goes through setReadyState, which makes the button opaque and may make it
    // touchable. Hiding it before this call would have no effect.
    resetGame();

    // The wait is the panel's and not the button's, so that bringing the button back early leaves it running.
    btnReady->setOpacity(0);
    btnReady->touchable = false;
    offersShare = !watcherMode;
    stopActions(kAfterGameTag);
    runAction(sequence({delay(kAfterGameSeconds), call([this] { enableBtnReady(); })}), kAfterGameTag);

    // A draw moves no stakes and adds no win, but it still gets the pause and the share prompt set
    // up above.
    if (result == GameResult::Draw) return;
    if (game().isOnline()) showSettlement(result);
    ControlSide& winner = side(result == GameResult::Win);
    winner.setWin(winner.getWin() + 1);
}

void GUIControl::showSettlement(GameResult result) const {
    logging::debug("current lobby {}", static_cast<int>(game().roomLobbyLevel));
    const Settlement settlement = settle(result, betMoney, game().roomLobbyLevel, expDiff);
    flyFromCard(my, settlement.bottom, result == GameResult::Win);
    flyFromCard(rival, settlement.top, result == GameResult::Lose);
}

void GUIControl::enableBtnReady() {
    using namespace engine::actions;
    btnReady->touchable = acceptsReady();
    // An opacity of 0 means the button is still hidden by endGame. If a new layout or state has
    // already brought it back, a fade would only make it flicker.
    if (btnReady->getOpacity() == 0) {
        btnReady->runAction(sequence({fadeIn(1), call([this] { btnReady->refreshCellOpacity(); })}));
    }
    // The room check stands first so that it runs after each pause, even when no share prompt is
    // due.
    if (game().checkKickOutRoom() || !offersShare || !game().showShareDialog) return;
    if (game().isRejoiningRoom) return;  // The message box is the way back into the room.
    showConfirm(
        "TITLE_SHARING", sharePromptKeyOf(lastResult), [this] { showShareResult(); }, {}, disableShareDialog);
}

void GUIControl::showShareResult() const {
    const std::string text = GameUtility::getShareResultMessage(lastResult, lastBottomName, lastTopName);
    game().sharingResult = true;
    CrossPlatform::shareScore(text, GameUtility::getShareLinks(true), "");
    CrossPlatform::logGoogleAnalytics("shareScore", "", "", 0);
}

void GUIControl::disableShareDialog() {
    game().showShareDialog = false;
}

void GUIControl::loadPromptFlags() {
    ratingWait = 0;
    isRated = engine::user_defaults::getBool(kIsRatedKey, false);
    // With nothing stored, the player counts as not having finished a match, so the rating prompt
    // is held back.
    isFirstMatch = engine::user_defaults::getBool(kIsFirstMatchKey, true);
}

void GUIControl::updateRatingWait(float dt) {
    if (isRated || isFirstMatch) return;
    ratingWait += dt;
    // While another message is up the wait stays above its limit, so the prompt appears on the
    // first tick after that message has gone.
    if (ratingWait < kSecondsBeforeRating || screens().message->isShown()) return;
    // Set only in memory, so the prompt is not repeated until loadPromptFlags reads the stored
    // flag again. That flag is written by rateGame, when the player agrees.
    isRated = true;
    ratingWait = 0;
    showConfirm("TITLE_ANNOUNCEMENT",
                ZLocalizedString("MESSAGE_RATE_GAME", {{"@game", ZLocalizedString("GAME_NAME")}}), rateGame);
}

void GUIControl::rateGame() {
    engine::user_defaults::setBool(kIsRatedKey, true);
    CrossPlatform::rateApp();
    CrossPlatform::logGoogleAnalytics("rateApp", "", "", 0);
}
