// A row of the shop: number, price, coins and a note.
#pragma once

#include <array>

#include "framework/widgets/ZColumns.h"
#include "menus/ShopConfig.h"

class CellShop : public ZColumnCell {
public:
    static constexpr std::array<Column, 4> kColumns{{
        {"LABEL_ID", 0.08F},
        {"LABEL_PRICE", 0.22F},
        {"LABEL_VALUE", 0.3F},
        {"LABEL_NOTE", 0.4F},
    }};
    static constexpr std::size_t kPriceColumn = 1;
    static constexpr std::size_t kValueColumn = 2;

    CellShop() : ZColumnCell(kColumns) {}

    void updateInfo(const ItemInfo& item);
};
