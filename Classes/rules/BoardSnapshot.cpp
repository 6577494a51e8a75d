// Taking, checking and loading snapshots. A snapshot is never believed: its moves are taken back on the
// plain data, and the board then plays them again, which also leaves it exactly as live play would have.
#include "rules/BoardSnapshot.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "base/Log.h"
#include "rules/LogicManager.h"
#include "rules/Setup.h"

namespace {

using Fault = std::optional<std::string_view>;

// Compares owner, id and home only, in list order, so where a piece stands now and what it has
// become do not matter here. A missing, extra or reordered piece makes the lists unequal.
bool hasSameHomes(const BoardSnapshot& a, const BoardSnapshot& b) {
    const auto identity = [](const PieceState& piece) {
        return std::tuple(piece.ownerId, piece.id, piece.home());
    };
    return std::ranges::equal(a.pieces[0], b.pieces[0], {}, identity, identity) &&
           std::ranges::equal(a.pieces[1], b.pieces[1], {}, identity, identity);
}

// Ids run from left to right on the device that set the board up, and so backwards on a mirror of it.
bool hasPiecesOfASetup(const BoardSnapshot& snapshot) {
    return std::ranges::any_of(std::array{0, 1}, [&snapshot](int firstSide) {
        const BoardSnapshot start = startPosition(firstSide);
        return hasSameHomes(snapshot, start) || hasSameHomes(snapshot, mirrored(start));
    });
}

bool hasPossibleType(const PieceState& piece) {
    const ChessType start = startType(piece.id);
    // A face-down piece has not moved yet, so it must still be at home with the type of its
    // starting place.
    if (piece.isDark) {
        return game_type::isDarkChess() && start != ChessType::King && piece.type == start &&
               !piece.isUpgrade && piece.point() == piece.home();
    }
    // In king chess the flag has two meanings: a pawn that has been promoted, or a rook that is
    // still a rook but has lost its castling right. In the other games a piece with the flag is
    // refused.
    if (piece.isUpgrade) {
        const bool isPromoted = start == ChessType::Pawn && isPromotionType(piece.type);
        const bool hasLostCastling = start == ChessType::Rook && piece.type == start;
        return game_type::isKingChess() && (isPromoted || hasLostCastling);
    }
    // What a piece turns out to be is not tied to its starting place, so any type but the king
    // passes here. placePieces then counts the revealed types.
    if (game_type::isDarkChess() && start != ChessType::King) {
        return isPieceType(piece.type) && piece.type != ChessType::King;
    }
    return piece.type == start;
}

bool canStandThere(const Chess& piece) {
    if (game_type::isKingChess() && piece.type == ChessType::Pawn)
        return piece.row > 0 && piece.row < kLastRow;
    return piece.isInArea(piece.row, piece.col);
}

// Answers the piece, or null when the side has none on `from`.
PieceState* movePiece(std::vector<PieceState>& side, BoardPoint from, BoardPoint to) {
    for (PieceState& piece : side) {
        if (piece.isDead || piece.point() != from) continue;
        piece.row = to.row;
        piece.col = to.col;
        return &piece;
    }
    return nullptr;
}

// Only has to be safe: whether the move was a real one shows when it is played again.
bool takeBack(BoardSnapshot& position, const History& move) {
    // The turn goes back first, and the move must belong to the side that now has it. This makes
    // the record alternate, and as rebuild has checked the turn, playerId is 0 or 1 before it is
    // used as an index.
    position.currentTurnId = otherSide(position.currentTurnId);
    if (move.playerId != position.currentTurnId || !move.from().isOnBoard() || !move.to().isOnBoard())
        return false;

    std::vector<PieceState>& own = position.pieces[move.playerId];
    PieceState* mover = movePiece(own, move.to(), move.from());
    if (!mover) return false;
    // The piece was revealed or promoted by this move, so it gets back the type that its id
    // started with, and in dark chess lies face down again.
    if (move.openedType != ChessType::None) {
        mover->type = startType(mover->id);
        mover->isUpgrade = false;
        mover->isDark = game_type::isDarkChess();
    }
    // A king that went two columns has castled, so its rook goes back as well: for a king from
    // column 4 to 6, the rook goes from 5 to 8; for 4 to 2, from 3 to 0. If no rook is found,
    // nothing happens here.
    if (mover->type == ChessType::King && std::abs(move.fCol - move.sCol) == 2) {
        movePiece(own, {move.fRow, (move.fCol + move.sCol) / 2},
                  {move.fRow, move.sCol < move.fCol ? 0 : kLastCol});
    }

    if (move.chessDieId == kNoId) return true;
    std::vector<PieceState>& rival = position.pieces[otherSide(move.playerId)];
    // The id comes from the snapshot, so its range is checked before it is used as an index. A
    // captured piece keeps its last point, so clearing isDead puts it back.
    if (move.chessDieId < 0 || move.chessDieId >= std::ssize(rival)) return false;
    rival[move.chessDieId].isDead = false;
    return true;
}

// A shortened record may open with an en-passant capture, whose double step is then missing.
std::optional<History> impliedDoubleStep(const BoardSnapshot& start) {
    if (start.moves.empty() || start.moves.front().chessDieId == kNoId) return std::nullopt;
    const History& first = start.moves.front();
    // takeBack has already refused ids outside the list, and has brought this piece back to life.
    const PieceState& victim = start.pieces[otherSide(first.playerId)][first.chessDieId];
    // A victim on the target point is an ordinary capture. Otherwise the double step is made up
    // from its home row to its present row, in the column where it stands.
    if (victim.point() == first.to()) return std::nullopt;
    return History{victim.homeRow, victim.col, victim.row, victim.col, victim.ownerId};
}

bool agrees(History claimed, const History& played) {
    // A record may leave fromType out; it then takes the played one, in the local copy only.
    if (claimed.fromType == ChessType::None) claimed.fromType = played.fromType;
    return claimed == played;
}

// Marks the rooks that would otherwise seem to have a castling right on `board`.
void markLostCastlings(const LogicManager& board, BoardSnapshot& snapshot) {
    for (const ChessManager& side : board.chessManagers) {
        // With its king away from home, a rook does not seem able to castle, so this side needs no
        // marks.
        if (side.king().point() != side.king().home()) continue;
        for (const auto& piece : side.pieces) {
            const bool seemsUnmoved = !piece->isDead && piece->point() == piece->home();
            if (startType(piece->id) == ChessType::Rook && seemsUnmoved &&
                !side.castlingRook(piece->homeCol)) {
                snapshot.pieces[piece->ownerId][piece->id].isUpgrade = true;
            }
        }
    }
}

}  // namespace

