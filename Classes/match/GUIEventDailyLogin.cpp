/*
 * Runs a reward for logging in on consecutive days, shown as a grid with one cell for each day.
 * initEvent compares today with the saved first and last days of the run, and from them sets the
 * current day, the missed day and whether a gift is waiting. A tap goes through touchDay, whose
 * message calls getGift on OK to save the claim and pay the coins. updateUI paints the cells from
 * those same fields, so it has to run after they change.
 */
#include "match/GUIEventDailyLogin.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZDate.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "menus/GUIPortal.h"

namespace {

constexpr int kRows = GameConst::EVENT_DAILY_LOGIN_ROW;
constexpr int kColumns = GameConst::EVENT_DAILY_LOGIN_COLUMN;
constexpr int kDays = kRows * kColumns;

constexpr float kTitleHeight = GameConst::GUI_EVENT_DAILY_LOGIN_ABOVE_HEIGHT;
constexpr float kMargin = 10;
constexpr float kCellGap = 5;
constexpr float kBannerHeight = 100;

// The first two hold days of the year, 0 for never; the third a day of the run.
constexpr const char* kFirstDayKey = "EventDailyLoginFirstDay2";
constexpr const char* kLastDayKey = "EventDailyLoginLastDay2";
constexpr const char* kMissDayKey = "EventDailyLoginMissDay2";
constexpr int kMaxDayOfYear = 366;

int load(const char* key) {
    // A key never saved reads as 0, which stands for never, and a value out of range is pulled
    // back to 0 or 366.
    return std::clamp(CrossPlatform::getIntForKey(game().playerKey(key), 0), 0, kMaxDayOfYear);
}

void save(const char* key, int day) {
    CrossPlatform::setIntForKey(game().playerKey(key), day);
}

int dayOfYear() {
    const ZDate now = ZDate::createWithTimevalWithLocaltime(CrossPlatform::getCurrentTime());
    return GameUtility::getDaysInYears(now.getYear(), now.getMonth(), now.getDay());
}

void tell(const MessageText& text, MessageCallback ok = {}) {
    showNotice("LABEL_TITLE_EVENT_DAILY_LOGIN", text, std::move(ok));
}

}  // namespace

// Each gift is the sum of the two before it.
int GUIEventDailyLogin::getCellMoney(int day) {
    int gift = 900;
    int next = 1000;
    // std::exchange gives gift the old next while next becomes the sum of both. Day 3 goes from
    // 900 and 1000 to 1000 and 1900, then to 1900 and 2900, and returns 1900. Any day below 2
    // returns 900.
    for (; day > 1; --day) gift = std::exchange(next, gift + next);
    return gift;
}

int GUIEventDailyLogin::getCellId(int row, int column) {
    // Ids count from 1 along each row, so a cell's id is also its day of the run.
    return row * kColumns + column + 1;
}

void GUIEventDailyLogin::initEvent() {
    if (!isInEvent()) return;
    const CrossPlatform::Batch batch;
    today = dayOfYear();
    int first = load(kFirstDayKey);
    int last = load(kLastDayKey);
    const auto restart = [&] {
        save(kFirstDayKey, first = today);
        // Setting the last claim to yesterday makes today's gift available. On the first day of
        // the year this saves 0, which is read as never and also leads to day 1 with its gift
        // open.
        save(kLastDayKey, last = today - 1);
    };

    // A run breaks when at least one whole day lies between the last claim and today. With first
    // 10, last 12 and today 14, three days were claimed and the fourth was missed: 12 - 10 + 2 =
    // 4.
    if (last != 0 && today > last + 1) {
        save(kMissDayKey, last - first + 2);
        restart();
    }
    missDay = load(kMissDayKey);
    // A run begun on day 10 is at day 4 on day 13. Without any claim saved, it is day 1.
    curDay = last == 0 ? 1 : today - first + 1;
    // A run that has gone past the last cell starts again, and so does one whose first day is
    // later than today, as after New Year: first 360 and today 2 give -357.
    if (curDay < 1 || curDay > kDays) {
        logging::debug("Bug Event current {}, first {}, last {}", today, first, last);
        curDay = 1;
        restart();
    }
    // A claim made today sets last to today, which closes the gift until tomorrow. A first day
    // later than the last claim means nothing has been claimed in this run yet.
    isGiftAvailable = today == last + 1 || last == 0 || first > last;

    logging::debug("first day {}, last day {}, current day {}", first, last, today);
    logging::debug("cur day {}, miss day {}, isGiftAvailable {:d}", curDay, missDay, isGiftAvailable);
    if (isShown()) updateUI();
    screens().portal->updateBtnEvent();
}

void GUIEventDailyLogin::getGift() {
    // The OK can come some time after the message was opened, so the gift is checked again.
    // Clearing the flag before paying keeps a second call from paying twice.
    if (!canGetGift()) return;
    isGiftAvailable = false;
    const int gift = getCellMoney(curDay);
    {
        const CrossPlatform::Batch batch;
        // A player with no claim behind them has no first day saved by initEvent, so the first
        // claim sets it.
        if (curDay == 1) save(kFirstDayKey, today);
        save(kLastDayKey, today);
        game().changeMyMoney(gift);
    }
    // The coins are paid even if the panel has been closed; only the flight and the repaint need
    // it on screen.
    if (!isShown()) return;
    ZEffectMgr::flyCoins(gift, getButton(curDay)->getPosition());
    updateUI();
}

void GUIEventDailyLogin::showGUI() {
    // One connection can outlast midnight.
    if (curDay > 0) initEvent();
    ZBaseGUI::showGUI();
    CrossPlatform::setBannerVisible(true);
}

