// One row of the history: four columns for a game, or one wide box for an empty or a locked slot.
#pragma once

#include <span>

#include "framework/widgets/ZColumns.h"

struct HistoryInfo;

class CellHistory final : public ZColumnCell {
public:
    static std::span<const Column> getColumns();

    CellHistory();
    void updateInfo(const HistoryInfo& info);

private:
    void updateSize() override;

    ZButtonLabel* overlay = nullptr;
};
