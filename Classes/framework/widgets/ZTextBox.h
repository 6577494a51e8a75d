// The text-entry box of the widget set.
#pragma once

#include <memory>
#include <string>

#include "engine/controls/EditBox.h"
#include "framework/widgets/ComponentId.h"

class ZTextBox : public engine::EditBox {
public:
    static constexpr float kStandardFontSize = 48;
    static constexpr std::size_t kStandardMaxLength = 30;

    ZTextBox() = default;
    // An empty file name gives a blank background.
    ZTextBox(float width, float height, const std::string& backgroundFile);
    ZTextBox(float width, float height, std::shared_ptr<engine::NineSlice> background);

    // The box as the game shows it everywhere: white text on yellow, one line of at most 30 characters.
    static std::shared_ptr<ZTextBox> createStandard(engine::Size size, const std::string& placeholder,
                                                    float fontSize = kStandardFontSize);

    // Sets size and background, and makes the placeholder white.
    void init(float width, float height, const std::string& backgroundFile);

    // While set, the container leaves a touch inside the box to the box.
    bool passTouch = true;
    ComponentId id;
};
