/*
 * Adds a back button and a title to a screen and places them in a band at its top. layOut needs a
 * bar that was constructed with a screen.
 */
#include "framework/widgets/ZTitleBar.h"

#include "framework/util/ZUtility.h"

namespace {

constexpr float kBackX = 50;
constexpr float kBackShareOfHeight = 0.7F;
constexpr float kTitleGap = 5;

}  // namespace

ZTitleBar::ZTitleBar(ZContainer& screen, const std::string& text, ComponentId backId, engine::Rgb color,
                     const std::string& fontFile)
    : back(screen.addIconButton(kBackPicture, backId)), title(screen.addLabel(text, {}, fontFile)) {
    title->setAlignment(engine::TextAlign::Center);
    title->setColor(color);
}

void ZTitleBar::layOut(float height, bool enlargeTitle) const {
    const engine::Size visible = ZUtility::getVisibleSize();
    const float y = visible.height - height / 2;
    back->scaleToHeight(kBackShareOfHeight * height);
    back->setPosition(kBackX, y);

    // A button 60 wide gives 50 + 30 + 5 = 85. It is taken off both sides, since the title is
    // centred.
    const float margin = kBackX + back->getWidth() / 2 + kTitleGap;
    title->setPosition(visible.width / 2, y);
    title->keepWithin({visible.width - 2 * margin, height}, enlargeTitle);
}
