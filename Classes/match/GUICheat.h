// A developer's panel that overwrites the local money, experience and name. Only the console opens it.
#pragma once

#include "framework/widgets/ZBaseGUI.h"

class GUICheat final : public ZBaseGUI {
public:
    void updateOrientationChanged() override;

private:
    enum class Button { Background = 1, Ok, Cancel };

    struct Field {
        ZLabel* caption = nullptr;
        ZTextBox* box = nullptr;
    };

    void initGUI() override;
    void onTouchImage(ZImage* image, const engine::Touch& touch) override;
    Field addField(const char* caption, const char* placeholder);
    void commit() const;

    ZCellColor* background = nullptr;
    Field money;
    Field exp;
    Field name;
    ZButtonLabel* okButton = nullptr;
    ZButtonLabel* cancelButton = nullptr;
};
