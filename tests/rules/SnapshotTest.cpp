#include <climits>
#include <functional>

#include "tests/rules/RulesFixture.h"

namespace {

using SnapshotTest = RulesFixture;
using enum ChessType;

TEST_F(SnapshotTest, AFaultyOneIsRefusedWholeAndChangesNothing) {
    start(kDark);
    play(moveOf("2191", Rook, Queen));
    play(moveOf("6050", Pawn));
    const BoardSnapshot sound = board.takeSnapshot();

    const std::function<void(BoardSnapshot&)> faults[] = {
        [](auto& s) { s = {}; },
        [](auto& s) { s.currentTurnId = 1; },
        [](auto& s) { s.firstTurnId = 2; },
        [](auto& s) { s.pieces[1].pop_back(); },
        [](auto& s) { s.pieces[0][5].id = 4; },
        [](auto& s) { s.pieces[0][5].homeCol = 3; },
        [](auto& s) { s.pieces[0][8].isDead = true; },
        [](auto& s) { s.pieces[0][8].row = INT_MIN; },
        [](auto& s) { s.pieces[0][8].col = 3; },
        [](auto& s) { s.pieces[0][0].row = 4; },
        [](auto& s) { s.pieces[0][0].type = static_cast<ChessType>(7); },
        [](auto& s) { s.pieces[0][0] = {0, 0, 3, 0, 4, 0, King}; },
        [](auto& s) { s.pieces[0][3].type = Cannon; },
        [](auto& s) { s.pieces[1][2].isDead = false; },
        [](auto& s) {  // With the one revealed in the moves, three chariots.
            s.pieces[0][1].isDark = false;
            s.pieces[0][15].isDark = false;
        },
        [](auto& s) { s.moves[0].chessDieId = 16; },
        [](auto& s) { s.moves[0].chessDieId = 8; },
        [](auto& s) { s.moves[0].deadType = King; },
        [](auto& s) { s.moves[0].fromType = Rook; },
        [](auto& s) { s.moves[0].isKingcapture = true; },
        [](auto& s) { s.moves[0].openedType = None; },
        [](auto& s) { s.moves[1].fRow = 7; },
        [](auto& s) { s.moves[1].playerId = INT_MIN; },
    };
    int index = 0;
    for (const auto& spoil : faults) {
        BoardSnapshot faulty = sound;
        spoil(faulty);
        EXPECT_TRUE(findFault(mirrored(faulty))) << index;
        EXPECT_FALSE(board.load(faulty)) << index;
        ASSERT_EQ(board.takeSnapshot(), sound) << index;
        ++index;
    }
    game_type::set(kChinese);
    EXPECT_TRUE(findFault(sound)) << "it is of another game";
}

TEST_F(SnapshotTest, AShortenedOneKeepsLostCastlingRights) {
    start(kKing, "r3k3r/9/9/9/9/9/9/9/P8/R3K3R w KQkq");
    play("0818 9484 1808 8494 1020");
    ASSERT_TRUE(board.load(withLastMoves(board.takeSnapshot(), 1)));
    EXPECT_FALSE(canPlay("9492"));
    EXPECT_FALSE(canPlay("9496"));
    play("9080");
    EXPECT_TRUE(canPlay("0402"));
    EXPECT_FALSE(canPlay("0406"));
}

TEST_F(SnapshotTest, AShortenedOneMayOpenWithEnPassant) {
    start(kKing, "4k4/9/9/9/9/9/3p5/9/2P6/4K4 w");
    play("1232 3322");
    const BoardSnapshot shortened = withLastMoves(board.takeSnapshot(), 1);
    ASSERT_TRUE(board.load(shortened));
    EXPECT_EQ(board.takeSnapshot(), shortened);
    board.undoMove(1, false);
    EXPECT_NE(board.pieceAt({3, 2}), nullptr);
    board.redoMove(1);
    EXPECT_EQ(board.takeSnapshot(), shortened);
}

}  // namespace
