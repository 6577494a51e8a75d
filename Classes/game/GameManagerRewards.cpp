// Each reward is stored together with the mark that it was paid.

#include <algorithm>
#include <cstdlib>

#include "base/Log.h"
#include "engine/io/Http.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZEffectMgr.h"
#include "game/Access.h"
#include "game/CardGateways.h"
#include "game/DailyBonus.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "game/StoredKeys.h"
#include "menus/GUIPortal.h"
#include "menus/GUIShop.h"
#include "menus/GUITopup.h"
#include "menus/ShopConfig.h"

namespace {

constexpr int kFirstLoginMoney = 26'000;
constexpr int kFirstLoginExp = 300;

// Just enough for one more game.
int dailyBonus() {
    // Serves both as the amount paid and as the limit below which it is offered. If the smallest
    // bet were 100, a player with 99 could get it and end with 199, while one with 100 could not.
    return GameUtility::getSmallestBet(LobbyLevel::Beginner);
}

std::optional<int> lastDailyBonus() {
    const std::string key = game().playerKey(stored::kTimeDailyBonus);
    // Presence is tested separately, because the default of 0 from getIntForKey could not be told
    // from a stored time. No value means that the bonus was not taken yet.
    if (CrossPlatform::getKeychainData(key, "").empty()) return std::nullopt;
    return CrossPlatform::getIntForKey(key, 0);
}

void credit(int coins) {
    game().changeMyMoney(coins);
    ZEffectMgr::flyCoins(coins);
}

}  // namespace

void GameManager::showFirstLoginBonus() {
    // A missing mark reads as true, so a new player id counts as unpaid. Once the mark is false,
    // this leads on to the daily bonus.
    if (!CrossPlatform::getBoolForKey(playerKey(stored::kFirstLogin), true)) return showDailyBonus();
    showNotice("TITLE_ANNOUNCEMENT",
               ZLocalizedString("MESSAGE_LOGIN_BONUS", {{"@numMoney", kFirstLoginMoney},
                                                        {"@numExp", kFirstLoginExp},
                                                        {"@game", ZLocalizedString("GAME_NAME")}}),
               [this] { getBonusFirstLogin(); });
}

void GameManager::getBonusFirstLogin() {
    // Checked again because this runs later, from the notice; a second notice must not pay twice.
    if (!CrossPlatform::getBoolForKey(playerKey(stored::kFirstLogin), true)) return;
    // Spans both the mark and the payment, so that they are stored together.
    const CrossPlatform::Batch batch;
    CrossPlatform::setBoolForKey(playerKey(stored::kFirstLogin), false);
    // Must come before changeMyMoney, whose update bounds, stores and publishes the exp along with
    // the money.
    myInfo->exp += kFirstLoginExp;
    changeMyMoney(kFirstLoginMoney);
}

void GameManager::showDailyBonus() {
    // Due times are judged by the server's time, the same source that getDailyBonus stores.
    if (myInfo->money >= dailyBonus() || !isDailyBonusDue(lastDailyBonus(), client().getServerTime())) return;
    showConfirm("TITLE_ANNOUNCEMENT", ZLocalizedString("MESSAGE_DAILY_BONUS", {{"@num", dailyBonus()}}),
                [this] { shareGameLinks(); });
}

void GameManager::shareGameLinks() {
    // Set before sharing starts, so that onCompletedShare can tell this share from one made for
    // other reasons.
    sharingForBonus = true;
    CrossPlatform::shareScore(GameUtility::getShareLinks(false), GameUtility::getShareLinks(true), "");
    CrossPlatform::logGoogleAnalytics("shareLinksForBonus", "", "", 0);
}

void GameManager::onCompletedShare(bool success, ShareTarget target) {
    logging::debug("onCompletedShare {:d}, target {}", success, static_cast<int>(target));
    // Taken down whatever the outcome, so one share pays at most once and a failed one must be
    // started again.
    if (!std::exchange(sharingForBonus, false)) return;
    // A share can succeed and still earn nothing: the NoReward target ends in the failure notice.
    if (success && target != ShareTarget::NoReward) return getDailyBonus();
    showNotice("TITLE_FAILED", "MESSAGE_SHARE_FAILED");
}

