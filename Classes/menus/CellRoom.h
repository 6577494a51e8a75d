// One row of the lobby's table.
#pragma once

#include <span>

#include "framework/widgets/ZColumns.h"
#include "menus/RoomInfo.h"

class CellRoom final : public ZColumnCell {
public:
    // The header of the table has the same columns, so a row is told them.
    explicit CellRoom(std::span<const Column> layout) : ZColumnCell(layout) {}

    void updateInfo(const RoomInfo& room);
};
