// What the move counts cannot show: dark chess, the order of targets, and rules that depend on the past.
#include "tests/rules/RulesFixture.h"

namespace {

using TargetsTest = RulesFixture;

TEST_F(TargetsTest, AreListedInAFixedOrder) {
    start(kChinese);
    EXPECT_EQ(targetsOf("21"), "31 41 51 61 91 11 20 22 23 24 25 26");
    start(kKing, "9/9/k8/9/9/9/9/9/9/4K4 w");
    EXPECT_EQ(targetsOf("04"), "14 05 03 15 13");
    EXPECT_THAT(board.canMoveList(0, 17), testing::IsEmpty());
}

TEST_F(TargetsTest, AdvisorsAndElephantsAreConfinedOnlyWhileFaceDown) {
    start(kDark);
    EXPECT_EQ(targetsOf("03"), "14");
    play(moveOf("3242", ChessType::Bishop));
    play(moveOf("6858", ChessType::Queen));
    EXPECT_EQ(targetsOf("42"), "60 64 24 20");
    play("0414");
    EXPECT_EQ(targetsOf("58"), "67 47");

    board.undoMove(3, true);
    play(moveOf("0314", ChessType::Queen));
    board.undoMove(1, true);
    EXPECT_EQ(targetsOf("03"), "14");
}

TEST_F(TargetsTest, ARevealedElephantGivesCheckUnlessItsEyeIsBlocked) {
    start(kDark, "4k4/5r3/6B2/9/9/9/9/9/9/3K5 b");
    EXPECT_FALSE(board.checkAttackKing(1));
    EXPECT_EQ(targetsOf("85"), "") << "the chariot is pinned to the eye";
}

TEST_F(TargetsTest, TheThirdCheckingShuttleIsListedButForbidden) {
    const std::string_view position = "4k4/R8/9/9/9/9/9/9/9/3K5 w";
    start(kChinese, position);
    const int rook = board.pieceAt({8, 0})->id;
    play("8090 9484 9080 8494");
    EXPECT_THAT(targetsOf("80"), testing::StartsWith("90! 70 "));
    EXPECT_EQ(board.canMoveChess(0, rook, 9, 0), MoveCheck::RepeatCheck);
    EXPECT_EQ(board.checkPlayerMoveChess(0, rook, 9, 0), MoveCheck::RepeatCheck);
    EXPECT_FALSE(canPlay("8090"));
    EXPECT_TRUE(canPlay("8084"));

    play("0313 9495 1303 9594");
    EXPECT_TRUE(canPlay("8090")) << "a quiet move starts the count again";

    start(kKing, position);
    play("8090 9484 9080 8494");
    EXPECT_TRUE(canPlay("8090"));
}

TEST_F(TargetsTest, EnPassantLastsOneMoveAndTakesThePawnOffTheBoard) {
    start(kKing, "4k4/9/9/9/9/9/3p5/9/2P6/4K4 w");
    play("1232");
    EXPECT_TRUE(canPlay("3322"));
    play("9493 0405");
    EXPECT_FALSE(canPlay("3322"));

    start(kKing, "9/9/9/9/9/9/k2p4R/9/2P6/4K4 w");
    play("1232");
    EXPECT_FALSE(canPlay("3322")) << "both pawns leave the row, and the rook sees the king";

    start(kKing, "9/9/9/9/9/1k7/3p5/9/2P6/4K4 w");
    EXPECT_TRUE(play("1232").record.isKingcapture);
    EXPECT_TRUE(canPlay("3322")) << "it takes the checking pawn";
}

TEST_F(TargetsTest, CastlingNeedsAClearAndSafeWay) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/R3K3R w KQ", true, true},
        {"4k4/9/9/9/9/9/9/9/9/RN2K3R w KQ", false, true},
        {"4k4/4r4/9/9/9/9/9/9/9/R3K3R w KQ", false, false},
        {"4kr3/9/9/9/9/9/9/9/9/R3K3R w KQ", true, false},
        {"2r1k2r1/9/9/9/9/9/9/9/9/R3K3R w KQ", false, true},
        // A pawn does not guard the empty point that the king passes, only the one it lands on.
        {"4k4/9/9/9/9/9/9/9/2p4p1/R3K3R w KQ", true, false},
    };
    for (const auto& [fen, left, right] : cases) {
        start(kKing, fen);
        EXPECT_EQ(canPlay("0402"), left) << fen;
        EXPECT_EQ(canPlay("0406"), right) << fen;
    }
}

TEST_F(TargetsTest, CastlingRightsFollowTheKingAndEachCornersOwnRook) {
    const auto rights = [this] {
        return std::pair(board.chessManagers[0].canCastleLeft(), board.chessManagers[0].canCastleRight());
    };
    const std::tuple<const char*, bool, bool> cases[] = {
        {"0414 9484 1404 8494", false, false},
        {"0010 9484 1000 8494", false, true},
        {"0406", false, false},
        // The left rook walks into the corner where the right one was captured.
        {"0010 5308 1018 9484 1808 8494", false, false},
    };
    for (const auto& [moves, left, right] : cases) {
        start(kKing, "4k4/9/9/9/3b5/9/9/9/9/R3K3R w KQ");
        play(moves);
        EXPECT_EQ(rights(), std::pair(left, right)) << moves;
        board.undoMove(board.bookmark.size(), true);
        EXPECT_EQ(rights(), std::pair(true, true)) << moves;
    }

    start(kKing, "9/P8/4k4/9/9/9/9/9/9/R3K3R w KQ");
    play(moveOf("8090", ChessType::Rook));
    play("7464 9091 6474");
    EXPECT_EQ(rights(), std::pair(true, true)) << "a promoted rook costs none";
}

}  // namespace
