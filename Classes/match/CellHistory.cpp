/*
 * Fills one history row from a record, switching between a line of four texts and a single box
 * with a message. Both sets of widgets exist from the start, and updateInfo shows exactly one of
 * them, so a row can be reused for another kind of record.
 */
#include "match/CellHistory.h"

#include <array>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZDate.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "match/HistoryInfo.h"

namespace {

// The headers can be pressed, and do nothing.
constexpr std::array<Column, 4> kColumns{{
    {"LABEL_ID", 0.35F, 2},
    {"LABEL_BET", 0.25F, 3},
    {"LABEL_RESULT", 0.2F, 4},
    {"LABEL_DATE", 0.2F, 5},
}};

// Whatever is neither a draw nor a win reads as a loss.
const char* resultKey(GameResult result) {
    if (result == GameResult::Draw) return "LABEL_EFF_DRAW";
    return result == GameResult::Win ? "LABEL_EFF_WIN" : "LABEL_EFF_LOSE";
}

}  // namespace

// The same table that lays out the rows, so headers built from it line up with them. It is static,
// so the span stays valid.
std::span<const Column> CellHistory::getColumns() {
    return kColumns;
}

CellHistory::CellHistory() : ZColumnCell(kColumns) {
    const auto box = ZButtonLabel::create("", {}, GameConst::COLOR_BTN, /*radius=*/0);
    addChild(box);
    overlay = box.get();
}

void CellHistory::updateSize() {
    ZColumnCell::updateSize();
    overlay->updateSize(getBoxArea().size());
    overlay->setPosition(getBoxArea().center());
}

void CellHistory::updateInfo(const HistoryInfo& info) {
    columns.setVisible(!info.isEmpty);
    overlay->setVisible(info.isEmpty);
    if (!info.isEmpty) {
        // The texts must follow the order of kColumns: id, bet, result, date.
        columns.setTexts({info.id, ZUtility::formatCoins(info.bet), ZLocalizedString(resultKey(info.result)),
                          ZDate::createWithTimevalWithLocaltime(info.time).description()});
    } else if (info.isUnlocked) {
        overlay->setTex(ZLocalizedString("LABEL_EMPTY_SLOT"));
        overlay->updateColor(GameConst::COLOR_WEAK);
    } else {
        // A locked slot names its price and takes the button colour, while an empty one is shown
        // in the weak colour.
        overlay->setTex(ZLocalizedString("LABEL_UNLOCK_SLOT_WITH", {{"@money", info.unlockPrice}}));
        overlay->updateColor(GameConst::COLOR_BTN);
    }
}
