// The band along the top of a screen: the back button at the left and the title in the middle.
// It points at two components of that screen, so each initGUI makes it anew.
#pragma once

#include <string>

#include "framework/widgets/ZContainer.h"

struct ZTitleBar {
    static constexpr const char* kBackPicture = "GUI/GUILobby/Back.png";
    static constexpr float kUsualHeight = 100;

    ZTitleBar() = default;
    ZTitleBar(ZContainer& screen, const std::string& text, ComponentId backId,
              engine::Rgb color = theme::kTitleText, const std::string& fontFile = ZLanguageMgr::FONT_100);

    // The button takes 0.7 of the height. The title keeps clear of it, also when its text changes later.
    void layOut(float height = kUsualHeight, bool enlargeTitle = false) const;

    ZImage* back = nullptr;
    ZLabel* title = nullptr;
};