void GUIEventDailyLogin::initGUI() {
    background = addBackground();
    titleBar = ZTitleBar(*this, ZLocalizedString("LABEL_TITLE_EVENT_DAILY_LOGIN"), kBackId);
    descriptionLabel = addLabel(ZLocalizedString("LABEL_DESCRIPTION_EVENT_DAILY_LOGIN"));
    descriptionLabel->setAlignment(engine::TextAlign::Center);
    descriptionLabel->setColor(GameConst::COLOR_TITLE_TEXT);
    descriptionLabel->setAnchor(engine::anchor::kTop);
    for (int day = 1; day <= kDays; ++day) {
        addButton(fmt::format("{} {}\n{}", ZLocalizedString("LABEL_DAY"), day,
                              ZUtility::formatCoins(getCellMoney(day))),
                  day, theme::kSquareButton);
    }
}

float GUIEventDailyLogin::getGridTop() const {
    // The lower edge of the description sets the top of the grid, so the description must be
    // wrapped, scaled and placed before any cell is measured.
    return descriptionLabel->getBoundingBox().y - kMargin;
}

engine::Size GUIEventDailyLogin::getBoardSize() const {
    const engine::Size cell = getCellSize();
    return {cell.width * kColumns, cell.height * kRows};
}

engine::Size GUIEventDailyLogin::getCellSize() const {
    // The cells are square, so the tighter direction decides. The height leaves kBannerHeight free
    // at the bottom for the banner that showGUI turns on.
    const float side = std::min((ZUtility::getVisibleSize().width - 2 * kMargin) / kColumns,
                                (getGridTop() + kMargin - kBannerHeight) / kRows);
    return {side, side};
}

void GUIEventDailyLogin::updateOrientationChanged() {
    const auto [width, height] = ZUtility::getVisibleSize();
    titleBar.layOut(kTitleHeight);
    descriptionLabel->setMaxLineWidth(width - 2 * kMargin);
    descriptionLabel->keepWithin({width, 2 * kTitleHeight});
    descriptionLabel->setPosition(width / 2, height - kTitleHeight);

    const float side = getCellSize().width;
    // This is the centre of the upper left cell, with the grid centred across the screen. A width
    // of 400, a board of 350 and cells of 50 give 50: a margin of 25 and half a cell.
    const engine::Vec2 firstCell{(width - getBoardSize().width + side) / 2, getGridTop() - side / 2};
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            ZButtonLabel* cell = getButton(getCellId(row, column));
            cell->updateSize({side - kCellGap, side - kCellGap});
            cell->setPosition(firstCell.x + side * column, firstCell.y - side * row);
        }
    }
    updateUI();
}

void GUIEventDailyLogin::updateUI() {
    for (int day = 1; day <= kDays; ++day) {
        ZButtonLabel* cell = getButton(day);
        // The cell that pulsed before may now be claimed or belong to a past day, so every cell is
        // stilled and brought back to full size before it is painted.
        cell->stopAllActions();
        cell->setScale(1);
        if (day == curDay && canGetGift()) {
            cell->updateColor(GameConst::COLOR_BTN);
            cell->runAction(engine::actions::forever(engine::actions::pulse(0.1F, 1.17F)));
        } else if (day <= curDay) {
            cell->updateColor(GameConst::COLOR_PREVIOUS_POSITION);
        } else {
            // The missed day of the broken run is marked only while it lies ahead. Once the new
            // run reaches it, it is painted like the other days.
            cell->updateColor(day == missDay ? GameConst::COLOR_WEAK : GameConst::COLOR_BTN);
        }
    }
}

void GUIEventDailyLogin::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    playClick();
    if (image->id == kBackId) return leave();
    touchDay(image->id.value());
}

void GUIEventDailyLogin::leave() {
    // The portal is brought back and the banner taken down before the advert is tried, so the
    // player lands on the portal whether or not one is shown.
    hideGUI(false);
    screens().portal->showGUI();
    CrossPlatform::setBannerVisible(false);
    const bool isShowing = GameUtility::showAdvert();
    CrossPlatform::logGoogleAnalytics("showInterstitial", "exit dailybonus",
                                      isShowing ? "success interstitial" : "failed interstitial", 0);
}

void GUIEventDailyLogin::touchDay(int day) {
    const std::initializer_list<Placeholder> gift{{"@money", getCellMoney(day)}, {"@day", day}};
    if (day > curDay) return tell(ZLocalizedString("EVENT_DAILY_LOGIN_MESSAGE_WAIT_FOR_GIFT", gift));
    // Days before the current one must have been claimed, since a gap would have restarted the
    // run.
    if (day < curDay) return tell("EVENT_DAILY_LOGIN_MESSAGE_RECEIVED_GIFT");

    // The last day has no gift to follow it, so the invitation to come back is left out.
    const std::string comeBack =
        day == kDays ? "" : " " + ZLocalizedString("EVENT_DAILY_LOGIN_MESSAGE_COME_BACK");
    if (!canGetGift()) return tell(ZLocalizedString("EVENT_DAILY_LOGIN_MESSAGE_RECEIVED_GIFT") + comeBack);
    // The placeholders are filled after the two texts are joined, so either may use them. The
    // coins are paid by the callback, while the analytics line below is sent as soon as the offer
    // is made.
    tell(fillPlaceholders(ZLocalizedString("EVENT_DAILY_LOGIN_MESSAGE_RECEIVE_GIFT") + comeBack, gift),
         [this] { getGift(); });
    CrossPlatform::logGoogleAnalytics("Daily Bonus", "Receive Bonus", "", curDay);
}
