// A text on a dark plate that fades with it, so that it can be read over any picture.
#pragma once

#include <cstdint>

#include "framework/widgets/RoundedRectangle.h"
#include "framework/widgets/ZLabel.h"

class PlateLabel : public ZLabel {
public:
    // The share of a width that a text may take, to leave room for its plate.
    static constexpr float kTextShare = 0.84F;

    PlateLabel(const std::string& fontFile, engine::Rgb color);

    void setContentSize(engine::Size size) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    RoundedRectangle* plate = nullptr;
};
