/*
 * Turns a BoardState into a Hashtable and back, with the same key constants in both directions.
 * encodeBoardState writes the values of each side, its pieces and the latest moves.
 * decodeBoardState lets read check types, array lengths and counts on the way and findFault judge
 * the finished board; one complaint discards the whole state, so a half-filled one is not handed
 * out. mirrored swaps the sides without going through a table.
 */
#include "game/BoardState.h"

#include <algorithm>

#include "base/Log.h"
#include "game/GameEvents.h"
#include "rules/Setup.h"

using RoomService::Common::Byte;
using RoomService::Common::Hashtable;
using RoomService::Common::Object;

namespace {

constexpr const char* kServiceTime = "ctime";
constexpr const char* kCountRound = "cr";
constexpr const char* kSideToMove = "ti";
constexpr const char* kStartLeft = "cs";
constexpr const char* kAnsweredReturn = "cn";
constexpr Byte kMoves = 2;  // The two piece tables are under their side's number.

struct SideKeys {
    const char* countdown;
    const char* time;
    const char* wins;
    const char* takeBacksAsked;
    const char* drawsOffered;
};
// Indexed by side: side 0 has the keys with m, side 1 those with r. The strings must follow the
// order of the members above.
constexpr std::array<SideKeys, 2> kSideKeys{{{"mc", "mt", "mw", "mb", "md"}, {"rc", "rt", "rw", "rb", "rd"}}};

constexpr Byte kPiecePlace = 0;
constexpr Byte kPieceFlags = 1;
// Present, and true, on a king-chess rook that stands at home and may no longer castle. The flags keep
// "promoted" for promoted pieces alone, which is what a reader that knows no such key expects.
constexpr Byte kPieceCastlingLost = 2;
constexpr Byte kMovePlace = 0;
constexpr Byte kMoveCheck = 1;
constexpr Byte kMoveTypes = 2;

// Null when the entry is no table, the key is absent, or the array has another element type or
// length. Callers may therefore index up to `size` without a further check.
template <typename T>
const std::vector<T>* findArray(const Object& entry, Byte key, std::size_t size) {
    const auto* table = entry.as<Hashtable>();
    const auto* array = table ? table->find<std::vector<T>>(key) : nullptr;
    return array && array->size() == size ? array : nullptr;
}

// The rules mark such a rook as upgraded, since like a promoted piece it earns no castling.
bool hasLostCastling(const PieceState& piece) {
    // A piece that became a rook by promotion has another start type, so it stays plainly
    // upgraded.
    return piece.isUpgrade && piece.type == ChessType::Rook && startType(piece.id) == ChessType::Rook;
}

Hashtable encodePieces(const std::vector<PieceState>& pieces) {
    Hashtable table;
    for (const PieceState& piece : pieces) {
        const bool castlingLost = hasLostCastling(piece);
        Hashtable entry{
            {kPiecePlace, std::vector<int>{piece.homeRow, piece.homeCol, piece.row, piece.col,
                                           static_cast<int>(piece.type)}},
            {kPieceFlags, std::vector<bool>{piece.isDead, piece.isUpgrade && !castlingLost, piece.isDark}}};
        if (castlingLost) entry.put(kPieceCastlingLost, true);
        // The id becomes the key, and decodeList asks for the keys 0, 1, 2 and so on, so the ids
        // of a side must have no gap.
        table.append(static_cast<Byte>(piece.id), entry);
    }
    return table;
}

std::optional<PieceState> decodePiece(const Object& entry, int side, int id) {
    const auto* place = findArray<int>(entry, kPiecePlace, 5);
    const auto* flags = findArray<bool>(entry, kPieceFlags, 3);
    if (!place || !flags) return std::nullopt;
    // findArray has found arrays in this entry, so it is a table and the pointer is not null.
    const bool castlingLost = entry.as<Hashtable>()->get<bool>(kPieceCastlingLost);
    // Undoes the split made in encodePieces: a rook that lost its castling comes back with
    // isUpgrade set, as the rules had it. Outside dark chess a dark flag that was sent is dropped.
    return PieceState{.ownerId = side,
                      .id = id,
                      .homeRow = (*place)[0],
                      .homeCol = (*place)[1],
                      .row = (*place)[2],
                      .col = (*place)[3],
                      .type = static_cast<ChessType>((*place)[4]),
                      .isDead = (*flags)[0],
                      .isUpgrade = (*flags)[1] || castlingLost,
                      .isDark = game_type::isDarkChess() && (*flags)[2]};
}

// Newest first, each under its place counted from the oldest.
Hashtable encodeMoves(const std::vector<History>& moves) {
    const auto byte = [](int value) { return static_cast<Byte>(value); };
    Hashtable table;
    // The index is signed so that the loop can end below 0. Three moves are appended under 2, 1,
    // 0; an empty list starts at -1 and gives an empty table.
    for (int index = static_cast<int>(moves.size()) - 1; index >= 0; --index) {
        const History& move = moves[index];
        logging::debug("i {}, size {}, endIndex {}", index, moves.size(), 0);
        table.append(
            byte(index),
            Hashtable{{kMovePlace, std::vector<Byte>{byte(move.fRow), byte(move.fCol), byte(move.sRow),
                                                     byte(move.sCol), byte(move.playerId)}},
                      {kMoveCheck, move.isKingcapture},
                      {kMoveTypes,
                       std::vector<int>{move.chessDieId, static_cast<int>(move.openedType),
                                        static_cast<int>(move.fromType), static_cast<int>(move.deadType)}}});
    }
    return table;
}

std::optional<History> decodeRecord(const Object& entry) {
    const auto* place = findArray<Byte>(entry, kMovePlace, 5);
    const auto* types = findArray<int>(entry, kMoveTypes, 4);
    if (!place || !types) return std::nullopt;
    // Outside dark chess these types become None whatever was sent; openedType below is taken in
    // every game.
    const auto darkOnly = [](int type) {
        return game_type::isDarkChess() ? static_cast<ChessType>(type) : ChessType::None;
    };
    return History{.fRow = (*place)[0],
                   .fCol = (*place)[1],
                   .sRow = (*place)[2],
                   .sCol = (*place)[3],
                   .playerId = (*place)[4],
                   .isKingcapture = entry.as<Hashtable>()->get<bool>(kMoveCheck),
                   .fromType = darkOnly((*types)[2]),
                   .openedType = static_cast<ChessType>((*types)[1]),
                   .deadType = darkOnly((*types)[3]),
                   .chessDieId = (*types)[0]};
}

// Reads a table whose keys are the bytes from 0 up, without a gap.
template <typename T, typename Decode>
bool decodeList(const Hashtable* table, std::vector<T>& list, Decode decode) {
    // A missing table is refused, while an empty one gives an empty list. Checking the size before
    // the loop turns an oversized table away before an entry is decoded. Pieces and moves share
    // this limit.
    if (!table || table->size() > BoardState::kMaxMoves) return false;
    for (std::size_t index = 0; index < table->size(); ++index) {
        // The index serves as key and, for pieces, as id. Keys 0 and 2 make a size of 2, so the
        // loop would ask for 1 and never reach 2.
        const std::optional<T> item = decode((*table)[static_cast<Byte>(index)], static_cast<int>(index));
        if (!item) return false;
        list.push_back(*item);
    }
    return true;
}

bool isCount(int value) {
    return value >= 0 && value <= kMaxRound;
}

// A count that the sender may leave out. False when it is there and no count.
bool readOptionalCount(const Hashtable& table, const char* key, std::optional<int>& count) {
    if (!table.contains(key)) return true;
    const int* value = table.find<int>(key);
    if (value && isCount(*value)) count = *value;
    // `count` must come in empty. A value of another type or out of range leaves it so, and that
    // is what makes the answer false.
    return count.has_value();
}

// Fills `state` as far as it gets and answers what is wrong, if anything.
std::optional<std::string_view> read(const Hashtable& table, BoardState& state) {
    state.serviceTime = table.get<int>(kServiceTime);
    state.countRound = table.get<int>(kCountRound);
    if (!isCount(state.countRound)) return "impossible count of games";
    state.board.currentTurnId = table.get<int>(kSideToMove);
    // The first side is not sent but worked out: side 0 begins at a count of 0, 2 or 4, side 1 at
    // 1 or 3. The check above has ruled out a negative count, which could give a negative
    // remainder.
    state.board.firstTurnId = state.countRound % 2;
    // An absent key is fine and leaves the optional empty; a present one must hold an int that is
    // not negative.
    if (table.contains(kStartLeft)) {
        const int* left = table.find<int>(kStartLeft);
        if (!left || *left < 0) return "impossible start";
        state.startLeft = *left;
    }
    if (table.contains(kAnsweredReturn)) {
        const int* number = table.find<int>(kAnsweredReturn);
        if (!number) return "malformed return";
        state.answeredReturn = *number;
    }

    for (const int side : {0, 1}) {
        const SideKeys& keys = kSideKeys[side];
        // This replaces the whole side, so it has to come before the optional counts are read into
        // it.
        state.sides[side] = {.countdown = table.get<int>(keys.countdown),
                             .time = table.get<int>(keys.time),
                             .wins = table.get<int>(keys.wins)};
        if (!isCount(state.sides[side].wins)) return "impossible count of wins";
        if (!readOptionalCount(table, keys.takeBacksAsked, state.sides[side].takeBacksAsked) ||
            !readOptionalCount(table, keys.drawsOffered, state.sides[side].drawsOffered)) {
            return "impossible count of requests";
        }
        // Neither owner nor id is part of an entry: the owner follows from the table it lies in,
        // the id from its key.
        const auto piece = [side](const Object& entry, int id) { return decodePiece(entry, side, id); };
        if (!decodeList(table.find<Hashtable>(static_cast<Byte>(side)), state.board.pieces[side], piece)) {
            return "malformed pieces";
        }
    }
    const auto record = [](const Object& entry, int) { return decodeRecord(entry); };
    if (!decodeList(table.find<Hashtable>(kMoves), state.board.moves, record)) return "malformed moves";
    // Comes last because it judges the board as a whole. An empty answer from it makes read
    // succeed.
    return findFault(state.board);
}

}  // namespace

