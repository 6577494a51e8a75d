/*
 * Offers four groups of option buttons and asks the game for a room with the marked choices. A tap
 * arrives in onTouchImage, which splits the button's id into a group and an option; the select
 * methods then store the value and move the mark together. The widgets are built once in initGUI,
 * while showGUI renews the texts of the bets and the chosen bet for the level it is given. The
 * layout is tried with ever lower rows until it fits.
 */
#include "menus/GUICreateRoom.h"

#include <algorithm>
#include <array>

#include "framework/util/ZUtility.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/Properties.h"

namespace {

// Each of the last four begins a run of ids: the bet's index, the seats, the time's index or the privacy
// is added to it.
enum class Button { Create = 1, Dim = 2, Cancel = 3, Bet = 10, Seats = 20, Time = 30, Privacy = 40 };
// An option must stay below this, or its id would fall into the next group's run.
constexpr int kRunLength = 10;

constexpr int kFewestSeats = 2;

constexpr float kMargin = 10;
constexpr float kLowestRow = 25;
constexpr float kGapAfterCaption = 15;
constexpr float kGapBetweenButtons = 10;
constexpr float kGapBetweenLines = 15;
constexpr float kGapBetweenGroups = 30;

}  // namespace

void GUICreateRoom::OptionGroup::mark(ComponentId chosen) const {
    for (ZButtonLabel* button : buttons) {
        button->updateColor(button->id == chosen ? theme::kChosen : theme::kButton);
    }
}

// Places the buttons from left to right and breaks the line before one that would come nearer than
// kMargin to the window's edge. With a width of 480, captionEnd.x at 150 and buttons 120 wide, the
// first two start at 165 and 295; a third at 425 would need 555, so it goes back to 165 on the
// next line.
float GUICreateRoom::OptionGroup::place(engine::Vec2 captionEnd, engine::Size buttonSize) const {
    caption->setPosition(captionEnd);
    const float left = captionEnd.x + kGapAfterCaption;
    engine::Vec2 next{left, captionEnd.y};
    for (ZButtonLabel* button : buttons) {
        if (next.x + buttonSize.width + kMargin > ZUtility::getVisibleSize().width) {
            next = {left, next.y - buttonSize.height - kGapBetweenLines};
        }
        button->updateSize(buttonSize);
        button->setPosition(next.x + buttonSize.width / 2, next.y);
        next.x += buttonSize.width + kGapBetweenButtons;
    }
    return next.y;
}

void GUICreateRoom::initGUI() {
    addDimLayer(Button::Dim, theme::kDeepDim);
    btnCreate = addButton(ZLocalizedString("LABEL_CREATE_ROOM"), Button::Create);
    btnCancel = addButton(ZLocalizedString("LABEL_CANCEL_NORMAL"), Button::Cancel, theme::kSecondaryButton);
    addOptions();

    selectSeats(GameUtility::getDefaultMaxPlayer());
    selectTime(GameUtility::getDefaultGameTimeIndex());
    selectPrivacy(RoomProperties::kPublic);
}

void GUICreateRoom::addOptions() {
    const auto makeGroup = [this](const char* captionKey) {
        ZLabel* caption = addLabel(ZLocalizedString(captionKey) + ": ");
        // The anchor at the right edge lets captions of different lengths end at the same x, next
        // to their buttons.
        caption->setAnchor({1, 0.5F});
        return OptionGroup{caption, {}};
    };
    const auto add = [this](OptionGroup& group, const std::string& text, ComponentId buttonId) {
        group.buttons.push_back(addButton(text, buttonId, theme::kOptionButton));
    };

    timeOptions = makeGroup("LABEL_TIME_LIMIT");
    for (int index = 0; const int seconds : GameUtility::getListTurnTime()) {
        add(timeOptions, ZUtility::toString(seconds) + " s", {Button::Time, index++});
    }
    betOptions = makeGroup("LABEL_BET");
    for (int index = 0; const int amount : GameUtility::getLobbyBet(level)) {
        add(betOptions, ZUtility::formatCoins(amount), {Button::Bet, index++});
    }
    seatOptions = makeGroup("LABEL_MAX_PLAYERS");
    // The id carries the number of seats itself, not an index, so the button for 4 seats has the
    // id 24.
    for (int seats = GameUtility::getDefaultMaxPlayer(); seats >= kFewestSeats; --seats) {
        add(seatOptions, ZUtility::toString(seats), {Button::Seats, seats});
    }
    privacyOptions = makeGroup("LABEL_PRIVACY");
    add(privacyOptions, ZLocalizedString("LABEL_PUBLIC"), {Button::Privacy, RoomProperties::kPublic});
    add(privacyOptions, ZLocalizedString("LABEL_PRIVATE"), {Button::Privacy, RoomProperties::kPrivate});
}

