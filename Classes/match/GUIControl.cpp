/*
 * Fills the two player cards and the room's labels, and turns touches on the buttons into requests
 * to the game or steps on the board. Four of the buttons have two sets of duties: setModeWatcher
 * swaps their ids along with their texts, so onTouchImage goes by the id and need not ask for the
 * mode. `my` and `rival` hold what belongs to each side, and `running` and `myTurn` decide which
 * requests are let through.
 */
#include "match/GUIControl.h"

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "match/ContainerPlayerInfo.h"
#include "match/GUIBoard.h"
#include "match/GUIChat.h"

namespace {

// A rival who leaves Ready unanswered for longer than this has gone, and the room is of no use to others.
constexpr float kDeadRoomSeconds = 10;

void askForPlatformPicture(const PlayerInfo& info) {
    // Only a record whose avatar equals its name is looked up; any other avatar is left as it is.
    if (info.avatar == info.name) CrossPlatform::loadPlayerInfo(info.id);
}

}  // namespace

void GUIControl::showGUI(const std::string& roomName, int gameSeconds, int turnSeconds, int bet,
                         const PlayerInfo* bottom, const PlayerInfo* top) {
    ZBaseGUI::showGUI();
    startTick("clocks", 1, [this](float dt) { updateTime(dt); });
    setRoomInfo(roomName, gameSeconds, turnSeconds, bet);
    setMyWin(0);
    setRivalWin(0);
    updateMyInfo(bottom);
    updateRivalInfo(top);
    resetGame();
    // Comes after resetGame because the Ready button's visibility depends on `running`. Offline
    // games take the watcher's buttons as well.
    setModeWatcher(game().isWatcher() || !game().isOnline());
    loadPromptFlags();
}

void GUIControl::setRoomInfo(const std::string& roomName, int gameSeconds, int turnSeconds, int bet) {
    roomId = roomName;
    gameTime = gameSeconds;
    turnTime = turnSeconds;
    tableLabel->setText(ZLocalizedString("LABEL_TABLE") + ": " + roomId);
    setBetMoney(bet);
}

void GUIControl::setBetMoney(int bet) {
    betMoney = bet;
    betLabel->setText(ZLocalizedString("LABEL_BET") + ": " + ZUtility::formatCoins(bet));
}

void GUIControl::setModeWatcher(bool watches) {
    watcherMode = watches;
    // Hidden while the clocks run, and from an online watcher at any time. Offline it can show
    // although `watches` is true.
    btnReady->setVisible(!running && !(watches && game().isOnline()));

    const auto assign = [](ZButtonLabel* slot, Button button, const char* key) {
        slot->id = button;
        slot->setTex(ZLocalizedString(key));
    };
    if (watches) {
        assign(btnChat, Button::SwitchSide, "LABEL_SWITCH_SIDE");
        assign(btnTakeBack, Button::Back, "LABEL_BACK");
        assign(btnDraw, Button::Forward, "LABEL_FORWARD");
        assign(btnLose, Button::Live, "LABEL_LIVE");
    } else {
        assign(btnChat, Button::Chat, "LABEL_CHAT");
        assign(btnTakeBack, Button::TakeBack, "LABEL_TAKE_BACK");
        assign(btnDraw, Button::Draw, "LABEL_DRAW");
        assign(btnLose, Button::Lose, "LABEL_LOSE");
    }
}

void GUIControl::updateMyInfo(const PlayerInfo* info) {
    my.showPlayer(info);
    // An empty seat loses its Ready mark, and the old `expDiff` stays.
    if (!info) return setReady(true, false);
    // Bottom minus top, as in updateRivalInfo, so the order in which the cards are filled does not
    // matter: 1500 against 1200 gives 300 either way.
    if (game().rivalPlayer) expDiff = info->exp - game().rivalPlayer->exp;
    if (info != game().myInfo.get()) askForPlatformPicture(*info);
}

void GUIControl::updateRivalInfo(const PlayerInfo* info) {
    rival.showPlayer(info);
    if (!info) return setReady(false, false);
    if (game().mySidePlayer) expDiff = game().mySidePlayer->exp - info->exp;
    askForPlatformPicture(*info);
}

