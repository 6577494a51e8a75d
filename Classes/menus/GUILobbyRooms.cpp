// The lobby's list of rooms, and the ways from it into a room.

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Properties.h"
#include "menus/GUICreateRoom.h"
#include "menus/GUILobby.h"

namespace {

// How long a scroll or a sort keeps the service's updates waiting.
constexpr float kHoldSeconds = 5;

// Copies what the lobby needs out of the service's room, so the list does not depend on that
// object afterwards. The single time index yields both the game time and the turn time.
RoomInfo describe(const RoomService::LoadBalancing::Room& room) {
    const RoomProperties properties = decodeRoom(room.getCustomProperties());
    return {.name = room.getName(),
            .gameTime = GameUtility::getGameTime(properties.timeIndex),
            .turnTime = GameUtility::getTurnTime(properties.timeIndex),
            .level = properties.level,
            .bet = properties.bet,
            .playerCount = room.getPlayerCount(),
            .maxPlayers = room.getMaxPlayers(),
            .privacy = properties.privacy};
}

// False, after a notice, when the local player may not play at that level.
bool checkExperience(LobbyLevel level) {
    // The default level is the highest one open to the player. If that is Expert, Beginner and
    // Expert pass and Master brings up the notice.
    if (level >= LobbyLevel::Beginner && level <= GameUtility::getDefaultLobbyLevel()) return true;
    // Another device may have given its room a level that does not exist.
    if (level < LobbyLevel::Beginner || level > LobbyLevel::Master) level = LobbyLevel::Master;
    showNotice("TITLE_FAILED",
               ZLocalizedString("MESSAGE_NOT_ENOUGH_EXP", {{"@num", GameUtility::getExpRequire(level)},
                                                           {"@rank", GameConst::getLobbyName(level)}}));
    return false;
}

}  // namespace

void GUILobby::refreshListRoom() {
    isUpdateWaiting = false;
    // The shown list points into listRoomAll, so it is emptied first; clearing and refilling that
    // vector would leave its pointers dangling.
    listRoomShown.clear();
    listRoomAll.clear();
    for (const auto& room : client().getRoomList()) {
        RoomInfo info = describe(*room);
        // A room without a positive bet is dropped here, so neither the table nor the search can
        // find it.
        if (info.bet > 0) listRoomAll.push_back(std::move(info));
    }
}

// Private rooms and those of other levels stay in listRoomAll, where the search still finds them.
// The pointers collected here hold until refreshListRoom runs again.
void GUILobby::updateListRoom() {
    listRoomShown.clear();
    for (const RoomInfo& room : listRoomAll) {
        if (room.level == currentLevel && room.privacy == RoomProperties::kPublic) {
            listRoomShown.push_back(&room);
        }
    }
    // Before the screen is built there is no table to reload, but the list is ready for it.
    if (isBuilt()) table->reloadData();
}

// Reached from the service, from showGUI and from update. During a hold it only leaves the flag
// set, and update tries again until the hold has run out. While the lobby is hidden the news is
// ignored, since showGUI reads the rooms itself.
void GUILobby::onRoomListUpdate() {
    if (!isShown()) return;
    isUpdateWaiting = true;
    if (refreshHold > 0) return;
    refreshListRoom();
    updateListRoom();
}

void GUILobby::update(float seconds) {
    if (refreshHold > 0) refreshHold -= seconds;
    if (isUpdateWaiting) onRoomListUpdate();
}

// The table also reports a scroll after each reload that leaves it a row.
void GUILobby::scrollViewDidScroll(engine::ScrollView* /*view*/) {
    // A scroll during a hold does not extend it, so steady scrolling cannot put off updates for
    // ever.
    if (refreshHold <= 0) refreshHold = kHoldSeconds;
}

// Ends the hold at once. The rooms are read again only if an update is waiting, but the filter
// runs in any case and so brings back the service's order. Outside the service's lobby it connects
// instead of clearing the search.
void GUILobby::refresh() {
    refreshHold = 0;
    if (isUpdateWaiting) refreshListRoom();
    updateListRoom();
    if (client().getIsInLobby()) {
        searchBox->setText("");
    } else {
        game().connect();
    }
}

void GUILobby::sortRooms(Order ascending, bool& descendsNext) {
    refreshHold = kHoldSeconds;
    // The old flag decides this sort and the inverted one is stored for the next, so repeated taps
    // give ascending, descending, ascending.
    const bool descends = std::exchange(descendsNext, !descendsNext);
    std::ranges::sort(listRoomShown, [&](const RoomInfo* a, const RoomInfo* b) {
        // Descending swaps the arguments instead of negating the result. A negated comparison
        // would put equal rooms before each other both ways, which std::ranges::sort does not
        // allow.
        return descends ? ascending(*b, *a) : ascending(*a, *b);
    });
    table->reloadData();
}

std::size_t GUILobby::numberOfCellsInTableView(engine::TableView* /*view*/) {
    return listRoomShown.size();
}

void GUILobby::fillCell(CellRoom& cell, std::size_t index) {
    cell.updateInfo(*listRoomShown.at(index));
}

void GUILobby::tableCellTouched(engine::TableView* /*view*/, engine::TableCell* cell) {
    if (screens().createRoom->isShown()) return;
    playClick();
    // The index is checked against the current list, so a cell beyond its end is ignored.
    if (cell->getIndex() < listRoomShown.size()) enterRoom(*listRoomShown[cell->getIndex()]);
}

// The first check that fails shows its own notice and the second is not made. A successful call
// only starts the joining, hence the waiting message.
void GUILobby::enterRoom(const RoomInfo& room) {
    if (!checkExperience(room.level) || !checkFunds("TITLE_FAILED", room.bet)) return;
    if (client().opJoinRoom(room.name)) return showWaiting("TITLE_WAITING", "MESSAGE_JOINING_ROOM");

    showNotice("TITLE_FAILED", "MESSAGE_JOINING_ROOM_FAILED");
    if (client().getIsInGameRoom()) network().opLeaveRoom(false);
    updateListRoom();
}

void GUILobby::openCreateRoom() const {
    // Any tab can be chosen, so the level is checked here, before the dialog opens.
    if (checkExperience(currentLevel)) screens().createRoom->showGUI(currentLevel);
}

void GUILobby::startMatching() const {
    if (!checkExperience(currentLevel)) return;
    // The smallest bet of the level is the least the player must be able to pay.
    if (!checkFunds("TITLE_FAILED", GameUtility::getSmallestBet(currentLevel))) return;
    game().opJoinRandomRoom(currentLevel, false);
}

void GUILobby::editBoxReturn(engine::EditBox* box) {
    const std::string id = box->getText();
    logging::debug("search room id {}", id);
    if (id.empty()) return;

    // The id has to match a room's name exactly. The search covers all levels and private rooms,
    // and enterRoom then applies the same checks as a tap on a row.
    const auto found = std::ranges::find(listRoomAll, id, &RoomInfo::name);
    if (found == listRoomAll.end()) return showNotice("TITLE_FAILED", "MESSAGE_ROOM_NOT_EXITS");
    enterRoom(*found);
}

void GUILobby::editBoxEditingDidBegin(engine::EditBox* box) {
    logging::debug("editBox {} DidBegin !", static_cast<const void*>(box));
}

void GUILobby::editBoxEditingDidEnd(engine::EditBox* box) {
    logging::debug("editBox {} DidEnd !", static_cast<const void*>(box));
}

void GUILobby::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    logging::debug("editBox {} TextChanged, text: {} ", static_cast<const void*>(box), text);
}
