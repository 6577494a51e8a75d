// How each of the seven kinds of piece moves. Chinese and dark chess share one set of rules; king chess
// has its own.
#pragma once

#include "rules/Chess.h"

class Pawn final : public Chess {
public:
    Pawn() : Chess(ChessType::Pawn) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;

private:
    int forward() const { return ownerId == 0 ? 1 : -1; }
    bool hasCrossedRiver() const;
};

class Bishop final : public Chess {
public:
    Bishop() : Chess(ChessType::Bishop) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
    void initMore() override;
};

class Knight final : public Chess {
public:
    Knight() : Chess(ChessType::Knight) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
};

class Rook final : public Chess {
public:
    Rook() : Chess(ChessType::Rook) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
};

class Queen final : public Chess {
public:
    Queen() : Chess(ChessType::Queen) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
    void initMore() override;
};

class King final : public Chess {
public:
    King() : Chess(ChessType::King) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
    void initMore() override;
};

class Cannon final : public Chess {
public:
    Cannon() : Chess(ChessType::Cannon) {}
    void caculateTargets() override;
    bool checkTarget(int toRow, int toCol) const override;
};
