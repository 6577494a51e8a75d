/*
 * Builds the list of history slots and acts on the one that is touched. updateListHistory fills
 * rows, and the cells, the touches and the sale of slots all work from that vector. A touch goes
 * through tableCellTouched to enterHistory, where the state of the slot decides: a locked one
 * leads to offerSlot and, once confirmed, unlockSlot; an empty one to a notice; a finished game to
 * startReplay, which sets up the board and loads the stored position into it.
 */
#include "match/GUIHistory.h"

#include <algorithm>

#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "match/GUIBoard.h"
#include "match/GUIControl.h"
#include "match/HistoryManager.h"
#include "menus/GUIPortal.h"

namespace {

constexpr float kTitleHeight = 70;
constexpr float kHeaderGap = 20;
constexpr float kHeaderHeight = 60;
constexpr float kBannerHeight = 95;

HistoryManager& store() {
    return *HistoryManager::getInstance();
}

// Rebuilds the opponent from what the slot kept. A slot holds no player id, so each rival made
// here gets the same id "-1".
PlayerInfo rivalOf(const HistoryInfo& info) {
    PlayerInfo rival;
    rival.id = "-1";
    rival.avatar = info.rivalAvatar;
    rival.name = info.rivalName;
    rival.money = info.rivalMoney;
    rival.exp = info.rivalExp;
    rival.language = info.rivalLanguage;
    return rival;
}

}  // namespace

GUIHistory::GUIHistory() : ZListSource(GameConst::GUI_LOBBY_CELL_HEIGHT) {}

void GUIHistory::showGUI() {
    ZBaseGUI::showGUI();
    CrossPlatform::setBannerVisible(true);
    updateListHistory();
}

void GUIHistory::initGUI() {
    addBackground();
    titleBar = ZTitleBar(*this, ZLocalizedString("LABEL_HISTORY"), Button::Back);
    header = ZColumns::addHeader(*this, CellHistory::getColumns());
    table = addTable(*this);
}

void GUIHistory::updateOrientationChanged() {
    const auto [width, height] = ZUtility::getVisibleSize();
    titleBar.layOut(kTitleHeight);
    // Heights are measured from the bottom of the screen. At a height of 1280 the header starts at
    // 1280 - 70 - 20 - 60 = 1130, and the table fills the 1035 between the banner's 95 and that
    // line.
    const float headerBottom = height - kTitleHeight - kHeaderGap - kHeaderHeight;
    header.place({0, headerBottom, width, kHeaderHeight});
    placeTable(table, {0, kBannerHeight, width, headerBottom - kBannerHeight});
}

void GUIHistory::showTableIndex(int index) {
    table->scrollToRow(std::max(index, 0));
}

void GUIHistory::updateListHistory() {
    // The rows are finished games first, then open empty slots, then locked ones. With 2 games, 5
    // unlocked slots and 8 prices, rows 2 to 4 are empty and rows 5 to 7 cost prices[5] to
    // prices[7]: a price belongs to a row number, not to the count of locked slots.
    const std::vector<int> prices = HistoryManager::getListPrice();
    rows = store().getListHistoryInfo();
    while (std::ssize(rows) < store().getNumUnlockedSlot()) rows.push_back(std::make_shared<HistoryInfo>());
    while (rows.size() < prices.size()) rows.push_back(std::make_shared<HistoryInfo>(prices[rows.size()]));
    table->reloadData();
}

void GUIHistory::fillCell(CellHistory& cell, std::size_t index) {
    cell.updateInfo(*rows[index]);
}

void GUIHistory::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    playClick();
    switch (image->id.as<Button>()) {
        case Button::Back:
            hideGUI(false);
            screens().portal->showGUI();
            CrossPlatform::setBannerVisible(false);
            return game().connectIfDisconnected();
        case Button::ClearAll: store().removeAllHistory(); return updateListHistory();
    }
}

void GUIHistory::tableCellTouched(engine::TableView* /*table*/, engine::TableCell* cell) {
    playClick();
    if (cell->getIndex() < rows.size()) enterHistory(*rows[cell->getIndex()]);
}

void GUIHistory::enterHistory(const HistoryInfo& info) {
    if (!info.isUnlocked) return offerSlot();
    if (info.isEmpty) return showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_NO_HISTORY");
    startReplay(info);
}

// The pointer is borrowed from rows, which updateListHistory replaces, so it must not be kept; the
// confirmation's callback looks the slot up again instead.
HistoryInfo* GUIHistory::getUnlockSlotInfo() const {
    const auto found = std::ranges::find(rows, false, &HistoryInfo::isUnlocked);
    return found == rows.end() ? nullptr : found->get();
}

void GUIHistory::offerSlot() {
    const HistoryInfo* slot = getUnlockSlotInfo();
    if (!slot || !checkFunds("TITLE_ANNOUNCEMENT", slot->unlockPrice)) return;
    showConfirm("TITLE_CONFIRM",
                ZLocalizedString("MESSAGE_CONFIRM_UNLOCK_HISTORY_SLOT", {{"@money", slot->unlockPrice}}),
                [this] { unlockSlot(); });
}

void GUIHistory::unlockSlot() {
    HistoryInfo* slot = getUnlockSlotInfo();
    // Time passes while the confirmation is open, so both the slot and the money are checked again
    // before paying.
    if (!slot || game().myInfo->money < slot->unlockPrice) return;
    {
        // Groups the payment with the new slot count; the batch ends with this scope, before the
        // coins fly.
        const CrossPlatform::Batch batch;
        game().changeMyMoney(-slot->unlockPrice);
        store().setNumUnlockedSlot(store().getNumUnlockedSlot() + 1);
    }
    ZEffectMgr::flyCoins(-slot->unlockPrice);
    // The row is changed in place. A locked slot already has isEmpty set, so opening it makes it
    // an ordinary empty slot.
    slot->isUnlocked = true;
    table->reloadData();
    CrossPlatform::logGoogleAnalytics("HistorySlot", "UnlockSlot", std::to_string(slot->unlockPrice), 0);
}

void GUIHistory::startReplay(const HistoryInfo& info) {
    hideGUI(false);
    CrossPlatform::setBannerVisible(false);
    GameUtility::showAdvert();
    CrossPlatform::logGoogleAnalytics("showInterstitial", "enter history", "", 0);

    game().beginReplay(info.gameType, rivalOf(info));

    GUIBoard& board = *screens().board;
    GUIControl& control = *screens().control;
    board.showGUI(info.isMyFirstTurn);
    control.showGUI(info.id, 0, 0, info.bet, game().mySidePlayer.get(), game().rivalPlayer.get());
    control.startGame();
    control.setMyWin(info.myWin);
    control.setRivalWin(info.rivalWin);
    // The input state changes only when the rules accept the snapshot.
    if (board.logicManager.load(info.toSnapshot())) board.inputState = GUIBoard::InputState::WaitingForPiece;
    // Side 0 is the bottom one, whose pieces toSnapshot puts first. This reads the turn from the
    // loaded position, so it has to follow load.
    control.setMyTurn(board.logicManager.getCurrentTurnId() == 0);
    board.updateLogicManager();
}
