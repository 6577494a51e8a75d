// An element of the scene. A node owns its children, its actions and its ticks: they end when it
// dies and rest while it is out of the scene. Make nodes with std::make_shared or emplaceChild.
// Any callback may add and remove any node, its own included: the engine holds the node it is calling.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/MainThread.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"

namespace engine {

class Canvas;
class Node;
struct NodeTask;
using NodePtr = std::shared_ptr<Node>;

inline constexpr int kNoTag = -1;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // ---- The tree. Children draw over their parent (under it with a negative z order), in z order
    // and then in order of arrival. A constructor may add children.

    // A child that has a parent already is detached from it first.
    void addChild(NodePtr child);

    template <typename T, typename... Args>
    T* emplaceChild(Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child.get();
    }

    // Leaves the parent and discards the actions and ticks of the whole subtree. Like `detach`, this
    // destroys the node if the parent was its only owner, and does nothing without a parent.
    void removeFromParent();

    // Leaves the parent; actions and ticks go on when the node is back in the scene.
    void detach();

    void removeAllChildren();

    Node* getParent() const { return parentNode; }
    const std::vector<NodePtr>& getChildren() const { return childNodes; }
    Node* getChildByTag(int wanted) const;
    bool isInScene() const { return inScene; }

    int getTag() const { return nodeTag; }
    void setTag(int value) { nodeTag = value; }
    int getZOrder() const { return zOrder; }
    // Also puts the node in front of its siblings of that order.
    void setZOrder(int order);
    void bringToFront();

    // ---- Placement. The node's own coordinates start at the bottom left corner of its content. The
    // anchor (bottom left unless a subclass says otherwise) sits at the position, and is the centre
    // of scaling and rotation.

    Vec2 getPosition() const { return placement.position; }
    void setPosition(Vec2 value) { placement.position = value; }
    void setPosition(float x, float y) { placement.position = {x, y}; }
    Vec2 getAnchor() const { return placement.anchor; }
    void setAnchor(Vec2 value) { placement.anchor = value; }
    Size getContentSize() const { return placement.size; }
    virtual void setContentSize(Size value) { placement.size = value; }

    float getScaleX() const { return placement.scale.x; }
    float getScaleY() const { return placement.scale.y; }
    void setScaleX(float value) { placement.scale.x = value; }
    void setScaleY(float value) { placement.scale.y = value; }
    void setScale(float value) { placement.scale = {value, value}; }
    void setScale(float x, float y) { placement.scale = {x, y}; }

    // Degrees, clockwise.
    float getRotation() const { return placement.rotation; }
    void setRotation(float degrees) { placement.rotation = degrees; }

    // The content size times the scale, whatever the rotation; the setters change the scale of one axis.
    float getWidth() const { return placement.size.width * placement.scale.x; }
    float getHeight() const { return placement.size.height * placement.scale.y; }
    void setWidth(float width);
    void setHeight(float height);

    // The upright box around the content, in the parent's coordinates.
    Rect getBoundingBox() const;

    Transform getTransformToParent() const;
    Transform getTransformToScene() const;
    Vec2 toLocal(Vec2 scenePoint) const;
    Vec2 toScene(Vec2 localPoint) const;

    // Whether a point of the scene lies on the content.
    bool covers(Vec2 scenePoint) const;

    // ---- Looks. Hiding a node hides its children; colour and opacity are the node's alone.

    bool isVisible() const { return looks.visible; }
    void setVisible(bool value) { looks.visible = value; }
    // Whether the node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Rgb getColor() const { return looks.color; }
    void setColor(Rgb value) { looks.color = value; }
    std::uint8_t getOpacity() const { return looks.opacity; }
    virtual void setOpacity(std::uint8_t value) { looks.opacity = value; }

    // Outside the content of a clipping node, its subtree is neither drawn nor touched.
    bool isClipping() const { return looks.clipping; }
    void setClipping(bool value) { looks.clipping = value; }

    // The dark phase of a blink: not drawn, nor are the children, yet visible for every other purpose.
    bool isBlinkedOut() const { return looks.blinkedOut || (parentNode && parentNode->isBlinkedOut()); }
    void setBlinkedOut(bool value) { looks.blinkedOut = value; }

    // What the node itself shows, for tools that read the screen; empty when it shows no such thing.
    virtual std::string getShownText() const { return {}; }
    virtual std::string getPictureName() const { return {}; }

    // Puts the node's own content on the canvas, in the node's coordinates.
    virtual void draw(Canvas& /*canvas*/) const {}

    // ---- Time. What is started during a frame's updates first runs in the next frame.

    void runAction(const Action& action, int actionTag = kNoTag);
    bool hasAction(int actionTag) const;
    bool hasActions() const;
    void stopActions(int actionTag);
    void stopAllActions();

    // Calls `callback` every `interval` seconds with that interval, catching up after a long frame;
    // with an interval of 0, every frame with the frame's time. Starting a tick that is running
    // under the same name changes nothing.
    void startTick(std::string_view name, float interval, std::function<void(float)> callback);
    void stopTick(std::string_view name);

    // A tick that calls `update` every frame.
    void startUpdates();
    void stopUpdates();

    // Wraps a callback, for a download say, so that it does nothing once this node is gone.
    template <typename Callback>
    auto guard(Callback callback) const {
        return nodeLifetime.guard(std::move(callback));
    }

    // ---- Input. A touch or a key is offered to the enabled nodes of the scene, topmost first and
    // whether visible or not, until one answers true.

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool value) { touchEnabled = value; }
    bool isKeyEnabled() const { return keyEnabled; }
    void setKeyEnabled(bool value) { keyEnabled = value; }

    // The node that claims a touch hears the rest of it, and nobody else does. If it has left the scene
    // by then, or the game goes to the background, the touch is cancelled in place of ended.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    // Offered like a touch. The notches are positive when the wheel turns away from the player or to the
    // right. A node that does not scroll stops the wheel by covering the point with something it draws,
    // so a list behind a dialog stays still.
    virtual bool onWheel(Vec2 /*scenePoint*/, Vec2 /*notches*/) { return false; }

    virtual bool onKeyPressed(Key /*key*/) { return false; }

    // ---- Hooks. An override need not call the base.

    // Parents enter before their children and exit after them. A node that dies does not exit.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    // Sent to every node in the scene, after the application has heard of the change.
    virtual void onVisibleSizeChanged() {}

private:
    friend class Stage;

    struct Placement {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    struct Looks {
        Rgb color = kWhite;
        std::uint8_t opacity = kOpaque;
        bool visible = true;
        bool clipping = false;
        bool blinkedOut = false;
    };

    void insertChild(NodePtr child);
    NodePtr extractChild(const Node& child);
    void enterScene();
    void exitScene();
    void forgetScene();
    void discardTasks();
    void stopTasks(const std::function<bool(const NodeTask&)>& matches);
    void runTask(NodeTask& task, double seconds);

    Node* parentNode = nullptr;
    std::vector<NodePtr> childNodes;
    Placement placement;
    Looks looks;
    int nodeTag = kNoTag;
    int zOrder = 0;
    bool inScene = false;
    bool touchEnabled = false;
    bool keyEnabled = false;
    std::vector<std::shared_ptr<NodeTask>> nodeTasks;
    Lifetime nodeLifetime;
};

}  // namespace engine
