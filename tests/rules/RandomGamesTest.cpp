// Seeded random games, played on two mirrored boards as two devices would play them.
#include <fmt/ranges.h>

#include "base/Random.h"
#include "tests/rules/RulesFixture.h"

namespace {

constexpr int kGames = 12;
// Ends games that random play does not finish by itself.
constexpr int kMaxMoves = 300;

// Everything that decides how a game goes on, as `side` sees it from its own edge. Ids are left out:
// the devices number the same pieces differently.
std::string viewOf(const LogicManager& board, int side) {
    const auto seen = [side](BoardPoint point) {
        const BoardPoint at = side == 0 ? point : mirrored(point);
        return at.row * 10 + at.col;
    };
    std::vector<std::string> facts;
    for (const int owner : {0, 1}) {
        const ChessManager& manager = board.chessManagers[owner];
        const char* whose = owner == side ? "own" : "rival";
        for (const auto& piece : manager.pieces) {
            if (piece->isDead) continue;
            facts.push_back(fmt::format("{} {} on {} dark {}", whose, static_cast<int>(piece->type),
                                        seen(piece->point()), piece->isDark));
            // Targets are compared for the side to move, together with their type, so a check that
            // repetition forbids on one device must be forbidden on the other as well.
            if (owner != board.currentTurnId) continue;
            for (const TargetChess& target : board.canMoveList(owner, piece->id)) {
                facts.push_back(fmt::format("{}-{} is {}", seen(piece->point()),
                                            seen({target.row, target.col}), static_cast<int>(target.type)));
            }
        }
        if (game_type::isDarkChess()) {
            for (const ChessType type : manager.darkConfig) {
                facts.push_back(fmt::format("{} pool {}", whose, static_cast<int>(type)));
            }
        }
        // A castling right shows as the rook that still holds it, so a right lost on one device
        // alone makes the views differ.
        for (const int corner : {0, kLastCol}) {
            const Chess* rook = game_type::isKingChess() ? manager.castlingRook(corner) : nullptr;
            if (rook) facts.push_back(fmt::format("castles with {}", seen(rook->point())));
        }
    }
    // Pieces are visited in the order of their ids, which differs between the devices, so the
    // facts must be sorted before they can be compared.
    std::ranges::sort(facts);
    // checkGameEnd answers for side 0. Seen from side 1 the result is turned round, so that a Win
    // on one device matches a Lose on the other.
    const int result = static_cast<int>(board.checkGameEnd(kVersion, kVersion));
    return fmt::format("{}\nto move {} first {} result {}", fmt::join(facts, "\n"),
                       board.currentTurnId == side, board.firstTurnId == side,
                       side == 0 ? result : otherSide(result));
}

template <typename T>
T pick(const std::vector<T>& choices) {
    // The list must not be empty, or the range would run from 0 to -1. chooseMove checks its lists
    // before it calls this.
    return choices[chance::between(0, static_cast<int>(choices.size()) - 1)];
}

bool oneIn(int count) {
    return chance::between(1, count) == 1;
}

// Chance alone would hardly ever castle, take en passant or repeat itself, so those moves are favoured.
std::optional<Move> chooseMove(const LogicManager& board) {
    const int side = board.currentTurnId;
    // getNumTurn is the index of the last move, so one less is the previous move of the side that
    // now moves. After five moves the last index is 4, and mark 3 is its own.
    const std::optional<History> previous = board.bookmark.getMark(board.getNumTurn() - 1);
    std::vector<Move> all;
    std::vector<Move> rare;
    for (const auto& piece : board.chessManagers[side].pieces) {
        for (const TargetChess& target : board.canMoveList(side, piece->id)) {
            // Targets that are listed but forbidden, such as a repeated check, are not played.
            if (target.type != MoveCheck::LegalMove) continue;
            // In dark chess the draw also settles which types the move reveals, so both devices
            // can be given the same ones.
            Move move = board.drawMove(piece->point(), {target.row, target.col});
            if (board.isPromotion(move.from, move.to))
                move.openedType = static_cast<ChessType>(chance::between(1, 4));
            all.push_back(move);

            const int cols = std::abs(move.from.col - move.to.col);
            // Going straight back to where the piece came from is what makes positions repeat.
            const bool goesBack = previous && previous->to() == move.from && previous->from() == move.to;
            // A king that moves two columns is castling. A pawn that changes column captures,
            // perhaps en passant, or steps sideways in the Chinese games.
            const bool special =
                piece->type == ChessType::King ? cols == 2 : piece->type == ChessType::Pawn && cols == 1;
            if (goesBack || special) rare.push_back(move);
        }
    }
    // No legal move means that the game is over, and playMove passes that on as false.
    if (all.empty()) return std::nullopt;
    return pick(!rare.empty() && oneIn(3) ? rare : all);
}

// What a device that comes in late is sent.
BoardSnapshot transferred(const LogicManager& sender, int moves) {
    // The record is shortened first and then mirrored for the other edge of the board.
    BoardSnapshot snapshot = mirrored(withLastMoves(sender.takeSnapshot(), moves));
    if (!game_type::isDarkChess()) {
        // Outside dark chess the moves travel without the type of the moved piece, so load has to
        // manage without it.
        for (History& move : snapshot.moves) move.fromType = ChessType::None;
    }
    return snapshot;
}

class RandomGames : public testing::TestWithParam<ChessGameType> {
protected:
    void SetUp() override { game_type::set(GetParam()); }

