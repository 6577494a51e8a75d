/*
 * Shows and hides a screen while keeping its components for the next show. showGUI builds the
 * components if there are none or the language has changed, then lays them out and attaches the
 * screen; hideGUI detaches it or, with cleanUp, discards the components too. The built and shown
 * flags record these two states separately. The full-screen pictures made here fit themselves
 * again on entering the scene and when the visible size changes.
 */
#include "framework/widgets/ZBaseGUI.h"

#include "framework/util/ZUtility.h"
#include "framework/widgets/ZLayerMgr.h"

namespace {

constexpr float kQuarterTurn = 90;

// A picture that covers the visible area, wherever its screen has been moved to.
template <typename Image>
class FullScreen : public Image {
public:
    using Image::Image;

    // Swaps width and height and adds a quarter turn: in a visible area of 1280 by 720 the picture
    // becomes 720 wide and 1280 high, and the rotation makes it cover the area.
    bool turnsInLandscape = false;

    void onEnter() override { cover(); }
    void onVisibleSizeChanged() override { cover(); }

    // Needs a parent, because the centre of the visible area is converted into the parent's
    // coordinates. Call it only after the picture has been added.
    void cover() {
        const engine::Size visible = ZUtility::getVisibleSize();
        const bool turned = turnsInLandscape && !ZUtility::isPortrait();
        this->setRotation(turned ? kQuarterTurn : 0);
        this->setWidth(turned ? visible.height : visible.width);
        this->setHeight(turned ? visible.width : visible.height);
        this->setPosition(this->getParent()->toLocal(visible.center()));
    }
};

}  // namespace

void ZBaseGUI::showGUI(engine::Node* parent) {
    // A screen that is already shown goes through a normal hide first, so onHideGUI runs and the
    // screen is attached anew.
    if (shown) hideGUI();
    if (!parent) parent = ZLayerMgr::getInstance()->getLayer(ZLayerMgr::kScreenLayer);

    const std::string languageCode = ZLanguageMgr::getInstance()->getCurLanguageCode();
    if (!built || languageCode != builtLanguageCode) {
        if (built) clearComponents();
        builtLanguageCode = languageCode;
        initGUI();
        built = true;
    }
    // Runs before the screen is attached, so a layout override can't count on having the new
    // parent yet.
    updateOrientationChanged();
    parent->addChild(shared_from_this());
    shown = true;
}

void ZBaseGUI::hideGUI(bool cleanUp) {
    // Leaving the parent may drop the last other owner, and the members are still used after that.
    const engine::NodePtr keepAlive = shared_from_this();
    shown = false;
    onHideGUI();

    if (cleanUp) {
        removeFromParent();
        clearComponents();
        built = false;
        return;
    }
    // Leaving the scene comes first: a button that is still bubbling then settles at its own size.
    detach();
    stopAllActions();
    for (const engine::NodePtr& child : getChildren()) child->stopAllActions();
}

ZImage* ZBaseGUI::addBackground(const std::string& file) {
    auto* background = addImage(std::make_shared<FullScreen<ZImage>>(file));
    background->touchable = false;
    background->turnsInLandscape = true;
    background->cover();
    return background;
}

ZCellColor* ZBaseGUI::addDimLayer(ComponentId imageId, engine::Rgba color) {
    auto* layer = addImage(std::make_shared<FullScreen<ZCellColor>>(engine::Size{}, color));
    // The layer stays touchable, as addImage leaves it. Pictures added later are hit first, so
    // buttons must be added after it.
    layer->id = imageId;
    layer->cover();
    return layer;
}
