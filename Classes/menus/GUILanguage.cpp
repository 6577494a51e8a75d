/*
 * Lists the supported languages and switches to the one that is tapped. tableCellTouched changes
 * the language manager at once and notes that a change took place; goBack uses that note to save
 * the language with the player's data and rebuild the menu, or else just returns to the settings.
 */
#include "menus/GUILanguage.h"

#include "framework/shell/CrossPlatform.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "game/GUIManager.h"
#include "game/GameConst.h"
#include "game/GameManager.h"
#include "menus/GUIPortal.h"
#include "menus/GUISetting.h"

namespace {

constexpr float kListBottom = GameConst::GUI_LANGUAGE_BOTTOM_HEIGHT + 15;
constexpr float kAboveList = GameConst::GUI_LANGUAGE_ABOVE_HEIGHT + 25;

}  // namespace

// The gap between rows is part of the cell's height.
GUILanguage::GUILanguage() : ZListSource(GameConst::GUI_LANGUAGE_CELL_HEIGHT + CheckedCell::kRowGap) {}

void GUILanguage::showGUI() {
    ZBaseGUI::showGUI();
    isLanguageChanged = false;
    selectedLanguage = ZLanguageMgr::getInstance()->getCurLanguage();
}

void GUILanguage::initGUI() {
    addFrame(ZLocalizedString("TITLE_LANGUAGE"));
    languages = ZLanguageMgr::getListSupportedLanguage();
    tableView = addTable(*this);
}

void GUILanguage::updateOrientationChanged() {
    const engine::Size visible = ZUtility::getVisibleSize();
    titleBar.layOut(GameConst::GUI_LANGUAGE_ABOVE_HEIGHT);
    placeTable(tableView, {0, kListBottom, visible.width, visible.height - kAboveList - kListBottom});
}

void GUILanguage::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    playClick();
    selectedLanguage = languages[cell->getIndex()];
    // A tap on the current language does not count as a change, which spares goBack the
    // rebuilding.
    if (ZLanguageMgr* manager = ZLanguageMgr::getInstance(); selectedLanguage != manager->getCurLanguage()) {
        manager->setCurLanguage(selectedLanguage);
        isLanguageChanged = true;
    }
    CheckedCell::checkOnly(*table, cell);
}

void GUILanguage::goBack() {
    hideGUI();
    if (isLanguageChanged) {
        const std::string code = ZLanguageMgr::getInstance()->getCurLanguageCode();
        game().myInfo->language = code;
        game().sendMyPlayerInfo();
        // Showing the main menu anew rebuilds it in the new language.
        screens().hideAllGUI();
        screens().portal->showGUI();
        CrossPlatform::logGoogleAnalytics("Setting", "Change Language", code, 0);
    }
    // Shown after the main menu, since hideAllGUI would otherwise close it again.
    screens().setting->showGUI();
}
