#include "framework/widgets/PlateLabel.h"

namespace {

constexpr engine::Rgba kPlateColor{36, 18, 10, 232};
constexpr float kCornerRadius = 12;
constexpr float kMargin = 16;

}  // namespace

PlateLabel::PlateLabel(const std::string& fontFile, engine::Rgb color) {
    const auto rectangle = RoundedRectangle::create({}, kPlateColor, kCornerRadius);
    plate = rectangle.get();
    plate->setZOrder(-1);
    plate->setVisible(false);
    addChild(rectangle);
    setFont(fontFile);
    setAlignment(engine::TextAlign::Center);
    setColor(color);
}

void PlateLabel::setContentSize(engine::Size size) {
    ZLabel::setContentSize(size);
    plate->setVisible(!size.isEmpty());
    plate->updateSize({size.width + 2 * kMargin, size.height});
    plate->setPosition(size.center());
}

void PlateLabel::setOpacity(std::uint8_t opacity) {
    ZLabel::setOpacity(opacity);
    plate->setOpacity(static_cast<std::uint8_t>(opacity * kPlateColor.a / engine::kOpaque));
}
