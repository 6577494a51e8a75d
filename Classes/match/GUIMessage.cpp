/*
 * Shows one modal box at a time and lays it out for the type of the message. showGUI stores the
 * type and the callbacks, sets the texts and starts a tick, which only a Waiting box uses to count
 * down until it gives up. A touch on a button hides the box and then runs that button's callback.
 * For the layout, updateOrientationChanged sets sizes and visibility first, and fitScreen then
 * places everything by what is visible.
 */
#include "match/GUIMessage.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Engine.h"
#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZLayerMgr.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "menus/GUIShop.h"

namespace {

constexpr float kWaitSeconds = 40;
constexpr int kOkImageTag = 21;

constexpr engine::Rgba kBandColor{30, 13, 10};
constexpr float kButtonHeight = GameConst::GUI_MESSAGE_BTN_HEIGHT;
constexpr float kGap = 20;
constexpr float kTitleGap = 50;
constexpr float kCrowdedTitleGap = 30;

}  // namespace

void GUIMessage::showGUI(const std::string& title, const std::string& text, MessageType type, Callback ok,
                         Callback cancel, Callback option) {
    // Must come before the new type is stored: onHideGUI looks at messageType to decide whether
    // the old message had switched the banner on.
    if (isShown()) hideGUI(false);
    ++serial;
    messageType = type;
    if (type == MessageType::Waiting) {
        waitTime = kWaitSeconds;
        CrossPlatform::setBannerVisible(true);
    }
    // updateOrientationChanged shows the Option button by its callback, so the callbacks are in
    // place before the box is shown.
    okCallback = std::move(ok);
    cancelCallback = std::move(cancel);
    optionCallback = std::move(option);

    ZBaseGUI::showGUI(ZLayerMgr::getInstance()->getLayer(ZLayerMgr::kMessageLayer));
    setMessage(text);
    setTitle(title);
    startTick("wait", 1, [this](float dt) { updateTime(dt); });
}

void GUIMessage::initGUI() {
    background = addDimLayer(Button::Background);
    band = addImage(ZCellColor::create({1, 1}, kBandColor));
    band->touchable = false;
    titleLabel = addLabel("");
    titleLabel->setColor(theme::kDialogTitleText);
    messageLabel = addLabel("");
    // Both texts hang from their bottom edge, which is the edge that fitScreen computes.
    for (ZLabel* label : {titleLabel, messageLabel}) {
        label->setAlignment(engine::TextAlign::Center);
        label->setAnchor(engine::anchor::kBottom);
    }
    btnOk = addButton(ZLocalizedString("LABEL_OK"), Button::Ok);
    btnCancel = addButton(ZLocalizedString("LABEL_CANCEL"), Button::Cancel, theme::kSecondaryButton);
    btnOption = addButton(ZLocalizedString("LABEL_OPTION"), Button::Option, theme::kSecondaryButton);
    imgWaiting = addDecoration("GUI/GUIMessage/Waiting.png");
}

void GUIMessage::onHideGUI() {
    // A picture on the OK button lasts for one message only.
    setBtnOkImage("");
    if (messageType == MessageType::Waiting) CrossPlatform::setBannerVisible(false);
}

void GUIMessage::setTitle(const std::string& title) {
    titleLabel->setText(title);
    fitScreen();
}

void GUIMessage::setMessage(const std::string& text) {
    message = text;
    messageLabel->setText(message);
    if (messageType == MessageType::Waiting) rotateImageWaiting();
    fitScreen();
}

void GUIMessage::rotateImageWaiting() {
    // Ends the previous spin, so that waits shown one after another do not pile up rotations.
    // Steps of 30 degrees in 0.1 s make a full turn in 1.2 s.
    imgWaiting->stopAllActions();
    imgWaiting->runAction(engine::actions::forever(engine::actions::rotateBy(0.1F, -30)));
}

void GUIMessage::setBtnOkImage(const std::string& name) {
    // Before initGUI has run there is no button to change.
    if (!isBuilt()) return;
    // The old picture goes first and the face comes back, so a second call replaces the picture
    // and an empty name restores the plain button.
    if (engine::Node* old = btnOk->getChildByTag(kOkImageTag)) {
        old->removeFromParent();
        btnOk->setOpacity(engine::kOpaque);
        btnOk->refreshCellOpacity();
    }
    if (name.empty()) return;
    btnOk->setOpacity(0);
    btnOk->emplaceChild<ZImage>(name)->setTag(kOkImageTag);
    // Places the new picture, which needs the button's size.
    updateOrientationChanged();
}

