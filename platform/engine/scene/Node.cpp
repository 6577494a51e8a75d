/*
 * Keeps the scene tree and the tasks that run on its nodes. A parent owns its children through
 * shared pointers while a child points back with a plain one, so the two must change together.
 * Entering and leaving the scene walks down the subtree, and the inScene flag set on the way
 * decides whether runTask lets a task run. Actions and ticks share one list, which shrinks through
 * stopTasks.
 */
#include "engine/scene/Node.h"

#include <cassert>
#include <utility>

#include "engine/scene/NodeTask.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateTick = "Node::update";

Action::Run makeTick(float interval, std::function<void(float)> callback) {
    return [interval, callback = std::move(callback), waited = 0.0](
               const Action::Target& target, double seconds) mutable -> std::optional<double> {
        if (interval <= 0) {
            callback(static_cast<float>(seconds));
            return std::nullopt;
        }
        waited += seconds;
        // With an interval of 0.5, a frame of 1.2 seconds makes two calls and leaves 0.2 for
        // later. The callback may stop its own tick or take the node out of the scene, so that is
        // asked again before each call.
        while (waited + kTimeTolerance >= interval && !target.isInterrupted()) {
            waited -= interval;
            callback(interval);
        }
        return std::nullopt;
    };
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child with another owner outlives its parent and would be left with a dangling pointer.
    for (const NodePtr& child : childNodes) child->parentNode = nullptr;
}

// ---- The tree

void Node::addChild(NodePtr child) {
    assert(child && child.get() != this);
    const NodePtr held = child;  // Its own hooks may remove it.
    held->detach();
    held->parentNode = this;
    insertChild(std::move(child));
    if (inScene) held->enterScene();
}

void Node::removeFromParent() {
    if (parentNode == nullptr) return;
    const NodePtr self = shared_from_this();
    discardTasks();
    detach();
}

void Node::detach() {
    if (parentNode == nullptr) return;
    // parentNode is null before exitScene runs, so the node's onExit finds no parent. self takes
    // over the parent's share and may be the last owner: the node can die as this returns.
    const NodePtr self = std::exchange(parentNode, nullptr)->extractChild(*this);
    if (inScene) exitScene();
}

void Node::removeAllChildren() {
    for (const NodePtr& child : std::vector(childNodes)) {
        // An exit hook may have moved a sibling to another parent, where it must stay.
        if (child->parentNode == this) child->removeFromParent();
    }
}

Node* Node::getChildByTag(int wanted) const {
    const auto found = std::ranges::find(childNodes, wanted, &Node::nodeTag);
    return found == childNodes.end() ? nullptr : found->get();
}

void Node::setZOrder(int order) {
    zOrder = order;
    // Extracting first keeps the list sorted for the search in insertChild, which puts the node
    // after its equals. No enter or exit hook runs.
    if (parentNode != nullptr) parentNode->insertChild(parentNode->extractChild(*this));
}

void Node::bringToFront() {
    if (parentNode != nullptr) setZOrder(parentNode->childNodes.back()->zOrder);
}

void Node::insertChild(NodePtr child) {
    const auto place = std::ranges::upper_bound(childNodes, child->zOrder, {}, &Node::zOrder);
    childNodes.insert(place, std::move(child));
}

NodePtr Node::extractChild(const Node& child) {
    const auto found = std::ranges::find(childNodes, &child, &NodePtr::get);
    assert(found != childNodes.end());
    NodePtr owner = std::move(*found);
    childNodes.erase(found);
    return owner;
}

// A hook may change the tree, so both walks go over a copy and check that each step is still due.
void Node::enterScene() {
    // Raised before the hook, so children added in onEnter enter at once through addChild and the
    // walk below skips them.
    inScene = true;
    onEnter();
    for (const NodePtr& child : std::vector(childNodes)) {
        if (inScene && child->parentNode == this && !child->inScene) child->enterScene();
    }
}

void Node::exitScene() {
    inScene = false;
    for (const NodePtr& child : std::vector(childNodes)) {
        if (!inScene && child->parentNode == this && child->inScene) child->exitScene();
    }
    onExit();
}

void Node::forgetScene() {
    inScene = false;
    for (const NodePtr& child : childNodes) child->forgetScene();
}

// ---- Placement and looks

