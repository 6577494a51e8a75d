/*
 * Builds the main menu and sends each tap to another screen, a match or a prompt. The components
 * are created once, while showGUI renews what may have changed since: the player's card, the event
 * icon and the game icon. Layout runs from the card at the bottom to the large buttons and icons,
 * and ends with the glow line, whose points are read from the buttons' final positions. Taps meet
 * in onTouchImage, and the way to the friends screen passes through login and permission prompts
 * first.
 */
#include "menus/GUIPortal.h"

#include <algorithm>
#include <initializer_list>

#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/Access.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "match/ContainerPlayerInfo.h"
#include "match/GUICheat.h"
#include "match/GUIEventDailyLogin.h"
#include "match/GUIHistory.h"
#include "match/GUIMessage.h"
#include "menus/ContainerGlowLines.h"
#include "menus/GUIChangeName.h"
#include "menus/GUIFriends.h"
#include "menus/GUIHelp.h"
#include "menus/GUILobby.h"
#include "menus/GUISetting.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"

namespace {

enum class Button {
    Matching = 1,
    Lobby,
    Shop,
    Practice,
    Leaderboard,
    History,
    Event,
    Help,
    Setting,
    Friends,
    DarkChess,
    ChineseChess,
};

constexpr float kCardHeight = GameConst::GUI_PORTAL_BOTTOM_HEIGHT;
constexpr float kIconMargin = 20;
// Above and below the large buttons together, at the least.
constexpr float kColumnMargins = 50;

constexpr float kPulseSeconds = 0.1F;
constexpr float kPulseScale = 0.8F;

// From the top edge down. The sizes are those at rest, since an icon may be pulsing.
void stackIcons(float x, std::initializer_list<ZImage*> icons) {
    // Holds the lower edge of the icon placed last. On a screen 900 high, two icons of height 80
    // are centred at 840 and 740, with 20 above each.
    float top = ZUtility::getVisibleSize().height;
    for (ZImage* icon : icons) {
        const float height = icon->getContentSize().height;
        icon->setPosition(x, top - kIconMargin - height / 2);
        top -= kIconMargin + height;
    }
}

void logTap(const std::string& category, const std::string& action = "") {
    CrossPlatform::logGoogleAnalytics(category, action, "", 0);
}

// At the highest level that the player's experience opens and the player's coins can pay for.
void startMatching() {
    // Without coins for the cheapest Beginner bet the player gets a notice here, since the loop
    // below ends silently when no level fits.
    if (!checkFunds("TITLE_FAILED", GameUtility::getSmallestBet(LobbyLevel::Beginner))) return;
    // Goes from the top down and takes the first level that passes both tests. If experience opens
    // Expert but the coins cover only Beginner, Master fails the first test, Expert the second,
    // and Beginner is joined.
    for (const LobbyLevel level : {LobbyLevel::Master, LobbyLevel::Expert, LobbyLevel::Beginner}) {
        if (level > GameUtility::getDefaultLobbyLevel()) continue;
        if (GameUtility::getAffordableBet(level, game().myInfo->money) == 0) continue;
        game().opJoinRandomRoom(level, true);
        return;
    }
}

void startPractice() {
    // The practice game begins first, so the board and the panel are shown with its state and
    // players.
    game().beginPractice();
    board().showGUI(true);
    panel().showGUI("x", 0, 0, 0, game().mySidePlayer.get(), game().rivalPlayer.get());
    logTap("Practice");
}

void showLeaderboard() {
    // A false result leads to the sign-in notice; the tap is logged either way.
    if (!CrossPlatform::showLeaderboard()) showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_ANDROID_SIGN_IN");
    logTap("Leaderboard");
}

void confirmGameSwitch() {
    // The prompt names the game to switch to, not the current one: dark chess during Chinese
    // chess, and Chinese chess otherwise.
    const bool isChineseChess = game().chessType == ChessGameType::ChineseChess;
    const std::string other =
        ZLocalizedString(isChineseChess ? "GAME_NAME_DARK_CHESS" : "GAME_NAME_CHINESE_CHESS");
    showConfirm("TITLE_CONFIRM", ZLocalizedString("MESSAGE_CONFIRM_SWITH_GAME", {{"@game", other}}),
                [] { game().switchGame(); });
}

void confirmWithSocialButton(const char* textKey, MessageCallback ok, MessageCallback cancel = {}) {
    showConfirm("TITLE_CONFIRM", textKey, std::move(ok), std::move(cancel));
    // Set after the prompt is opened, because the picture belongs to this one prompt on the shared
    // message screen.
    screens().message->setBtnOkImage("GUI/GUIFriends/BtnFacebook.png");
}

}  // namespace