void GUIControl::updateAvatar(bool mine, const std::shared_ptr<engine::Texture>& texture) {
    side(mine).card->updateAvatar(texture);
}

void GUIControl::setMyMoney(std::int64_t money) {
    my.card->setMoney(money);
}

void GUIControl::setRivalMoney(std::int64_t money) {
    rival.card->setMoney(money);
}

void GUIControl::setMyExp(std::int64_t exp) {
    my.card->setExp(exp);
}

void GUIControl::setRivalExp(std::int64_t exp) {
    rival.card->setExp(exp);
}

void GUIControl::startEffKillPieces(bool toTopCard, const std::string& picture, engine::Vec2 start,
                                    float startScale) {
    // The top card is the rival's, hence the negation.
    side(!toTopCard).flyDeadPiece(picture, start, startScale);
}

void GUIControl::hideDeadPiece() {
    my.hideDeadPiece();
    rival.hideDeadPiece();
}

void GUIControl::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    playClick();
    GUIBoard& board = *screens().board;
    switch (image->id.as<Button>()) {
        case Button::Exit: return pressExit();
        case Button::Chat: return screens().chat->showGUI();
        case Button::TakeBack: return pressTakeBack();
        case Button::Draw: return pressDraw();
        case Button::Lose: return pressLose();
        case Button::Ready: return pressReady();
        case Button::SwitchSide: return game().switchSide();
        case Button::Back: return followSteps(board.playBack(false) ? 1 : 0);
        case Button::Forward: return followSteps(board.playForward() ? 1 : 0);
        // Passes on the number of moves stepped over, or -1, which followSteps ignores.
        case Button::Live: return followSteps(board.playMaxForward());
    }
}

void GUIControl::pressExit() {
    if (!game().isOnline()) {
        // The game is ended and left before the mode goes back to Online, so both calls start out
        // in the offline mode.
        game().endGame(GameResult::Lose);
        game().exitGame();
        game().gameMode = GameMode::Online;
        game().connectIfDisconnected();
        return;
    }
    logging::debug("countMyReady {:f}", countMyReady);
    if (countMyReady > kDeadRoomSeconds) game().removeJoinedRoom();
    // With a game at stake, leaving waits for the player's confirmation; exitGame is static and so
    // can serve as the plain callback.
    if (game().hasGameAtStake()) {
        showConfirm("TITLE_CONFIRM", "MESSAGE_EXIT_GAME", exitGame);
    } else {
        exitGame();
    }
}

void GUIControl::exitGame() {
    game().quitRoom();
}

void GUIControl::pressTakeBack() const {
    if (!running) return;
    // The first refusal that applies is the one shown. On the player's own turn the last move was
    // the rival's, and below index 1 there is nothing to take back. `takeBacksLeft` is only read
    // here, not lowered.
    if (takeBacksLeft <= 0) {
        showNotice("TITLE_FAILED", ZLocalizedString("MESSAGE_LIMIT_TAKEBACK", {{"@num", kTakeBacksPerGame}}));
    } else if (myTurn) {
        showNotice("TITLE_FAILED", "MESSAGE_CANNOT_TAKE_BACK_OPPONENT_MOVE");
    } else if (screens().board->logicManager.bookmark.currentIndex < 1) {
        showNotice("TITLE_FAILED", "MESSAGE_CANNOT_TAKE_BACK");
    } else {
        game().confirmAskPreviousMove();
    }
}

void GUIControl::pressDraw() const {
    if (!running) return;
    // As with taking back, the count is read and not lowered here.
    if (drawsLeft > 0) {
        game().confirmAskForADraw();
    } else {
        showNotice("TITLE_FAILED", "MESSAGE_CANNOT_ASK_DRAW");
    }
}

void GUIControl::pressLose() const {
    if (running) game().confirmSendingResignation();
}

// Online the clocks stay with the live game, wherever the watcher is looking.
void GUIControl::followSteps(int count) {
    // An odd number of steps hands the turn over and an even one does not: 3 flips it, 4 leaves
    // it. The test for a positive count is needed because -1 % 2 is -1, which would pass as odd.
    if (count > 0 && count % 2 != 0 && !game().isOnline()) setMyTurn(!myTurn);
}
