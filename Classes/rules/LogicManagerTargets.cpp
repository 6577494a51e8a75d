// Which moves are legal: check, facing generals, repeated checks, en passant and castling.
#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "rules/LogicManager.h"
#include "rules/Setup.h"

namespace {

constexpr int kAllowedRepeatChecks = 2;

bool isAttackedBy(const ChessManager& side, BoardPoint point) {
    return std::ranges::any_of(side.pieces, [point](const auto& piece) {
        return !piece->isDead && piece->checkTarget(point.row, point.col);
    });
}

// Whether a piece of any kind could attack the one point from the other, whatever stands between.
bool isWithinReach(BoardPoint from, BoardPoint to) {
    constexpr int kLongestLeap = 2;
    const int rows = std::abs(from.row - to.row);
    const int cols = std::abs(from.col - to.col);
    return rows == 0 || cols == 0 || std::max(rows, cols) <= kLongestLeap ||
           (rows == cols && game_type::isKingChess());
}

}  // namespace

// The few rival pieces that can matter to a king that stays where it is. Asking only these after each
// tried move, in place of the whole side, is what makes a turn cheap.
class LogicManager::Attackers {
public:
    Attackers(const ChessManager& rival, BoardPoint kingAt) : king(kingAt) {
        for (const auto& piece : rival.pieces) {
            if (!piece->isDead && isWithinReach(piece->point(), king)) pieces[count++] = piece.get();
        }
    }

    bool giveCheck() const {
        for (int i = 0; i < count; ++i) {
            if (!pieces[i]->isDead && pieces[i]->checkTarget(king.row, king.col)) return true;
        }
        return false;
    }

private:
    BoardPoint king;
    int count = 0;
    std::array<const Chess*, kMaxPiecesPerSide> pieces{};
};

void LogicManager::calculateChessTargets(int side) {
    for (const auto& piece : chessManagers[side].pieces) {
        piece->clearTargets();
        if (!piece->isDead) piece->caculateTargets();
    }
    if (game_type::isKingChess()) {
        calculateEnPassantTargets(side);
        calculateCastlingTarget(side);
    }
}

void LogicManager::calculateEnPassantTargets(int side) {
    const std::optional<History> last = bookmark.getLastMark();
    if (!last || last->playerId == side || std::abs(last->fRow - last->sRow) != 2) return;
    const Chess* passer = pieceAt(last->to());
    if (!passer || passer->type != ChessType::Pawn) return;

    for (const auto& piece : chessManagers[side].pieces) {
        if (piece->type == ChessType::Pawn && !piece->isDead && piece->row == passer->row &&
            std::abs(piece->col - passer->col) == 1) {
            piece->addTarget((last->fRow + last->sRow) / 2, passer->col);
        }
    }
}

void LogicManager::calculateCastlingTarget(int side) {
    const ChessManager& own = chessManagers[side];
    if (own.pieces.empty()) return;
    Chess& king = *own.pieces[own.kingIndex];

    const auto isWayClear = [&](int direction, int cornerCol) {
        for (int col = king.col + direction; col != cornerCol; col += direction) {
            if (!king.isCellEmpty(king.row, col)) return false;
        }
        return std::ranges::none_of(std::array{0, 1, 2}, [&](int steps) {
            return isAttackedBy(chessManagers[otherSide(side)], {king.row, king.col + steps * direction});
        });
    };
    if (own.canCastleLeft() && isWayClear(-1, 0)) {
        logging::debug("add left castle");
        king.addTarget(king.row, king.col - 2);
    }
    if (own.canCastleRight() && isWayClear(1, kLastCol)) {
        logging::debug("add right castle");
        king.addTarget(king.row, king.col + 2);
    }
}

void LogicManager::calculateFinalChessTargets(int side) {
    const ChessManager& own = chessManagers[side];
    if (own.pieces.empty()) return;
    const Attackers attackers(chessManagers[otherSide(side)], own.king().point());

    for (const auto& piece : own.pieces) {
        piece->hasForbiddenTarget = false;
        for (int i = piece->targetCount - 1; i >= 0; --i) {
            const BoardPoint to{piece->targetRows[i], piece->targetCols[i]};
            const MoveCheck verdict = tryMove(*piece, to, attackers);
            if (verdict == MoveCheck::RepeatCheck) {
                piece->hasForbiddenTarget = true;
                piece->forbiddenRow = to.row;
                piece->forbiddenCol = to.col;
            } else if (verdict != MoveCheck::LegalMove) {
                piece->removeTarget(i);
            }
        }
        piece->arrangeTarget();
    }
}

