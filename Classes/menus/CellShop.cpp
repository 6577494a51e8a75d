/*
 * Turns a shop item into the four texts of its row.
 */
#include "menus/CellShop.h"

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"

void CellShop::updateInfo(const ItemInfo& item) {
    // The order follows kColumns. Markers such as @free in the note are replaced by the text for
    // the current language.
    columns.setTexts({ZUtility::standardizeNumber(item.index), ZUtility::toString(item.price),
                      ZUtility::standardizeNumber(item.value),
                      fillPlaceholders(item.note, {{"@free", ZLocalizedString("LABEL_FREE")},
                                                   {"@popular", ZLocalizedString("LABEL_POPULAR")},
                                                   {"@best", ZLocalizedString("LABEL_BEST")},
                                                   {"@ads", ZLocalizedString("LABEL_WATCH_ADS")}})});
}
