// The settings: the look, the sound switch and the language.
#pragma once

#include <string>

#include "menus/OverlayScreen.h"

class ContainerBoard;

class GUISetting : public OverlayScreen {
public:
    void showGUI();
    void setSound(bool on);
    void updateCtnBoardSizeAndPos();
    void updateOrientationChanged() override;

    // The picture of the flag that stands for a language.
    static std::string getFlagName(const std::string& code);
    // It can write every language's name, whichever is the current one.
    static constexpr const char* kLanguageNameFont = "fonts/ButLong_60.fnt";

    std::string languageCode;
    ContainerBoard* boardPreview = nullptr;

private:
    void initGUI() override;
    void onTouchLabel(ZLabel* label, const engine::Touch& touch) override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;
    void onTouchContainer(ZContainer* child, const engine::Touch& touch) override;

    void showLanguage();
    void showLook();
    void openLanguages();

    ZLabel* lookCaption = nullptr;
    ZLabel* soundCaption = nullptr;
    ZLabel* languageCaption = nullptr;
    ZImage* soundOn = nullptr;
    ZImage* soundOff = nullptr;
    ZImage* flag = nullptr;
    ZLabel* languageName = nullptr;
};
