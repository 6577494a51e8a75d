/*
 * Creates components and carries a touch from the press to the matching hook. Whatever is added
 * goes both into the list for its kind and among the node's children, through adopt; the remove
 * methods undo both through removeFrom. At touch-down findTouchable chooses one component, which
 * is remembered in touched. When the touch ends or is cancelled, takeTouched hands that component
 * back once, provided that it is still a direct child, and its kind decides what happens next.
 */
#include "framework/widgets/ZContainer.h"

#include <type_traits>

#include "base/Log.h"
#include "framework/util/ZUtility.h"

namespace {

// The id is a field and not a constructor argument, so it is set here, before the component
// reaches its list.
template <typename Component, typename... Args>
std::shared_ptr<Component> makeWithId(ComponentId id, Args&&... args) {
    auto component = std::make_shared<Component>(std::forward<Args>(args)...);
    component->id = id;
    return component;
}

// Takes the matches out of the list first and only then detaches them. A component detached by
// other means would stay in its list, so removal should go through here.
template <typename Component, typename Predicate>
void removeFrom(ComponentList<Component>& list, Predicate matches) {
    for (const auto& component : list.extract(matches)) {
        component->removeFromParent();
        // Child containers are emptied in turn, down through all levels. The test looks at the
        // type of the list and not of the object, so a container that was added with addView is
        // only detached.
        if constexpr (std::is_same_v<Component, ZContainer>) component->clearComponents();
        if constexpr (std::is_same_v<Component, ZSheetAnimation>) component->release();
    }
}

template <typename... Components>
void removeAllFrom(ComponentList<Components>&... lists) {
    (removeFrom(lists, [](const engine::Node&) { return true; }), ...);
}

auto hasId(ComponentId id) {
    return [id](const auto& component) { return component.id == id; };
}

auto isSameAs(const engine::Node* node) {
    return [node](const engine::Node& component) { return &component == node; };
}

// Builds the test for a point given in the container's own coordinates. It is generic, so that one
// test serves the lists of every touchable kind.
auto isTouchedAt(engine::Vec2 point) {
    return [point]<typename Component>(const Component& component) {
        // A component can be out of the tree and still be listed; the check for a parent keeps it
        // from being hit.
        if (!component.touchable || !component.isVisible() || !component.getParent()) return false;
        // Pictures, and buttons with them, supply their own touch box; the other kinds are
        // measured by the shared helper.
        if constexpr (std::is_base_of_v<ZImage, Component>) return component.getTouchBox().contains(point);
        return ZUtility::detectTouchOnNode(&component, point);
    };
}

}  // namespace

ZLabel* ZContainer::addLabel(const std::string& text, ComponentId labelId, const std::string& fontFile) {
    return adopt(labels, makeWithId<ZLabel>(labelId, text, fontFile));
}

ZImage* ZContainer::addImage(const std::string& name, ComponentId imageId) {
    return addImage(makeWithId<ZImage>(imageId, name));
}

ZImage* ZContainer::addDecoration(const std::string& name) {
    ZImage* image = addImage(name);
    image->touchable = false;
    return image;
}

ZImage* ZContainer::addIconButton(const std::string& name, ComponentId imageId) {
    ZImage* image = addImage(name, imageId);
    image->pressEffect = true;
    return image;
}

// With the default empty size the button still needs a call of updateSize, which also fits the
// text.
ZButtonLabel* ZContainer::addButton(const std::string& text, ComponentId imageId, const ButtonStyle& style,
                                    engine::Size size) {
    ZButtonLabel* button = addImage(ZButtonLabel::create(text, size, style));
    // ZButtonLabel::create takes no id, so it is set afterwards.
    button->id = imageId;
    button->pressEffect = true;
    return button;
}

ZTextBox* ZContainer::addTextBox(float width, float height, ComponentId boxId,
                                 const std::string& backgroundFile) {
    return adopt(textBoxes, makeWithId<ZTextBox>(boxId, width, height, backgroundFile));
}

ZTextBox* ZContainer::addTextBox(float width, float height, ComponentId boxId,
                                 std::shared_ptr<engine::NineSlice> background) {
    return adopt(textBoxes, makeWithId<ZTextBox>(boxId, width, height, std::move(background)));
}

ZTextBox* ZContainer::addStandardTextBox(engine::Size size, const std::string& placeholder, float fontSize) {
    return adopt(textBoxes, ZTextBox::createStandard(size, placeholder, fontSize));
}

ZProgressBar* ZContainer::addProgressBar(const std::string& name, ComponentId barId) {
    ZProgressBar* bar = adopt(progressBars, makeWithId<ZProgressBar>(barId));
    bar->initWithName(name, ProgressBarType::HorizontalBar);
    return bar;
}

ZSheetAnimation* ZContainer::addSheetAnimation(const std::string& prefix, int frameCount, float delay,
                                               ComponentId animationId) {
    ZSheetAnimation* animation = adopt(sheetAnimations, makeWithId<ZSheetAnimation>(animationId));
    animation->initWithName(prefix, frameCount, delay);
    return animation;
}

