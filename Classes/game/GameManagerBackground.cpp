// The time spent minimised, and the stake that a game which is killed leaves in the store.

#include <algorithm>

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "game/Access.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Settlement.h"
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
        timeEnterBackground = -1;
    }
    // A share that never sent the game to the background may lie long back, in a room that has been left.
    if (std::exchange(sharingResult, false) && visit.isInRoom) isRejoiningRoom = true;
}

void GameManager::chargeAbsence(std::int64_t seconds) {
    // The clocks stood still for the rest of a start that was pending, there as well as here.
    const float away = static_cast<float>(seconds) - (panel().running ? 0 : panel().getStartLeft());
    const bool usedUpMove = panel().myTurn && away >= panel().getMyCountdown();
    // A pending rejoin charges all the time since the connection broke. A start that is still pending
    // would set the clocks going afresh when it ends, as if the time away had not passed: they go now, and
    // count what followed the start, or once what is left of it has passed.
    if (visit.catchUp != CatchUp::Away) {
        if (away < 0) {
            panel().playEffStartGame(panel().myTurn, -away);
        } else {
            if (!panel().running) panel().startGame();
            chargeTimeAway(away);
        }
    }
    if (!usedUpMove && away < static_cast<float>(panel().getTurnTime())) return;

    // What came meanwhile is heard first, by clocks that count the time away: a rival who has resigned or
    // run out of time has lost already, and one who claims the win on this side's clock is right, whatever
    // follows the claim, such as its departure.
    const int round = countRound;
    network().run();
    if (countRound == round && isPlaying) endGame(GameResult::Lose);
    // A stay that cost the game costs the seat, unless a next game has begun meanwhile.
    if (countRound != round && !isPlaying && inactiveResult == GameResult::Lose) leaveRoom();
}

// While an online game runs here, the store holds what its worst end still possible costs, with a positive
// time as the sign that it does: a loss, or less once the rival has conceded (a win is held as a negative
// cost). A game that is killed is then settled by the slot at the next start. Each change of the slot is
// one transaction, and the one that pays a game also releases it, so that a kill between any two writes
// leaves the game paid exactly once: by its settlement, or by the slot.
void GameManager::holdStake() {
    assert(hasBothPlayers() && stakeHolder);
    const GameResult worst = withConcession(GameResult::Lose, visit.reportedResult);
    const Change cost = settle(worst, roomBet, roomLobbyLevel, mySidePlayer->exp - rivalPlayer->exp).bottom;
    storeStake(*stakeHolder, std::max<std::int64_t>(GameUtility::getClientTime(), 1),
               {-cost.money, -cost.exp});
}

// A sign-in during the game may have changed the local id since.
void GameManager::releaseStake() {
    if (const std::optional<std::string> holder = std::exchange(stakeHolder, std::nullopt))
        storeStake(*holder, -1, {});
}

void GameManager::storeStake(const std::string& holder, std::int64_t heldSince, Change stake) {
    const CrossPlatform::Batch batch;
    setTimeEnterBackground(holder, heldSince);
    CrossPlatform::setIntForKey(holder + stored::kLastBetMoney, stake.money);
    CrossPlatform::setIntForKey(holder + stored::kLastBetExp, stake.exp);
}

void GameManager::setTimeEnterBackground(const std::string& holder, std::int64_t seconds) {
    CrossPlatform::setLongLongForKey(holder + stored::kTimeEnterBackground, seconds);
}

// What a game that this device left unfinished costs.
void GameManager::chargeAbandonedMatch() {
    if (CrossPlatform::getLongLongForKey(playerKey(stored::kTimeEnterBackground), -1) <= 0) return;
    const CrossPlatform::Batch batch;
    apply({-CrossPlatform::getIntForKey(playerKey(stored::kLastBetMoney), 0),
           -CrossPlatform::getIntForKey(playerKey(stored::kLastBetExp), 0)},
          *myInfo);
    updateMyPlayerInfo(myInfo);
    storeStake(getMyUnixId(), -1, {});
}