// The glow line comes last because getListPointLines reads the large buttons, which must exist by
// then. Its first points are provisional; updateOrientationChanged replaces them once the buttons
// are in place.
void GUIPortal::initGUI() {
    background = addBackground();
    playerCard = ContainerPlayerInfo::addOwnCard(*this);

    btnMatching = addButton(ZLocalizedString("LABEL_MATCHING"), Button::Matching);
    btnLobby = addButton(ZLocalizedString("LABEL_LOBBY"), Button::Lobby);
    btnShop = addButton(ZLocalizedString("LABEL_SHOP"), Button::Shop);
    btnPractice = addButton(ZLocalizedString("LABEL_PRACTICE"), Button::Practice);
    btnHistory = addButton(ZLocalizedString("LABEL_HISTORY"), Button::History);

    btnEvent = addImage("GUI/GUIPortal/BtnEvent.png", Button::Event);
    btnHelp = addIconButton("GUI/GUIPortal/BtnHelp.png", Button::Help);
    btnLeaderboard = addIconButton("GUI/GUIPortal/BtnLeaderboard.png", Button::Leaderboard);
    btnSetting = addIconButton("GUI/GUIPortal/BtnSetting.png", Button::Setting);
    btnFriends = addIconButton("GUI/GUIPortal/BtnFacebook.png", Button::Friends);
    btnDarkChess = addIconButton("GUI/GUIPortal/BtnDarkChess.png", Button::DarkChess);
    btnRedevezOzuvi = addIconButton("GUI/GUIPortal/BtnRedevezOzuvi.png", Button::ChineseChess);

    glowLines = addContainer(std::make_shared<ContainerGlowLines>(getListPointLines()));
}

void GUIPortal::showGUI() {
    // A login begun on an earlier visit no longer counts as a wish to see the friends.
    openFriendsAfterLogin = false;
    ZBaseGUI::showGUI();
    // Until the player's info is there, the card shows what is stored for this device. The local
    // variable keeps that info alive while its raw pointer is in use.
    const auto info = game().myInfo ? game().myInfo : game().getStoredMyInfo(CrossPlatform::getDeviceId());
    updatePlayerInfo(info.get());
    updateBtnEvent();
    updateBtnChessType();
}

void GUIPortal::updatePlayerInfo(const PlayerInfo* info) {
    playerCard->updatePlayerInfo(info);
}

void GUIPortal::updateBtnChessType() {
    if (!isBuilt()) return;
    const bool isDarkChess = game().chessType == ChessGameType::DarkChess;
    btnDarkChess->setVisible(isDarkChess);
    // The two game icons are never visible together, which lets layOutIcons put them in the same
    // place. King chess does not show this one.
    btnRedevezOzuvi->setVisible(!isDarkChess && !GameUtility::isKingChess());
}

void GUIPortal::updateBtnEvent() {
    if (!isBuilt()) return;
    const GUIEventDailyLogin& calendar = *screens().eventDailyLogin;
    // A waiting gift is enough to show the icon, even outside the event, and it alone makes the
    // icon pulse.
    const bool hasGift = calendar.canGetGift();
    btnEvent->setVisible(hasGift || calendar.isInEvent());
    // May be called repeatedly. Without the stop, pulses would pile up, and without the reset, one
    // cut off halfway would leave the icon shrunken.
    btnEvent->stopAllActions();
    btnEvent->setScale(1);
    if (hasGift)
        btnEvent->runAction(engine::actions::forever(engine::actions::pulse(kPulseSeconds, kPulseScale)));
}

void GUIPortal::updateOrientationChanged() {
    playerCard->updateSize({ZUtility::getVisibleSize().width, kCardHeight});
    layOutLargeButtons();
    layOutIcons();
    // Has to follow the layout of the large buttons, whose corners it reads.
    glowLines->updateListPoint(getListPointLines());
}

// Centred in what the card leaves of the screen.
void GUIPortal::layOutLargeButtons() {
    const auto [width, height] = ZUtility::getVisibleSize();
    const auto buttons = getLargeButtons();
    const auto count = static_cast<float>(buttons.size());
    const float room = height - kCardHeight;
    // Dividing by one more than the count leaves about a button's height for the gaps. Width 600
    // and room 900 give five buttons of 100 with gaps of 33.3; width 1200 and room 420 give
    // buttons of 70 with gaps of only 5, which keeps the 50 of margin.
    const float buttonHeight = std::min(width, room) / (count + 1);
    const float gap =
        std::min(buttonHeight / 3, (room - count * buttonHeight - kColumnMargins) / (count - 1));

    // The centre of the top button: half the distance between the first and last centres above the
    // middle of the free room.
    float y = kCardHeight + room / 2 + (buttonHeight + gap) * (count - 1) / 2;
    for (ZButtonLabel* button : buttons) {
        button->updateSize({width / 2, buttonHeight});
        button->setPosition(width / 2, y);
        y -= buttonHeight + gap;
    }
}

