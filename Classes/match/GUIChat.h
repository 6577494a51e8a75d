// The dialog in which a player types a line for the rival, or picks an emotion.
#pragma once

#include <string>
#include <vector>

#include "framework/widgets/ZBaseGUI.h"

class GUIChat : public ZBaseGUI {
public:
    void showGUI();

    void initGUI() override;
    void updateOrientationChanged() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    void layOutEmotions(float width, float height);
    static void send(const std::string& text);

    ZTextBox* textBox = nullptr;
    ZButtonLabel* btnSend = nullptr;
    ZButtonLabel* btnCancel = nullptr;
    std::vector<ZImage*> emotions;
};
