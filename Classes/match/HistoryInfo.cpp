/*
 * Copies pieces between the live game and their stored records, and turns a whole record into the
 * snapshot that the rules load. The setters only fill in fields; toSnapshot works out who began
 * from the round.
 */
#include "match/HistoryInfo.h"

#include "base/Log.h"
#include "rules/Chess.h"

ChessData::ChessData(const Chess& piece)
    : PieceState{piece.ownerId, piece.id,   piece.homeRow, piece.homeCol,   piece.row,
                 piece.col,     piece.type, piece.isDead,  piece.isUpgrade, piece.isDark} {}

std::shared_ptr<Chess> ChessData::cloneChess() const {
    std::shared_ptr<Chess> piece = Chess::create(type);
    if (!piece) return nullptr;
    piece->ownerId = ownerId;
    piece->id = id;
    piece->setHomePosition(homeRow, homeCol);
    piece->row = row;
    piece->col = col;
    piece->isDead = isDead;
    piece->isUpgrade = isUpgrade;
    piece->isDark = isDark;
    return piece;
}

void ChessData::printData() const {
    logging::debug(
        "chess ownerId {}, id {}, homeRow {}, homeCol {}, row {}, col {}, type {}, isDead {:d}, "
        "isUpgrade {:d}, isDark {:d}",
        ownerId, id, homeRow, homeCol, row, col, static_cast<int>(type), isDead, isUpgrade, isDark);
}

void HistoryInfo::setMatchInfo(int gameSeconds, int turnSeconds, bool bottomIsFirstPlayer, int round,
                               int sideToMove) {
    gameTime = gameSeconds;
    turnTime = turnSeconds;
    isMyFirstTurn = bottomIsFirstPlayer;
    countRound = round;
    turnId = sideToMove;
}

void HistoryInfo::setMyInfo(std::int64_t money, std::int64_t exp, int wins) {
    myMoney = money;
    myExp = exp;
    myWin = wins;
}

void HistoryInfo::setRivalInfo(std::int64_t money, std::int64_t exp, std::string name, std::string language,
                               std::string avatar, int wins) {
    rivalMoney = money;
    rivalExp = exp;
    rivalName = std::move(name);
    rivalLanguage = std::move(language);
    rivalAvatar = std::move(avatar);
    rivalWin = wins;
}

// Loading reads as many records as these counts say, while saving goes through the vectors, so
// each count has to match the size of its vector.
void HistoryInfo::setChessInfo(int numMy, int numRival, int numMove) {
    numMyChesses = numMy;
    numRivalChesses = numRival;
    numMoveData = numMove;
}

BoardSnapshot HistoryInfo::toSnapshot() const {
    BoardSnapshot snapshot;
    snapshot.pieces[0].assign(myChesses.begin(), myChesses.end());
    snapshot.pieces[1].assign(rivalChesses.begin(), rivalChesses.end());
    snapshot.moves.assign(moves.begin(), moves.end());
    snapshot.currentTurnId = turnId;
    // The right to begin alternates by round. If the bottom side is the first player, it begins in
    // round 0 (side 0) and the other side in round 1 (side 1).
    snapshot.firstTurnId = isMyFirstTurn == (countRound % 2 == 0) ? 0 : 1;
    return snapshot;
}
