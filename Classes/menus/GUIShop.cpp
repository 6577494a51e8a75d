/*
 * Shows the shop's products in a table under a header with two unit signs, and turns a tap on a
 * row into either an advert or a purchase. The tap leaves its row in selectedIndex; offerPurchase
 * then asks the player to confirm, and buyItem finds the product again by that index. No coins are
 * added here: an advert leaves its reward in pendingAdReward, and a purchase is handed to
 * CrossPlatform. The header and the table must exist before updateOrientationChanged can place
 * them.
 */
#include "menus/GUIShop.h"

#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "game/Messages.h"

namespace {

enum class Button { Back = 5 };

constexpr float kHeaderHeight = GameConst::GUI_SHOP_TITLE_HEIGHT;
constexpr float kAboveHeader = GameConst::GUI_SHOP_ABOVE_HEIGHT + 20;
constexpr float kListBottom = GameConst::GUI_SHOP_BOTTOM_HEIGHT + 15;
constexpr float kUnitWidth = 40;
constexpr float kUnitMargin = 5;
constexpr engine::Rgb kDollarColor{0, 255, 0};

// Puts the sign of a column's unit at the right end of its header, and keeps the title clear of it.
void placeUnit(engine::Node* unit, const ZButtonLabel& box) {
    const engine::Size size = box.getSizeBg();
    ZUtility::fitRec(unit, kUnitWidth, size.height, true);
    // Measured from the right end: in a header 200 wide, a sign 40 wide starts at 200 - 5 - 40 =
    // 155.
    const float left = size.width - kUnitMargin - unit->getWidth();
    unit->setPosition(left + unit->getWidth() / 2, size.height / 2);

    ZLabel* title = box.getLabel();
    title->keepWithin({left - 2 * kUnitMargin, size.height});
    // The title stays centred until it would come too near the sign. With left at 155 and a title
    // 120 wide, min(100, 155 - 5 - 60) gives 90, so the title ends at 150.
    title->setPosition(std::min(size.width / 2, left - kUnitMargin - title->getWidth() / 2), size.height / 2);
}

void watchAdvert(int reward) {
    const bool isShown = GameUtility::showAdvert();
    if (isShown) {
        // Noted only once an advert is shown, so a failed attempt leaves the earlier value as it
        // was.
        game().pendingAdReward = reward;
    } else {
        showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_LOAD_ADS_FAILED");
    }
    CrossPlatform::logGoogleAnalytics("showInterstitial", "shop ads",
                                      isShown ? "sucess interstitial" : "failed interstitial", 0);
}

}  // namespace

GUIShop::GUIShop() : ZListSource(GameConst::GUI_SHOP_CELL_HEIGHT) {}

void GUIShop::initGUI() {
    addFrame("LABEL_TITLE_SHOP", Button::Back);
    header = ZColumns::addHeader(*this, CellShop::kColumns);
    dollarSign = header[CellShop::kPriceColumn]->emplaceChild<ZLabel>("$", ZLanguageMgr::FONT_60);
    dollarSign->setColor(kDollarColor);
    coin = header[CellShop::kValueColumn]->emplaceChild<ZImage>("GUI/GUILobby/Coin.png");
    items = ShopConfig::getInstance()->getProducts();
    tableView = addTable(*this);
}

void GUIShop::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    // Heights count from the bottom of the screen, so the header is found from the top down and
    // the table gets what is left above kListBottom.
    const float headerBottom = visible.height - kAboveHeader - kHeaderHeight;
    layOutFrame();
    header.place({0, headerBottom, visible.width, kHeaderHeight});
    placeUnit(dollarSign, *header[CellShop::kPriceColumn]);
    placeUnit(coin, *header[CellShop::kValueColumn]);
    placeTable(tableView, {0, kListBottom, visible.width, headerBottom - CellShop::kRowGap - kListBottom});
}

void GUIShop::onTouchImage(ZImage* image, const engine::Touch&) {
    playClick();
    if (image->id == Button::Back) returnToMenu();
}

void GUIShop::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    playClick();
    // Kept in a member because the player confirms later, when buyItem has nothing else to tell it
    // the row.
    selectedIndex = static_cast<int>(cell->getIndex());
    const ItemInfo& item = items[selectedIndex];
    if (item.isAdvert()) return watchAdvert(item.value);
    offerPurchase(item);
}

void GUIShop::offerPurchase(const ItemInfo& item) {
    if (!CrossPlatform::isProductsLoaded) {
        showNotice("TITLE_ANNOUNCEMENT", "MESSAGE_LOADING_PRODUCTS");
        return CrossPlatform::requestProducts();
    }
    // During a purchase or a restore the tap is dropped without a notice, so no second transaction
    // starts from here.
    if (CrossPlatform::isBuying || CrossPlatform::isRestoring) return;
    showConfirm("TITLE_CONFIRM",
                ZLocalizedString("MESSAGE_BUY_ITEM",
                                 {{"@num", item.value}, {"@dolar", ZUtility::toString(item.price)}}),
                [this] { buyItem(); });
}

void GUIShop::buyItem() {
    // selectedIndex is 0 before the first tap, which is out of range when the list is empty.
    if (selectedIndex < 0 || selectedIndex >= std::ssize(items)) return;
    showWaiting("TITLE_WAITING", "MESSAGE_WAITING_FOR_TRANSACTION");
    CrossPlatform::buyProduct(items[selectedIndex].productId);
}
