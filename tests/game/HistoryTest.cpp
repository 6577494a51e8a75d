/*
 * Tests how `HistoryManager` keeps finished games, first in memory only and then with saving on.
 * `gameNumber` builds a game with one real move, and `idsIn` reduces a store to its ids, newest
 * first. The fixture is needed for its open store; the game itself is not launched.
 */
#include <gmock/gmock.h>

#include "engine/io/UserDefaults.h"
#include "match/HistoryManager.h"
#include "rules/LogicManager.h"
#include "tests/game/GameFixture.h"

namespace {

using testing::ElementsAre;

std::shared_ptr<HistoryInfo> gameNumber(int number) {
    game_type::set(ChessGameType::DarkChess);
    LogicManager rules;
    rules.initNewGame(0);
    rules.applyMove(rules.drawMove({2, 1}, {9, 1}), "", "");

    // A bet of 0 is a real one, in the room of a player without coins.
    auto info = std::make_shared<HistoryInfo>(std::to_string(number), 0, 1'800'000'000, GameResult::Lose);
    info->gameType = ChessGameType::DarkChess;
    info->setMatchInfo(900, 60, false, 1, 1);
    // The rival's money does not fit in 32 bits, so a store that cut it short would be noticed.
    info->setRivalInfo(9'999'999'999, 7, "Bob", "fr", "", 2);
    for (const auto& piece : rules.chessManagers[0].pieces) info->myChesses.emplace_back(*piece);
    for (const auto& piece : rules.chessManagers[1].pieces) info->rivalChesses.emplace_back(*piece);
    info->moves.emplace_back(rules.bookmark.marks.front());
    info->setChessInfo(16, 16, 1);
    return info;
}

std::vector<std::string> idsIn(const HistoryManager& store) {
    std::vector<std::string> ids;
    for (const auto& info : store.getListHistoryInfo()) ids.push_back(info->id);
    return ids;
}

using HistoryStore = GameFixture;

TEST_F(HistoryStore, KeepsTheNewestGamesThatItHasSlotsForAndWritesNothing) {
    HistoryManager store;
    for (int number = 1; number <= 4; ++number) store.addHistoryInfo(gameNumber(number));
    // There are three slots at first, so the fourth game pushes out the first. With four slots the
    // fifth game pushes out none.
    EXPECT_THAT(idsIn(store), ElementsAre("4", "3", "2"));
    store.setNumUnlockedSlot(4);
    store.addHistoryInfo(gameNumber(5));
    EXPECT_THAT(idsIn(store), ElementsAre("5", "4", "3", "2"));
    EXPECT_EQ(HistoryInfo::loadHistoryInfo("5"), nullptr);
}

TEST_F(HistoryStore, WithSavingOnReadsItsGamesBackAndDeletesThoseThatLeave) {
    HistoryManager store;
    store.saveEnabled = true;
    for (int number = 1; number <= 4; ++number) store.addHistoryInfo(gameNumber(number));
    // Game 4 is stored already, and saving it a second time reports false.
    EXPECT_FALSE(gameNumber(4)->saveHistoryInfo());
    for (const char* key : {"HistoryInfoBetTime1", "HistoryChessRow1_1_15", "HistoryDataFRow1_0"}) {
        // -7 is what comes back for a missing key, so it shows that game 1 left nothing under
        // these.
        EXPECT_EQ(engine::user_defaults::getInt(key, -7), -7) << key;
    }

    // Another type is current during loading, so the games must bring back their own.
    game_type::set(ChessGameType::ChineseChess);
    HistoryManager later;
    later.loadListId();
    ASSERT_THAT(idsIn(later), ElementsAre("4", "3", "2"));
    const HistoryInfo loaded = *later.getListHistoryInfo().front();
    EXPECT_EQ(loaded.toSnapshot(), store.getListHistoryInfo().front()->toSnapshot());
    EXPECT_EQ(loaded.gameType, ChessGameType::DarkChess);
    EXPECT_EQ(loaded.rivalMoney, 9'999'999'999);
    EXPECT_EQ(loaded.result, GameResult::Lose);

    store.removeAllHistory();
    // `later` still lists three games here, so loading must replace its list and not add to it.
    later.loadListId();
    EXPECT_THAT(idsIn(later), ElementsAre());
}

}  // namespace
