#include "rules/Pieces.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "base/Log.h"
#include "rules/ChessGameType.h"

namespace {

using game_type::isKingChess;

struct Step {
    int rows;
    int cols;

    bool isStraight() const { return (rows == 0) != (cols == 0); }
    bool isDiagonal() const { return rows != 0 && std::abs(rows) == std::abs(cols); }
    int length() const { return std::max(std::abs(rows), std::abs(cols)); }
};

// The order of each table is the order in which targets are listed.
constexpr Step kStraightSlides[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
constexpr Step kDiagonalSlides[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr Step kKingStraightSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Step kKingDiagonalSteps[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Step kAdvisorSteps[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr Step kElephantLeaps[] = {{2, -2}, {2, 2}, {-2, 2}, {-2, -2}};
constexpr Step kKnightLeaps[] = {{2, -1}, {2, 1}, {-2, -1}, {-2, 1}, {-1, -2}, {1, -2}, {-1, 2}, {1, 2}};
constexpr Step kSidewaysSteps[] = {{0, 1}, {0, -1}};

constexpr int kRowsPerHalf = kBoardRows / 2;
constexpr int kPalaceRows = 3;
constexpr int kPalaceMinCol = 3;
constexpr int kPalaceMaxCol = 5;

Step stepTo(const Chess& piece, int row, int col) {
    return {row - piece.row, col - piece.col};
}

// An elephant's eye and a horse's leg are both halfway along the leap, rounded towards the piece.
bool isLeapOpen(const Chess& piece, Step leap) {
    return isKingChess() || piece.isCellEmpty(piece.row + leap.rows / 2, piece.col + leap.cols / 2);
}

// The pieces strictly between `piece` and the end of a straight or diagonal line.
int countBetween(const Chess& piece, Step line) {
    const Step unit{std::clamp(line.rows, -1, 1), std::clamp(line.cols, -1, 1)};
    int count = 0;
    for (int i = line.length() - 1; i > 0; --i) {
        if (!piece.board->at(piece.row + i * unit.rows, piece.col + i * unit.cols).isEmpty()) ++count;
    }
    return count;
}

bool isLineOpen(const Chess& piece, Step line) {
    return countBetween(piece, line) == 0;
}

void addIfAllowed(Chess& piece, int row, int col) {
    if (piece.checkCell(row, col)) piece.addTarget(row, col);
}

void addSteps(Chess& piece, std::span<const Step> steps) {
    for (const Step step : steps) addIfAllowed(piece, piece.row + step.rows, piece.col + step.cols);
}

void addLeaps(Chess& piece, std::span<const Step> leaps) {
    for (const Step leap : leaps) {
        if (isLeapOpen(piece, leap)) addIfAllowed(piece, piece.row + leap.rows, piece.col + leap.cols);
    }
}

BoardPoint operator+(BoardPoint point, Step step) {
    return {point.row + step.rows, point.col + step.cols};
}

// Adds the empty points in one direction, and answers the point that stopped the walk.
BoardPoint addEmptyRun(Chess& piece, Step direction) {
    BoardPoint at = piece.point() + direction;
    for (; piece.isCellEmpty(at.row, at.col); at = at + direction) piece.addTarget(at.row, at.col);
    return at;
}

void addSlides(Chess& piece, std::span<const Step> directions) {
    for (const Step direction : directions) {
        const BoardPoint blocker = addEmptyRun(piece, direction);
        addIfAllowed(piece, blocker.row, blocker.col);
    }
}

// Confines a piece to the first `rows` rows of its own side.
void confine(Chess& piece, int rows, int minCol, int maxCol) {
    const int minRow = piece.ownerId == 0 ? 0 : kBoardRows - rows;
    piece.setMovableArea(minRow, minCol, minRow + rows - 1, maxCol);
}

// In dark chess an advisor or an elephant may turn up anywhere, so once revealed it is not confined.
bool roamsFreely(const Chess& piece) {
    return isKingChess() || (game_type::isDarkChess() && !piece.isDark);
}

bool holdsRival(const Chess& piece, int row, int col) {
    return piece.checkCell(row, col) && !piece.isCellEmpty(row, col);
}

}  // namespace

std::shared_ptr<Chess> Chess::create(ChessType type) {
    switch (type) {
        case ChessType::Pawn: return std::make_shared<Pawn>();
        case ChessType::Bishop: return std::make_shared<Bishop>();
        case ChessType::Knight: return std::make_shared<Knight>();
        case ChessType::Rook: return std::make_shared<Rook>();
        case ChessType::Queen: return std::make_shared<Queen>();
        case ChessType::King: return std::make_shared<King>();
        case ChessType::Cannon: return std::make_shared<Cannon>();
        case ChessType::None: break;
    }
    return nullptr;
}

bool Pawn::hasCrossedRiver() const {
    return ownerId == 0 ? row >= kRowsPerHalf : row < kRowsPerHalf;
}

void Pawn::caculateTargets() {
    const int ahead = row + forward();
    if (!isKingChess()) {
        addIfAllowed(*this, ahead, col);
        if (hasCrossedRiver()) {
            logging::debug("cross river");
            addSteps(*this, kSidewaysSteps);
        }
        return;
    }
    const bool canAdvance = isCellEmpty(ahead, col);
    if (canAdvance) addTarget(ahead, col);
    for (const Step side : kSidewaysSteps) {
        if (holdsRival(*this, ahead, col + side.cols)) addTarget(ahead, col + side.cols);
    }
    if (canAdvance && row == homeRow && isCellEmpty(ahead + forward(), col))
        addTarget(ahead + forward(), col);
}

bool Pawn::checkTarget(int toRow, int toCol) const {
    const Step step = stepTo(*this, toRow, toCol);
    if (step.length() != 1) return false;
    if (isKingChess()) return step.rows == forward() && step.cols != 0 && holdsRival(*this, toRow, toCol);
    const bool reaches = step.rows == 0 ? hasCrossedRiver() : step.rows == forward() && step.cols == 0;
    return reaches && checkCell(toRow, toCol);
}

void Bishop::caculateTargets() {
    if (isKingChess()) {
        addSlides(*this, kDiagonalSlides);
    } else {
        addLeaps(*this, kElephantLeaps);
    }
}

bool Bishop::checkTarget(int toRow, int toCol) const {
    const Step line = stepTo(*this, toRow, toCol);
    return line.isDiagonal() && (isKingChess() || line.length() == 2) && checkCell(toRow, toCol) &&
           isLineOpen(*this, line);
}

void Bishop::initMore() {
    confine(*this, roamsFreely(*this) ? kBoardRows : kRowsPerHalf, 0, kLastCol);
}

void Knight::caculateTargets() {
    addLeaps(*this, kKnightLeaps);
}

bool Knight::checkTarget(int toRow, int toCol) const {
    const Step leap = stepTo(*this, toRow, toCol);
    return std::abs(leap.rows * leap.cols) == 2 && checkCell(toRow, toCol) && isLeapOpen(*this, leap);
}

void Rook::caculateTargets() {
    addSlides(*this, kStraightSlides);
}

bool Rook::checkTarget(int toRow, int toCol) const {
    const Step line = stepTo(*this, toRow, toCol);
    return line.isStraight() && checkCell(toRow, toCol) && isLineOpen(*this, line);
}

void Queen::caculateTargets() {
    if (isKingChess()) {
        addSlides(*this, kDiagonalSlides);
        addSlides(*this, kStraightSlides);
    } else {
        addSteps(*this, kAdvisorSteps);
    }
}

bool Queen::checkTarget(int toRow, int toCol) const {
    const Step line = stepTo(*this, toRow, toCol);
    const bool reaches =
        isKingChess() ? line.isDiagonal() || line.isStraight() : line.isDiagonal() && line.length() == 1;
    return reaches && checkCell(toRow, toCol) && isLineOpen(*this, line);
}

void Queen::initMore() {
    if (roamsFreely(*this)) {
        setMovableArea(0, 0, kLastRow, kLastCol);
    } else {
        confine(*this, kPalaceRows, kPalaceMinCol, kPalaceMaxCol);
    }
}

void King::caculateTargets() {
    addSteps(*this, kKingStraightSteps);
    if (isKingChess()) addSteps(*this, kKingDiagonalSteps);
}

bool King::checkTarget(int toRow, int toCol) const {
    const Step step = stepTo(*this, toRow, toCol);
    return step.length() == 1 && (isKingChess() || step.isStraight()) && checkCell(toRow, toCol);
}

void King::initMore() {
    if (!isKingChess()) confine(*this, kPalaceRows, kPalaceMinCol, kPalaceMaxCol);
}

void Cannon::caculateTargets() {
    for (const Step direction : kStraightSlides) {
        const BoardPoint screen = addEmptyRun(*this, direction);
        BoardPoint beyond = screen + direction;
        while (isCellEmpty(beyond.row, beyond.col)) beyond = beyond + direction;
        addIfAllowed(*this, beyond.row, beyond.col);
    }
}

bool Cannon::checkTarget(int toRow, int toCol) const {
    const Step line = stepTo(*this, toRow, toCol);
    return line.isStraight() && checkCell(toRow, toCol) &&
           countBetween(*this, line) == (isCellEmpty(toRow, toCol) ? 0 : 1);
}
