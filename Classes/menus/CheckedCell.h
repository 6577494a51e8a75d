// A row of a list in which one row is the chosen one: it is lighter and has a check mark at its right end.
#pragma once

#include "framework/widgets/ZList.h"

class CheckedCell : public ZTableCell {
public:
    static constexpr float kRowGap = 5;

    CheckedCell();

    void enableCheck(bool on);

    // Moves the mark to `chosen`. A row that is out of view gets its own when it is filled.
    static void checkOnly(const engine::TableView& table, const engine::TableCell* chosen);

protected:
    void updateSize() override;

    // The part of the row to the left of the mark, without the gap.
    engine::Rect getFreeArea() const;

private:
    ZCellColor* background = nullptr;
    ZImage* checkMark = nullptr;
};
