#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/StoredKeys.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"

void GameManager::applicationEnterBackground() {
    if (screens().shop->isShown()) return;  // The store may have come to the front.
    timeEnterBackground = isOnline() && isPlaying ? GameUtility::getClientTime() : 0;
    logging::debug("enter background {}", timeEnterBackground);
}

void GameManager::applicationEnterForeground() {
    if (screens().shop->isShown() || screens().topup->isShown()) return;
    logging::debug("enter foregound {}", timeEnterBackground);
    if (timeEnterBackground > 0) {
        const std::int64_t away = GameUtility::getClientTime() - timeEnterBackground;
        logging::debug("time in background {}", away);
        if (panel().isShown() && isPlaying) chargeAbsence(away);
        clearAbsence();
    }
    // A share that never sent the game to the background may lie long back, in a room that has been left.
    if (std::exchange(sharingResult, false) && visit.isInRoom) isRejoiningRoom = true;
}

void GameManager::chargeAbsence(std::int64_t seconds) {
    const bool usedUpMove = panel().myTurn && static_cast<float>(seconds) >= panel().getMyCountdown();
    if (!usedUpMove && seconds < panel().getTurnTime()) {
        // A pending rejoin charges all the time since the connection broke.
        if (visit.catchUp != CatchUp::Away) chargeTimeAway(seconds);
        return;
    }

    // What came meanwhile is heard first: a rival who has resigned or run out of time has lost already.
    const int round = countRound;
    network().run();
    if (!isPlaying || countRound != round) return;
    endGame(GameResult::Lose);
    if (inactiveResult == GameResult::Lose) leaveRoom();
}

void GameManager::setTimeEnterBackground(std::int64_t seconds) {
    timeEnterBackground = seconds;
    CrossPlatform::setLongLongForKey(playerKey(stored::kTimeEnterBackground), seconds);
}

void GameManager::clearAbsence() {
    const CrossPlatform::Batch batch;
    setTimeEnterBackground(-1);
    CrossPlatform::setIntForKey(playerKey(stored::kLastBetExp), 0);
    CrossPlatform::setIntForKey(playerKey(stored::kLastBetMoney), 0);
}

// This version leaves no stake in the store, but honours one that it finds there.
void GameManager::chargeAbandonedMatch() {
    timeEnterBackground = CrossPlatform::getLongLongForKey(playerKey(stored::kTimeEnterBackground), -1);
    if (timeEnterBackground <= 0) return;
    const CrossPlatform::Batch batch;
    myInfo->money -= CrossPlatform::getIntForKey(playerKey(stored::kLastBetMoney), 0);
    myInfo->exp -= CrossPlatform::getIntForKey(playerKey(stored::kLastBetExp), 0);
    updateMyPlayerInfo(myInfo);
    clearAbsence();
}
