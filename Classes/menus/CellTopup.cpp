/*
 * Writes a card's price and its coins, with any bonus added as text.
 */
#include "menus/CellTopup.h"

#include <fmt/core.h>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "menus/ShopConfig.h"

void CellTopup::updateInfo(int amount, int coins) {
    std::string coinsText = ZUtility::standardizeNumber(coins);
    // A bonus of 20 appends the free label and 20% in brackets; the coin number itself is
    // unchanged.
    if (const int bonus = ShopConfig::getTopupBonusPercent(amount); bonus > 0) {
        coinsText += fmt::format(" ({} {}%)", ZLocalizedString("LABEL_FREE"), bonus);
    }
    columns.setTexts({ZUtility::standardizeNumber(amount), coinsText});
}
