// A screen that lies over the main menu: a dim layer, and a title with a back button.
#pragma once

#include <string>

#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZTitleBar.h"

class OverlayScreen : public ZBaseGUI {
protected:
    // The first thing that initGUI does.
    void addFrame(const std::string& title, engine::Rgb color = theme::kDialogTitleText,
                  const std::string& fontFile = ZLanguageMgr::FONT_100);

    // A text that is placed by the middle of its left or right edge.
    ZLabel* addCaption(const char* key, engine::Vec2 anchor = engine::anchor::kLeft);

    // The back button has been tapped.
    virtual void goBack() { hideGUI(); }

    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    ZTitleBar titleBar;
};
