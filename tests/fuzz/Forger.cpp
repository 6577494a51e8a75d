/*
 * Builds moves, whole game states and altered event values out of the fuzzer's bytes. Moves are
 * chosen among those the rules call legal, and a state is reached by playing such moves on a
 * separate copy of the game, so the caller's board is untouched. Odd content comes in afterwards,
 * by rearranging the pieces of a state or by replacing something within an encoded value. The
 * further moves of a state and the promotion types come from the shared generator in chance and
 * not from the input, so the same bytes give the same result only after the same seed.
 */
#include "tests/fuzz/Forger.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "base/Random.h"
#include "tests/fuzz/Invariant.h"

using RoomService::Common::Byte;
using RoomService::Common::Hashtable;

namespace {

constexpr int kLongestText = 80;
constexpr int kShortGame = 12;
constexpr int kLongGame = BoardState::kMaxMoves + 20;

// One of the playable moves, by any number.
std::optional<Move> pickMove(const LogicManager& rules, int number) {
    std::vector<Move> moves;
    const int side = rules.getCurrentTurnId();
    for (const auto& piece : rules.chessManagers[side].pieces) {
        if (piece->isDead) continue;
        for (const TargetChess& target : rules.canMoveList(side, piece->id)) {
            if (target.type == MoveCheck::LegalMove)
                moves.push_back({piece->point(), {target.row, target.col}});
        }
    }
    if (moves.empty()) return std::nullopt;

    // The remainder fits the number to the list: of 20 moves, number 45 picks index 5.
    const Move& picked = moves[number % moves.size()];
    Move move = rules.drawMove(picked.from, picked.to);
    if (rules.isPromotion(move.from, move.to))
        move.openedType = static_cast<ChessType>(chance::between(1, 4));
    return move;
}

}  // namespace

// Seven times in eight this is -1 to 11; otherwise it is, evenly, an arbitrary int or one of three
// extremes. A spent input gives -1.
int Forger::number() {
    if (!oneIn(8)) return below(13) - 1;
    return oneIn(2) ? input.ConsumeIntegral<int>()
                    : input.PickValueInArray({INT_MIN, INT_MAX, 1'000'000'000});
}

std::string Forger::text() {
    return input.ConsumeRandomLengthString(kLongestText);
}

std::optional<Move> Forger::move(const LogicManager& rules) {
    return pickMove(rules, below(UINT8_MAX));
}

BoardState Forger::state(const LogicManager& rules, int countRound) {
    LogicManager game;
    if (oneIn(4)) {
        game.initNewGame(below(2));
    } else {
        // The snapshot comes from a game in progress, so a refusal by load() is a finding in the
        // rules and not bad input.
        invariant(game.load(rules.takeSnapshot()), "the board holds a possible game");
    }
    // Usually 0 to 11 moves. One state in 64 may go on for up to kMaxMoves + 19, more than the
    // record that withLastMoves() keeps below. Picking by chance spares the input, and a game
    // without a legal move just stays as it is.
    for (int count = below(oneIn(64) ? kLongGame : kShortGame); count > 0; --count) {
        if (const auto next = pickMove(game, chance::between(0, UINT8_MAX))) game.applyMove(*next, {}, {});
    }

    const auto side = [this]() -> BoardState::Side {
        return oneIn(4) ? BoardState::Side{.countdown = number(), .time = number(), .wins = number()}
                        : BoardState::Side{.countdown = 60, .time = 600};
    };
    BoardState state{RoomService::Common::getTimeUnix(),
                     oneIn(4) ? number() : countRound,
                     {side(), side()},
                     withLastMoves(game.takeSnapshot(), BoardState::kMaxMoves)};
    if (oneIn(3)) rearrange(state.board);
    return state;
}

// With little or no record to contradict them, odd positions pass the checks and get played on.
void Forger::rearrange(BoardSnapshot& board) {
    // Keeps the last 0 to 2 moves, or fewer if the record is shorter.
    board.moves.erase(board.moves.begin(),
                      board.moves.end() - std::min<long>(below(3), std::ssize(board.moves)));
    for (int count = below(32); count > 0; --count) {
        std::vector<PieceState>& pieces = board.pieces[below(2)];
        // The list must not be empty, since below(0) would be an invalid range, on which the
        // provider aborts.
        PieceState& piece = pieces[below(static_cast<int>(pieces.size()))];
        switch (below(6)) {
            case 0: piece.isDead = !piece.isDead; break;
            case 1: piece.isUpgrade = !piece.isUpgrade; break;
            case 2: piece.isDark = !piece.isDark; break;
            case 3: piece.type = static_cast<ChessType>(number()); break;
            // Two draws in six end here. Nothing checks the target square, so two pieces may share
            // one.
            default: piece.row = below(kBoardRows); piece.col = below(kBoardCols);
        }
    }
}

// Damage can pile up: one value in five is damaged, one in 25 at least twice. A spent input ends
// the loop, as oneIn() is then false.
Forger::Object Forger::perhapsDamaged(const Object& sound) {
    Object result = sound;
    while (oneIn(5)) result = damaged(result);
    return result;
}

Forger::Object Forger::anyValue() {
    switch (below(9)) {
        case 0: return number();
        case 1: return oneIn(2);
        case 2: return text();
        // Any bit pattern will do, which brings in NaN and the infinities.
        case 3: return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
        case 4: return static_cast<float>(number());
        case 5: return std::vector<int>(below(8), number());
        case 6: return input.ConsumeBytes<Byte>(below(8));
        case 7: return Hashtable();
        default: return {};
    }
}

// Goes down one random path through nested tables and changes what it finds there, so the rest of
// the value stays sound and gets past the earlier checks. Now and then it stops on the way and
// replaces or removes a whole branch.
Forger::Object Forger::damaged(const Object& sound) {
    if (oneIn(8)) return anyValue();
    if (const auto* found = sound.as<Hashtable>(); found != nullptr && !found->empty()) {
        Hashtable table = *found;
        // Key and value refer to the original table, so they stay valid while the copy is changed.
        const auto& [key, value] = found->begin()[below(static_cast<int>(found->size()))];
        if (oneIn(8)) {
            table.remove(key);
        } else {
            table.put(key, damaged(value));
        }
        return table;
    }
    // Keeps the list's type and length and changes one element; an empty list comes back as it
    // was. The cast makes any number but 0 a true flag.
    const auto changeOne = [this](auto numbers) -> Object {
        using Number = typename decltype(numbers)::value_type;
        if (!numbers.empty())
            numbers[below(static_cast<int>(numbers.size()))] = static_cast<Number>(number());
        return numbers;
    };
    if (const auto* numbers = sound.as<std::vector<int>>()) return changeOne(*numbers);
    if (const auto* bytes = sound.as<std::vector<Byte>>()) return changeOne(*bytes);
    if (const auto* flags = sound.as<std::vector<bool>>()) return changeOne(*flags);
    return anyValue();
}
