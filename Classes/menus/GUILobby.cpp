// The lobby's components, their layout and its buttons.

#include "menus/GUILobby.h"

#include <algorithm>
#include <utility>

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZTitleBar.h"
#include "game/Access.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "match/ContainerPlayerInfo.h"
#include "menus/GUIChangeName.h"
#include "menus/GUICreateRoom.h"
#include "menus/GUIPortal.h"

namespace {

// Beginner, Expert and Master must stay adjacent and in the order of LobbyLevel: addTabs builds
// the tab ids as Beginner plus an index, and onTouchImage turns them back into a level the same
// way.
enum class Button {
    Back = 1,
    Refresh,
    CreateRoom,
    Match,
    Beginner,
    Expert,
    Master,
    SortById,
    SortByTime,
    SortByBet,
    SortByPlayers,
};

// The widths are shares of the whole row and add up to 1 (0.35 + 0.25 + 0.24 + 0.16). The header
// and the room rows both take them from here, which keeps the titles above their values.
constexpr Column kColumns[] = {{"LABEL_ID", 0.35F, Button::SortById},
                               {"LABEL_TIME", 0.25F, Button::SortByTime},
                               {"LABEL_BET", 0.24F, Button::SortByBet},
                               {"LABEL_PLAYER", 0.16F, Button::SortByPlayers}};

constexpr float kTopHeight = GameConst::GUI_LOBBY_ABOVE_HEIGHT;
constexpr float kHeaderHeight = GameConst::GUI_LOBBY_TITLE_HEIGHT;
constexpr float kTabHeight = GameConst::GUI_LOBBY_TAB_HEIGHT;
constexpr float kBottomHeight = GameConst::GUI_LOBBY_BOTTOM_HEIGHT;

constexpr float kGap = 5;
constexpr float kGapAboveHeader = 20;
constexpr float kCornerButtonInset = 50;
// The lower edge of the tabs, two gaps above the strip that holds the card and the two buttons.
constexpr float kTabBottom = kBottomHeight + 2 * kGap;
constexpr float kTabIconSide = kTabHeight - 15;
constexpr float kTabIconInset = 3;
// The screen has to be wider than this for the badges to show; at exactly 635 they are hidden.
constexpr float kNarrowestWithTabIcons = 635;

// The icon becomes a child of the tab, so layOutTabs places it in the tab's own coordinates and it
// moves with the tab.
ZImage* addLevelIcon(ZButtonLabel& tab, int number) {
    auto* icon = tab.emplaceChild<ZImage>("GUI/GUILobby/Level" + ZUtility::toString(number) + ".png");
    icon->fitInto({kTabIconSide, kTabIconSide});
    return icon;
}

}  // namespace

GUILobby::GUILobby()
    : ZListSource(GameConst::GUI_LOBBY_CELL_HEIGHT, [] { return std::make_shared<CellRoom>(kColumns); }) {}

// Only creates the components. Their places, and the sizes that depend on the screen, come from
// updateOrientationChanged.
void GUILobby::initGUI() {
    addBackground();
    btnBack = addIconButton(ZTitleBar::kBackPicture, Button::Back);
    btnRefresh = addIconButton("GUI/GUILobby/Refresh.png", Button::Refresh);
    for (ZImage* button : {btnBack, btnRefresh}) button->scaleToHeight(kTopHeight);
    playerCard = ContainerPlayerInfo::addOwnCard(*this);
    btnCreateRoom = addButton(ZLocalizedString("LABEL_CREATE_ROOM"), Button::CreateRoom);
    btnMatch = addButton(ZLocalizedString("LABEL_MATCHING"), Button::Match);
    addTabs();
    header = ZColumns::addHeader(*this, kColumns);

    searchBox = addStandardTextBox(getTextBoxSize(), ZLocalizedString("LABEL_SEARCH_ROOM"),
                                   GameConst::GUI_LOBBY_BOX_SEARCH_FONT_SIZE);
    searchBox->setInputMode(engine::EditBox::InputMode::Numeric);
    searchBox->setDelegate(this);
    table = addTable(*this);

    refreshHold = 0;
    lastLevel = GameUtility::getDefaultLobbyLevel();
    // The flag stays true after the first pass, so building the screen again does not register the
    // lobby a second time.
    if (!std::exchange(isListening, true)) network().registerForStateUpdates(this);
}

// Each level spans two ranks, and its tab shows their badges.
void GUILobby::addTabs() {
    int index = 0;
    for (Tab& tab : tabs) {
        tab.button = addButton(GameConst::getLobbyName(static_cast<LobbyLevel>(index)),
                               ComponentId(Button::Beginner, index), theme::kSquareButton);
        // The three tabs get badges 1 and 2, 3 and 4, 5 and 6.
        tab.leftIcon = addLevelIcon(*tab.button, 2 * index + 1);
        tab.rightIcon = addLevelIcon(*tab.button, 2 * index + 2);
        ++index;
    }
}

// The shorter side of the screen sets the width, so a turn that merely swaps width and height
// leaves the box as it was. One kTopHeight on either side is kept free for the corner buttons.
engine::Size GUILobby::getTextBoxSize() {
    const auto [width, height] = ZUtility::getVisibleSize();
    return {std::min(width, height) - 2 * kTopHeight - GameConst::GUI_LOBBY_BOX_SEARCH_DISTANCE, kTopHeight};
}

