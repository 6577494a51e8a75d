/*
 * Ends a game and settles it. Offline, endGame stops, counts and shows the result; online it hands
 * over to endOnlineGame, which also records the history, pays out and sends the result. stopGame
 * clears isPlaying, which endGame tests online, so a second end of the same game is dropped.
 * abandonGame stops a game without settling it.
 */
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Properties.h"
#include "game/Settlement.h"
#include "match/HistoryManager.h"

namespace {

const char* soundOf(GameResult result) {
    if (result == GameResult::Draw) return "sound/draw.mp3";
    return result == GameResult::Win ? "sound/victory.mp3" : "sound/defeat.mp3";
}

void showResult(GameResult result) {
    if (panel().isShown()) panel().endGame(result);
    if (board().isShown()) board().endGame(result);
}

}  // namespace

void GameManager::endGame(GameResult result) {
    if (isOnline()) {
        if (isPlaying) endOnlineGame(withConcession(result, visit.reportedResult));
        return;
    }
    stopGame();
    ++countRound;
    showResult(result);
}

void GameManager::endOnlineGame(GameResult result) {
    ZUtility::playSound(soundOf(result));
    inactiveResult = result;
    showLivePosition();
    HistoryManager* history = HistoryManager::getInstance();
    history->addHistoryInfo(history->createHistoryInfo(result));

    stopGame();
    ++countRound;
    // Settled before showResult, so the panel already has the new amounts when it shows the end.
    const Settlement settlement = settleMatchRecords(result);
    showResult(result);

    // For a watcher only the match records change; myInfo is paid and the result sent only by a
    // player.
    if (!isWatcher()) {
        {
            const CrossPlatform::Batch batch;
            apply(settlement.bottom, *myInfo);
            updateMyPlayerInfo(myInfo);
            releaseStake();
        }
        CrossPlatform::reportScore(publishedAmount(myInfo->exp), "");
        sendGameResult(result);
        visit.isEndUnconfirmed = !visit.reportedResult;
    }
    followRoomBet();
    // A Ready that came during the game counts now.
    if ((myReady || rivalReady) && panel().isShown()) showReadiness();
}

// Needs both players. A draw returns an empty settlement and changes no record. Otherwise the
// experience gap is read before either record changes, so both shares rest on the amounts held
// during the game.
Settlement GameManager::settleMatchRecords(GameResult result) {
    assert(hasBothPlayers());
    if (result == GameResult::Draw) return {};
    const Settlement settlement =
        settle(result, roomBet, roomLobbyLevel, mySidePlayer->exp - rivalPlayer->exp);
    apply(settlement.bottom, *mySidePlayer);
    apply(settlement.top, *rivalPlayer);

    if (panel().isShown()) {
        panel().setMyMoney(mySidePlayer->money);
        panel().setMyExp(mySidePlayer->exp);
        panel().setRivalMoney(rivalPlayer->money);
        panel().setRivalExp(rivalPlayer->exp);
    } else {
        const engine::Size visible = ZUtility::getVisibleSize();
        flyChange(settlement.bottom, result == GameResult::Win, visible.width / 2,
                  (visible.height + GameUtility::getSizeCtn().height) / 2);
    }
    return settlement;
}

void GameManager::stopGame() {
    isPlaying = false;
    closeRequestBoxes();
    // A count left here would let close() accept an answer in the next game.
    visit.requests.clear();
}

// For a game that never was one for the other player: nothing is counted or paid.
void GameManager::abandonGame() {
    stopGame();
    releaseStake();
    panel().resetGame();
    board().initGame(isMyFirstTurn);
}