void GUIMessage::updateOrientationChanged() {
    const float width = ZUtility::getVisibleSize().width;
    btnOk->updateSize({width / 4, kButtonHeight});
    btnCancel->updateSize({width / 4, kButtonHeight});
    btnOption->updateSize({width / 2.5F, kButtonHeight});
    if (engine::Node* picture = btnOk->getChildByTag(kOkImageTag)) {
        // Puts the picture's right edge on the right edge of the button.
        picture->setPosition(btnOk->getSizeBg().width - picture->getWidth() / 2, kButtonHeight / 2);
    }

    // Visibility has to be settled before fitScreen, which reserves room only for what is visible.
    btnOk->setVisible(messageType != MessageType::Waiting);
    btnCancel->setVisible(messageType == MessageType::Confirm);
    btnOption->setVisible(static_cast<bool>(optionCallback));
    imgWaiting->setVisible(messageType == MessageType::Waiting);

    titleLabel->setMaxLineWidth(width - 2 * kGap);
    messageLabel->setMaxLineWidth(width - 2 * kGap);
    fitScreen();
}

// The buttons sit in the middle with the texts above them. What does not fit there pushes them down, and
// only when they have reached the bottom does the message shrink.
void GUIMessage::fitScreen() {
    // Take a height of 960, a row of 80, a title of 60 and no Option button. A message of 100
    // starts at 480 + 40 + 20 = 540 and the title at 690, below its limit of 880. A message of 400
    // would lift the title to 990, so the title stays at 880, the message hangs from 850 down to
    // 450, and the row's centre moves from 480 to 390. Above 850 - 120 = 730 the message shrinks.
    const auto [width, height] = ZUtility::getVisibleSize();
    const float rowHeight = imgWaiting->isVisible() ? imgWaiting->getHeight() : kButtonHeight;
    const float roomForButtons =
        kGap + rowHeight + (btnOption->isVisible() ? kGap + kButtonHeight : 0) + kGap;

    // The layout runs several times for one message, so the scale of the last run is undone before
    // the height is measured.
    messageLabel->setScale(1);
    float messageBottom = height / 2 + rowHeight / 2 + kGap;
    float titleBottom = messageBottom + messageLabel->getHeight() + kTitleGap;
    const float highestTitle = height - kGap - titleLabel->getHeight();
    if (titleBottom > highestTitle) {
        titleBottom = highestTitle;
        const float messageTop = titleBottom - kCrowdedTitleGap;
        // The lower limit of 1 keeps the height positive when title and buttons leave no room.
        ZUtility::fitRec(messageLabel, width, std::max(messageTop - roomForButtons, 1.0F));
        messageBottom = messageTop - messageLabel->getHeight();
    }
    titleLabel->setPosition(width / 2, titleBottom);
    messageLabel->setPosition(width / 2, messageBottom);
    placeButtons(messageBottom - kGap - rowHeight / 2);

    const float top = titleBottom + titleLabel->getHeight() + kGap;
    const float bottom = messageBottom - roomForButtons - kGap / 2;
    band->updateSize({width, top - bottom});
    band->setPosition(width / 2, (top + bottom) / 2);
}

void GUIMessage::placeButtons(float y) {
    const float middle = ZUtility::getVisibleSize().width / 2;
    // OK and Cancel are equally wide, so this leaves one gap between them: at a width of 160 the
    // centres lie 90 to each side of the middle. Without Cancel, OK stands in the middle.
    const float offset = btnCancel->isVisible() ? (btnOk->getSizeBg().width + kGap) / 2 : 0;
    btnOk->setPosition(middle - offset, y);
    btnCancel->setPosition(middle + offset, y);
    btnOption->setPosition(middle, y - kButtonHeight - kGap);
    imgWaiting->setPosition(middle, y);
}

void GUIMessage::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    Callback* slot = nullptr;
    switch (image->id.as<Button>()) {
        case Button::Ok: slot = &okCallback; break;
        case Button::Cancel: slot = &cancelCallback; break;
        case Button::Option: slot = &optionCallback; break;
        case Button::Background: break;
    }
    // A touch beside the buttons ends here: the box stays open and no click is heard.
    if (!slot) return;
    playClick();
    // Hidden before the callback runs, since hiding afterwards would close a message that the
    // callback has just shown.
    hideGUI(false);
    // Taken out first, because it may show the next message.
    if (const Callback callback = std::exchange(*slot, nullptr)) callback();
}

void GUIMessage::updateTime(float dt) {
    // A purchase may take as long as it likes.
    if (messageType != MessageType::Waiting || screens().shop->isShown()) return;
    // While one of the host's sheets is up, it is the player who is being waited for.
    if (!engine::Engine::get().getOverlay().getChildren().empty()) return;
    // With ticks of exactly one second, the 40th leaves 0, which still counts as waiting, and the
    // 41st gives up. Ticks that return above do not use up any of the time.
    waitTime -= dt;
    if (waitTime >= 0) return;
    hideGUI(false);
    game().giveUpWaiting();
}
