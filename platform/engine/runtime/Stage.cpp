/*
 * Walks two trees of nodes, the scene and the overlay above it, to run tasks, hand out input and
 * drive drawing. Time and input first collect weak pointers to the nodes concerned and only then
 * call them, so a hook may change the tree without breaking a walk. Drawing calls its visitor
 * during the walk itself. A touch belongs to the node that accepted its beginning, until it ends
 * or is cancelled.
 */
#include "engine/runtime/Stage.h"

#include <cassert>
#include <utility>

#include "engine/controls/EditBox.h"

namespace engine {
namespace {

// The visitor must leave the tree alone.
template <typename Visit>
void walkInDrawingOrder(Node& node, const Visit& visit) {
    const auto& children = node.getChildren();
    auto child = children.begin();
    // Relies on the children being sorted by z-order: those at -2 and -1 come before the node,
    // those at 0 and above after it.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) walkInDrawingOrder(**child, visit);
    visit(node);
    for (; child != children.end(); ++child) walkInDrawingOrder(**child, visit);
}

// `clip` is passed by value, so a clipping node narrows it for itself and its descendants but not
// for its siblings.
void walkVisible(Node& node, const Transform& fromParent, Rect clip, const Stage::Visitor& visit) {
    if (!node.isVisible()) return;
    const Transform transform = fromParent * node.getTransformToParent();
    if (node.isClipping()) clip = clip.intersection(transform.apply(Rect::of(node.getContentSize())));
    bool isVisited = false;
    for (const NodePtr& child : node.getChildren()) {
        // The node's own turn comes just before its first child at zero or above. With children at
        // -1, 0 and 2 the order is -1, node, 0, 2.
        if (child->getZOrder() >= 0 && !std::exchange(isVisited, true)) visit(node, transform, clip);
        walkVisible(*child, transform, clip, visit);
    }
    if (!isVisited) visit(node, transform, clip);
}

bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.getParent() != nullptr && isWithin(*node.getParent(), ancestor));
}

bool isClippedAway(const Node& node, Vec2 point) {
    return (node.isClipping() && !node.covers(point)) ||
           (node.getParent() != nullptr && isClippedAway(*node.getParent(), point));
}

bool showsPictureAt(const Node& node, Vec2 point) {
    return !node.getPictureName().empty() && node.getOpacity() > 0 && node.isVisibleInTree() &&
           node.covers(point);
}

// Offers something to each node that earlier answers have left in the scene, and gives the one that took it.
template <typename Offer>
NodePtr firstToAccept(const std::vector<std::weak_ptr<Node>>& nodes, const Offer& offer) {
    for (const auto& candidate : nodes) {
        // An earlier offer may have destroyed this node or taken it out of the scene, so both are
        // checked right before the call.
        if (NodePtr node = candidate.lock(); node && node->isInScene() && offer(*node)) return node;
    }
    return nullptr;
}

}  // namespace

Stage::Stage() {
    clear();
}

void Stage::clear() {
    for (NodePtr* root : {&overlay, &scene}) {
        // The fresh root is in place before the old tree is let go. There is no old one when the
        // constructor calls this.
        const NodePtr old = std::exchange(*root, std::make_shared<Node>());
        (*root)->enterScene();
        if (old) old->forgetScene();
    }
}

void Stage::setScene(NodePtr newScene) {
    assert(newScene && newScene->getParent() == nullptr);
    // The new scene is already installed when the old one hears of its exit, and the old one lives
    // until that call returns.
    std::exchange(scene, std::move(newScene))->exitScene();
    // The copied pointer keeps the node alive if a hook replaces the scene meanwhile.
    NodePtr(scene)->enterScene();
}

Stage::Nodes Stage::topmostFirst(const std::function<bool(const Node&)>& wanted) const {
    Nodes nodes;
    for (Node* root : {scene.get(), overlay.get()}) {
        walkInDrawingOrder(*root, [&](Node& node) {
            if (wanted(node)) nodes.push_back(node.weak_from_this());
        });
    }
    std::ranges::reverse(nodes);
    return nodes;
}

