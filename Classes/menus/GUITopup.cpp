/*
 * Builds a form for a scratch card and a table of the coins that card amounts give, and hands the
 * typed card to GameUtility. Below the form in portrait and to its right otherwise, the table
 * takes the room that the form leaves, and is hidden when that is too little. The form has to be
 * laid out before the table, whose height in portrait is measured from the submit button. Picking
 * a network changes the title, and submitting reads the network from the same picker.
 */
#include "menus/GUITopup.h"

#include <algorithm>

#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameUtility.h"
#include "game/Messages.h"
#include "menus/ContainerNetworkItem.h"
#include "menus/GUIShop.h"
#include "menus/ShopConfig.h"

namespace {

enum class Button { Back = 1, Submit, Shop };

constexpr float kMargin = 10;
constexpr float kShopIconSize = 90;

// The form: three lines of a caption and a field, then the button.
constexpr float kFirstLineBelowTop = 160;
constexpr float kLinePitch = 90;
constexpr float kLineHeight = 80;
constexpr float kCaptionWidth = 150;
constexpr float kBesideFields = 200;

constexpr float kHeaderHeight = GameConst::GUI_SHOP_TITLE_HEIGHT;
constexpr float kTableGap = 20;
constexpr float kNarrowestTable = 220;

// Comes to the shorter side of the visible area, because the strip is that side less
// kBesideFields: at 1280 x 720 the strip is 520 wide and the form 720.
float formWidth() {
    return GUITopup::getTopupNetworkViewSize().width + kBesideFields;
}

// Below the form in portrait, and beside it otherwise.
engine::Vec2 tableOrigin() {
    if (ZUtility::isPortrait()) return {0, GameConst::GUI_SHOP_BOTTOM_HEIGHT + 15};
    return {formWidth(), kTableGap};
}

}  // namespace

GUITopup::GUITopup() : ZListSource(GameConst::GUI_SHOP_CELL_HEIGHT) {}

void GUITopup::showGUI() {
    CoinScreen::showGUI();
    // The boxes are null until addForm has run, so the screen must have been initialised by the
    // time the base call returns.
    codeBox->setText("");
    serialBox->setText("");
}

void GUITopup::initGUI() {
    addFrame("TITLE_TOPUP", Button::Back);
    shopIcon = addIconButton("GUI/GUITopup/visa.png", Button::Shop);
    addForm();
    header = ZColumns::addHeader(*this, CellTopup::kColumns);
    topupAmounts = ShopConfig::getListTopupItem();
    tableView = addTable(*this);
}

void GUITopup::addForm() {
    captions = {addLabel(ZLocalizedString("LABEL_TOPUP_NETWORK")),
                addLabel(ZLocalizedString("LABEL_TOPUP_CODE")),
                addLabel(ZLocalizedString("LABEL_TOPUP_SERIAL"))};
    for (ZLabel* caption : captions) {
        caption->setAnchor(engine::anchor::kLeft);
        caption->keepWithin({kCaptionWidth, kLineHeight});
    }

    const engine::Size stripSize = getTopupNetworkViewSize();
    const auto picker = std::make_shared<ContainerNetworkItem>(stripSize, [this](int index) {
        titleBar.title->setText(ZLocalizedString("TITLE_TOPUP") + " " +
                                ContainerNetworkItem::getNetworkNameByIndex(index));
    });
    // The local shared pointer ends with this function, so this plain one is good only while the
    // scroll view keeps the picker.
    networkPicker = picker.get();
    networkStrip = addView<engine::ScrollView>(stripSize, picker);
    networkStrip->setDirection(engine::ScrollView::Direction::Horizontal);
    networkStrip->setBounces(false);

    const engine::Size boxSize{stripSize.width, GameConst::GUI_LOBBY_ABOVE_HEIGHT};
    codeBox = addStandardTextBox(boxSize, ZLocalizedString("LABEL_INPUT_CODE"));
    serialBox = addStandardTextBox(boxSize, ZLocalizedString("LABEL_INPUT_SERIAL"));
    submitButton = addButton(ZLocalizedString("LABEL_TOPUP"), Button::Submit, theme::kOptionButton);
}

// Taking the shorter side gives the same width either way up: 1280 x 720 and 720 x 1280 both give
// 520. That is why the strip and the boxes are sized once in addForm and only moved after a turn.
engine::Size GUITopup::getTopupNetworkViewSize() {
    const engine::Size visible = ZUtility::getVisibleSize();
    return {std::min(visible.width, visible.height) - kBesideFields, kLineHeight};
}

