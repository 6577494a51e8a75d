// The board's touches, the path that every move takes, and stepping through the record.

#include <string>

#include "base/Log.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "match/BoardMarkers.h"
#include "match/GUIBoard.h"
#include "match/GUIChat.h"
#include "match/GUIControl.h"
#include "match/ItemChess.h"

namespace {

std::string versionOf(const std::shared_ptr<PlayerInfo>& player) {
    return player ? player->gameVersion : std::string();
}

// The flag is tested before the capture, so a move that has both plays the first sound.
const char* soundOf(const History& record) {
    if (record.isKingcapture) return "sound/chess_check.mp3";
    return record.chessDieId == kNoId ? "sound/chess_move.mp3" : "sound/chess_attack.mp3";
}

}  // namespace

// While the chat is open the board under it refuses the touch.
bool GUIBoard::onTouchBegan(const engine::Touch& touch) {
    return !screens().chat->isShown() && ZBaseGUI::onTouchBegan(touch);
}

void GUIBoard::onTouchImage(ZImage* image, const engine::Touch& touch) {
    if (inputState == InputState::Off || !game().acceptsLocalMoves()) return;
    // Online only side 0, the bottom one, is moved by touch. Offline the touches serve whichever
    // side has the turn.
    if (game().isOnline() && logicManager.getCurrentTurnId() != 0) return;

    const auto* item = dynamic_cast<const ItemChess*>(image);
    // A touched sprite answers with its piece's own cell, wherever within it the finger landed;
    // any other image goes by the location.
    touchPoint(item ? item->chess->point() : grid.pointAt(toLocal(touch.location)));
}

void GUIBoard::touchPoint(BoardPoint point) {
    ItemChess* item = findChessByPos(point.row, point.col);
    // A piece of the side to move is always a new selection, even when another is selected
    // already. A rival's piece falls through to selectCell as a possible capture.
    if (item && item->chess->ownerId == logicManager.getCurrentTurnId()) {
        selectChess(item);
    } else if (point.isOnBoard()) {
        selectCell(point.row, point.col);
    }
}

void GUIBoard::selectChess(ItemChess* item) {
    // Has to come first: later it would clear the new selection, its marks and the state set
    // below.
    dropSelection();
    inputState = InputState::PieceSelected;
    selectedChess = item;
    markerLayer->playEff(Mark::Select, item->chess->point());
    for (const TargetChess& target : logicManager.canMoveList(item->chess->ownerId, item->chess->id)) {
        const BoardPoint point{target.row, target.col};
        // Such a target is shown as forbidden, and selectCell refuses it as well, since only
        // LegalMove passes there.
        if (target.type == MoveCheck::RepeatCheck) {
            markerLayer->playEff(Mark::Forbidden, point);
        } else {
            markerLayer->playEff(logicManager.pieceAt(point) ? Mark::SuggestAttack : Mark::SuggestMove,
                                 point);
        }
    }
}

void GUIBoard::selectCell(int row, int col) {
    if (inputState != InputState::PieceSelected) return;
    if (!selectedChess) {
        inputState = InputState::WaitingForPiece;
        return;
    }
    const int side = logicManager.getCurrentTurnId();
    const Chess& piece = *selectedChess->chess;
    // A refused cell leaves the selection and its suggestions standing, so the player can try
    // another one.
    if (logicManager.canMoveChess(side, piece.id, row, col) != MoveCheck::LegalMove) return;
    // The move is handed to the game and not applied here; the board itself changes in
    // processMoveChess.
    game().moveChess(side == 0, logicManager.drawMove(piece.point(), {row, col}));
}

bool GUIBoard::moveChess(int side, const Move& move) {
    // The only check on the way: processMoveChess applies what it is given, so moves should enter
    // through here.
    if (!logicManager.isPlayable(side, move)) return false;
    processMoveChess(side, move);
    return true;
}