BoardSnapshot mirrored(const BoardSnapshot& snapshot) {
    // The two lists change places because a piece's owner is also the index of its list. Ids stay
    // the same, so chessDieId in the moves still finds the right piece.
    BoardSnapshot turned{{snapshot.pieces[1], snapshot.pieces[0]},
                         snapshot.moves,
                         otherSide(snapshot.currentTurnId),
                         otherSide(snapshot.firstTurnId)};
    for (auto& side : turned.pieces) {
        for (PieceState& piece : side) {
            const BoardPoint home = mirrored(piece.home());
            const BoardPoint point = mirrored(piece.point());
            piece.ownerId = otherSide(piece.ownerId);
            piece.homeRow = home.row;
            piece.homeCol = home.col;
            piece.row = point.row;
            piece.col = point.col;
        }
    }
    for (History& move : turned.moves) move = mirrored(move);
    return turned;
}

Fault findFault(const BoardSnapshot& snapshot) {
    // Played on a temporary board, so no live one changes whatever the answer is.
    return LogicManager().rebuild(snapshot);
}

BoardSnapshot withLastMoves(const BoardSnapshot& snapshot, int count) {
    assert(count > 0);
    BoardSnapshot shortened = snapshot;
    // With no more moves than `count` there is nothing to drop, and the copy goes back as it is.
    if (std::ssize(snapshot.moves) <= count) return shortened;

    const auto firstKept = shortened.moves.end() - count;
    std::for_each(shortened.moves.begin(), firstKept, [&shortened](const History& dropped) {
        // Once its capture is dropped, this piece is dead from the start of the record. Its type
        // can no longer come from a move, so it is written into the piece, face up.
        if (dropped.deadType == ChessType::None) return;
        PieceState& captured = shortened.pieces[otherSide(dropped.playerId)][dropped.chessDieId];
        captured.type = dropped.deadType;
        captured.isDark = false;
    });
    shortened.moves.erase(shortened.moves.begin(), firstKept);

    // Whether a king or rook moved and came back is known only from the dropped moves. So the full
    // record is loaded and its last `count` moves are undone, which gives the position where the
    // shortened record starts, with the castling rights of that moment.
    if (LogicManager board; game_type::isKingChess() && board.load(snapshot)) {
        board.undoMove(count, false);
        markLostCastlings(board, shortened);
    }
    return shortened;
}

BoardSnapshot LogicManager::takeSnapshot() const {
    BoardSnapshot snapshot;
    for (const int side : {0, 1}) {
        for (const auto& piece : chessManagers[side].pieces) {
            snapshot.pieces[side].push_back({piece->ownerId, piece->id, piece->homeRow, piece->homeCol,
                                             piece->row, piece->col, piece->type, piece->isDead,
                                             piece->isUpgrade, piece->isDark});
        }
    }
    // The range ends one past currentIndex, so marks after it are left out: an index of 2 gives
    // three moves, and -1 gives none.
    snapshot.moves.assign(bookmark.marks.begin(), bookmark.marks.begin() + (bookmark.currentIndex + 1));
    snapshot.currentTurnId = currentTurnId;
    snapshot.firstTurnId = firstTurnId;
    return snapshot;
}

