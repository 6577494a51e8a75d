/*
 * Checks the move rules by counting all move sequences to a given depth, then the messages of
 * parseFen, and last the command line program built on the same counting. A wrong count tells that
 * some rule lists too many or too few moves, but not which one.
 */
#include <cstdio>

#include "bench/perft/Perft.h"
#include "tests/rules/RulesFixture.h"

namespace {

using PerftTest = RulesFixture;

TEST_F(PerftTest, CountsTheKnownNumbersOfMoveSequences) {
    struct Case {
        ChessGameType game;
        std::string fen;
        int depth;
        std::uint64_t count;
    };
    const std::string middleGame = "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w -";
    // An empty FEN means the opening position. In king chess nine pawns with two steps each, two
    // knights with two each and the king's step to the empty column 5 make 18 + 4 + 1 = 23 moves.
    // No first move hinders a reply, so depth 2 gives 23 * 23 = 529.
    const Case cases[] = {
        {kChinese, "", 1, 44},
        {kChinese, "", 2, 1920},
        {kChinese, "", 3, 79666},
        {kChinese, "", 4, 3290240},
        {kChinese, middleGame, 1, 38},
        {kChinese, middleGame, 2, 1128},
        {kChinese, middleGame, 3, 43929},
        {kChinese, middleGame, 4, 1339047},
        {kKing, "", 1, 23},
        {kKing, "", 2, 529},
        {kKing, "", 3, 13340},
        {kKing, "", 4, 336108},
        {kKing, "r3k3r/9/9/9/9/9/3p5/9/2P1P4/R3K3R w KQkq", 4, 846770},
        {kKing, "r3k3r/1P7/9/9/9/9/3p5/9/2P1P4/R3K3R w KQ", 3, 36401},
        {kKing, "9/9/9/9/9/9/k2p4R/9/2P1P4/4K4 w -", 4, 14165},
    };
    for (const Case& each : cases) {
        start(each.game);
        if (!each.fen.empty()) start(each.game, each.fen);
        EXPECT_EQ(countSequences(board, each.depth), each.count) << each.fen << " to depth " << each.depth;
    }
}

TEST_F(PerftTest, SaysWhatIsWrongWithAPosition) {
    const std::tuple<ChessGameType, const char*, const char*> cases[] = {
        {kChinese, "", "10 rows"},
        {kChinese, "3k5/9/9/9/9/9/9/9/9/4K5 w", "row 0 must have 9 points"},
        {kChinese, "3k5/9/9/9/9/9/9/9/9/Q3K4 w", "'Q' is not a piece"},
        {kChinese, "3k5/9/9/9/9/9/9/9/9/4K4 x", "side to move"},
        {kChinese, "9/9/9/9/9/9/9/9/9/4K4 w", "no king"},
        {kChinese, "3k5/9/9/9/9/9/9/9/9/RRR1K4 w", "more pieces"},
        {kChinese, "3k5/9/9/9/9/9/9/9/9/K8 w", "where it cannot go"},
        {kChinese, "4k4/9/9/9/9/9/9/9/9/4K4 w", "face each other"},
        {kKing, "4k4/9/9/9/9/9/9/9/9/R3K4 w K", "castling rights"},
        {kKing, "4k4/9/9/9/9/9/9/9/9/R2K5 w Q", "castling rights"},
        {kKing, "4k4/9/9/9/9/9/9/9/4R4/4K4 w", "in check"},
        {kKing, "4k4/9/9/9/9/9/9/9/9/4K4 w - e3", "unexpected 'e3'"},
    };
    for (const auto& each : cases) {
        // The game is set first because the same text can be right in one game and wrong in
        // another: Q is a piece in king chess, and generals may not face each other in Chinese
        // chess.
        game_type::set(std::get<0>(each));
        EXPECT_THAT([&each] { parseFen(std::get<1>(each)); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(std::get<2>(each))));
    }
}

TEST(PerftProgram, PrintsTheCountOrOneLineOfError) {
    const auto run = [](const std::string& arguments) {
        FILE* pipe = popen(("'" ZELVANE_BIN_DIR "/zelvane-perft' " + arguments + " 2>&1").c_str(), "r");
        std::string output;
        // The output is read to its end before pclose, which waits for the program and gives its
        // exit status.
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
        return std::pair(pclose(pipe) == 0, output);
    };
    EXPECT_THAT(run("chinese 2"), testing::Pair(true, "1920\n"));
    // Three queens: two of them can only be promoted pawns.
    EXPECT_THAT(run("king 1 '1k7/9/9/9/9/9/9/9/9/4KQQQ1 b - - 0 1'"), testing::Pair(true, "5\n"));
    // The pattern allows a single line break, at the end, so a second line of output fails the
    // test.
    for (const char* wrong : {"dark 1", "king", "king -1", "king 1 '9/9 w'"}) {
        EXPECT_THAT(run(wrong), testing::Pair(false, testing::MatchesRegex("zelvane-perft: [^\n]+\n")))
            << wrong;
    }
}

}  // namespace
