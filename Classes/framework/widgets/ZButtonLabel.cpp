/*
 * Puts a label on a coloured rectangle and keeps the two matched in size, position and opacity.
 * The create functions choose the kind of rectangle, and the constructor attaches it and the label
 * as children. From then on updateSize is the one place that lays both out, so a change of size
 * must go through it. The fill colour is stored separately, so that its alpha can be restored
 * after a change of opacity.
 */
#include "framework/widgets/ZButtonLabel.h"

#include "framework/text/ZLanguageMgr.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZCellColor.h"

namespace {

constexpr float kLabelMargin = 5;

}  // namespace

std::shared_ptr<ZButtonLabel> ZButtonLabel::create(const std::string& text, engine::Size size,
                                                   engine::Rgba fillColor, float radius, float borderWidth,
                                                   engine::Rgba borderColor, int segments) {
    std::shared_ptr<RectangleColorInterface> background;
    // Only exactly 0 selects the plain rectangle, which ignores the border and segment arguments.
    // The automatic radius is -1 and so takes the other branch.
    if (radius == 0) {
        background = ZCellColor::create(size, fillColor);
    } else {
        background = RoundedRectangle::create(size, fillColor, radius, borderWidth, borderColor, segments);
    }
    return std::make_shared<ZButtonLabel>(text, size, fillColor, background);
}

std::shared_ptr<ZButtonLabel> ZButtonLabel::create(const std::string& text, engine::Size size,
                                                   const ButtonStyle& style) {
    auto button = create(text, size, style.fill, style.radius);
    button->setLabelColor(style.text);
    return button;
}

ZButtonLabel::ZButtonLabel(const std::string& text, engine::Size size, engine::Rgba fillColor,
                           const std::shared_ptr<RectangleColorInterface>& background)
    : fillColor(fillColor), background(background.get()) {
    // The button holds only a plain pointer to the background, which relies on the background
    // staying attached. It is attached before the label, so that it comes first among the
    // children.
    background->addParent(this);
    label = emplaceChild<ZLabel>(text, ZLanguageMgr::FONT_60);
    label->setAlignment(engine::TextAlign::Center);
    // Must come last, since it uses both the background and the label.
    updateSize(size);
}

void ZButtonLabel::updateSize(engine::Size value) {
    size = value;
    setContentSize(size);
    // A press effect may be halfway through scaling the button; without these two lines it could
    // go on changing the scale after the new layout.
    stopAllActions();
    setScale(1);

    const engine::Vec2 center = size.center();
    background->updateSize(size);
    background->setPosition(center.x, center.y);
    label->setPosition(center);
    // The margin applies to the left and right only: a button of 200 by 60 leaves the text 190 by
    // 60.
    label->keepWithin({size.width - 2 * kLabelMargin, size.height});
}

void ZButtonLabel::updateColor(engine::Rgba color) {
    fillColor = color;
    background->updateColor(color);
}

void ZButtonLabel::setOpacity(std::uint8_t opacity) {
    ZImage::setOpacity(opacity);
    // The background gets this value as it is, not multiplied by the alpha of the fill;
    // refreshCellOpacity brings that alpha back.
    background->setOpacity(opacity);
    label->setOpacity(opacity);
}

// With a visible width of 720 and buttons 200 wide, the middle is 360 and the offset 110. The
// centres land at 250 and 470, and the inner edges at 350 and 370, which leaves the gap of 20.
void placeSideBySide(ZButtonLabel& left, ZButtonLabel& right, engine::Size size, float y) {
    constexpr float kGap = 20;
    const float middle = ZUtility::getVisibleSize().width / 2;
    const float offset = (size.width + kGap) / 2;
    left.updateSize(size);
    left.setPosition(middle - offset, y);
    right.updateSize(size);
    right.setPosition(middle + offset, y);
}