void GameManager::getDailyBonus() {
    const CrossPlatform::Batch batch;
    // Written under the key that lastDailyBonus reads, and in the unit it expects; the two must
    // change together.
    CrossPlatform::setIntForKey(playerKey(stored::kTimeDailyBonus), serviceSeconds(client().getServerTime()));
    ZEffectMgr::flyCoins(dailyBonus(), ZUtility::getVisibleSize().center());
    changeMyMoney(dailyBonus());
}

void GameManager::onCompletedTransaction(const std::string& productId, bool success) {
    const std::vector<ItemInfo>& products = ShopConfig::getInstance()->getProducts();
    // The test for an empty list also protects front() below.
    if (!success || products.empty()) return showNotice("TITLE_FAILED", "MESSAGE_BUY_FAIL");
    // The player has paid, so an id that is not listed still earns something.
    const auto found = std::ranges::find(products, productId, &ItemInfo::productId);
    // If the first product is worth 500 and the bought one 2000, a listed id pays 2000 and an
    // unlisted one 500.
    credit((found != products.end() ? *found : products.front()).value);
    showNotice("TITLE_SUCCESS", "MESSAGE_BUY_SUCCESS");
}

// Coins are used up, so there is nothing to restore.
void GameManager::onCompletedRestore(bool /*success*/) {}

void GameManager::onAdRequested() {
    // Clears what an earlier ad may have left, so that it is not paid out with the new one.
    pendingAdReward = 0;
}

void GameManager::onCloseFullScreenAd() {
    if (screens().portal->isShown()) connectIfDisconnected();
    // Paid when the ad closes, not while it covers the screen. The exchange zeroes the amount
    // before crediting, so a second close pays nothing.
    if (pendingAdReward > 0) credit(std::exchange(pendingAdReward, 0));
}

void GameManager::gotoShop() {
    screens().hideAllGUI();
    if (GameUtility::canShowTopup()) return screens().topup->showGUI();
    screens().shop->showGUI();
}

void GameManager::onProcessScratchNganLuongCompleted(const engine::HttpResponse& response) {
    // The two gateways differ only in how their answer is parsed; crediting and notices are
    // shared.
    creditCard(response, parseGatewayB);
}

void GameManager::onProcessScratchCompleted(const engine::HttpResponse& response) {
    creditCard(response, parseGatewayA);
}

// The body is never logged: it can hold the card's code and the merchant's account.
void GameManager::creditCard(const engine::HttpResponse& response,
                             std::optional<CardAnswer> (*parse)(std::string_view)) {
    if (!response.tag.empty()) logging::debug("{} completed", response.tag);
    logging::debug("response code: {}", response.status);
    if (!response.succeeded) {
        logging::debug("response failed");
        logging::debug("error buffer: {}", response.error);
    }
    // A failed request and an answer that the parser rejects both end up as no value, and so in
    // the same notice.
    const std::optional<CardAnswer> answer = response.succeeded ? parse(response.body) : std::nullopt;
    if (!answer) return showNotice("TITLE_FAILED", "MESSAGE_BUY_FAIL");

    logging::debug("amount topup {}", answer->value);
    // A charge below 1 counts as a failure even if the gateway reports success. The gateway's own
    // description is shown when there is one.
    if (!answer->isCharged || answer->value < 1) {
        return showNotice("TITLE_FAILED", answer->description.value_or(ZLocalizedString("MESSAGE_BUY_FAIL")));
    }
    // The card's value is not the number of coins; the shop's table converts it. The converted
    // amount is both credited and shown.
    const int coins = ShopConfig::getInstance()->getMoneyTopupItem(answer->value);
    credit(coins);
    showNotice("TITLE_SUCCESS", ZLocalizedString("MESSAGE_TOPUP_SUCCESS", {{"@money", coins}}));
}
