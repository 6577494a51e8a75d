// The rows of the appearance screen: a strip of a board, or the pieces of a set on the selected board.
#pragma once

#include <memory>

#include "menus/CheckedCell.h"

class CellAppearance : public CheckedCell {
public:
    int getCellId() const { return cellId; }
    void updateId(int id);

private:
    virtual engine::NodePtr makePreview(int id) const = 0;

    void updateSize() override;
    void updatePosition();

    int cellId = 0;
    engine::NodePtr preview;
};

class CellBoard : public CellAppearance {
    engine::NodePtr makePreview(int id) const override;
};

class CellPieces : public CellAppearance {
    engine::NodePtr makePreview(int id) const override;
};