bool LogicManager::load(const BoardSnapshot& snapshot) {
    if (const Fault fault = findFault(snapshot)) {
        logging::debug("board refused: {}", *fault);
        return false;
    }
    // The same replay again, now on this board; an empty Fault becomes true.
    return !rebuild(snapshot);
}

// After a fault the board is fit for nothing, which is why `load` tries a spare one first.
Fault LogicManager::rebuild(const BoardSnapshot& snapshot) {
    // The faults are string literals, so the views stay valid after this call and after a spare
    // board is gone.
    if (!isSide(snapshot.currentTurnId) || !isSide(snapshot.firstTurnId)) return "a side is neither 0 nor 1";
    if (!hasPiecesOfASetup(snapshot)) return "the pieces are not those of this game";

    BoardSnapshot start = snapshot;
    // Goes from the last move to the first, so `start` ends as the position before the whole
    // record. The snapshot itself stays whole for the replay and the final comparison.
    for (auto move = snapshot.moves.rbegin(); move != snapshot.moves.rend(); ++move) {
        if (!takeBack(start, *move)) return "a move cannot be taken back";
    }
    if (const Fault fault = placePieces(start)) return fault;

    const std::optional<History> doubleStep = impliedDoubleStep(start);
    bookmark.reset();
    // Stands in the record as the move before the first, so that an opening en-passant capture has
    // a double step to answer.
    if (doubleStep) bookmark.addMark(*doubleStep);
    currentTurnId = start.currentTurnId;
    firstTurnId = start.firstTurnId;
    prepareTurn();

    for (const History& move : snapshot.moves) {
        if (!isPlayable(move.playerId, move.move())) return "a move is against the rules";
        // Playing the move makes a fresh record, which must match the claimed one; a legal move
        // with a false capture or type is refused here.
        if (!agrees(move, applyMove(move.move(), {}, {}).record)) return "a move is recorded wrongly";
    }
    if (doubleStep) {
        // The added step is not part of the snapshot, so it goes again, and the index moves down
        // with it to stay on the last move.
        bookmark.marks.erase(bookmark.marks.begin());
        --bookmark.currentIndex;
    }
    // Legal moves are not enough: they must also end in the very pieces that the snapshot shows.
    if (takeSnapshot().pieces != snapshot.pieces) return "the moves do not lead to the position";
    return std::nullopt;
}

Fault LogicManager::placePieces(const BoardSnapshot& position) {
    for (const int side : {0, 1}) {
        // Emptied first, so nothing from an earlier game or a failed replay remains.
        ChessManager& owner = chessManagers[side] = {};
        for (const PieceState& state : position.pieces[side]) {
            if (!state.point().isOnBoard()) return "a piece is off the board";
            if (!hasPossibleType(state)) return "a piece has a type that it cannot have";

            Chess& piece = addChessList(state.row, state.col, side, state.type, state.isDead);
            piece.setHomePosition(state.homeRow, state.homeCol);
            piece.isUpgrade = state.isUpgrade;
            piece.isDark = state.isDark;
            // The snapshot has no count, so this tells only whether the piece is away from home. A
            // rook that has come back gets 0 as well, and isUpgrade is what shows that its
            // castling right is gone.
            piece.moveCount = state.point() == state.home() ? 0 : 1;
            piece.initMore();
            if (!canStandThere(piece)) return "a piece stands where it cannot go";

            // Each revealed piece uses up one of its type from its side's set, so if two rooks are
            // left in it, a third is refused. Dead pieces count too when they are face up.
            if (game_type::isDarkChess() && !state.isDark && state.type != ChessType::King) {
                if (!owner.hasDarkConfig(state.type))
                    return "more pieces of a type are revealed than there are";
                owner.removeDarkConfig(state.type);
            }
        }
        if (owner.king().isDead) return "a side has no king";
    }

    updateChessMap();
    for (const ChessManager& side : chessManagers) {
        for (const auto& piece : side.pieces) {
            // The map gives one piece for a point, so when two stand there, one of them finds the
            // other.
            if (!piece->isDead && pieceAt(piece->point()) != piece.get()) return "two pieces share a point";
        }
    }
    // This is the position before the first recorded move. The side that is not on turn there has
    // just moved, and may not have left its own king in check.
    if (checkAttackKing(otherSide(position.currentTurnId))) return "the side that is not to move is in check";
    if (!game_type::isKingChess() && isKingSeeKing()) return "the generals face each other";
    return std::nullopt;
}
