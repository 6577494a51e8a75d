/*
 * Turns the end of a game into a change of coins and experience for both seats, adds such a change
 * to a player record and shows it as flying text. The arithmetic is free of shared state, so two
 * devices with the same inputs reach the same amounts.
 */
#include "game/Settlement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/GameUtility.h"

namespace {

constexpr std::int64_t kWinnersPercent = 90;

}  // namespace

// An end that is neither a win nor a loss, a draw for instance, leaves both changes at zero.
Settlement settle(GameResult result, int bet, LobbyLevel level, std::int64_t expLead) {
    if (result != GameResult::Win && result != GameResult::Lose) return {};
    const bool bottomWins = result == GameResult::Win;

    constexpr std::int64_t kMaxGap = std::numeric_limits<int>::max();
    // The loser's experience less the winner's, whichever seat won: a lead of 300 gives -300 if
    // the bottom wins and 300 if it loses. The clamp keeps the cast to int from overflowing.
    const auto gap = static_cast<int>(std::clamp(bottomWins ? -expLead : expLead, -kMaxGap, kMaxGap));
    const int exp = GameUtility::getWinExp(level, bet, gap);
    // The winner gets 90 percent of what the loser pays: a bet of 9000 brings 8100 and costs 9000.
    // The 64-bit constant widens the product, so a large bet cannot overflow it.
    const Change winner{static_cast<int>(bet * kWinnersPercent / 100), exp};
    const Change loser{-bet, -exp};
    return bottomWins ? Settlement{winner, loser} : Settlement{loser, winner};
}

// The rival may already have settled for less than this device is about to grant it. Taking its word
// then harms nobody.
GameResult withConcession(GameResult verdict, std::optional<GameResult> reported) {
    if (reported == GameResult::Win) return GameResult::Win;
    // A reported draw only lifts a verdict of Lose. A reported Lose changes nothing, so a verdict
    // of Win stands.
    return reported == GameResult::Draw && verdict == GameResult::Lose ? GameResult::Draw : verdict;
}

void apply(Change change, PlayerInfo& player) {
    // A player with 5000 who loses 9000 ends at 0, not at -4000.
    player.money = std::max<std::int64_t>(0, player.money + change.money);
    player.exp = std::max<std::int64_t>(0, player.exp + change.exp);
}

void flyChange(Change change, bool isWinner, float x, float y) {
    constexpr float kLineGap = 50;
    const std::string sign = isWinner ? "+ " : "- ";
    // The sign comes from isWinner, so the amount is made absolute to avoid a second minus.
    ZEffectMgr::flyText(sign + ZUtility::formatCoins(std::abs(change.money)), {x, y}, engine::kYellow);
    ZEffectMgr::flyText(sign + ZUtility::standardizeNumber(std::abs(change.exp)) + " exp", {x, y - kLineGap},
                        engine::kWhite);
}
