// The stored form of a game. Each record lists its keys once; saving, loading and deleting visit that list.

#include <type_traits>

#include "base/Log.h"
#include "engine/io/UserDefaults.h"
#include "match/HistoryInfo.h"

namespace defaults = engine::user_defaults;

namespace {

// Doubles as the mark of a stored game: isStored looks for this key alone.
constexpr const char* kBetKey = "HistoryInfoBetTime";

// Info is const when saving and deleting and mutable when loading, which is why it is a template
// parameter. A field added here is saved, loaded and deleted alike. Games already stored are found
// by these exact texts, so a renamed key loses its old values.
template <typename Info, typename Visitor>
void visitGame(Info& info, const Visitor& visit) {
    visit(kBetKey, info.bet);
    visit("HistoryInfoCurTime", info.time);
    visit("HistoryInfoResult", info.result);
    visit("HistoryInfoGameTime", info.gameTime);
    visit("HistoryInfoTurnTime", info.turnTime);
    visit("HistoryInfoIsMyFirstTurn", info.isMyFirstTurn);
    visit("HistoryInfoCountRound", info.countRound);
    visit("HistoryInfoTurnId", info.turnId);
    visit("HistoryInfoMyMoney", info.myMoney);
    visit("HistoryInfoMyExp", info.myExp);
    visit("HistoryInfoMyWin", info.myWin);
    visit("HistoryInfoRivalMoney", info.rivalMoney);
    visit("HistoryInfoRivalExp", info.rivalExp);
    visit("HistoryInfoRivalWin", info.rivalWin);
    visit("HistoryInfoRivalName", info.rivalName);
    visit("HistoryInfoRivalLanguage", info.rivalLanguage);
    visit("HistoryInfoRivalAvatar", info.rivalAvatar);
    // loadHistoryInfo needs these three counts to know how many piece and move records to read.
    visit("HistoryInfoNumMyChesses", info.numMyChesses);
    visit("HistoryInfoNumRivalChesses", info.numRivalChesses);
    visit("HistoryInfoNumMoveData", info.numMoveData);
    visit("HistoryInfoGameType", info.gameType);
}

template <typename Piece, typename Visitor>
void visitPiece(Piece& piece, const Visitor& visit) {
    // The owner and the id are not listed, because they are part of the key's suffix and loadData
    // sets them from its arguments.
    visit("HistoryChessHomeRow", piece.homeRow);
    visit("HistoryChessHomeCol", piece.homeCol);
    visit("HistoryChessRow", piece.row);
    visit("HistoryChessCol", piece.col);
    visit("HistoryChessType", piece.type);
    visit("HistoryChessIsDead", piece.isDead);
    visit("HistoryChessIsUpgrade", piece.isUpgrade);
    visit("HistoryChessIsDark", piece.isDark);
}

// A move's keys are all integers, so its flag travels beside it as one.
template <typename Record, typename Flag, typename Visitor>
void visitMove(Record& move, Flag& isCheck, const Visitor& visit) {
    visit("HistoryDataFRow", move.fRow);
    visit("HistoryDataFCol", move.fCol);
    visit("HistoryDataSRow", move.sRow);
    visit("HistoryDataSCol", move.sCol);
    visit("HistoryDataPlayerId", move.playerId);
    visit("HistoryDataIsKingcapture", isCheck);
    visit("HistoryDataChessDieId", move.chessDieId);
    visit("HistoryDataOpenedType", move.openedType);
    visit("HistoryDataFromType", move.fromType);
    visit("HistoryDataDeadType", move.deadType);
}

// The store has no 64-bit integers; those go as doubles.
struct Save {
    template <typename T>
    void operator()(const char* prefix, const T& value) const {
        // The prefix names the field and the suffix the record: the row of piece 3 of side 1 in
        // game "77" goes under "HistoryChessRow77_1_3".
        const std::string key = prefix + suffix;
        if constexpr (std::is_same_v<T, bool>) {
            defaults::setBool(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            defaults::setString(key, value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // A double holds whole numbers exactly up to 2 to the power of 53; beyond that the
            // lowest digits may be lost.
            defaults::setDouble(key, static_cast<double>(value));
        } else {
            // Takes plain integers and enums. The tests above match exact types, so a field of
            // another wide type would end up here and be cut to an int.
            defaults::setInt(key, static_cast<int>(value));
        }
    }

    std::string suffix;
};

// Its branches must mirror those of Save, so that each value is read as the kind it was written
// as. The second argument of each read is the result for a missing key.
struct Load {
    template <typename T>
    void operator()(const char* prefix, T& value) const {
        const std::string key = prefix + suffix;
        if constexpr (std::is_same_v<T, bool>) {
            // A missing flag reads as true, so a piece without a record would come back dead,
            // upgraded and dark.
            value = defaults::getBool(key, true);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = defaults::getString(key, "");
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            value = static_cast<T>(defaults::getDouble(key, 0));
        } else if constexpr (std::is_same_v<T, ChessGameType>) {
            // A record that has no game type is taken to be of the current one.
            value = static_cast<T>(defaults::getInt(key, static_cast<int>(game_type::current())));
        } else {
            value = static_cast<T>(defaults::getInt(key, 0));
        }
    }

    std::string suffix;
};

struct Delete {
    // The value is not read; it is accepted only so that the same visit functions can be used.
    template <typename T>
    void operator()(const char* prefix, const T& /*value*/) const {
        defaults::remove(prefix + suffix);
    }

    std::string suffix;
};

std::string pieceSuffix(const std::string& matchId, int ownerId, int pieceId) {
    return fmt::format("{}_{}_{}", matchId, ownerId, pieceId);
}

std::string moveSuffix(const std::string& matchId, int index) {
    return fmt::format("{}_{}", matchId, index);
}

bool isStored(const std::string& matchId) {
    // A missing key reads as -1, so a bet of 0 still counts as stored, while -1 cannot be told
    // from no game.
    return defaults::getInt(kBetKey + matchId, -1) != -1;
}

}  // namespace

void ChessData::saveWithRoomId(const std::string& matchId) const {
    visitPiece(*this, Save{pieceSuffix(matchId, ownerId, id)});
    printData();
}

ChessData ChessData::loadData(const std::string& matchId, int ownerId, int index) {
    ChessData piece;
    piece.ownerId = ownerId;
    piece.id = index;
    // The index serves as the piece's id, so the ids of a side must run from 0 without gaps for
    // loading to find what saveWithRoomId wrote.
    visitPiece(piece, Load{pieceSuffix(matchId, ownerId, index)});
    logging::debug("load with room {}", matchId);
    piece.printData();
    return piece;
}

void ChessData::deleteData(const std::string& matchId, int ownerId, int pieceId) {
    // An empty piece is enough here, as only its list of keys matters.
    const ChessData any;
    visitPiece(any, Delete{pieceSuffix(matchId, ownerId, pieceId)});
}

void MoveData::saveMoveData(const std::string& matchId, int index) const {
    // Save would write a bool with setBool, whereas loadMoveData reads this key as an integer; the
    // conversion keeps both sides alike.
    const int isCheck = isKingcapture ? 1 : 0;
    visitMove(*this, isCheck, Save{moveSuffix(matchId, index)});
}

MoveData MoveData::loadMoveData(const std::string& matchId, int index) {
    MoveData move;
    int isCheck = 0;
    visitMove(move, isCheck, Load{moveSuffix(matchId, index)});
    move.isKingcapture = isCheck != 0;
    return move;
}

void MoveData::deleteMoveData(const std::string& matchId, int index) {
    const MoveData any;
    visitMove(any, any.isKingcapture, Delete{moveSuffix(matchId, index)});
}

bool HistoryInfo::saveHistoryInfo() const {
    // A stored game is not overwritten; it has to be deleted before its id can be saved again.
    if (isStored(id)) return false;
    visitGame(*this, Save{id});
    for (const auto* side : {&myChesses, &rivalChesses}) {
        for (const ChessData& piece : *side) piece.saveWithRoomId(id);
    }
    // Moves have no id of their own, so their place in the vector becomes part of the key and
    // keeps their order.
    for (int index = 0; index < std::ssize(moves); ++index) moves[index].saveMoveData(id, index);
    return true;
}

std::shared_ptr<HistoryInfo> HistoryInfo::loadHistoryInfo(const std::string& matchId) {
    if (!isStored(matchId)) return nullptr;
    // This constructor marks the slot as unlocked and not empty, which the stored keys do not
    // record. The zeros and the draw are replaced by the visit below.
    auto info = std::make_shared<HistoryInfo>(matchId, 0, 0, GameResult::Draw);
    visitGame(*info, Load{matchId});
    // With a count of 16 this reads ids 0 to 15 of side 0, the bottom side; the rival's pieces are
    // read as side 1.
    for (int index = 0; index < info->numMyChesses; ++index) {
        info->myChesses.push_back(ChessData::loadData(matchId, 0, index));
    }
    for (int index = 0; index < info->numRivalChesses; ++index) {
        info->rivalChesses.push_back(ChessData::loadData(matchId, 1, index));
    }
    for (int index = 0; index < info->numMoveData; ++index) {
        info->moves.push_back(MoveData::loadMoveData(matchId, index));
    }
    return info;
}

// Goes by the pieces and moves that this object holds, not by the stored counts, so it must be
// called on an object that has the game's full vectors. Removing the bet key makes isStored false
// for that id.
void HistoryInfo::deleteHistoryInfo(const std::string& matchId) const {
    visitGame(*this, Delete{matchId});
    for (const auto* side : {&myChesses, &rivalChesses}) {
        for (const ChessData& piece : *side) ChessData::deleteData(matchId, piece.ownerId, piece.id);
    }
    for (int index = 0; index < std::ssize(moves); ++index) MoveData::deleteMoveData(matchId, index);
}
