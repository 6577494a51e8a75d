// A clipping window onto a larger content node, moved by dragging, by inertia and by the wheel.
// Its anchor is its bottom left corner and its own content size is the size of the window.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // After every move by the player or by inertia, after every setContentOffset, and after every
    // reload of a table that leaves at least one row.
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
};

class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    // Without a content node the view makes an empty one.
    explicit ScrollView(Size viewSize, NodePtr content = nullptr);

    // The bounding box of the content is what scrolls, whatever its anchor. It may change at any time.
    Node* getContent() const { return content.get(); }

    // Changing the size keeps the top left corner of the content where it is, as far as possible.
    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    void setContentSize(Size size) override;

    // Vertical at first.
    void setDirection(Direction value) { direction = value; }

    // Whether the content can be pulled past its ends, to spring back; true at first.
    void setBounces(bool value) { bounces = value; }

    // The delegate must outlive the view, or be replaced first.
    void setDelegate(ScrollViewDelegate* value) { scrollDelegate = value; }

    // Where the content's bottom left corner lies in the view: y runs from view height - content height
    // (the top is shown) to 0 (the end is shown). The offset that is set is kept within that range, and
    // content smaller than the view rests at its top left. A view starts at the top left.
    Vec2 getContentOffset() const;
    void setContentOffset(Vec2 offset);

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 scenePoint, Vec2 notches) override;

protected:
    // A touch that neither dragged the content nor stopped it.
    virtual void onTap(Vec2 /*scenePoint*/) {}
    virtual void onContentMoved() {}

    // Brings the content back within its ends, after its size or the view's has changed.
    void keepInRange();
    void notifyScroll();

private:
    enum class Gesture { None, Pressing, Catching, Dragging };

    float along(Vec2 movement) const;
    float getRange() const;
    float getOvershoot() const;
    void placeContent();
    void scrollTo(float distance);
    void advance(float seconds);
    void glide(float seconds);
    bool isHeld() const { return gesture != Gesture::None; }

    NodePtr content;
    ScrollViewDelegate* scrollDelegate = nullptr;
    Direction direction = Direction::Vertical;
    bool bounces = true;

    // How far the view has moved from the start of the content, and how fast it is moving on.
    float scrolled = 0;
    float velocity = 0;

    Gesture gesture = Gesture::None;
    Vec2 lastTouch;
    float draggedThisFrame = 0;
};

}  // namespace engine