// Looks at pictures only, so a label or child container at the same point makes no difference. It
// leaves the touch in progress alone.
ZImage* ZContainer::getImageAt(engine::Vec2 scenePoint) const {
    return images.findLast(isTouchedAt(toLocal(scenePoint)));
}

void ZContainer::removeLabel(ComponentId unwanted) {
    removeFrom(labels, hasId(unwanted));
}

void ZContainer::removeTextBox(ComponentId unwanted) {
    removeFrom(textBoxes, hasId(unwanted));
}

void ZContainer::removeImage(ComponentId unwanted) {
    removeFrom(images, hasId(unwanted));
}

void ZContainer::removeImage(const ZImage* image) {
    removeFrom(images, isSameAs(image));
}

void ZContainer::removeProgressBar(ComponentId unwanted) {
    removeFrom(progressBars, hasId(unwanted));
}

void ZContainer::removeSheetAnimation(ComponentId unwanted) {
    removeFrom(sheetAnimations, hasId(unwanted));
}

void ZContainer::removeSheetAnimation(const ZSheetAnimation* animation) {
    removeFrom(sheetAnimations, isSameAs(animation));
}

void ZContainer::removeContainer(ComponentId unwanted) {
    removeFrom(containers, hasId(unwanted));
}

// Empties the container but leaves it where it is in the tree, ready to be filled again. Children
// that were attached with a bare addChild are in no list and stay.
void ZContainer::clearComponents() {
    removeAllFrom(labels, textBoxes, images, progressBars, sheetAnimations, containers, views);
}

bool ZContainer::onTouchBegan(const engine::Touch& touch) {
    // Forgets the earlier touch even if this one hits nothing, so that a later touch-up can't
    // reach an old component.
    touched.reset();
    engine::Node* hit = isVisible() ? findTouchable(touch.location) : nullptr;
    // Returning false declines the touch, and nothing is remembered for its end.
    if (!hit) return false;
    // A weak pointer, so that a component removed during the press can be destroyed at once and is
    // then found to be gone at touch-up.
    touched = hit->weak_from_this();
    if (auto* image = dynamic_cast<ZImage*>(hit)) image->beginPress();
    return true;
}

void ZContainer::onTouchEnded(const engine::Touch& touch) {
    // Held to the end, since the hook may remove it.
    const engine::NodePtr component = takeTouched();
    // If nothing was hit, or the component has gone since, the pointer is null, every cast gives
    // null and no hook runs.
    if (auto* label = dynamic_cast<ZLabel*>(component.get())) {
        onTouchLabel(label, touch);
    } else if (auto* image = dynamic_cast<ZImage*>(component.get())) {
        // The press ends before the hook is called, because the hook may remove the picture or
        // hide the whole screen.
        image->endPress();
        onTouchImage(image, touch);
    } else if (auto* animation = dynamic_cast<ZSheetAnimation*>(component.get())) {
        onTouchSheetAnimation(animation, touch);
    } else if (auto* child = dynamic_cast<ZContainer*>(component.get())) {
        onTouchContainer(child, touch);
    }
}

// Runs no hook. Only pictures were given a beginPress, so only they have something to undo;
// takeTouched clears the memory for the other kinds too.
void ZContainer::onTouchCancelled(const engine::Touch&) {
    if (const auto image = std::dynamic_pointer_cast<ZImage>(takeTouched())) image->cancelPress();
}

void ZContainer::onTouchLabel(ZLabel* label, const engine::Touch&) {
    logging::debug("on touch label {}", label->id.value());
}

void ZContainer::onTouchSheetAnimation(ZSheetAnimation*, const engine::Touch&) {
    logging::debug("touch sheet animation");
}

// Returns the one component that gets the touch, or null. Within a kind the component added last
// wins, but the order of the kinds comes first: a label beats a picture even if the picture was
// added later.
engine::Node* ZContainer::findTouchable(engine::Vec2 scenePoint) const {
    const engine::Vec2 point = toLocal(scenePoint);
    const auto wantsTouch = [point](const ZTextBox& box) {
        return box.passTouch && ZUtility::detectTouchOnNode(&box, point);
    };
    // A text box with passTouch set under the finger makes the container decline the touch
    // altogether, even where a label or picture lies at the same point. Its touchable and visible
    // state are not asked about here.
    if (textBoxes.findLast(wantsTouch)) return nullptr;

    const auto isHit = isTouchedAt(point);
    if (auto* label = labels.findLast(isHit)) return label;
    // The child is hit as a whole, and only if its touchable flag is set, which is off by default.
    if (auto* child = containers.findLast(isHit)) return child;
    if (auto* image = images.findLast(isHit)) return image;
    return sheetAnimations.findLast(isHit);
}

// Clears the memory while reading it, so one touch-down leads to at most one hook call.
engine::NodePtr ZContainer::takeTouched() {
    const engine::NodePtr component = std::exchange(touched, {}).lock();
    // A component that was removed during the press, or moved to another parent, no longer counts
    // as touched, even if something else keeps it alive.
    return component && component->getParent() == this ? component : nullptr;
}
