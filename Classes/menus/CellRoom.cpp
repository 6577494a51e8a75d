#include "menus/CellRoom.h"

#include "framework/util/ZUtility.h"

void CellRoom::updateInfo(const RoomInfo& room) {
    // The game's own ids have ten digits at most. A far longer one would shrink to nothing.
    constexpr int kLongestId = 20;
    columns.setTexts({ZUtility::standardizeString(room.name, kLongestId, true),
                      ZUtility::toString(room.turnTime) + " s", ZUtility::formatCoins(room.bet),
                      ZUtility::toString(room.playerCount) + "/" + ZUtility::toString(room.maxPlayers)});
}
