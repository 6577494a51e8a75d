/*
 * Checks what applyMove reports about a move, which moves isPlayable accepts, how undo and redo
 * walk the record, and how long a replaced piece lives. The fixture's play asks isPlayable before
 * it applies a move, so a wrong step in a test throws instead of spoiling the board.
 */
#include <climits>

#include "tests/rules/RulesFixture.h"

namespace {

using MovesTest = RulesFixture;
using enum ChessType;

TEST_F(MovesTest, KingChessReportsCastlingEnPassantAndPromotion) {
    start(kKing, "r3k3r/1P7/9/9/9/9/3p5/9/2P6/R3K3R w KQk");
    const MoveOutcome castling = play("0406");
    ASSERT_TRUE(castling.castlingRook);
    EXPECT_EQ(castling.castlingRook->from, pointOf("08"));
    EXPECT_EQ(castling.castlingRook->to, pointOf("05"));
    EXPECT_EQ(castling.castlingRook->chessId, board.pieceAt({0, 5})->id);
    EXPECT_FALSE(castling.capturedAt);

    // The white pawn steps from (1, 2) to (3, 2), and the black one on (3, 3) takes it by moving
    // to (2, 2). The captured piece therefore stands on another point than the one moved to.
    const MoveOutcome enPassant = play("9897 1232 3322");
    EXPECT_TRUE(enPassant.isEnPassant);
    EXPECT_EQ(enPassant.capturedAt, pointOf("32"));
    EXPECT_EQ(board.pieceAt({3, 2}), nullptr);

    const MoveOutcome promotion = play(moveOf("8190", Queen));
    EXPECT_TRUE(promotion.isPromotion);
    // The pawn changes column here too, but it takes the rook that stands on its target.
    EXPECT_FALSE(promotion.isEnPassant);
    EXPECT_EQ(promotion.record, (History{8, 1, 9, 0, 0, true, Pawn, Queen, None, 1}));
    EXPECT_TRUE(board.pieceAt({9, 0})->isUpgrade);
}

TEST_F(MovesTest, DarkChessSpendsOnlyTheDrawsThatAMoveNeeds) {
    start(kDark);
    const MoveOutcome capture = play(moveOf("2191", Rook, Queen));
    EXPECT_TRUE(capture.isReveal);
    // The record holds the type the piece moved as, Cannon, the type it turned out to be, Rook,
    // the type drawn for the victim, Queen, and the victim's id, 2.
    EXPECT_EQ(capture.record, (History{2, 1, 9, 1, 0, false, Cannon, Rook, Queen, 2}));
    EXPECT_EQ(countInPool(0, Rook), 1);
    EXPECT_EQ(countInPool(1, Queen), 1);

    EXPECT_EQ(play(moveOf("9091", Pawn, Knight)).record.deadType, None) << "the victim was face-up";
    EXPECT_EQ(play(moveOf("0414", Knight, Knight)).record.openedType, None);
    // Both moves offered Knights that nothing needed: one victim was already face-up, and a
    // general has nothing to reveal. Each pool must still hold its two.
    EXPECT_EQ(countInPool(0, Knight), 2);
    EXPECT_EQ(countInPool(1, Knight), 2);
}

TEST_F(MovesTest, AMoveFromAnotherDeviceMustFitTheRulesWithItsTypes) {
    const auto expectPlayable = [this](std::initializer_list<std::pair<Move, bool>> cases) {
        int index = 0;
        for (const auto& [move, playable] : cases) EXPECT_EQ(board.isPlayable(0, move), playable) << index++;
    };
    start(kChinese);
    EXPECT_FALSE(board.isPlayable(1, moveOf("6050"))) << "out of turn";
    // Besides ordinary illegal moves, this covers types sent along where nothing is revealed or
    // promoted, and coordinates at the ends of int, which pass through mirrored as a received move
    // does.
    expectPlayable({{moveOf("3040"), true},
                    {moveOf("3050"), false},
                    {moveOf("4050"), false},
                    {moveOf("6050"), false},
                    {moveOf("3040", Rook), false},
                    {moveOf("3040", None, Rook), false},
                    {mirrored(Move{{INT_MIN, 0}, {4, 0}}), false},
                    {mirrored(Move{{6, 8}, {INT_MAX, -1}}), false}});

    start(kKing, "4k4/P8/9/9/9/9/9/9/1P7/4K4 w");
    // A pawn that reaches the last row must name a piece it can become, and a pawn that does not
    // reach it must name none.
    expectPlayable({{moveOf("8090", Knight), true},
                    {moveOf("8090"), false},
                    {moveOf("8090", King), false},
                    {moveOf("8090", Pawn), false},
                    {moveOf("8090", Cannon), false},
                    {moveOf("1121", Queen), false}});

    start(kDark);
    // Each side reveals two pawns as Rooks, which uses up both Rooks of its pool. That is why Rook
    // is refused below, for the mover as well as for the victim.
    for (const char* move : {"3040", "6050", "3848", "6858"}) play(moveOf(move, Rook));
    expectPlayable({{moveOf("2191", Pawn, Pawn), true},
                    {moveOf("4041"), true},
                    {moveOf("2191", Rook, Pawn), false},
                    {moveOf("2191", Pawn, Rook), false},
                    {moveOf("2191", King, Pawn), false},
                    {moveOf("2191", None, Pawn), false},
                    {moveOf("2191", Pawn, None), false},
                    {moveOf("4041", static_cast<ChessType>(99)), false}});
}

TEST_F(MovesTest, UndoAndRedoStopAtTheEndsOfTheRecord) {
    start(kChinese);
    play("0010 9080");
    EXPECT_EQ(board.redoMove(1), kNoId);
    EXPECT_EQ(board.undoMove(0, false), kNoId);
    // Asking for more steps than there are takes back what there is: here both moves.
    EXPECT_EQ(board.undoMove(3, false), 1);
    EXPECT_EQ(board.undoMove(1, false), kNoId);
    EXPECT_EQ(board.redoMove(1), 1);
    EXPECT_EQ(board.takeSnapshot().moves.size(), 1U) << "a snapshot ends at the cursor";

    play("9888");
    EXPECT_EQ(board.redoMove(1), kNoId) << "a new move drops what was ahead";
    // With true the undone moves leave the record, so nothing remains to redo.
    board.undoMove(3, true);
    EXPECT_THAT(board.bookmark.marks, testing::IsEmpty());
    EXPECT_EQ(board.currentTurnId, 0);
}

TEST_F(MovesTest, AReplacedPieceLivesExactlyAsLongAsItIsHeld) {
    start(kDark);
    std::shared_ptr<Chess> held = board.chessManagers[0].pieces[0];
    const std::weak_ptr<Chess> watcher = held;
    play(moveOf("3040", Rook));
    // Revealing puts a new object into the manager and leaves the old one unchanged, so a holder
    // still sees the face-down Pawn. Once it lets go, nothing in the board may keep the old piece
    // alive.
    EXPECT_EQ(held->type, Pawn);
    held.reset();
    EXPECT_TRUE(watcher.expired());
}

}  // namespace