    void startGame(int seed) {
        chance::seed(seed);
        // Each device is side 0 on its own board, so the side that starts has opposite numbers on
        // the two. With an even seed device 0 starts: side 0 there, side 1 on device 1.
        devices[0].initNewGame(seed % 2);
        devices[1].initNewGame(1 - seed % 2);
    }

    // Made on the device whose side 0 is to move, and sent to the other. False when the game is over.
    bool playMove() {
        // The turn on device 0 doubles as the index of the device to move: 0 means its own side, 1
        // its rival, which is device 1. Both references are bound before a move is applied,
        // because applying it passes the turn on.
        LogicManager& mover = devices[devices[0].currentTurnId];
        LogicManager& receiver = devices[devices[0].getNextTurnId()];
        const std::optional<Move> move = chooseMove(mover);
        if (!move) return false;
        // Both boards are asked before either changes, so a refusal leaves them at the same
        // position.
        const bool accepted = mover.isPlayable(0, *move) && receiver.isPlayable(1, mirrored(*move));
        EXPECT_TRUE(accepted);
        if (!accepted) return false;
        receiver.applyMove(mirrored(*move), kVersion, kVersion);
        return mover.applyMove(*move, kVersion, kVersion).result == GameResult::NotEnded;
    }

    std::array<LogicManager, 2> devices;
};

TEST_P(RandomGames, DevicesAgreeThroughTakeBacksAndRejoins) {
    // Few enough for most transfers to be shortened, and enough for every repetition rule.
    constexpr int kMovesSent = 16;
    constexpr int kMovesToKeep = 10;
    for (int seed = 0; seed < kGames; ++seed) {
        startGame(seed);
        for (int turn = 0; turn < kMaxMoves && playMove(); ++turn) {
            // A shortened transfer leaves the records at different lengths, so the smaller
            // decides. An index above 10 means at least twelve moves, and ten remain after two are
            // taken back. Taking back two also leaves the same side to move.
            if (oneIn(12) && std::min(devices[0].getNumTurn(), devices[1].getNumTurn()) > kMovesToKeep) {
                for (LogicManager& device : devices) device.undoMove(2, true);
            }
            if (oneIn(12)) {
                // In the later games either device may pass on what it was sent itself.
                const int sender = seed < kGames / 2 ? 0 : chance::between(0, 1);
                ASSERT_TRUE(devices[1 - sender].load(transferred(devices[sender], kMovesSent)))
                    << "seed " << seed;
            }
            ASSERT_EQ(viewOf(devices[0], 0), viewOf(devices[1], 1)) << "seed " << seed << ", turn " << turn;
        }
        // The move that ends a game makes playMove return false, and the loop stops before its own
        // comparison. This one covers the final position.
        ASSERT_EQ(viewOf(devices[0], 0), viewOf(devices[1], 1)) << "seed " << seed;
    }
}

TEST_P(RandomGames, SteppingAndSwitchingSidesRestoreEveryPosition) {
    for (int seed = 0; seed < kGames / 2; ++seed) {
        startGame(kGames + seed);
        LogicManager& board = devices[0];
        // Entry n is the view after n moves, so the first is the opening position.
        std::vector<std::string> views{viewOf(board, 0)};
        for (bool running = true; running && views.size() < kMaxMoves;) {
            running = playMove();
            // playMove returns false both after a final move and when there was none to make, so
            // the record tells whether to add a view. After the third move it holds 3 marks
            // against 3 views, and the fourth view is added; without a move it stays one behind.
            if (board.bookmark.size() == std::ssize(views)) views.push_back(viewOf(board, 0));
        }
        const BoardSnapshot end = board.takeSnapshot();
        // In odd games the steps back start from a loaded snapshot instead of the board that
        // played the moves.
        if (seed % 2 == 1) {
            ASSERT_TRUE(board.load(end));
        }

        int side = 0;
        const auto matchesLivePlay = [&] {
            if (oneIn(8)) {
                board.switchSide();
                side = otherSide(side);
            }
            // The index of the last move is one less than the number of moves, and kNoId stands
            // for none, so adding one finds the view, down to entry 0 for the opening.
            return viewOf(board, side) == views[board.getNumTurn() + 1];
        };
        while (board.undoMove(1, false) != kNoId) ASSERT_TRUE(matchesLivePlay()) << board.getNumTurn();
        EXPECT_EQ(board.getNumTurn(), kNoId);
        while (board.redoMove(1) != kNoId) ASSERT_TRUE(matchesLivePlay()) << board.getNumTurn();
        EXPECT_EQ(board.takeSnapshot(), side == 0 ? end : mirrored(end));

        // If the board ended up switched, the side that starts has the other number.
        board.resetNewGame(side == 0 ? end.firstTurnId : otherSide(end.firstTurnId));
        EXPECT_EQ(viewOf(board, side), views.front());
    }
}

TEST_P(RandomGames, ADamagedSnapshotIsRefusedOrSafeToStepThrough) {
    startGame(0);
    for (int turn = 0; turn < 120 && playMove();) ++turn;
    const BoardSnapshot sound = withLastMoves(devices[0].takeSnapshot(), 12);

    for (int attempt = 0; attempt < 3000; ++attempt) {
        BoardSnapshot damaged = sound;
        for (int blows = chance::between(1, 2); blows > 0; --blows) {
            auto& side = damaged.pieces[chance::between(0, 1)];
            PieceState& piece = side[chance::between(0, static_cast<int>(side.size()) - 1)];
            History& move = damaged.moves[chance::between(0, static_cast<int>(damaged.moves.size()) - 1)];
            // The range reaches past both ends of rows, columns, piece ids and types, so a blow
            // may leave a plausible value or an impossible one.
            const int value = chance::between(-2, 17);
            if (oneIn(3)) {
                *pick<bool*>({&piece.isDead, &piece.isDark, &piece.isUpgrade}) = oneIn(2);
            } else if (oneIn(3)) {
                *pick<ChessType*>({&piece.type, &move.openedType, &move.deadType}) =
                    static_cast<ChessType>(value);
            } else {
                *pick<int*>({&piece.row, &piece.col, &piece.homeRow, &move.fRow, &move.fCol, &move.sRow,
                             &move.sCol, &move.chessDieId, &move.playerId}) = value;
            }
        }
        LogicManager& board = devices[1];
        // Refusing is a correct answer. A snapshot that is accepted must survive the full way back
        // and forth and end with the very pieces it was loaded with.
        if (!board.load(damaged)) continue;
        board.undoMove(board.bookmark.size(), false);
        board.redoMove(board.bookmark.size());
        ASSERT_EQ(board.takeSnapshot().pieces, damaged.pieces) << attempt;
    }
}

std::string nameOf(const testing::TestParamInfo<ChessGameType>& game) {
    // The names stand in the order of the enum values, which serve as the index.
    return std::array{"KingChess", "ChineseChess", "DarkChess"}[static_cast<int>(game.param)];
}

INSTANTIATE_TEST_SUITE_P(Rules, RandomGames, testing::Values(kKing, kChinese, kDark), nameOf);

}  // namespace
