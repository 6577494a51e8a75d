/*
 * Keeps one number, how far the view has scrolled, and derives the position of the content from
 * it. Dragging, the wheel and setContentOffset set it through scrollTo, which places the content,
 * runs the subclass hook and then tells the delegate. A drag also builds up a velocity, which the
 * per-frame advance turns into inertia and spring-back after release.
 */
#include "engine/controls/ScrollView.h"

#include <utility>

namespace engine {
namespace {

// Distances are in design units, speeds in units a second, and rates in e-folds a second.
constexpr float kTapSlop = 12;
constexpr float kWheelStep = 70;
constexpr float kSlowestGlide = 40;
constexpr float kFastestGlide = 6000;
constexpr float kFastestTappableGlide = 120;
constexpr float kFrictionRate = 3;
constexpr float kBrakeRate = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedTrackingRate = 35;
constexpr float kPullResistance = 0.4F;
constexpr float kAtRest = 0.5F;
constexpr float kRoundingError = 1e-3F;

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

ScrollView::ScrollView(Size viewSize, NodePtr contentNode)
    : content(contentNode ? std::move(contentNode) : std::make_shared<Node>()) {
    Node::setContentSize(viewSize);
    setClipping(true);
    setTouchEnabled(true);
    addChild(content);
    placeContent();
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    keepInRange();
}

Vec2 ScrollView::getContentOffset() const {
    const float top = getViewSize().height - content->getBoundingBox().height;
    return direction == Direction::Vertical ? Vec2{0, top + scrolled} : Vec2{-scrolled, top};
}

void ScrollView::setContentOffset(Vec2 offset) {
    // A table learns its size here, and the offset means something only after that.
    onContentMoved();
    velocity = 0;
    // With a view of 300 and content of 1000, the offset at the top is -700; asking for -500 from
    // there scrolls on by 200.
    scrollTo(std::clamp(scrolled + along(offset - getContentOffset()), 0.0F, getRange()));
}

void ScrollView::onEnter() {
    velocity = 0;
    keepInRange();
    startTick("ScrollView::advance", 0, [this](float seconds) { advance(seconds); });
}

// ---- The player

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !covers(touch.location)) return false;
    // A touch that catches fast content stops it and does not count as a tap.
    gesture = std::abs(velocity) > kFastestTappableGlide ? Gesture::Catching : Gesture::Pressing;
    velocity = 0;
    draggedThisFrame = 0;
    lastTouch = touch.location;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    // lastTouch stays at the start until the slop is passed, so the first drag step makes up the
    // distance. Returning near the start does not end the drag.
    if ((touch.location - touch.start).length() > kTapSlop) gesture = Gesture::Dragging;
    if (gesture != Gesture::Dragging) return;
    const float distance = along(toLocal(touch.location) - toLocal(std::exchange(lastTouch, touch.location)));
    draggedThisFrame += distance;

    // Past an end, the content follows the finger only in part.
    const float pulled = scrolled + getOvershoot() * (1 / kPullResistance - 1) + distance;
    const float inside = std::clamp(pulled, 0.0F, getRange());
    // `scrolled` holds 0.4 of the pull past an end, so `pulled` first restores the rest: an
    // overshoot of 8 stands for 20, and 10 more units give 30, shown as 12.
    scrollTo(inside + (bounces ? (pulled - inside) * kPullResistance : 0));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    velocity = std::abs(velocity) < kSlowestGlide ? 0 : std::clamp(velocity, -kFastestGlide, kFastestGlide);
    if (std::exchange(gesture, Gesture::None) == Gesture::Pressing && covers(touch.start)) onTap(touch.start);
}

void ScrollView::onTouchCancelled(const Touch& /*touch*/) {
    gesture = Gesture::None;
    velocity = 0;
}

bool ScrollView::onWheel(Vec2 scenePoint, Vec2 notches) {
    if (!isVisibleInTree() || !covers(scenePoint)) return false;
    // Most mice have one wheel, so it moves a horizontal view too.
    const float forwards = (direction == Direction::Horizontal ? notches.x : 0) - notches.y;
    velocity = 0;
    scrollTo(std::clamp(scrolled + forwards * kWheelStep, 0.0F, getRange()));
    return true;
}

// ---- Movement

// How far the view scrolls on when the content makes that movement.
float ScrollView::along(Vec2 movement) const {
    return direction == Direction::Vertical ? movement.y : -movement.x;
}

float ScrollView::getRange() const {
    const Size whole = content->getBoundingBox().size();
    const Size view = getViewSize();
    return std::max(direction == Direction::Vertical ? whole.height - view.height : whole.width - view.width,
                    0.0F);
}

float ScrollView::getOvershoot() const {
    return scrolled - std::clamp(scrolled, 0.0F, getRange());
}

void ScrollView::placeContent() {
    // Works on the bounding box, so a changed size or anchor is made good on the next frame.
    const Vec2 correction = getContentOffset() - content->getBoundingBox().origin();
    if (correction.length() > kRoundingError) content->setPosition(content->getPosition() + correction);
}

void ScrollView::keepInRange() {
    scrolled -= getOvershoot();
    placeContent();
}

void ScrollView::scrollTo(float distance) {
    scrolled = distance;
    placeContent();
    onContentMoved();
    notifyScroll();
}

void ScrollView::notifyScroll() {
    if (scrollDelegate != nullptr) scrollDelegate->scrollViewDidScroll(this);
}

void ScrollView::advance(float seconds) {
    placeContent();
    // A frame of no length would divide by zero below.
    if (seconds <= 0) return;
    if (isHeld()) {
        const float speed = std::exchange(draggedThisFrame, 0.0F) / seconds;
        // At 60 frames a second about 0.56 of the old velocity remains. A finger held still feeds
        // in zeros, so the release that follows has little speed.
        velocity = std::lerp(speed, velocity, decay(kSpeedTrackingRate, seconds));
    } else if (velocity != 0 || getOvershoot() != 0) {
        glide(seconds);
    }
}

void ScrollView::glide(float seconds) {
    const float rate = getOvershoot() == 0 ? kFrictionRate : kBrakeRate;
    const float kept = decay(rate, seconds);
    // The exact distance covered while the speed decays over the frame. From 600 with friction 3,
    // the glide runs about (600 - 40) / 3, or 187 units, before it is stopped.
    const float reached = scrolled + velocity * (1 - kept) / rate;
    const float inside = std::clamp(reached, 0.0F, getRange());
    const float beyond = bounces ? (reached - inside) * decay(kSpringRate, seconds) : 0;

    velocity *= kept;
    if (std::abs(velocity) < kSlowestGlide || (!bounces && inside != reached)) velocity = 0;
    // Snapping the last half unit to the end makes the overshoot exactly zero, which lets advance
    // stop calling glide.
    scrollTo(inside + (std::abs(beyond) < kAtRest ? 0 : beyond));
}

}  // namespace engine
