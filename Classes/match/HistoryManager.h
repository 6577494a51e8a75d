// The online games that ended on this device, newest first, as many as the player has slots for.
// They last for the run only, unless saving is switched on; the number of slots is always stored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/HistoryInfo.h"

class HistoryManager {
public:
    static HistoryManager* getInstance();
    HistoryManager();

    // The game that has just ended, read from the match screens before it is counted or settled.
    static std::shared_ptr<HistoryInfo> createHistoryInfo(GameResult result);
    void addHistoryInfo(const std::shared_ptr<HistoryInfo>& info);
    void removeLastHistory();
    void removeAllHistory();

    std::vector<std::shared_ptr<HistoryInfo>> getListHistoryInfo() const { return matches; }
    // By slot; they are unlocked in this order.
    static std::vector<int> getListPrice();
    int getNumUnlockedSlot() const { return numUnlockedSlot; }
    void setNumUnlockedSlot(int count);

    void saveListId() const;
    void loadListId();

    bool saveEnabled = false;

private:
    std::vector<std::shared_ptr<HistoryInfo>> matches;
    int numUnlockedSlot;
};
