/*
 * Keeps finished games in a list with the newest at the front and no more entries than unlocked
 * slots. A snapshot is built from the live match, put in front, and the oldest entry is dropped
 * when the list is too long. With saveEnabled on, the ids are written to one key per slot and each
 * game is stored under its own id, so loading reads the ids first and then the games, in the same
 * order.
 */
#include "match/HistoryManager.h"

#include <algorithm>
#include <array>

#include "base/Immortal.h"
#include "engine/io/UserDefaults.h"
#include "framework/shell/CrossPlatform.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "match/GUIBoard.h"
#include "match/GUIControl.h"

namespace {

constexpr const char* kSlotCountKey = "NumUnlockedHistorySlot";
// Matches the three leading zeros in slotPrices.
constexpr int kFreeSlots = 3;

// clang-format off
constexpr std::array slotPrices{
    0,             0,           0,
    1'000,         3'000,       5'000,
    10'000,        30'000,      50'000,
    100'000,       300'000,     500'000,
    1'000'000,     3'000'000,   5'000'000,
    10'000'000,    30'000'000,  50'000'000,
    100'000'000,   300'000'000, 500'000'000,
    1'000'000'000,
};
// clang-format on

std::string slotKey(int slot) {
    return "HistoryList" + std::to_string(slot);
}

// Builds a ChessData from each piece, so the record does not hold the match's own piece pointers.
std::vector<ChessData> copyPieces(const ChessManager& side) {
    std::vector<ChessData> pieces;
    pieces.reserve(side.pieces.size());
    for (const auto& piece : side.pieces) pieces.emplace_back(*piece);
    return pieces;
}

}  // namespace

HistoryManager* HistoryManager::getInstance() {
    static Immortal<HistoryManager> instance;
    return instance.get();
}

// The stored count is held between 0 and the number of prices, 22: a stored 50 becomes 22 and a
// stored -1 becomes 0.
HistoryManager::HistoryManager()
    : numUnlockedSlot(
          std::clamp<int>(CrossPlatform::getIntForKey(kSlotCountKey, kFreeSlots), 0, slotPrices.size())) {}

std::shared_ptr<HistoryInfo> HistoryManager::createHistoryInfo(GameResult result) {
    const GUIControl& control = *screens().control;
    const LogicManager& rules = screens().board->logicManager;
    const std::int64_t now = CrossPlatform::getCurrentTime();

    // The time of the call serves both as the id, in text form, and as the time of the game.
    auto info = std::make_shared<HistoryInfo>(std::to_string(now), control.getBetMoney(), now, result);
    info->gameType = game().chessType;
    info->setMatchInfo(control.getGameTime(), control.getTurnTime(), game().isMyFirstTurn, game().countRound,
                       rules.getCurrentTurnId());
    info->setMyInfo(game().myInfo->money, game().myInfo->exp, control.getMyWin());
    // Without a rival the record keeps its default rival fields.
    if (const auto& rival = game().rivalPlayer) {
        info->setRivalInfo(rival->money, rival->exp, rival->name, rival->language, rival->avatar,
                           control.getRivalWin());
    }
    info->myChesses = copyPieces(rules.chessManagers[0]);
    info->rivalChesses = copyPieces(rules.chessManagers[1]);
    for (const History& record : rules.bookmark.marks) info->moves.emplace_back(record);
    // The counts come from the lists filled just above, so this has to follow them.
    info->setChessInfo(static_cast<int>(info->myChesses.size()), static_cast<int>(info->rivalChesses.size()),
                       static_cast<int>(info->moves.size()));
    return info;
}

void HistoryManager::addHistoryInfo(const std::shared_ptr<HistoryInfo>& info) {
    matches.insert(matches.begin(), info);
    // With three slots a fourth game makes the size 4 and the oldest goes. With no slots the new
    // game itself goes, and the empty list ends the method before anything is written.
    if (std::ssize(matches) > numUnlockedSlot) removeLastHistory();
    if (!saveEnabled || matches.empty()) return;
    saveListId();
    info->saveHistoryInfo();
}

void HistoryManager::removeLastHistory() {
    if (matches.empty()) return;
    // The stored game is deleted first, because its id is gone once the entry is popped.
    if (saveEnabled) matches.back()->deleteHistoryInfo(matches.back()->id);
    matches.pop_back();
}

void HistoryManager::removeAllHistory() {
    while (!matches.empty()) removeLastHistory();
    // The list is empty by now, so this blanks the id of each unlocked slot.
    if (saveEnabled) saveListId();
}

std::vector<int> HistoryManager::getListPrice() {
    return {slotPrices.begin(), slotPrices.end()};
}

void HistoryManager::setNumUnlockedSlot(int count) {
    numUnlockedSlot = count;
    CrossPlatform::setIntForKey(kSlotCountKey, count);
}

// Slots past the end of the list get an empty id, which overwrites one left from a longer list:
// two games in five slots blank slots 2 to 4.
void HistoryManager::saveListId() const {
    for (int slot = 0; slot < numUnlockedSlot; ++slot) {
        engine::user_defaults::setString(slotKey(slot), slot < std::ssize(matches) ? matches[slot]->id : "");
    }
}

// Replaces the list in memory. Empty ids and games that fail to load are skipped and the rest
// close up, so games from slots 0 and 2 land at positions 0 and 1.
void HistoryManager::loadListId() {
    matches.clear();
    for (int slot = 0; slot < numUnlockedSlot; ++slot) {
        const std::string id = engine::user_defaults::getString(slotKey(slot), "");
        if (id.empty()) continue;
        if (auto info = HistoryInfo::loadHistoryInfo(id)) matches.push_back(std::move(info));
    }
}