void Stage::visitVisible(const Transform& fromScene, const Rect& clip, const Visitor& visit) const {
    walkVisible(*scene, fromScene, clip, visit);
    walkVisible(*overlay, fromScene, clip, visit);
}

// ---- Time

void Stage::advance(double seconds) {
    // Tasks may remove nodes or other tasks, so neither is owned here. A task added during this
    // pass first runs in the next one.
    std::vector<std::pair<std::weak_ptr<Node>, std::weak_ptr<NodeTask>>> due;
    for (Node* root : {scene.get(), overlay.get()}) {
        walkInDrawingOrder(*root, [&](Node& node) {
            for (const auto& task : node.nodeTasks) due.emplace_back(node.weak_from_this(), task);
        });
    }
    for (const auto& entry : due) {
        const auto node = entry.first.lock();
        const auto task = entry.second.lock();
        if (node && task) node->runTask(*task, seconds);
    }
}

void Stage::announceVisibleSize() {
    Nodes nodes = topmostFirst([](const Node&) { return true; });
    std::ranges::reverse(nodes);
    // Refusing each time makes the offer reach every node still in the scene, parents and hidden
    // nodes included.
    firstToAccept(nodes, [](Node& node) {
        node.onVisibleSizeChanged();
        return false;
    });
}

// ---- Input

void Stage::beginTouch(Vec2 point) {
    cancelTouch();
    touch = {point, point};
    if (const auto box = getFocus(); box && !box->covers(point)) box->endEditing();
    touched = firstToAccept(topmostFirst(&Node::isTouchEnabled), [&](Node& node) {
        // Asked again, since a node that was offered the touch earlier may have disabled this one.
        return node.isTouchEnabled() && !isClippedAway(node, point) && node.onTouchBegan(touch);
    });
}

void Stage::moveTouch(Vec2 point) {
    const NodePtr node = touched.lock();
    if (!node || !node->isInScene()) return cancelTouch();
    if (std::exchange(touch.location, point) != point) node->onTouchMoved(touch);
}

void Stage::endTouch(Vec2 point) {
    // This cancels the touch if its node has left the scene, and then no end is reported.
    moveTouch(point);
    // Emptied before the hook runs, so a hook that cancels or begins a touch cannot reach this
    // node a second time.
    if (const NodePtr node = std::exchange(touched, {}).lock()) node->onTouchEnded(touch);
}

void Stage::cancelTouch() {
    if (const NodePtr node = std::exchange(touched, {}).lock()) node->onTouchCancelled(touch);
}

void Stage::turnWheel(Vec2 point, Vec2 notches) {
    // Below the topmost picture, only the nodes that hold it (a list and its row) hear the wheel.
    NodePtr cover;
    // Nodes that take no touches are collected too, because their pictures can still cover what
    // lies below.
    firstToAccept(topmostFirst([&](const Node& node) { return !isClippedAway(node, point); }),
                  [&](Node& node) {
                      if (!cover && showsPictureAt(node, point)) cover = node.shared_from_this();
                      return node.isTouchEnabled() && (!cover || isWithin(*cover, node)) &&
                             node.onWheel(point, notches);
                  });
}

void Stage::pressKey(Key key) {
    const Nodes listeners = topmostFirst(&Node::isKeyEnabled);
    const auto offerWithin = [&](const NodePtr& root) {
        return firstToAccept(listeners,
                             [&](Node& node) { return isWithin(node, *root) && node.onKeyPressed(key); });
    };
    // The overlay comes first, then the box being edited, which keeps the key from the scene
    // whatever it does with it.
    if (offerWithin(overlay)) return;
    if (const auto box = getFocus()) return box->pressKey(key);
    offerWithin(scene);
}

std::shared_ptr<EditBox> Stage::getFocus() const {
    const auto box = focus.lock();
    // A box that has stopped editing counts as no focus, so nothing needs to reset the pointer.
    return box && box->isEditing() ? box : nullptr;
}

void Stage::setFocus(const std::shared_ptr<EditBox>& box) {
    if (const auto previous = getFocus()) previous->endEditing();
    focus = box;
}

}  // namespace engine
