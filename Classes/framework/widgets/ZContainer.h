// What every screen and composite widget is built from. It owns its components, finds them by id, and
// turns a touch into one call of the hook for the component that was hit.
// The pointers that it hands out are good until the component is removed.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Layer.h"
#include "framework/text/ZLanguageMgr.h"
#include "framework/widgets/ComponentId.h"
#include "framework/widgets/ComponentList.h"
#include "framework/widgets/ZButtonLabel.h"
#include "framework/widgets/ZCellColor.h"
#include "framework/widgets/ZImage.h"
#include "framework/widgets/ZLabel.h"
#include "framework/widgets/ZProgressBar.h"
#include "framework/widgets/ZSheetAnimation.h"
#include "framework/widgets/ZTextBox.h"

class ZContainer : public engine::Layer {
public:
    ZContainer() { setTouchEnabled(true); }

    // How a parent container finds this one, and whether it hit-tests it as a whole.
    ComponentId id;
    bool touchable = false;

    // ---- Adding. Ids need not be unique.

    // Left-aligned and not touchable. It stays blank if its font cannot be loaded.
    ZLabel* addLabel(const std::string& text, ComponentId labelId = {},
                     const std::string& fontFile = ZLanguageMgr::FONT_60);

    // Touchable, without the press effect.
    ZImage* addImage(const std::string& name, ComponentId imageId = {});
    // Not touchable. An empty name gives a picture that is filled later.
    ZImage* addDecoration(const std::string& name = {});
    // Both are touchable, with the press effect.
    ZImage* addIconButton(const std::string& name, ComponentId imageId);
    ZButtonLabel* addButton(const std::string& text, ComponentId imageId,
                            const ButtonStyle& style = theme::kPrimaryButton, engine::Size size = {});

    // The picture keeps the id that it has.
    template <std::derived_from<ZImage> Image>
    Image* addImage(const std::shared_ptr<Image>& image) {
        return adopt(images, image);
    }

    ZTextBox* addTextBox(float width, float height, ComponentId boxId, const std::string& backgroundFile);
    ZTextBox* addTextBox(float width, float height, ComponentId boxId,
                         std::shared_ptr<engine::NineSlice> background);
    // See ZTextBox::createStandard.
    ZTextBox* addStandardTextBox(engine::Size size, const std::string& placeholder,
                                 float fontSize = ZTextBox::kStandardFontSize);

    // A horizontal bar.
    ZProgressBar* addProgressBar(const std::string& name, ComponentId barId = {});
    ZSheetAnimation* addSheetAnimation(const std::string& prefix, int frameCount, float delay,
                                       ComponentId animationId = {});

    // The child keeps the id that it has.
    template <std::derived_from<ZContainer> Container>
    Container* addContainer(const std::shared_ptr<Container>& child) {
        return adopt(containers, child);
    }

    // Any other node, such as a scroll view, that is to go when the components are cleared.
    template <std::derived_from<engine::Node> View, typename... Args>
    View* addView(Args&&... args) {
        return adopt(views, std::make_shared<View>(std::forward<Args>(args)...));
    }

    // ---- Finding: the first with that id, or null.

    ZLabel* getLabel(ComponentId wanted) const { return labels.find(wanted); }
    ZTextBox* getTextBox(ComponentId wanted) const { return textBoxes.find(wanted); }
    ZImage* getImage(ComponentId wanted) const { return images.find(wanted); }
    ZProgressBar* getProgressBar(ComponentId wanted) const { return progressBars.find(wanted); }
    ZSheetAnimation* getSheetAnimation(ComponentId wanted) const { return sheetAnimations.find(wanted); }
    ZContainer* getContainer(ComponentId wanted) const { return containers.find(wanted); }
    // Null also when that picture is no button.
    ZButtonLabel* getButton(ComponentId wanted) const {
        return dynamic_cast<ZButtonLabel*>(getImage(wanted));
    }

    // The touchable, visible picture at a point of the scene; of several, the one added last.
    ZImage* getImageAt(engine::Vec2 scenePoint) const;

    // ---- Removing: every component with that id, or the one given.

    void removeLabel(ComponentId unwanted);
    void removeTextBox(ComponentId unwanted);
    void removeImage(ComponentId unwanted);
    void removeImage(const ZImage* image);
    void removeProgressBar(ComponentId unwanted);
    void removeSheetAnimation(ComponentId unwanted);
    void removeSheetAnimation(const ZSheetAnimation* animation);
    void removeContainer(ComponentId unwanted);
    void clearComponents();

    // ---- Touches. At touch-down the kinds are tried in this order, whatever is drawn on top: text boxes,
    // labels, containers, pictures, animations. The hook runs wherever the finger is lifted.

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    // A hook may remove its own component or hide its screen.
    virtual void onTouchLabel(ZLabel* label, const engine::Touch& touch);
    virtual void onTouchImage(ZImage* /*image*/, const engine::Touch& /*touch*/) {}
    virtual void onTouchSheetAnimation(ZSheetAnimation* animation, const engine::Touch& touch);
    virtual void onTouchContainer(ZContainer* /*child*/, const engine::Touch& /*touch*/) {}

private:
    template <typename Kind, typename Component>
    Component* adopt(ComponentList<Kind>& list, const std::shared_ptr<Component>& component) {
        list.add(component);
        addChild(component);
        return component.get();
    }

    engine::Node* findTouchable(engine::Vec2 scenePoint) const;
    engine::NodePtr takeTouched();

    ComponentList<ZLabel> labels;
    ComponentList<ZTextBox> textBoxes;
    ComponentList<ZImage> images;
    ComponentList<ZProgressBar> progressBars;
    ComponentList<ZContainer> containers;
    ComponentList<ZSheetAnimation> sheetAnimations;
    ComponentList<engine::Node> views;

    // What the finger that is down has hit.
    std::weak_ptr<engine::Node> touched;
};
