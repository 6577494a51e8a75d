// The dialog in which the player types a new name. A player may do so only a few times.
#pragma once

#include "framework/widgets/ZBaseGUI.h"

class GUIChangeName final : public ZBaseGUI {
public:
    static int getRenamesLeft();

    // Always with an empty box.
    void showGUI();
    void updateOrientationChanged() override;

protected:
    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;

private:
    void rename();

    ZCellColor* background = nullptr;
    ZButtonLabel* btnChange = nullptr;
    ZButtonLabel* btnCancel = nullptr;
    ZTextBox* nameBox = nullptr;
};
