/*
 * Plays games by the real rules, sends their state through `encodeBoardState` and
 * `decodeBoardState`, and compares what arrives. The game type is shared by the whole process, so
 * whatever builds a game sets it before creating the rules, and decoding then runs under the same
 * type. Besides the plain round trip, the tests cover senders and readers that lack some keys,
 * games with more moves than are sent, and tables with one damaged part.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/BoardState.h"
#include "rules/LogicManager.h"

namespace {

using RoomService::Common::Byte;
using RoomService::Common::Hashtable;

// A move that the rules refuse is marked as a failure and not made, but the assertion leaves only
// this function: the caller plays on.
void play(LogicManager& rules, BoardPoint from, BoardPoint to) {
    const Move move = rules.drawMove(from, to);
    ASSERT_TRUE(rules.isPlayable(rules.getCurrentTurnId(), move));
    rules.applyMove(move, "", "");
}

// A dark game in which a face-down piece is revealed and another is captured.
BoardState darkGame() {
    game_type::set(ChessGameType::DarkChess);
    LogicManager rules;
    rules.initNewGame(1);
    play(rules, {7, 1}, {0, 1});
    return {-12'345, 3, {{{37, 850, 2, 2, 0}, {60, 899, 1, 0, 1}}}, rules.takeSnapshot()};
}

TEST(BoardState, ArrivesAsItWasSentInTheStartOrAfterItAndInAnswerToAReturnOrNot) {
    for (const std::optional<int> startLeft : {std::optional<int>(), std::optional(1'250)}) {
        for (const std::optional<int> answeredReturn : {std::optional<int>(), std::optional(3)}) {
            BoardState sent = darkGame();
            sent.startLeft = startLeft;
            sent.answeredReturn = answeredReturn;
            EXPECT_EQ(decodeBoardState(encodeBoardState(sent)), sent);
            // Swapping the sides must not touch the number of the answered return.
            EXPECT_EQ(mirrored(sent).answeredReturn, answeredReturn);
        }
    }
}

TEST(BoardState, FromASenderThatCountsNoRequestsLeavesThemUnknown) {
    BoardState sent = darkGame();
    Hashtable table = encodeBoardState(sent);
    for (const char* key : {"mb", "md", "rb", "rd"}) table.remove(key);
    // `darkGame` gives every count a number, so they are cleared in the expected state too. A
    // missing key must arrive as unknown and not as 0, which is a real count.
    for (BoardState::Side& side : sent.sides) side.takeBacksAsked = side.drawsOffered = std::nullopt;
    EXPECT_EQ(decodeBoardState(table), sent);
}

TEST(BoardState, OfALongGameCarriesTheLastMoves) {
    game_type::set(ChessGameType::ChineseChess);
    LogicManager rules;
    rules.initNewGame(0);
    // Each round takes both rooks one step out and back, four moves in all. With the move after
    // the loop that makes 301, of which the first 45 are not sent.
    for (int round = 0; round < 75; ++round) {
        for (const auto& [from, to] : {std::pair{0, 1}, {9, 8}, {1, 0}, {8, 9}})
            play(rules, {from, 0}, {to, 0});
    }
    // Unlike any move of the loop, so the comparison of the last move cannot be met by a shuttling
    // rook.
    play(rules, {3, 4}, {4, 4});

    const BoardState sent{.sides = {}, .board = rules.takeSnapshot()};
    // A refused state becomes one without moves, which then fails the check of the size.
    const BoardSnapshot got = decodeBoardState(encodeBoardState(sent)).value_or(BoardState{}).board;
    ASSERT_EQ(got.moves.size(), 256U);
    EXPECT_EQ(got.moves.back().move(), sent.board.moves.back().move());
    EXPECT_EQ(got.pieces, sent.board.pieces);
}

// Side 0's rook on (0, 0) goes out and back, and its pawn in front of it is promoted; then both shuttle
// knights until those first moves are beyond the last 256.
BoardSnapshot kingGameWithALostCastlingAndAPromotion() {
    game_type::set(ChessGameType::KingChess);
    LogicManager rules;
    rules.initNewGame(0);
    const std::vector<std::pair<BoardPoint, BoardPoint>> own{
        {{1, 0}, {3, 0}}, {{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}, {{3, 0}, {4, 0}},
        {{4, 0}, {5, 0}}, {{5, 0}, {6, 0}}, {{6, 0}, {7, 0}}, {{7, 0}, {8, 1}}};
    // Answers every move of side 0, out on even turns and back on odd ones, so the one counter
    // must run on through all the loops.
    const auto blackKnight = [&rules](int turn) {
        turn % 2 == 0 ? play(rules, {9, 7}, {7, 8}) : play(rules, {7, 8}, {9, 7});
    };
    int turn = 0;
    for (const auto& [from, to] : own) {
        play(rules, from, to);
        blackKnight(turn++);
    }
    // Built by hand, since `drawMove` is given two squares and no choice of piece.
    const Move promotion{{8, 1}, {9, 0}, ChessType::Queen};
    EXPECT_TRUE(rules.isPlayable(0, promotion));
    rules.applyMove(promotion, "", "");
    blackKnight(turn++);
    // Eight opening moves, the promotion and 130 shuttles, each with its answer, make 278 moves.
    // The last 256 leave out the first 22, and the promotion was the 17th.
    for (int round = 0; round < 130; ++round) {
        round % 2 == 0 ? play(rules, {0, 7}, {2, 6}) : play(rules, {2, 6}, {0, 7});
        blackKnight(turn++);
    }
    return rules.takeSnapshot();
}

TEST(BoardState, CarriesALostCastlingApartFromPromotionSoThatOlderReadersSeeAPlainRook) {
    constexpr int kRook = 1;
    constexpr int kPromotedPawn = 0;
    const BoardState sent{.sides = {}, .board = kingGameWithALostCastlingAndAPromotion()};
    ASSERT_GT(sent.board.moves.size(), 256U);
    const BoardSnapshot shortened = withLastMoves(sent.board, BoardState::kMaxMoves);
    // On a rook this flag stands for the lost castling. The rook is back on its first square and
    // the moves that took it away are cut off, so nothing else would tell that it ever moved.
    ASSERT_TRUE(shortened.pieces[0][kRook].isUpgrade);
    ASSERT_EQ(shortened.pieces[0][kPromotedPawn].type, ChessType::Queen);

    const Hashtable wire = encodeBoardState(sent);
    const std::optional<BoardState> got = decodeBoardState(wire);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->board.pieces, shortened.pieces);

    // A reader that knows nothing of lost castlings goes by the flags alone.
    const auto promotedFlag = [&wire](int id) -> bool {
        // Keys 0 and 1 of the state hold the pieces of each side by id. In a piece's entry, key 1
        // is a list of flags whose second one means promoted.
        const Hashtable entry = wire.get<Hashtable>(Byte{0}).get<Hashtable>(static_cast<Byte>(id));
        return entry.get<std::vector<bool>>(Byte{1}).at(1);
    };
    EXPECT_FALSE(promotedFlag(kRook));
    EXPECT_TRUE(promotedFlag(kPromotedPawn));
    Hashtable older = wire;
    for (const Byte side : {Byte{0}, Byte{1}}) {
        Hashtable pieces;
        for (const auto& [id, value] : wire.get<Hashtable>(side)) {
            Hashtable entry = value.get<Hashtable>();
            // The lost castling travels under key 2. Without it, today's decoder sees what a
            // reader that ignores the key would see.
            entry.remove(Byte{2});
            pieces.append(id, entry);
        }
        older.put(side, pieces);
    }
    const std::optional<BoardState> seenByOlder = decodeBoardState(older);
    ASSERT_TRUE(seenByOlder);
    const PieceState& rook = seenByOlder->board.pieces[0][kRook];
    const PieceState& promoted = seenByOlder->board.pieces[0][kPromotedPawn];
    EXPECT_EQ(std::pair(rook.type, rook.isUpgrade), std::pair(ChessType::Rook, false));
    EXPECT_EQ(std::pair(promoted.type, promoted.isUpgrade), std::pair(ChessType::Queen, true));
}

TEST(BoardState, IsRefusedWholeWhenAnyPartIsWrong) {
    // The inner table is changed as a copy, so it has to be put back to have any effect.
    const auto changeEntry = [](Byte tableKey, Byte key, const RoomService::Common::Object& value) {
        return [=](Hashtable& state) {
            auto table = state.get<Hashtable>(tableKey);
            table.put(key, value);
            state.put(tableKey, table);
        };
    };
    const Hashtable shortPiece{{Byte{0}, std::vector<int>{0, 0, 0}}, {Byte{1}, std::vector<bool>(3)}};
    // Each damage is done alone to a fresh state, so a refusal can only be due to that one. Side 1
    // opened `darkGame` and made its single move, so a turn of 1 is in range but contradicts the
    // moves.
    const std::vector<std::pair<const char*, std::function<void(Hashtable&)>>> damages{
        {"no side to move", [](Hashtable& state) { state.put("ti", 2); }},
        {"the wrong side to move", [](Hashtable& state) { state.put("ti", 1); }},
        {"a negative round", [](Hashtable& state) { state.put("cr", -1); }},
        {"wins that would overflow", [](Hashtable& state) { state.put("rw", 2'147'483'647); }},
        {"a negative count of requests", [](Hashtable& state) { state.put("mb", -1); }},
        {"a count of requests that is text", [](Hashtable& state) { state.put("rd", "one"); }},
        {"a start that ended before it was sent", [](Hashtable& state) { state.put("cs", -1); }},
        {"no moves table", [](Hashtable& state) { state.remove(Byte{2}); }},
        {"a short piece", changeEntry(0, 3, shortPiece)},
        {"a piece beyond the list", changeEntry(1, 200, shortPiece)},
        {"a move that is a number", changeEntry(2, 0, 7)},
    };
    for (const auto& [what, damage] : damages) {
        Hashtable state = encodeBoardState(darkGame());
        damage(state);
        EXPECT_FALSE(decodeBoardState(state)) << what;
    }
    // Something that is no table at all is refused in the same way.
    EXPECT_FALSE(decodeBoardState("text"));
}

}  // namespace