void GUIPortal::layOutIcons() {
    // The help icon's width sets the inset of both columns.
    const float inset = kIconMargin + btnHelp->getContentSize().width / 2;
    const float right = ZUtility::getVisibleSize().width - inset;
    stackIcons(inset, {btnHelp, btnLeaderboard, btnFriends});
    if (GameUtility::isKingChess()) return stackIcons(right, {btnSetting, btnEvent});
    // The event icon may be hidden, so it stands last, where it leaves no hole in the column.
    stackIcons(right, {btnDarkChess, btnSetting, btnEvent});
    // The dark chess icon must be placed before its position is copied.
    btnRedevezOzuvi->setPosition(btnDarkChess->getPosition());
}

std::vector<engine::Vec2> GUIPortal::getListPointLines() const {
    // -1 is the left or the bottom edge, 1 the right or the top.
    const auto corner = [](const ZButtonLabel* button, float x, float y) {
        const engine::Size size = button->getSizeBg();
        return button->getPosition() + engine::Vec2{x * size.width / 2, y * size.height / 2};
    };

    std::vector<engine::Vec2> points;
    // The side changes within each button, not between buttons. The line runs along the first top
    // edge from right to left, drops to the next button's top left corner, runs to the right, and
    // so on.
    float side = 1;
    for (const ZButtonLabel* button : getLargeButtons()) {
        points.push_back(corner(button, side, 1));
        side = -side;
        points.push_back(corner(button, side, 1));
    }
    // Closes the path along the bottom of the lowest button, going on from the side where the loop
    // ended. It relies on btnPractice being last in getLargeButtons. Five buttons give 12 points.
    points.push_back(corner(btnPractice, side, -1));
    points.push_back(corner(btnPractice, -side, -1));
    return points;
}

// The menu takes no touches while the cheat screen or the rename dialog is open over it.
bool GUIPortal::onTouchBegan(const engine::Touch& touch) {
    if (screens().cheat->isShown() || screens().changeName->isShown()) return false;
    return ZBaseGUI::onTouchBegan(touch);
}

// Screens that replace the menu hide it first. Help, settings and the prompts open while it stays
// shown.
void GUIPortal::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    playClick();
    switch (image->id.as<Button>()) {
        case Button::Matching: return startMatching();
        case Button::Lobby: hideGUI(); return screens().lobby->showGUI();
        case Button::Shop:
            hideGUI();
            return GameUtility::canShowTopup() ? screens().topup->showGUI() : screens().shop->showGUI();
        case Button::Practice: hideGUI(); return startPractice();
        case Button::Leaderboard: return showLeaderboard();
        case Button::History: hideGUI(); return screens().history->showGUI();
        case Button::Event:
            hideGUI();
            screens().eventDailyLogin->showGUI();
            return logTap("Daily Bonus", "Show Daily Bonus");
        case Button::Help: screens().help->showGUI(); return logTap("Help", "Show Help");
        case Button::Setting: screens().setting->showGUI(); return logTap("Setting", "Show Setting");
        case Button::Friends: return askForFriends();
        case Button::DarkChess:
        case Button::ChineseChess: return confirmGameSwitch();
    }
}

// Friends open directly only with both a login and the publish permission. A missing login is
// asked for first; a missing permission is asked for next, but either answer to that prompt leads
// on to the friends.
void GUIPortal::askForFriends() {
    if (!CrossPlatform::isLoggedInFacebook()) {
        confirmWithSocialButton("MESSAGE_CONFIRM_LOGIN_FACEBOOK", [this] { loginFacebook(); });
        logTap("Friends", "Confirm Login FB");
    } else if (CrossPlatform::checkHaveFacebookPublishPermission()) {
        openFriends();
        logTap("Friends", "Show Friends");
    } else {
        confirmWithSocialButton(
            "MESSAGE_REQUEST_PUBLISH_FACEBOOK", [this] { requestPublishActionFacebook(); },
            [this] { cancelPublishActionFacebook(); });
        logTap("Friends", "Request Publish FB");
    }
}

void GUIPortal::loginFacebook() {
    // Set before the login starts, so the flag is in place however soon the login answers.
    openFriendsAfterLogin = true;
    CrossPlatform::loginFacebook();
}

void GUIPortal::requestPublishActionFacebook() {
    CrossPlatform::requestFacebookPublishPermission();
    // Does not wait for the outcome of the request, so a refusal does not keep the friends closed.
    openFriends();
}

void GUIPortal::cancelPublishActionFacebook() {
    openFriends();
}

void GUIPortal::openFriends() {
    screens().friends->showGUI();
    hideGUI();
}
