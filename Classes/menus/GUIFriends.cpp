/*
 * Shows a table of friends with sortable columns, and buttons to invite, refresh and log out. The
 * list in friends is filled from outside; refreshTable then sorts it by score, numbers it and
 * reloads the table. Taps on the column headers reorder the same vector, so a row's index finds
 * its entry in every order. Showing the screen asks the network for friends again, while an
 * earlier list stays visible.
 */
#include "menus/GUIFriends.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "game/Properties.h"
#include "menus/GUIPortal.h"

namespace {

// These ids share onTouchImage with the column headers, whose values from CellFriend::Header must
// stay clear of 5 to 8.
enum class Button { Back = 5, Invite, Refresh, Logout };

constexpr float kBarHeight = GameConst::GUI_FRIENDS_ABOVE_HEIGHT;
constexpr float kHeaderHeight = GameConst::GUI_FRIENDS_TITLE_HEIGHT;
constexpr float kListBottom = GameConst::GUI_FRIENDS_BOTTOM_HEIGHT + 15;
constexpr float kAboveHeader = 20;
constexpr float kBarGap = 15;

// Each is true when `a` comes before `b` in the plain order: the best first, and names from A to Z.
bool sortRank(const FriendFBInfo& a, const FriendFBInfo& b) {
    return a.rank < b.rank;
}

bool sortExp(const FriendFBInfo& a, const FriendFBInfo& b) {
    return a.score > b.score;
}

bool sortName(const FriendFBInfo& a, const FriendFBInfo& b) {
    return a.name < b.name;
}

// Reverses the sorted list rather than negating the comparison, because "not before" would be true
// both ways for two equal entries, and std::ranges::sort needs a strict order.
void sortList(std::vector<FriendFBInfo>& list, bool (*order)(const FriendFBInfo&, const FriendFBInfo&),
              bool reversed) {
    std::ranges::sort(list, order);
    if (reversed) std::ranges::reverse(list);
}

void showLoading() {
    showWaiting("TITLE_WAITING", "MESSAGE_LOADING_FRIENDS");
}

void reloadFriends() {
    showLoading();
    CrossPlatform::requestFriendsFacebook();
    // A refresh also sends the player's own score, which showGUI does not do.
    CrossPlatform::postFacebookScore(publishedAmount(game().myInfo->exp));
}

void inviteEveryone() {
    CrossPlatform::inviteFriendsFacebook(ZLocalizedString("LINK_INVITE_FACEBOOK"),
                                         ZLocalizedString("LINK_IMAGE_GAME"));
    CrossPlatform::logGoogleAnalytics("Friends", "Invite Friends FB", "", 0);
}

}  // namespace

GUIFriends::GUIFriends() : ZListSource(GameConst::GUI_FRIENDS_CELL_HEIGHT) {}

void GUIFriends::showGUI() {
    ZBaseGUI::showGUI();
    // The player's own line is always among them.
    if (friends.size() < 2) showLoading();
    CrossPlatform::requestFriendsFacebook();
}

void GUIFriends::initGUI() {
    addBackground();
    titleBar = ZTitleBar(*this, ZLocalizedString("LABEL_TITLE_FRIENDS"), Button::Back);
    btnRefresh = addIconButton("GUI/GUILobby/Refresh.png", Button::Refresh);
    btnInvite = addIconButton("GUI/GUIFriends/BtnInvite.png", Button::Invite);
    btnLogout = addIconButton("GUI/GUIFriends/BtnLogout.png", Button::Logout);
    header = ZColumns::addHeader(*this, CellFriend::kColumns);
    tableView = addTable(*this);
}

void GUIFriends::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    const float headerBottom = visible.height - kBarHeight - kAboveHeader - kHeaderHeight;
    layOutTopBar();
    header.place({0, headerBottom, visible.width, kHeaderHeight});
    // The table fills what is left between the bottom bar and the header, less one row gap.
    placeTable(tableView, {0, kListBottom, visible.width, headerBottom - CellFriend::kRowGap - kListBottom});
}

