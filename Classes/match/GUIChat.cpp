/*
 * Shows a dialog with a text box, two buttons and a grid of emotions, and sends the player's
 * choice as chat text. An emotion goes out as its text through the same `send` as a typed line.
 * The layout works downwards, as y grows upwards: buttons near the top, the box under them, the
 * emotions in what is left.
 */
#include "match/GUIChat.h"

#include <algorithm>

#include "base/Log.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameEvents.h"
#include "game/GameManager.h"

namespace {

enum class Button { Send = 1, Cancel, Background, FirstEmotion = 10 };

constexpr int kEmotionColumns = 5;
// Whole division, so the count has to be a multiple of 5 for the last row to be allowed for in the
// height.
constexpr int kEmotionRows = kEmotionCount / kEmotionColumns;
constexpr float kGap = 10;
constexpr float kBoxMargin = 50;

engine::Size boxSize() {
    const engine::Size screen = ZUtility::getVisibleSize();
    // Goes by the shorter side of the screen, so the box keeps its width when the device is
    // turned.
    return {std::min(screen.width, screen.height) - kBoxMargin, GameConst::GUI_CHAT_BOX_CHAT_HEIGHT};
}

}  // namespace

void GUIChat::showGUI() {
    ZBaseGUI::showGUI();
    textBox->setText("");
}

void GUIChat::initGUI() {
    addDimLayer(Button::Background, theme::kDeepDim);
    textBox =
        addStandardTextBox(boxSize(), ZLocalizedString("LABEL_MESSAGE"), GameConst::GUI_CHAT_BOX_FONT_SIZE);
    btnSend = addButton(ZLocalizedString("LABEL_SEND"), Button::Send);
    btnCancel = addButton(ZLocalizedString("LABEL_CANCEL"), Button::Cancel, theme::kSecondaryButton);
    emotions.clear();
    for (int n = 0; n < kEmotionCount; ++n) {
        emotions.push_back(addIconButton(emotionPicture(n), {Button::FirstEmotion, n}));
    }
}

void GUIChat::updateOrientationChanged() {
    const engine::Size screen = ZUtility::getVisibleSize();
    const float middle = screen.width / 2;

    const engine::Size button{screen.width / 4, GameConst::GUI_CHAT_BTN_HEIGHT};
    // With buttons 80 high, a screen of 700 puts their centre at 600; one of 280 puts it at 230
    // instead of 240, to keep the gap above them.
    const float buttonY = std::min(screen.height * 6 / 7, screen.height - button.height / 2 - kGap);
    placeSideBySide(*btnSend, *btnCancel, button, buttonY);

    const engine::Size box = boxSize();
    const float boxBottom = buttonY - button.height / 2 - 3 * kGap - box.height;
    textBox->setContentSize(box);
    textBox->setPosition(middle, boxBottom + box.height / 2);
    layOutEmotions(screen.width, boxBottom);
}

void GUIChat::layOutEmotions(float width, float height) {
    // When the width of, say, 520 decides, a side is (520 - 20) / 5 - 10 = 90 and the pitch 100.
    // The first centre is then at (520 - 400) / 2 = 60 and the fifth at 460.
    const float side =
        std::min((width - 2 * kGap) / kEmotionColumns, (height - 2 * kGap) / kEmotionRows) - kGap;
    const float pitch = side + kGap;
    const engine::Vec2 first{(width - pitch * (kEmotionColumns - 1)) / 2, height - 2 * kGap - side / 2};
    for (int n = 0; n < kEmotionCount; ++n) {
        const int column = n % kEmotionColumns;
        const int row = n / kEmotionColumns;
        ZUtility::fitRec(emotions[n], side, side, true);
        emotions[n]->setPosition(first +
                                 engine::Vec2{static_cast<float>(column), static_cast<float>(-row)} * pitch);
    }
}

void GUIChat::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    // A touch beside the controls neither clicks nor closes, so typed text is not lost.
    if (image->id == Button::Background) return;
    playClick();
    if (image->id == Button::Send) send(textBox->getText());
    // A negative index means that the image is not an emotion.
    if (const int emotion = image->id.indexFrom(Button::FirstEmotion); emotion >= 0) {
        logging::debug("emotion index {}", emotion);
        send(emotionText(emotion));
    }
    hideGUI(false);
}

void GUIChat::send(const std::string& text) {
    game().sendChat(text);
    game().showChat(text, true);
}
