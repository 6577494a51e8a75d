// One slot of the history: a finished online game, an empty slot or a locked one.
// A game can be written to the user defaults under its id, and read back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "rules/BoardSnapshot.h"

class Chess;

// A piece as it stood at the end.
struct ChessData : PieceState {
    ChessData() = default;
    explicit ChessData(const PieceState& state) : PieceState(state) {}
    explicit ChessData(const Chess& piece);

    // A piece on no board; null when the type names no kind.
    std::shared_ptr<Chess> cloneChess() const;
    void printData() const;

    void saveWithRoomId(const std::string& matchId) const;
    static ChessData loadData(const std::string& matchId, int ownerId, int index);
    static void deleteData(const std::string& matchId, int ownerId, int pieceId);
};

struct MoveData : History {
    MoveData() = default;
    explicit MoveData(const History& record) : History(record) {}

    History cloneHistory() const { return static_cast<const History&>(*this); }

    void saveMoveData(const std::string& matchId, int index) const;
    static MoveData loadMoveData(const std::string& matchId, int index);
    static void deleteMoveData(const std::string& matchId, int index);
};

// "My" is the side that was at the bottom. Amounts and counts are those from before the game.
struct HistoryInfo {
    // An empty slot.
    HistoryInfo() = default;
    // A locked slot.
    explicit HistoryInfo(std::int64_t price) : isUnlocked(false), unlockPrice(price) {}
    // A finished game.
    HistoryInfo(std::string id, int bet, std::int64_t time, GameResult result)
        : id(std::move(id)), bet(bet), time(time), result(result), isEmpty(false) {}

    void setMatchInfo(int gameSeconds, int turnSeconds, bool bottomIsFirstPlayer, int round, int sideToMove);
    void setMyInfo(std::int64_t money, std::int64_t exp, int wins);
    void setRivalInfo(std::int64_t money, std::int64_t exp, std::string name, std::string language,
                      std::string avatar, int wins);
    void setChessInfo(int numMy, int numRival, int numMove);

    // The final position with its moves, for the rules to load.
    BoardSnapshot toSnapshot() const;

    // False, and nothing written, when a game with this id is stored already.
    bool saveHistoryInfo() const;
    // Null when no such game is stored.
    static std::shared_ptr<HistoryInfo> loadHistoryInfo(const std::string& matchId);
    void deleteHistoryInfo(const std::string& matchId) const;

    std::string id;  // The time as text.
    int bet = 0;
    std::int64_t time = 0;
    GameResult result = GameResult::Draw;
    bool isUnlocked = true;
    std::int64_t unlockPrice = 0;
    bool isEmpty = true;

    ChessGameType gameType = ChessGameType::ChineseChess;
    int turnId = 0;
    int countRound = 0;
    bool isMyFirstTurn = false;
    int gameTime = 0;
    int turnTime = 0;

    std::vector<ChessData> myChesses;
    std::vector<ChessData> rivalChesses;
    std::vector<MoveData> moves;
    int numMyChesses = 0;
    int numRivalChesses = 0;
    int numMoveData = 0;

    std::int64_t myMoney = 0;
    std::int64_t myExp = 0;
    int myWin = 0;
    std::int64_t rivalMoney = 0;
    std::int64_t rivalExp = 0;
    std::string rivalName;
    std::string rivalAvatar;
    std::string rivalLanguage;
    int rivalWin = 0;
};