void GUICreateRoom::updateOrientationChanged() {
    const float height = ZUtility::getVisibleSize().height;
    const bool isPortrait = ZUtility::isPortrait();
    const float top = height * (isPortrait ? 6.0F / 7 : 7.0F / 8);

    // A window that is nearly square has room neither for long lines nor for many.
    float rowHeight = height / (isPortrait ? 18.0F : 12.0F);
    // The first try uses the full row height; each further one takes 1 off it and places
    // everything again. The loop ends when the rows fit between the margins, or when they are down
    // to kLowestRow and would become too low to use.
    float bottom = placeRows(top, rowHeight);
    while (top - bottom > height - 2 * kMargin && rowHeight > kLowestRow) {
        bottom = placeRows(top, --rowHeight);
    }
    // Where the last line would leave the screen, everything moves up.
    setPosition(0, std::max(0.0F, kMargin - bottom));
}

float GUICreateRoom::placeRows(float top, float rowHeight) {
    const float width = ZUtility::getVisibleSize().width;
    const std::array groups{&timeOptions, &betOptions, &seatOptions, &privacyOptions};

    // The captions share the scale of the longest, which differs from language to language.
    float scale = 1;
    // Measured without the scale, which is final only after the loop and is applied below. A
    // longest caption of 200 at a scale of 0.8 puts captionEnd at 10 + 160 = 170.
    float longest = 0;
    for (const OptionGroup* group : groups) {
        scale = std::min(scale, ZUtility::fitRec(group->caption, width / 3, rowHeight));
        longest = std::max(longest, group->caption->getContentSize().width);
    }
    const float captionEnd = kMargin + longest * scale;
    // Keeps the buttons narrow enough for two to stand on a line. At a width of 480 and a
    // captionEnd of 150 this leaves 290, so a button is at most 145 wide; a row height of 40
    // limits it further, to 120.
    const float roomForTwo = width - captionEnd - 2 * kGapAfterCaption - kGapBetweenButtons;
    const engine::Size buttonSize{std::min(3 * rowHeight, roomForTwo / 2), rowHeight};

    float y = top - rowHeight / 2;
    for (const OptionGroup* group : groups) {
        group->caption->setScale(scale);
        // place returns the middle of the group's last line, so a group that wraps pushes down the
        // ones after it.
        y = group->place({captionEnd, y}, buttonSize) - rowHeight - kGapBetweenGroups;
    }

    const engine::Size actionSize{width / 3, rowHeight + kMargin};
    placeSideBySide(*btnCreate, *btnCancel, actionSize, y - actionSize.height / 2);
    return y - actionSize.height;
}

void GUICreateRoom::showGUI(LobbyLevel forLevel) {
    // Set before the base call, because addOptions reads the level when the dialog is built.
    level = forLevel;
    ZBaseGUI::showGUI();

    // The bet buttons were made for the level of the first showing and get only new texts here. A
    // level with more bets than there are buttons would make at() throw.
    const std::vector<int> bets = GameUtility::getLobbyBet(level);
    for (std::size_t index = 0; index < bets.size(); ++index) {
        betOptions.buttons.at(index)->setTex(ZUtility::formatCoins(bets[index]));
    }
    // Forgets the bet of the last visit, which may belong to another level. If the affordable
    // amount is not among this level's bets, no button is marked and create reports the shortfall
    // instead of opening a room.
    bet = kNoBet;
    betOptions.mark({});
    const auto affordable =
        std::ranges::find(bets, GameUtility::getAffordableBet(level, game().myInfo->money));
    if (affordable != bets.end()) selectBet(static_cast<int>(affordable - bets.begin()));
}

void GUICreateRoom::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    if (image->id == Button::Dim) return;
    playClick();
    if (image->id == Button::Create) return create();
    if (image->id == Button::Cancel) return hideGUI();

    // An id of 23 gives the option 3 and, with that taken off, 20, which is Button::Seats. The
    // buttons without a run have been dealt with above.
    const int option = image->id.value() % kRunLength;
    switch (static_cast<Button>(image->id.value() - option)) {
        case Button::Bet: return tryBet(option);
        case Button::Seats: return selectSeats(option);
        case Button::Time: return selectTime(option);
        case Button::Privacy: return selectPrivacy(option);
        default: return;
    }
}

int GUICreateRoom::getBet(int index) const {
    return GameUtility::getLobbyBet(level).at(static_cast<std::size_t>(index));
}

void GUICreateRoom::tryBet(int index) {
    // When the check fails, the former bet stays chosen and marked.
    if (checkFunds("TITLE_FAILED", getBet(index))) selectBet(index);
}

void GUICreateRoom::selectBet(int index) {
    // Keeps the amount, not the index, since the amount is what opCreateRoom receives.
    bet = getBet(index);
    betOptions.mark({Button::Bet, index});
}

void GUICreateRoom::selectTime(int index) {
    timeIndex = index;
    timeOptions.mark({Button::Time, index});
}

void GUICreateRoom::selectSeats(int seats) {
    maxPlayers = seats;
    seatOptions.mark({Button::Seats, seats});
}

void GUICreateRoom::selectPrivacy(int value) {
    privacy = value;
    privacyOptions.mark({Button::Privacy, value});
}

void GUICreateRoom::create() {
    if (bet == kNoBet) return showShortfall("TITLE_FAILED", GameUtility::getSmallestBet(level));
    hideGUI();
    game().opCreateRoom(game().makeRoomName(), timeIndex, level, maxPlayers, bet, privacy);
}
