/*
 * Pins down the opening setup: the order of the pieces, the face-down pool of dark chess, and what
 * a reset keeps.
 */
#include "tests/rules/RulesFixture.h"

namespace {

using SetupTest = RulesFixture;
using enum ChessType;

// Records name pieces by id, so the ids are part of what devices exchange.
TEST_F(SetupTest, IdsRunColumnByColumnOnBothSides) {
    const auto describe = [this](int side) {
        std::string text;
        for (const auto& piece : board.chessManagers[side].pieces) {
            // The letters stand in the order of the ChessType values, so "p30 " is a pawn on row
            // 3, column 0.
            text += "pbnrqkc"[static_cast<int>(piece->type)] + std::to_string(piece->row) +
                    std::to_string(piece->col) + ' ';
        }
        return text;
    };
    start(kChinese);
    EXPECT_EQ(describe(0), "p30 r00 n01 c21 p32 b02 q03 p34 k04 q05 p36 b06 n07 c27 p38 r08 ");
    EXPECT_EQ(describe(1), "p60 r90 n91 c71 p62 b92 q93 p64 k94 q95 p66 b96 n97 c77 p68 r98 ");
    start(kKing, 0);
    EXPECT_EQ(describe(0), "p10 r00 p11 n01 p12 b02 p13 q03 p14 k04 p15 p16 b06 p17 n07 p18 r08 ");
    start(kKing, 1);
    // When side 1 starts, its queen stands in column 5 instead of 3 but keeps id 7.
    EXPECT_EQ(describe(1), "p80 r90 p81 n91 p82 b92 p83 q95 p84 k94 p85 p86 b96 p87 n97 p88 r98 ");
}

TEST_F(SetupTest, DarkChessHidesAllButTheGenerals) {
    start(kDark);
    for (ChessManager& side : board.chessManagers) {
        for (const auto& piece : side.pieces) EXPECT_EQ(piece->isDark, piece->type != King);
        EXPECT_THAT(side.darkConfig,
                    testing::UnorderedElementsAre(Pawn, Pawn, Pawn, Pawn, Pawn, Rook, Rook, Knight, Knight,
                                                  Bishop, Bishop, Queen, Queen, Cannon, Cannon));
        // The pool is still full here, so these two are refused for the piece itself: a general is
        // not face-down, and 16 is one past the last id.
        EXPECT_EQ(side.openDarkChess(side.kingIndex, Rook), nullptr);
        EXPECT_EQ(side.openDarkChess(16, Rook), nullptr);
        side.darkConfig.clear();
        EXPECT_EQ(side.getRandomDarkConfig(), None);
    }
}

TEST_F(SetupTest, AResetKeepsThePieceObjectsThatScreensHold) {
    start(kChinese);
    const auto pieces = board.chessManagers[1].pieces;
    play("2191 9091");
    board.resetNewGame(1);
    // Shared pointers compare by address, so the very same objects must return, including the
    // captured one.
    EXPECT_EQ(board.chessManagers[1].pieces, pieces);
    EXPECT_EQ(board.currentTurnId, 1);
}

}  // namespace
