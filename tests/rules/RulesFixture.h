// A board for the tests of the rules. A point is written as two digits, row then column, and a move as
// two points: "0121" goes from (0, 1) to (2, 1).
#pragma once

#include <algorithm>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "bench/perft/Fen.h"
#include "rules/LogicManager.h"

inline constexpr auto kKing = ChessGameType::KingChess;
inline constexpr auto kChinese = ChessGameType::ChineseChess;
inline constexpr auto kDark = ChessGameType::DarkChess;
inline constexpr std::string_view kVersion = "2.3.0";

inline BoardPoint pointOf(std::string_view text) {
    return {text[0] - '0', text[1] - '0'};
}

inline Move moveOf(std::string_view text, ChessType opened = ChessType::None,
                   ChessType dead = ChessType::None) {
    return {pointOf(text), pointOf(text.substr(2)), opened, dead};
}

class RulesFixture : public testing::Test {
protected:
    void start(ChessGameType type, int firstSide = 0) {
        game_type::set(type);
        board.initNewGame(firstSide);
    }

    void start(ChessGameType type, std::string_view fen) {
        game_type::set(type);
        ASSERT_TRUE(board.load(parseFen(fen)));
    }

    MoveOutcome play(const Move& move) {
        if (!board.isPlayable(board.currentTurnId, move)) {
            throw std::logic_error("not playable, as move " + std::to_string(board.getNumTurn() + 2));
        }
        return board.applyMove(move, kVersion, kVersion);
    }

    // Plays moves separated by spaces, and answers the outcome of the last.
    MoveOutcome play(const std::string& moves) {
        std::istringstream words(moves);
        MoveOutcome outcome;
        for (std::string word; words >> word;) outcome = play(moveOf(word));
        return outcome;
    }

    bool canPlay(std::string_view move) const { return board.isPlayable(board.currentTurnId, moveOf(move)); }

    // In list order; a forbidden one is followed by "!".
    std::string targetsOf(std::string_view point) const {
        const Chess* piece = board.pieceAt(pointOf(point));
        std::string text;
        for (const TargetChess& target : board.canMoveList(piece->ownerId, piece->id)) {
            if (!text.empty()) text += ' ';
            text += std::to_string(target.row) + std::to_string(target.col);
            if (target.type == MoveCheck::RepeatCheck) text += '!';
        }
        return text;
    }

    auto countInPool(int side, ChessType type) const {
        return std::ranges::count(board.chessManagers[side].darkConfig, type);
    }

    LogicManager board;
};
