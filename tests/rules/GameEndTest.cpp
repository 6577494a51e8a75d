/*
 * Checks when a game counts as won, drawn or still running, both in the outcome of a move and in a
 * direct call of checkGameEnd. Positions come from FEN text through the fixture's start, and the
 * two version arguments decide which draw rules apply.
 */
#include "tests/rules/RulesFixture.h"

namespace {

using GameEndTest = RulesFixture;
using enum GameResult;

TEST_F(GameEndTest, ASideWithoutAMoveLosesUnlessItIsAKingChessStalemate) {
    // In the first row the chariot goes from (7, 1) to (9, 1) and checks along row 9 while the
    // other holds row 8: mate. Without that second chariot the general steps down, and play goes
    // on. In the king chess row the queen on (7, 1) covers every way out of the corner without
    // giving check, hence the draw.
    const std::tuple<ChessGameType, const char*, const char*, GameResult> cases[] = {
        {kChinese, "4k4/R8/1R7/9/9/9/9/9/9/3K5 w", "7191", Win},
        {kDark, "4k4/R8/1R7/9/9/9/9/9/9/3K5 w", "7191", Win},
        {kKing, "4k4/R8/1R7/9/9/9/9/9/9/3K5 w", "7191", Win},
        {kChinese, "4k4/9/1R7/9/9/9/9/9/9/3K5 w", "7191", NotEnded},
        {kChinese, "3k5/9/R8/9/9/9/9/9/9/4K4 w", "7080", Win},
        {kDark, "3k5/9/R8/9/9/9/9/9/9/4K4 w", "7080", Win},
        {kKing, "k8/9/9/1Q7/9/9/9/9/9/4K4 w", "6171", Draw},
    };
    for (const auto& [game, fen, move, result] : cases) {
        start(game, fen);
        EXPECT_EQ(play(move).result, result) << fen;
        // Results are told from the view of side 0, so after the switch a Win must read Lose,
        // while Draw and NotEnded stay.
        board.switchSide();
        EXPECT_EQ(board.checkGameEnd(kVersion, kVersion), result == Win ? Lose : result) << fen;
    }
}

TEST_F(GameEndTest, TooLittleMaterialIsADrawWhenBothVersionsKnowIt) {
    // Versions compare as text, which is why 1.10.0 is too old here although 1.9.0 is enough: "1"
    // sorts before "9".
    const std::tuple<ChessGameType, const char*, const char*, const char*> cases[] = {
        {kChinese, "2bak4/9/9/9/9/9/9/9/9/2BK1A3 w", "1.9.0", "1.8.9"},
        {kChinese, "2bak4/9/9/9/9/9/9/9/9/2BK1A3 w", "2.3.0", "1.10.0"},
        {kDark, "2bak4/9/9/9/9/9/9/9/9/2BK1A3 w", "1.3.0", "1.2.9"},
        {kKing, "1n2k4/9/9/9/9/9/9/9/9/2B1K4 w", "1.8.0", "1.7.9"},
    };
    for (const auto& [game, fen, enough, tooOld] : cases) {
        start(game, fen);
        EXPECT_EQ(board.checkGameEnd(enough, enough), Draw) << fen;
        EXPECT_EQ(board.checkGameEnd(enough, tooOld), NotEnded) << fen;
        EXPECT_EQ(board.checkGameEnd(tooOld, enough), NotEnded) << fen;
    }
}

TEST_F(GameEndTest, PlayGoesOnWithMaterialLeftOrAKingInCheck) {
    // A lone knight is too little material, but in the last row it checks the king from (2, 3),
    // and that keeps the game open.
    const std::pair<ChessGameType, const char*> cases[] = {
        {kChinese, "4k4/9/9/9/9/9/P8/9/9/3K5 w"}, {kChinese, "1n2k4/9/9/9/9/9/9/9/9/3K5 w"},
        {kKing, "4k4/9/9/9/9/9/9/9/9/1NB1K4 w"},  {kKing, "3qk4/9/9/9/9/9/9/9/9/4K4 w"},
        {kKing, "4k4/9/9/9/9/9/9/3n5/9/4K4 w"},
    };
    for (const auto& [game, fen] : cases) {
        start(game, fen);
        EXPECT_EQ(board.checkGameEnd(kVersion, kVersion), NotEnded) << fen;
    }
}

TEST_F(GameEndTest, AFaceDownAdvisorIsMaterialUntilItIsRevealed) {
    game_type::set(kDark);
    BoardSnapshot position = parseFen("5k3/9/9/9/9/9/9/9/9/3AK4 w");
    // Index 6 is the advisor that starts in column 3.
    position.pieces[0][6].isDark = true;
    ASSERT_TRUE(board.load(position));
    EXPECT_EQ(board.checkGameEnd(kVersion, kVersion), NotEnded);
    EXPECT_EQ(play(moveOf("0314", ChessType::Queen)).result, Draw);
}

TEST_F(GameEndTest, TheEighthShuttleIsADrawWhenBothVersionsKnowIt) {
    for (const ChessGameType game : {kChinese, kDark, kKing}) {
        start(game, "r3k4/9/9/9/9/9/9/9/9/3K4R w");
        // Four moves bring the position back, so the eighth shows it for the third time, counting
        // the start.
        EXPECT_EQ(play("0818 9080 1808 8090 0818 9080 1808").result, NotEnded);
        EXPECT_EQ(play("8090").result, Draw);
        const GameResult withOldVersion = game == kKing ? Draw : NotEnded;
        EXPECT_EQ(board.checkGameEnd("2.2.9", kVersion), withOldVersion);
        EXPECT_EQ(board.checkGameEnd(kVersion, "10.0.0"), withOldVersion) << "versions compare as text";
    }
}

TEST_F(GameEndTest, AForbiddenRepeatedCheckStillCountsAsAMove) {
    start(kChinese, "4k4/R8/9/9/9/9/9/9/8r/3K4r w");
    EXPECT_EQ(board.checkGameEnd(kVersion, kVersion), Lose);

    // After two checks by the chariot a third is listed, although it would not lift the mate.
    board.bookmark.addMark({8, 0, 9, 0, 0, true});
    // The marks change the record alone: the chariot still stands on (8, 0), where this second one
    // ends. The targets were worked out before the marks came in, so both calculations have to run
    // again.
    board.bookmark.addMark({9, 0, 8, 0, 0, true});
    board.calculateChessTargets(0);
    board.calculateFinalChessTargets(0);
    EXPECT_EQ(targetsOf("80"), "90!");
    EXPECT_EQ(board.checkGameEnd(kVersion, kVersion), NotEnded);
}

}  // namespace
