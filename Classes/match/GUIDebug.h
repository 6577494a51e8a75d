// A developer's console in the lower left quarter of the screen. Nothing in the game shows it.
#pragma once

#include "engine/controls/ScrollView.h"
#include "framework/widgets/ZBaseGUI.h"

class GUIDebug final : public ZBaseGUI {
public:
    // Logs the text, and adds it to the console once that has been built.
    void appendMessage(const char* text);
    void updateOrientationChanged() override;

private:
    enum class Button { Clear = 1, Cheat, HideShow };

    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

    ZCellColor* background = nullptr;
    ZLabel* textLabel = nullptr;
    ZButtonLabel* clearButton = nullptr;
    ZButtonLabel* cheatButton = nullptr;
    ZButtonLabel* hideShowButton = nullptr;
    engine::ScrollView* scrollView = nullptr;
};
