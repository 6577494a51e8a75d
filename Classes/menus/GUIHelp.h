// The help screen: links to the home page, the support address, the rating page, other games and the rules.
#pragma once

#include <vector>

#include "menus/OverlayScreen.h"

class GUIHelp : public OverlayScreen {
public:
    void updateOrientationChanged() override;

private:
    struct Row {
        ZImage* icon;
        ZLabel* caption;
        ZLabel* value;
    };

    void initGUI() override;
    void onTouchLabel(ZLabel* label, const engine::Touch& touch) override;

    void addRow(const char* icon, const char* captionKey, const std::string& text, ComponentId link);

    std::vector<Row> rows;
};
