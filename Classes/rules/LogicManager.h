// One board under the rules of the current game type. Each device of a match holds its own, the
// mirror image of the other's.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/BoardSnapshot.h"
#include "rules/Bookmark.h"
#include "rules/ChessGameType.h"
#include "rules/ChessManager.h"
#include "rules/MapInfo.h"
#include "rules/Move.h"

class LogicManager {
public:
    LogicManager() = default;
    // The pieces point at this object's grid.
    LogicManager(const LogicManager&) = delete;
    LogicManager& operator=(const LogicManager&) = delete;

    // Starting a game.

    void initNewGame(int firstSide);
    // The same with the piece objects that are there, as far as they are still of their first kind.
    void resetNewGame(int firstSide);
    // Turns the board round: each side takes over the other's pieces and all that goes with them.
    void switchSide();

    // The position at the cursor and the moves up to it.
    BoardSnapshot takeSnapshot() const;
    // Replaces the game, with new piece objects and the cursor on the last move. A snapshot with a
    // fault is logged and changes nothing.
    [[nodiscard]] bool load(const BoardSnapshot& snapshot);

    // Playing.

    // The targets of a piece of the side to move; none for an id that the side does not have.
    std::vector<TargetChess> canMoveList(int side, int id) const;
    // LegalMove, RepeatCheck or NotTarget.
    MoveCheck canMoveChess(int side, int id, int row, int col) const;
    // A move for the side to move, with the two hidden types drawn in dark chess.
    Move drawMove(BoardPoint from, BoardPoint to) const;
    // Whether the move takes a king-chess pawn to the far row, and so needs an `openedType`.
    bool isPromotion(BoardPoint from, BoardPoint to) const;
    // Whether `side` may make this move now, with these types. Any values are safe to pass.
    bool isPlayable(int side, const Move& move) const;
    // Makes a playable move: promotes, captures, reveals, records it, passes the turn and looks for
    // the end of the game. The versions are those of the two players' apps.
    MoveOutcome applyMove(const Move& move, std::string_view versionA, std::string_view versionB);
    // Rules that came with later versions count only when both players have them.
    GameResult checkGameEnd(std::string_view versionA, std::string_view versionB) const;

    // These two answer the id of the piece that the last step moved, or kNoId.
    // With `drop` the moves leave the record; without it they can be redone.
    int undoMove(int count, bool drop);
    int redoMove(int count);

    // Looking at the board.

    int getCurrentTurnId() const { return currentTurnId; }
    int getNextTurnId() const { return otherSide(currentTurnId); }
    int getNumTurn() const { return bookmark.currentIndex; }
    static int caculateRivalId(int side) { return otherSide(side); }
    // The live piece on that point; null when there is none or the point is off the board.
    const Chess* pieceAt(BoardPoint point) const;
    // Whether the king of `side` is in check.
    bool checkAttackKing(int side) const;
    bool isKingSeeKing() const;
    // How many of the side's latest moves in a row were this one or its reverse.
    int countRepeatMove(int side, int fromRow, int fromCol, int toRow, int toCol, bool checksOnly) const;
    // The id on that point among a side's first sixteen: a live piece of `side`; any piece at all.
    int convert(int side, int row, int col) const;
    int existChess(int row, int col) const;

    // The single steps that the operations above are made of.

    void createNormalPieceMap(int firstSide);
    Chess& addChessList(int row, int col, int side, ChessType type, bool dead);
    void updateChessMap();
    void startNewTurn();
    void calculateChessTargets(int side);
    void calculateEnPassantTargets(int side);
    void calculateCastlingTarget(int side);
    void calculateFinalChessTargets(int side);
    MoveCheck checkPlayerMoveChess(int side, int id, int row, int col);
    // Moves the piece, and a castling rook with it. Answers the captured id.
    int processMoveChess(int side, int id, int row, int col);
    // One step on the board, leaving the cursor and the turn. They answer the mover's id.
    int restoreByHistory(const std::optional<History>& record);
    int forwardByHistory(const std::optional<History>& record);

    std::array<ChessManager, 2> chessManagers;
    Bookmark bookmark;
    MapInfo mapInfo;
    int currentTurnId = 0;
    int firstTurnId = 0;

private:
    class Attackers;
    friend std::optional<std::string_view> findFault(const BoardSnapshot& snapshot);

    void beginGame(int firstSide);
    void prepareTurn();
    std::optional<std::string_view> placePieces(const BoardSnapshot& position);
    std::optional<std::string_view> rebuild(const BoardSnapshot& snapshot);
    MoveCheck tryMove(Chess& piece, BoardPoint to, const Attackers& attackers);
    Chess* victimOf(const Chess& piece, BoardPoint to);
    std::optional<MoveOutcome::RookMove> castlingOf(const Chess& piece, BoardPoint from, BoardPoint to) const;
    MoveOutcome makeMove(int side, int id, const Move& move);
};