engine::Size GUITopup::getTableTopupSize() const {
    const engine::Size visible = ZUtility::getVisibleSize();
    // In portrait the header starts under the submit button, so layOutForm must have placed that
    // first. Otherwise it is level with the top edge of the form's first line, 160 - 80 / 2 = 120
    // below the top of the screen.
    const float headerTop = ZUtility::isPortrait() ? submitButton->getBoundingBox().y - kTableGap
                                                   : visible.height - kFirstLineBelowTop + kLineHeight / 2;
    const engine::Vec2 origin = tableOrigin();
    // The height can come out negative on a small screen; layOutTable takes that as no room.
    return {visible.width - origin.x, headerTop - kHeaderHeight - CellTopup::kRowGap - origin.y};
}

void GUITopup::updateOrientationChanged() {
    layOutFrame();
    const engine::Vec2 back = titleBar.back->getPosition();
    ZUtility::fitRec(shopIcon, kShopIconSize, kShopIconSize);
    // Mirrors the back button: with that at x = 60 on a screen 720 wide, the icon goes to 660.
    shopIcon->setPosition(ZUtility::getVisibleSize().width - back.x, back.y);
    layOutForm();
    layOutTable();
}

void GUITopup::layOutForm() {
    // The fields line up after the widest caption.
    const float widest = std::ranges::max(captions, {}, &ZLabel::getWidth)->getWidth();
    // With a widest caption of 150 the fields start at 180, and as the strip is 200 narrower than
    // the form, they end 20 short of the form's width.
    const float fieldX = 3 * kMargin + widest;
    const std::array<engine::Node*, 3> fields{networkStrip, codeBox, serialBox};

    // After the last field y goes down once more, which leaves it on the button's line: at a
    // height of 1280 the fields are at 1120, 1030 and 940, and the button at 850.
    float y = ZUtility::getVisibleSize().height - kFirstLineBelowTop;
    for (std::size_t line = 0; line < fields.size(); ++line) {
        captions[line]->setPosition(kMargin, y);
        fields[line]->setAnchor(engine::anchor::kLeft);
        fields[line]->setPosition(fieldX, y);
        y -= kLinePitch;
    }
    submitButton->updateSize({formWidth() / 3, kLineHeight});
    submitButton->setPosition(formWidth() / 2, y);
}

void GUITopup::layOutTable() {
    const engine::Vec2 origin = tableOrigin();
    const engine::Size size = getTableTopupSize();
    // At 900 x 720 the form takes 720 and leaves 180, less than kNarrowestTable, so the header and
    // the table are hidden and keep their old places. Visibility is set in both cases, so a later
    // turn with enough room brings them back.
    const bool hasRoom = size.width >= kNarrowestTable && size.height > 0;
    header.setVisible(hasRoom);
    tableView->setVisible(hasRoom);
    if (!hasRoom) return;
    header.place({origin.x, origin.y + size.height + CellTopup::kRowGap, size.width, kHeaderHeight});
    placeTable(tableView, {origin.x, origin.y, size.width, size.height});
}

void GUITopup::fillCell(CellTopup& cell, std::size_t index) {
    cell.updateInfo(topupAmounts[index], ShopConfig::getMoneyTopupItem(topupAmounts[index]));
}

void GUITopup::onTouchImage(ZImage* image, const engine::Touch&) {
    playClick();
    switch (image->id.as<Button>()) {
        case Button::Back: return returnToMenu();
        case Button::Submit: return submit();
        case Button::Shop: hideGUI(); return screens().shop->showGUI();
    }
}

// Only the gateway can tell a good card from a bad one, so the texts go as they were typed.
void GUITopup::submit() {
    const std::string network =
        ContainerNetworkItem::getNetworkTypeByIndex(networkPicker->getSelectedIndex());
    // The serial goes first and the code last, unlike their order in the form; both are texts, so
    // swapping them would still compile. The waiting notice appears only when the call answers
    // true, and otherwise the form stays as it is.
    if (GameUtility::processScratchNganLuong(serialBox->getText(), network, codeBox->getText())) {
        showWaiting("TITLE_WAITING", "MESSAGE_WAITING_FOR_TRANSACTION");
    }
}
