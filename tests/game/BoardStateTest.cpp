#include <functional>

#include <gtest/gtest.h>

#include "game/BoardState.h"
#include "rules/LogicManager.h"

namespace {

using RoomService::Common::Byte;
using RoomService::Common::Hashtable;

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

TEST(BoardState, ArrivesAsItWasSent) {
    const BoardState sent = darkGame();
    EXPECT_EQ(decodeBoardState(encodeBoardState(sent)), sent);
}

TEST(BoardState, FromASenderThatCountsNoRequestsLeavesThemUnknown) {
    BoardState sent = darkGame();
    Hashtable table = encodeBoardState(sent);
    for (const char* key : {"mb", "md", "rb", "rd"}) table.remove(key);
    for (BoardState::Side& side : sent.sides) side.takeBacksAsked = side.drawsOffered = std::nullopt;
    EXPECT_EQ(decodeBoardState(table), sent);
}

TEST(BoardState, OfALongGameCarriesTheLastMoves) {
    game_type::set(ChessGameType::ChineseChess);
    LogicManager rules;
    rules.initNewGame(0);
    for (int round = 0; round < 75; ++round) {
        for (const auto& [from, to] : {std::pair{0, 1}, {9, 8}, {1, 0}, {8, 9}})
            play(rules, {from, 0}, {to, 0});
    }
    play(rules, {3, 4}, {4, 4});

    const BoardState sent{.sides = {}, .board = rules.takeSnapshot()};
    const BoardSnapshot got = decodeBoardState(encodeBoardState(sent)).value_or(BoardState{}).board;
    ASSERT_EQ(got.moves.size(), 256U);
    EXPECT_EQ(got.moves.back().move(), sent.board.moves.back().move());
    EXPECT_EQ(got.pieces, sent.board.pieces);
}

TEST(BoardState, IsRefusedWholeWhenAnyPartIsWrong) {
    const auto changeEntry = [](Byte tableKey, Byte key, const RoomService::Common::Object& value) {
        return [=](Hashtable& state) {
            auto table = state.get<Hashtable>(tableKey);
            table.put(key, value);
            state.put(tableKey, table);
        };
    };
    const Hashtable shortPiece{{Byte{0}, std::vector<int>{0, 0, 0}}, {Byte{1}, std::vector<bool>(3)}};
    const std::vector<std::pair<const char*, std::function<void(Hashtable&)>>> damages{
        {"no side to move", [](Hashtable& state) { state.put("ti", 2); }},
        {"the wrong side to move", [](Hashtable& state) { state.put("ti", 1); }},
        {"a negative round", [](Hashtable& state) { state.put("cr", -1); }},
        {"wins that would overflow", [](Hashtable& state) { state.put("rw", 2'147'483'647); }},
        {"a negative count of requests", [](Hashtable& state) { state.put("mb", -1); }},
        {"a count of requests that is text", [](Hashtable& state) { state.put("rd", "one"); }},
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
    EXPECT_FALSE(decodeBoardState("text"));
}

}  // namespace
