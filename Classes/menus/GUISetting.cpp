/*
 * Shows the sound switch, the language and a preview of the board and pieces, and opens the
 * screens that change the last two. The components are built once, but each show reads the current
 * values again, since the other screens may have changed them. The preview is the exception: it is
 * made anew at every show, so its placing is a separate step that both the layout and showLook
 * use. Taps arrive by kind, as image, label or container.
 */
#include "menus/GUISetting.h"

#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameManager.h"
#include "game/GameUtility.h"
#include "menus/ContainerBoard.h"
#include "menus/GUIAppearance.h"
#include "menus/GUILanguage.h"

namespace {

enum class Control { SoundOn = 2, SoundOff = 3, Language = 5, Look = 6 };

// The three captions stand at 150 and 50 above the centre and 50 below it.
constexpr float kFirstRowAboveCenter = 150;
constexpr float kRowPitch = 100;
constexpr float kRowHeight = 80;
// On either side of the middle of the screen, and at its edges.
constexpr float kGap = 10;
// Kept free for the flag, so the language's name starts at the same place whatever picture is
// loaded.
constexpr float kFlagWidth = 90;

}  // namespace

// The code "en" gives "GUI/GUISetting/Flag_en.png".
std::string GUISetting::getFlagName(const std::string& code) {
    return "GUI/GUISetting/Flag_" + code + ".png";
}

void GUISetting::showGUI() {
    ZBaseGUI::showGUI();
    // Writes the stored setting back unchanged; the point is to show the matching switch.
    setSound(ZUtility::getInstance()->isCanPlaySound());
    showLanguage();
    showLook();
}

void GUISetting::initGUI() {
    addFrame(ZLocalizedString("TITLE_SETTING"));
    lookCaption = addCaption("LABEL_APPEARANCE", engine::anchor::kRight);
    soundCaption = addCaption("LABEL_SOUND", engine::anchor::kRight);
    languageCaption = addCaption("LABEL_LANGUAGE", engine::anchor::kRight);

    soundOn = addImage("GUI/GUISetting/BtnOn.png", Control::SoundOn);
    soundOff = addImage("GUI/GUISetting/BtnOff.png", Control::SoundOff);
    // The flag and the name stay empty here until showLanguage fills them in.
    flag = addImage("", Control::Language);
    // With the anchor at the left, positions in the right-hand column give the left edge, so
    // controls of different widths line up.
    for (ZImage* control : {soundOn, soundOff, flag}) control->setAnchor(engine::anchor::kLeft);

    languageName = addLabel("", Control::Language, kLanguageNameFont);
    languageName->setAnchor(engine::anchor::kLeft);
    languageName->touchable = true;
    // There is no preview until showLook makes one, and the null tells updateCtnBoardSizeAndPos to
    // skip it.
    boardPreview = nullptr;
}

void GUISetting::updateOrientationChanged() {
    const engine::Vec2 center = ZUtility::getVisibleSize().center();
    titleBar.layOut();

    float y = center.y + kFirstRowAboveCenter;
    // The captions go first because every control below takes its height on the screen from one of
    // them.
    for (ZLabel* caption : {lookCaption, soundCaption, languageCaption}) {
        caption->keepWithin({center.x - 2 * kGap, kRowHeight});
        caption->setPosition(center.x - kGap, y);
        y -= kRowPitch;
    }

    const float left = center.x + kGap;
    updateCtnBoardSizeAndPos();
    soundOn->setPosition(left, soundCaption->getPosition().y);
    // Both switches share one place, as setSound shows just one of them.
    soundOff->setPosition(soundOn->getPosition());
    flag->setPosition(left, languageCaption->getPosition().y);
    languageName->setPosition(left + kFlagWidth, languageCaption->getPosition().y);
    // On a screen 640 wide the name starts at 420 and may take 200, so it ends 20 before the edge.
    languageName->keepWithin({center.x - kFlagWidth - 3 * kGap, kRowHeight});
}

void GUISetting::updateCtnBoardSizeAndPos() {
    if (!boardPreview) return;
    const float middle = ZUtility::getVisibleSize().width / 2;
    // Starting kGap right of the middle, this width leaves another kGap free at the screen's edge.
    ZUtility::fitRec(boardPreview, middle - 2 * kGap, kRowHeight, true);
    boardPreview->setPosition(middle + kGap, lookCaption->getPosition().y);
}

void GUISetting::setSound(bool on) {
    soundOn->setVisible(on);
    soundOff->setVisible(!on);
    ZUtility::getInstance()->setCanPlaySound(on);
}

void GUISetting::showLanguage() {
    const LanguageId language = ZLanguageMgr::getInstance()->getCurLanguage();
    languageCode = ZLanguageMgr::getLanguageCodeFromType(language);
    flag->initWithName(getFlagName(languageCode));
    languageName->setText(ZLanguageMgr::getLanguageNameFromType(language));
}

void GUISetting::showLook() {
    // Takes away the preview of the previous show, which is found by the id set below. Without
    // that id, previews would pile up.
    removeContainer(Control::Look);
    const int setId = game().getAppearancePiecesId();
    // The set on offer depends on the game type, so it may not be the one loaded at start-up.
    GameUtility::loadPiecesPack(setId);
    boardPreview = addContainer(ContainerBoard::create(game().getAppearanceBoardId(), setId,
                                                       {ChessType::King, ChessType::Rook, ChessType::Knight},
                                                       ContainerBoard::showsWhite(setId)));
    boardPreview->id = Control::Look;
    boardPreview->touchable = true;
    boardPreview->setAnchor(engine::anchor::kLeft);
    // The new preview has no size or place yet, and a layout pass need not follow, so it is fitted
    // here.
    updateCtnBoardSizeAndPos();
}

void GUISetting::onTouchImage(ZImage* image, const engine::Touch& touch) {
    switch (image->id.as<Control>()) {
        // The picture shows the present state, so tapping "on" switches the sound off.
        case Control::SoundOn: return setSound(false);
        // The sound is enabled before the click, so that the click can be heard.
        case Control::SoundOff: setSound(true); return playClick();
        case Control::Language:
            openLanguages();
            return CrossPlatform::logGoogleAnalytics("Setting", "Language", "", 0);
        default: return OverlayScreen::onTouchImage(image, touch);
    }
}

void GUISetting::onTouchLabel(ZLabel* label, const engine::Touch&) {
    if (label == languageName) openLanguages();
}

// The preview is a container, so its taps come here and not to onTouchImage.
void GUISetting::onTouchContainer(ZContainer* child, const engine::Touch&) {
    if (child != boardPreview) return;
    playClick();
    hideGUI();
    screens().appearance->showGUI();
    CrossPlatform::logGoogleAnalytics("Setting", "Appearance", "", 0);
}

// Shared by the flag and the language's name, which both open the list.
void GUISetting::openLanguages() {
    playClick();
    hideGUI();
    screens().language->showGUI();
}