// Two buttons at either end, and the title in the room between them.
void GUIFriends::layOutTopBar() {
    // Comes first, since the back button's bounds set the height and position of the other
    // buttons.
    titleBar.layOut(kBarHeight);
    const engine::Rect back = titleBar.back->getBoundingBox();
    const float y = back.center().y;
    // Scaled before they are placed, because the positions below depend on their widths.
    for (ZImage* button : {btnRefresh, btnInvite, btnLogout}) button->scaleToHeight(back.height);

    btnRefresh->setPosition(back.maxX() + kBarGap + btnRefresh->getWidth() / 2, y);
    // The distance to the right edge equals that of the back button to the left one.
    btnInvite->setPosition(ZUtility::getVisibleSize().width - back.x - btnInvite->getWidth() / 2, y);
    btnLogout->setPosition(btnInvite->getBoundingBox().x - kBarGap - btnLogout->getWidth() / 2, y);

    const float left = btnRefresh->getBoundingBox().maxX() + kBarGap;
    const float right = btnLogout->getBoundingBox().x - kBarGap;
    // Centred in the free room, not in the window: between 200 and 500 the title stands at 350.
    titleBar.title->setPosition((left + right) / 2, y);
    titleBar.title->keepWithin({right - left, kBarHeight}, true);
}

// Ranks follow the position, so two friends with equal scores still get different ranks. The next
// tap on rank or score is set to show the lowest first, as the best already lead.
void GUIFriends::refreshTable() {
    sortList(friends, sortExp, false);
    increaseExp = false;
    int rank = 0;
    for (FriendFBInfo& each : friends) each.rank = ++rank;
    // The list may be ranked before the screen is built, when tableView is still null.
    if (isBuilt()) tableView->reloadData();
}

void GUIFriends::sortBy(CellFriend::Header column) {
    // Returns the direction as it was and stores the opposite for the next tap. After
    // refreshTable, increaseExp is false: the first tap on rank gives reversed = true, the worst
    // first, and the second gives false, the best first. Names begin with A to Z, as their flag is
    // used without the negation.
    const auto flip = [](bool& direction) { return std::exchange(direction, !direction); };
    switch (column) {
        case CellFriend::Header::Rank: sortList(friends, sortRank, !flip(increaseExp)); break;
        case CellFriend::Header::Name: sortList(friends, sortName, flip(increaseName)); break;
        // Shares its flag with rank, because ranks are given by score and both columns describe
        // the same order.
        case CellFriend::Header::Score: sortList(friends, sortExp, !flip(increaseExp)); break;
    }
    tableView->reloadData();
}

void GUIFriends::onTouchImage(ZImage* image, const engine::Touch&) {
    playClick();
    switch (image->id.as<Button>()) {
        case Button::Back: return returnToMenu();
        case Button::Invite: return inviteEveryone();
        case Button::Refresh: return reloadFriends();
        case Button::Logout:
            showConfirm("TITLE_CONFIRM", "MESSAGE_CONFIRM_LOGOUT_FACEBOOK", [this] { logoutFacebook(); });
            // Logged once the question has been put, whatever the answer.
            return CrossPlatform::logGoogleAnalytics("Friends", "Logout FB", "", 0);
        // Whatever is not one of the buttons above is taken for a column header.
        default: return sortBy(image->id.as<CellFriend::Header>());
    }
}

void GUIFriends::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    logging::debug("cell touched at index: {}", cell->getIndex());
    playClick();
    const std::string& friendId = friends[cell->getIndex()].id;
    // The player's own line cannot be invited.
    if (friendId == game().myInfo->id) return;
    CrossPlatform::inviteFriendsFacebookWithIds({friendId}, ZLocalizedString("GAME_NAME"),
                                                "Play with me now!");
}

void GUIFriends::logoutFacebook() {
    CrossPlatform::logoutFacebook();
    returnToMenu();
}

void GUIFriends::returnToMenu() {
    hideGUI();
    screens().portal->showGUI();
}