MoveCheck LogicManager::checkPlayerMoveChess(int side, int id, int row, int col) {
    const ChessManager& own = chessManagers[side];
    Chess& piece = *own.pieces[id];
    if (piece.canMoveTo(row, col) != MoveCheck::LegalMove) return MoveCheck::NotTarget;
    return tryMove(piece, {row, col}, Attackers(chessManagers[otherSide(side)], own.king().point()));
}

MoveCheck LogicManager::tryMove(Chess& piece, BoardPoint to, const Attackers& attackers) {
    const int side = piece.ownerId;
    const BoardPoint from = piece.point();
    Chess* victim = victimOf(piece, to);
    if (victim) victim->kill();
    piece.setPosition(to.row, to.col);

    const bool inCheck = piece.type == ChessType::King ? checkAttackKing(side) : attackers.giveCheck();
    MoveCheck verdict = inCheck ? MoveCheck::SelfCheck : MoveCheck::LegalMove;
    if (!game_type::isKingChess()) {
        if (isKingSeeKing()) verdict = MoveCheck::SelfCheck;
        if (countRepeatMove(side, from.row, from.col, to.row, to.col, true) >= kAllowedRepeatChecks &&
            checkAttackKing(otherSide(side))) {
            verdict = MoveCheck::RepeatCheck;
        }
    }

    piece.setPosition(from.row, from.col);
    if (victim) victim->resurrect();
    return verdict;
}

Chess* LogicManager::victimOf(const Chess& piece, BoardPoint to) {
    const Cell* cell = &mapInfo.at(to.row, to.col);
    if (cell->isEmpty() && game_type::isKingChess() && piece.type == ChessType::Pawn && to.col != piece.col) {
        cell = &mapInfo.at(piece.row, to.col);  // En passant.
    }
    return cell->isEmpty() ? nullptr : chessManagers[cell->ownerId].pieces[cell->chessId].get();
}

int LogicManager::countRepeatMove(int side, int fromRow, int fromCol, int toRow, int toCol,
                                  bool checksOnly) const {
    const BoardPoint from{fromRow, fromCol};
    const BoardPoint to{toRow, toCol};
    int count = 0;
    for (int i = bookmark.currentIndex; i >= 0; --i) {
        const History& record = bookmark.marks[i];
        if (record.playerId != side) continue;
        if (checksOnly && !record.isKingcapture) break;
        const bool same = record.from() == from && record.to() == to;
        const bool reverse = record.from() == to && record.to() == from;
        if (!same && !reverse) break;
        ++count;
    }
    return count;
}

bool LogicManager::checkAttackKing(int side) const {
    return isAttackedBy(chessManagers[otherSide(side)], chessManagers[side].king().point());
}

bool LogicManager::isKingSeeKing() const {
    const Chess& bottom = chessManagers[0].king();
    const Chess& top = chessManagers[1].king();
    if (bottom.col != top.col) return false;
    for (int row = bottom.row + 1; row < top.row; ++row) {
        if (!mapInfo.at(row, bottom.col).isEmpty()) return false;
    }
    return true;
}

MoveCheck LogicManager::canMoveChess(int side, int id, int row, int col) const {
    const Chess& piece = *chessManagers[side].pieces[id];
    return piece.isForbiddenTarget(row, col) ? MoveCheck::RepeatCheck : piece.canMoveTo(row, col);
}

std::vector<TargetChess> LogicManager::canMoveList(int side, int id) const {
    const auto& pieces = chessManagers[side].pieces;
    if (id < 0 || id >= std::ssize(pieces)) return {};
    const Chess& piece = *pieces[id];
    std::vector<TargetChess> targets;
    for (int i = 0; i < piece.targetCount; ++i) {
        const int row = piece.targetRows[i];
        const int col = piece.targetCols[i];
        targets.push_back({row, col, canMoveChess(side, id, row, col)});
    }
    return targets;
}
