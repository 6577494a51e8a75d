// Where the points of the board lie on the board screen.
#pragma once

#include <cmath>

#include "engine/Geometry.h"
#include "engine/scene/Node.h"
#include "rules/BoardPoint.h"

struct BoardGrid {
    float cellWidth() const { return area.width / kBoardCols; }
    float cellHeight() const { return area.height / kBoardRows; }

    engine::Vec2 centerOf(BoardPoint point) const {
        return {area.x + (static_cast<float>(point.col) + 0.5F) * cellWidth(),
                area.y + (static_cast<float>(point.row) + 0.5F) * cellHeight()};
    }

    void putCell(engine::Node& node, BoardPoint point) const { node.setPosition(centerOf(point)); }

    // Off the board for a position outside the area.
    BoardPoint pointAt(engine::Vec2 position) const {
        return {static_cast<int>(std::floor((position.y - area.y) / cellHeight())),
                static_cast<int>(std::floor((position.x - area.x) / cellWidth()))};
    }

    engine::Rect area;
};
