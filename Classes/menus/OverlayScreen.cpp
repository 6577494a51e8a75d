#include "menus/OverlayScreen.h"

#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"

void OverlayScreen::addFrame(const std::string& title, engine::Rgb color, const std::string& fontFile) {
    // Without a background of its own, the menu's texts would show through between these.
    addBackground();
    addDimLayer();
    titleBar = ZTitleBar(*this, title, {}, color, fontFile);
}

ZLabel* OverlayScreen::addCaption(const char* key, engine::Vec2 anchor) {
    ZLabel* caption = addLabel(ZLocalizedString(key));
    caption->setAnchor(anchor);
    return caption;
}

void OverlayScreen::onTouchImage(ZImage* image, const engine::Touch&) {
    if (image != titleBar.back) return;
    playClick();
    goBack();
}