// Works inwards from the top and bottom edges, with y growing upwards. The rows at both ends have
// fixed heights, and the table takes whatever is left between the header and the tabs.
void GUILobby::updateOrientationChanged() {
    const auto [width, height] = ZUtility::getVisibleSize();

    const float topY = height - kTopHeight / 2 - kGap;
    btnBack->setPosition(kCornerButtonInset, topY);
    btnRefresh->setPosition(width - kCornerButtonInset, topY);
    searchBox->setContentSize(getTextBoxSize());
    searchBox->setPosition(width / 2, topY);

    const float headerBottom = topY - kTopHeight / 2 - kGapAboveHeader - kHeaderHeight;
    const float tableBottom = kTabBottom + kTabHeight + kGap;
    header.place({0, headerBottom, width, kHeaderHeight});
    placeTable(table, {0, tableBottom, width, headerBottom - tableBottom});
    layOutTabs();

    playerCard->updateSize({width / 2, kBottomHeight});
    // The two buttons share the right half, matching above creation. With a bottom height of 200,
    // each is 95 high and their centres lie at 52.5 and 152.5, so they cover 5 to 100 and 105 to
    // 200.
    const engine::Size buttonSize{width / 2 - 2 * kGap, kBottomHeight / 2 - kGap};
    const float offset = (buttonSize.height + kGap) / 2;
    const float buttonX = width * 3 / 4;
    btnCreateRoom->updateSize(buttonSize);
    btnCreateRoom->setPosition(buttonX, kBottomHeight / 2 + kGap / 2 - offset);
    btnMatch->updateSize(buttonSize);
    btnMatch->setPosition(buttonX, kBottomHeight / 2 + kGap / 2 + offset);
}

void GUILobby::layOutTabs() {
    const float screenWidth = ZUtility::getVisibleSize().width;
    const float width = screenWidth / static_cast<float>(tabs.size());
    const bool showsIcons = screenWidth > kNarrowestWithTabIcons;
    const float iconX = kTabIconInset + kTabIconSide / 2;

    // The centre of the first tab. On a screen 900 wide the tabs are 300 each, centred at 150, 450
    // and 750.
    float x = width / 2;
    for (const Tab& tab : tabs) {
        tab.button->updateSize({width, kTabHeight});
        tab.button->setPosition(x, kTabBottom + kTabHeight / 2);
        tab.leftIcon->setPosition(iconX, kTabHeight / 2);
        tab.rightIcon->setPosition(width - iconX, kTabHeight / 2);
        tab.leftIcon->setVisible(showsIcons);
        tab.rightIcon->setVisible(showsIcons);
        x += width;
    }

    // The names share the scale at which the longest fits between its badges.
    const float room = width - (showsIcons ? 4 * iconX : 0) - kGap;
    // Starting from 1, the common scale can shrink the names but not enlarge them. The room above
    // leaves out 2 * iconX at either end, which is a badge with its inset on both sides.
    float scale = 1;
    for (const Tab& tab : tabs) {
        scale = std::min(scale, ZUtility::fitRec(tab.button->getLabel(), room, kTabHeight));
    }
    // A second pass, because the smallest scale is known only once every name has been measured.
    for (const Tab& tab : tabs) tab.button->getLabel()->setScale(scale);
}

// The order matters. onRoomListUpdate gives up while the lobby is not shown or a hold is running,
// so the base call and the reset of the hold precede it. It also filters by the current level, so
// showLobby has to come before it too.
void GUILobby::showGUI() {
    ZBaseGUI::showGUI();
    refreshHold = 0;
    startUpdates();
    updatePlayerInfo(game().myInfo.get());
    // Any tab can be tapped, so the remembered level may lie above what the player's experience
    // opens. With Master remembered and Expert the highest open level, the lobby starts at Expert.
    showLobby(std::min(GameUtility::getDefaultLobbyLevel(), lastLevel));
    onRoomListUpdate();
    searchBox->setText("");
}

void GUILobby::updatePlayerInfo(const PlayerInfo* info) {
    playerCard->updatePlayerInfo(info);
}

// Records the level for the game, for the next show and for the filter. A level outside the three
// tabs is recorded as well, but the tabs then keep their colours. For a valid level the tabs must
// already be built.
void GUILobby::showLobby(LobbyLevel level) {
    game().roomLobbyLevel = lastLevel = currentLevel = level;
    if (level < LobbyLevel::Beginner || level > LobbyLevel::Master) return;

    const ComponentId chosen(Button::Beginner, static_cast<int>(level));
    for (const Tab& tab : tabs) {
        tab.button->updateColor(tab.button->id == chosen ? theme::kChosen : GameConst::COLOR_BTN);
    }
}

void GUILobby::showTableIndex(std::size_t row) {
    table->scrollToRow(row);
}

// While room creation or the rename dialog is open, the lobby turns touches down, so its own
// buttons do not react beneath them.
bool GUILobby::onTouchBegan(const engine::Touch& touch) {
    if (screens().createRoom->isShown() || screens().changeName->isShown()) return false;
    return ZBaseGUI::onTouchBegan(touch);
}

// Header titles, tabs and buttons all arrive here, told apart by id alone.
void GUILobby::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    playClick();
    switch (image->id.as<Button>()) {
        case Button::Back: hideGUI(); return screens().portal->showGUI();
        case Button::Refresh: return refresh();
        case Button::CreateRoom: return openCreateRoom();
        case Button::Match: return startMatching();
        case Button::Beginner:
        case Button::Expert:
        case Button::Master:
            // The tab's distance from Beginner is its level. The list is filtered separately
            // afterwards, which also undoes any sorting.
            showLobby(static_cast<LobbyLevel>(image->id.indexFrom(Button::Beginner)));
            return updateListRoom();
        case Button::SortById: return sortRooms(sortId, sortRoomId);
        // Each column has a flag of its own, so sorting by one leaves the direction of the others
        // as it was.
        case Button::SortByTime: return sortRooms(sortTime, sortRoomTime);
        case Button::SortByBet: return sortRooms(sortBet, sortRoomBet);
        case Button::SortByPlayers: return sortRooms(sortPlayer, sortRoomPlayers);
    }
}