void GUIBoard::processMoveChess(int side, const Move& move) {
    dropSelection();
    // Just the local player's own moves are sent. Those of side 1, and all that a watcher sees,
    // are only shown.
    if (game().isOnline() && side == 0 && !game().isWatcher()) game().sendMoveChess(move);

    const MoveOutcome outcome =
        logicManager.applyMove(move, versionOf(game().mySidePlayer), versionOf(game().rivalPlayer));
    showMove(outcome);
    // Stands before the end of the game, because it would overwrite the Off that GUIBoard::endGame
    // sets.
    inputState = InputState::WaitingForPiece;

    // A move that ends the game skips the check effect, even if its record carries the flag.
    if (outcome.result != GameResult::NotEnded) {
        game().endGame(outcome.result);
    } else if (outcome.record.isKingcapture) {
        playEffCheckmate();
    }
}

void GUIBoard::showMove(const MoveOutcome& outcome) {
    const History& record = outcome.record;
    if (outcome.isPromotion) {
        logging::debug("upgrade pawn playerId {}, chessId {}, type {}", record.playerId, outcome.chessId,
                       static_cast<int>(record.openedType));
    }
    // Picture, place and scale are read before updateChessAppearance, which binds and places the
    // captured sprite anew. The piece flies to the card of the side that took it, so a capture by
    // side 1 goes to the top.
    if (const ItemChess* captured = findChessById(otherSide(record.playerId), record.chessDieId)) {
        screens().control->startEffKillPieces(record.playerId == 1, captured->getImgName(),
                                              captured->getPosition(), captured->getScaleX());
    }
    updateChessAppearance();
    // Clears the marks of the move before, so it must precede the new ones, and markCheck too.
    markerLayer->removeAll();
    markerLayer->playEff(Mark::PreviousPosition, record.from());
    markerLayer->playEff(Mark::CurrentPosition, record.to());
    markCheck();
    ZUtility::playSound(soundOf(record));
}

void GUIBoard::markCheck() {
    // Looks at the side to move, the one that has to answer the check.
    const int side = logicManager.getCurrentTurnId();
    if (logicManager.checkAttackKing(side)) {
        markerLayer->playEff(Mark::Check, logicManager.chessManagers.at(side).king().point());
    }
}

bool GUIBoard::playBack(bool dropMove) {
    logging::debug("GUIBoard::playBack1");
    const int chessId = logicManager.undoMove(1, dropMove);
    logging::debug("GUIBoard::playBack2");
    const bool isUndone = chessId != kNoId;
    // After the undo the turn is back with the side whose move was taken back, so the piece
    // belongs to the current side. If side 0's piece 7 had moved, it is side 0's turn again and
    // its piece 7 is marked.
    if (isUndone) showStep(logicManager.getCurrentTurnId(), chessId);
    logging::debug("GUIBoard::playBack3");
    if (!isUndone) logging::debug("GUIBoard::playBack4");
    return isUndone;
}

bool GUIBoard::playForward() {
    return stepForward(1);
}

int GUIBoard::playMaxForward() {
    // Counted before stepping, which uses the moves up: with five ahead the answer is 5, and none
    // remain.
    const int ahead = logicManager.bookmark.countAhead();
    return stepForward(ahead) ? ahead : -1;
}

bool GUIBoard::stepForward(int count) {
    const int chessId = logicManager.redoMove(count);
    if (chessId == kNoId) return false;
    // After a redo the turn has passed on, so the piece that moved belongs to the side that is not
    // to move, the reverse of playBack.
    showStep(logicManager.getNextTurnId(), chessId);
    return true;
}

void GUIBoard::showStep(int side, int chessId) {
    // Wipes the marks and labels of the position just left; the marks below must follow it.
    hideAllEff();
    updateChessAppearance();
    markerLayer->playEff(Mark::Select, logicManager.chessManagers.at(side).pieces.at(chessId)->point());
    markCheck();
    inputState = InputState::WaitingForPiece;
}
