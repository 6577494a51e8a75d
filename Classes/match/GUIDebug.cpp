/*
 * Builds a text console with a row of three buttons and answers their taps. appendMessage logs
 * each text and adds it to one label inside a scroll view, while the buttons clear that label,
 * open the cheat panel or switch the console's text and backdrop on and off. The widgets exist
 * only after initGUI, so appendMessage checks for that first.
 */
#include "match/GUIDebug.h"

#include "base/Log.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZLayerMgr.h"
#include "game/GUIManager.h"
#include "match/GUICheat.h"

namespace {

constexpr ButtonStyle kButtonStyle{{255, 0, 0, 100}, engine::kWhite, 0};
constexpr float kButtonHeight = 40;
constexpr float kButtonGap = 5;

}  // namespace

void GUIDebug::appendMessage(const char* text) {
    if (!text) return;
    logging::debug("debug message {}", text);
    if (isBuilt()) textLabel->setText(textLabel->getText() + text);
}

void GUIDebug::initGUI() {
    background = addImage(ZCellColor::create({1, 1}, theme::kDim));
    background->touchable = false;
    background->setAnchor(engine::anchor::kBottomLeft);

    clearButton = addButton("Clear", Button::Clear, kButtonStyle, {80, kButtonHeight});
    cheatButton = addButton("Cheat", Button::Cheat, kButtonStyle, {80, kButtonHeight});
    hideShowButton = addButton("Hide/Show", Button::HideShow, kButtonStyle, {100, kButtonHeight});

    const auto label = std::make_shared<ZLabel>("show ", "fonts/ButLong_60.fnt");
    label->setAnchor(engine::anchor::kTopLeft);
    // This is a plain pointer for later use; ownership goes to the scroll view with the shared
    // pointer.
    textLabel = label.get();
    scrollView = addView<engine::ScrollView>(engine::Size{}, label);
}

void GUIDebug::updateOrientationChanged() {
    // The centre of the screen doubles as the console's size: 800 by 480 gives 400 by 240, with
    // 200 for the text above the 40 of the buttons.
    const auto [width, height] = ZUtility::getVisibleSize().center();
    setContentSize({width, height});
    background->updateSize({width, height});
    textLabel->setMaxLineWidth(width);
    scrollView->setViewSize({width, height - kButtonHeight});
    scrollView->setPosition(0, kButtonHeight);

    float left = 0;
    for (ZButtonLabel* button : {clearButton, cheatButton, hideShowButton}) {
        // Positions are centres, so half a width is added: buttons 80, 80 and 100 wide stand at
        // 40, 125 and 220.
        button->setPosition(left + button->getSizeBg().width / 2, kButtonHeight / 2);
        left += button->getSizeBg().width + kButtonGap;
    }
}

void GUIDebug::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    switch (image->id.as<Button>()) {
        case Button::Clear: return textLabel->setText("");
        case Button::Cheat:
            return screens().cheat->showGUI(ZLayerMgr::getInstance()->getLayer(ZLayerMgr::kMessageLayer));
        case Button::HideShow:
            // The buttons stay visible, so a second tap can bring the text back.
            background->setVisible(!background->isVisible());
            return textLabel->setVisible(!textLabel->isVisible());
    }
}
