/*
 * Shows a language's flag and name in a checkable row, and compares the language with the current
 * one on each fill, so a reused row gets the right mark.
 */
#include "menus/CellLanguage.h"

#include "menus/GUISetting.h"

namespace {

constexpr float kFlagMargin = 10;

}  // namespace

CellLanguage::CellLanguage()
    : flag(emplaceChild<ZImage>()), name(emplaceChild<ZLabel>("", GUISetting::kLanguageNameFont)) {
    flag->setAnchor(engine::anchor::kLeft);
}

void CellLanguage::updateCode(LanguageId type) {
    language = type;
    flag->initWithName(GUISetting::getFlagName(ZLanguageMgr::getLanguageCodeFromType(type)));
    name->setText(ZLanguageMgr::getLanguageNameFromType(type));
    enableCheck(type == ZLanguageMgr::getInstance()->getCurLanguage());
}

void CellLanguage::updateSize() {
    CheckedCell::updateSize();
    const float y = getFreeArea().center().y;
    flag->setPosition(kFlagMargin, y);
    // Centred on the whole row, not on the free area that gives the height.
    name->setPosition(getContentSize().width / 2, y);
}