void Node::setWidth(float width) {
    if (placement.size.width != 0) placement.scale.x = width / placement.size.width;
}

void Node::setHeight(float height) {
    if (placement.size.height != 0) placement.scale.y = height / placement.size.height;
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect::of(placement.size));
}

Transform Node::getTransformToParent() const {
    const auto& [position, anchor, size, scale, rotation] = placement;
    Transform transform{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) transform = Transform::rotation(rotation) * transform;
    // Worked out last, while the origin is still zero, so that the anchor lands on the position:
    // at (100, 50) with a centre anchor, size 40 by 20 and scale 2, the origin becomes (60, 30).
    transform.origin = position - transform.apply(Vec2{anchor.x * size.width, anchor.y * size.height});
    return transform;
}

Transform Node::getTransformToScene() const {
    const Transform own = getTransformToParent();
    return parentNode == nullptr ? own : parentNode->getTransformToScene() * own;
}

Vec2 Node::toLocal(Vec2 scenePoint) const {
    return getTransformToScene().inverse().apply(scenePoint);
}

Vec2 Node::toScene(Vec2 localPoint) const {
    return getTransformToScene().apply(localPoint);
}

bool Node::covers(Vec2 scenePoint) const {
    // Tested in the node's own coordinates, so a rotated node is hit on its content and not on its
    // bounding box.
    return Rect::of(placement.size).contains(toLocal(scenePoint));
}

bool Node::isVisibleInTree() const {
    return looks.visible && (parentNode == nullptr || parentNode->isVisibleInTree());
}

// ---- Time

void Node::runAction(const Action& action, int actionTag) {
    nodeTasks.push_back(std::make_shared<NodeTask>(NodeTask{action.start(), false, actionTag, {}, false}));
}

bool Node::hasAction(int actionTag) const {
    return std::ranges::any_of(nodeTasks,
                               [&](const auto& task) { return !task->isTick && task->tag == actionTag; });
}

bool Node::hasActions() const {
    return !std::ranges::all_of(nodeTasks, &NodeTask::isTick);
}

void Node::stopActions(int actionTag) {
    // A blink stopped in its dark phase would leave the node undrawn. This is cleared even when no
    // action has the tag.
    looks.blinkedOut = false;
    stopTasks([&](const NodeTask& task) { return !task.isTick && task.tag == actionTag; });
}

void Node::stopAllActions() {
    looks.blinkedOut = false;
    stopTasks([](const NodeTask& task) { return !task.isTick; });
}

void Node::startTick(std::string_view name, float interval, std::function<void(float)> callback) {
    if (std::ranges::any_of(nodeTasks, [&](const auto& task) { return task->isTick && task->name == name; }))
        return;
    nodeTasks.push_back(std::make_shared<NodeTask>(
        NodeTask{makeTick(interval, std::move(callback)), true, kNoTag, std::string(name), false}));
}

void Node::stopTick(std::string_view name) {
    stopTasks([&](const NodeTask& task) { return task.isTick && task.name == name; });
}

void Node::startUpdates() {
    startTick(kUpdateTick, 0, [this](float seconds) { update(seconds); });
}

void Node::stopUpdates() {
    stopTick(kUpdateTick);
}

void Node::discardTasks() {
    looks.blinkedOut = false;
    stopTasks([](const NodeTask&) { return true; });
    for (const NodePtr& child : std::vector(childNodes)) child->discardTasks();
}

void Node::stopTasks(const std::function<bool(const NodeTask&)>& matches) {
    // Whatever a task's callback owns dies only after the list is in order again.
    const auto before = nodeTasks;
    // A task may be stopped from inside its own callback; the mark is what isInterrupted then
    // sees.
    for (const auto& task : before) task->isStopped = matches(*task);
    std::erase_if(nodeTasks, [](const auto& task) { return task->isStopped; });
}

void Node::runTask(NodeTask& task, double seconds) {
    const Action::Target target{*this, [&] { return task.isStopped || !inScene; }};
    // A run returns an empty optional while it has more to do; a value, even 0, means it is
    // finished. A task whose node is out of the scene is skipped but stays in the list.
    if (target.isInterrupted() || !task.run(target, seconds)) return;
    stopTasks([&](const NodeTask& other) { return &other == &task; });
}

}  // namespace engine
