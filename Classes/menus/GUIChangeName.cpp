/*
 * Lets the player type a name, checks it, and passes it to the game. A tap on the change button
 * leads to rename, which refuses a blank or overlong name and leaves the dialog open, or else
 * stores the name, takes one from the count of renames left, and closes. That count is kept under
 * a key of the platform's storage, not in the dialog, so getRenamesLeft can be asked without one.
 */
#include "menus/GUIChangeName.h"

#include "framework/shell/CrossPlatform.h"
#include "framework/util/ZUtility.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "game/Messages.h"
#include "menus/GUILobby.h"

namespace {

enum class Button { Change = 1, Cancel = 2, Dim = 3 };

constexpr const char* kRenamesLeftKey = "NumChangedName";
constexpr int kRenamesAtFirst = 3;
// Compared with std::string::size, so it limits bytes and not letters: a letter that takes two
// bytes counts twice.
constexpr std::size_t kMaxNameBytes = 15;

constexpr float kTopMargin = 25;

void storeRename(const std::string& name) {
    // Lives until the function returns, so that both the new count and the new name are written
    // within it.
    const CrossPlatform::Batch batch;
    CrossPlatform::setIntForKey(kRenamesLeftKey, GUIChangeName::getRenamesLeft() - 1);
    game().changeNameManual(name);
}

}  // namespace

int GUIChangeName::getRenamesLeft() {
    // The second argument stands in until the first rename has stored a count.
    return CrossPlatform::getIntForKey(kRenamesLeftKey, kRenamesAtFirst);
}

void GUIChangeName::initGUI() {
    background = addDimLayer(Button::Dim, theme::kDeepDim);
    btnChange = addButton(ZLocalizedString("LABEL_CHANGE_NAME"), Button::Change);
    btnCancel = addButton(ZLocalizedString("LABEL_CANCEL_NORMAL"), Button::Cancel, theme::kSecondaryButton);
    nameBox = addStandardTextBox(GUILobby::getTextBoxSize(), ZLocalizedString("LABEL_ACCOUNT_NAME"),
                                 GameConst::GUI_LOBBY_BOX_SEARCH_FONT_SIZE);
}

void GUIChangeName::updateOrientationChanged() {
    const auto [width, height] = ZUtility::getVisibleSize();
    nameBox->setContentSize(GUILobby::getTextBoxSize());
    const float boxY = height - nameBox->getHeight() / 2 - kTopMargin;
    nameBox->setPosition(width / 2, boxY);

    const engine::Size buttonSize{width / 3, GameConst::GUI_MESSAGE_BTN_HEIGHT};
    placeSideBySide(*btnChange, *btnCancel, buttonSize,
                    boxY - GameConst::GUI_LOBBY_ABOVE_HEIGHT - buttonSize.height / 2);
}

void GUIChangeName::showGUI() {
    ZBaseGUI::showGUI();
    nameBox->setText("");
}

void GUIChangeName::onTouchImage(ZImage* image, const engine::Touch& /*touch*/) {
    switch (image->id.as<Button>()) {
        case Button::Change: return rename();
        case Button::Cancel: return hideGUI();
        // A tap beside the dialog does not close it.
        case Button::Dim: return;
    }
}

void GUIChangeName::rename() {
    const std::string name = nameBox->getText();
    // Also true of an empty text, where there is nothing to find.
    if (name.find_first_not_of(' ') == std::string::npos) {
        return showNotice("TITLE_FAILED", "MESSAGE_NAME_EMPTY");
    }
    if (name.size() > kMaxNameBytes) return showNotice("TITLE_FAILED", "MESSAGE_NAME_TOO_LONG");

    storeRename(name);
    hideGUI();
    // Read after storeRename, so the first rename reports 2 left, not 3.
    showNotice("TITLE_SUCCESS",
               ZLocalizedString("MESSAGE_CHANGE_NAME_SUCCESS", {{"@num", getRenamesLeft()}}));
}