BoardState mirrored(const BoardState& state) {
    // What belongs to no side, such as countRound and serviceTime, is carried over by this copy.
    // The call for the board below is the overload for snapshots, not a recursion.
    BoardState turned = state;
    turned.sides = {state.sides[1], state.sides[0]};
    turned.board = mirrored(state.board);
    return turned;
}

Hashtable encodeBoardState(const BoardState& state) {
    // The cut is made on a copy, so `state` keeps its full history. Without it a long game would
    // give a table that decodeList refuses.
    const BoardSnapshot board = withLastMoves(state.board, BoardState::kMaxMoves);
    Hashtable table{{kServiceTime, state.serviceTime}, {kCountRound, state.countRound}};
    for (const int side : {0, 1}) {
        const SideKeys& keys = kSideKeys[side];
        const BoardState::Side& values = state.sides[side];
        table.put(keys.countdown, values.countdown);
        table.put(keys.time, values.time);
        table.put(keys.wins, values.wins);
        // An empty optional leaves its key out, which the reader accepts; a count of 0 is sent as
        // 0.
        if (values.takeBacksAsked) table.put(keys.takeBacksAsked, *values.takeBacksAsked);
        if (values.drawsOffered) table.put(keys.drawsOffered, *values.drawsOffered);
    }
    table.put(kSideToMove, board.currentTurnId);
    if (state.startLeft) table.put(kStartLeft, *state.startLeft);
    if (state.answeredReturn) table.put(kAnsweredReturn, *state.answeredReturn);
    for (const int side : {0, 1}) table.put(static_cast<Byte>(side), encodePieces(board.pieces[side]));
    table.put(kMoves, encodeMoves(board.moves));
    return table;
}

std::optional<BoardState> decodeBoardState(const Object& content) {
    BoardState state;
    const auto* table = content.as<Hashtable>();
    // The optional holds a complaint, so the branch is taken on failure and an empty one means
    // success.
    if (const std::optional<std::string_view> fault = table ? read(*table, state) : "not a table") {
        logging::debug("unusable board state: {}", *fault);
        return std::nullopt;
    }
    return state;
}
