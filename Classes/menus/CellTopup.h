// A row of the top-up screen's table: what a card costs and the coins that it gives.
#pragma once

#include <array>

#include "framework/widgets/ZColumns.h"

class CellTopup : public ZColumnCell {
public:
    static constexpr std::array<Column, 2> kColumns{
        {{"LABEL_TOPUP_PRICE", 0.5F}, {"LABEL_TOPUP_VALUE", 0.5F}}};

    CellTopup() : ZColumnCell(kColumns) {}

    void updateInfo(int amount, int coins);
};
