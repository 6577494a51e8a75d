// The manager's arithmetic, which needs no screen.

#include <limits>

#include <gtest/gtest.h>

#include "game/DailyBonus.h"
#include "game/GameUtility.h"
#include "game/Properties.h"
#include "game/Settlement.h"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The winner gains nine tenths of the bet, rounded down, so 123 gives 110, while the loser pays
// the whole bet. Both sides' experience changes by the same number. A level outside the table
// moves no experience.
TEST(Settlement, BothDevicesWorkOutTheSameFromOppositeSides) {
    struct Case {
        int bet;
        LobbyLevel level;
        std::int64_t winnersLead;
        Change winner;
    };
    for (const Case& each : std::vector<Case>{
             {9'000, LobbyLevel::Beginner, 0, {8'100, 140}},
             {50'000, LobbyLevel::Expert, -730, {45'000, 327}},
             {1'000, LobbyLevel::Beginner, 20'000, {900, 50}},
             {123, LobbyLevel::Master, -9'999'999'999, {110, 650}},
             {kMaxInt, static_cast<LobbyLevel>(5), 0, {1'932'735'282, 0}},
         }) {
        const Settlement won = settle(GameResult::Win, each.bet, each.level, each.winnersLead);
        // The loser's device sees the same lead with the opposite sign, and its own player is
        // again at the bottom. Top and bottom must therefore come out exchanged; otherwise the two
        // devices would save different results.
        const Settlement lost = settle(GameResult::Lose, each.bet, each.level, -each.winnersLead);
        EXPECT_EQ(won.bottom, each.winner) << each.bet;
        EXPECT_EQ(won.top, (Change{-each.bet, -each.winner.exp})) << each.bet;
        EXPECT_EQ(std::pair(lost.top, lost.bottom), std::pair(won.bottom, won.top)) << each.bet;
    }
}

TEST(DailyBonus, IsDueADayLaterAlsoAcrossTheWrapOfTheServiceClock) {
    constexpr int kDay = 86'400;
    struct Case {
        int paidMillis;
        std::int64_t secondsLater;
        bool isDue;
    };
    // The service clock is a 32-bit count of milliseconds. Thirty days are 2,592,000,000, which no
    // longer fits in an int and reads as negative, yet the bonus is due. A clock 30 seconds behind
    // the payment must not be taken for one that has gone almost all the way round.
    for (const Case& each : std::vector<Case>{
             {5'000'000, kDay - 1, false},
             {5'000'000, kDay, true},
             {-1'500, 0, false},
             {5'000'000, -30, false},
             {kMaxInt - 1'000, kDay - 10, false},
             {kMaxInt - 1'000, kDay + 10, true},
             {0, 30 * kDay, true},
         }) {
        // The sum is formed in 64 bits and then cut down to int, which wraps it just as the
        // service clock would.
        const auto now = static_cast<int>(each.paidMillis + each.secondsLater * 1000);
        EXPECT_EQ(isDailyBonusDue(serviceSeconds(each.paidMillis), now), each.isDue)
            << each.paidMillis << " + " << each.secondsLater;
    }
    // Without an earlier payment the bonus is due at once, whatever the clock says.
    EXPECT_TRUE(isDailyBonusDue(std::nullopt, 0));
}

TEST(Properties, AmountsNeitherWrapNorArriveNegative) {
    // Money is held in 64 bits but arrives as at most the largest int, so a rich player does not
    // turn up poor or in debt. Negative numbers received from the other side become 0.
    PlayerInfo rich;
    rich.money = 9'999'999'999;
    EXPECT_EQ(decodePlayer(encodePlayer(rich)).money, kMaxInt);
    EXPECT_EQ(decodePlayer(RoomService::Common::Hashtable{{"PlayerExp", -5}}).exp, 0);
    EXPECT_EQ(decodeRoom(encodeRoom({.bet = -1'000})).bet, 0);
}

TEST(Properties, MatchingLooksForAffordableWaitingPublicRooms) {
    // "Less than 901" lets in a bet of exactly 900, all the player has. With the last argument
    // true, a range of C3 is accepted instead of a single value. The second limit is beyond 32
    // bits and must not wrap.
    EXPECT_EQ(matchingFilter(900, LobbyLevel::Expert, false), "C0 < 901 AND C3 = 1 AND C2 = 1 AND C4 = 0");
    EXPECT_EQ(matchingFilter(9'999'999'999, LobbyLevel::Master, true),
              "C0 < 10000000000 AND C3 < 3 AND C2 = 1 AND C4 = 0");
}

TEST(GameUtility, TheTablesHoldAtTheirEdges) {
    // A level begins exactly at its threshold: 999 is still level 0 and 1,000 is level 1. Negative
    // experience counts as level 0.
    for (const auto& [exp, level] : {std::pair{-1, 0}, {999, 0}, {1'000, 1}, {99'999, 4}, {100'000, 5}}) {
        EXPECT_EQ(GameUtility::getExpLevel(exp), level) << exp;
    }
    // Leading units that are zero are left out, but those after the first one shown stay, even at
    // zero.
    for (const auto& [seconds, text] : {std::pair{3'600, "1h:0':0s"}, {90, "1':30s"}, {59, "59s"}}) {
        EXPECT_EQ(GameUtility::convertTime(seconds), text);
    }
    // An index before the table yields a usable time instead of reading outside it.
    EXPECT_EQ(GameUtility::getGameTime(-1), 900);
    EXPECT_EQ(GameUtility::getTurnTime(4), 60);
    // 2024 is a leap year, so 1 March is day 31 + 29 + 1 = 61. 2100 is divisible by 100 but not by
    // 400 and has 365 days.
    EXPECT_EQ(GameUtility::getDaysInYears(2024, 3, 1), 61);
    EXPECT_EQ(GameUtility::getDaysInYears(2100, 12, 31), 365);
}

}  // namespace
