/*
 * Checks how actions and ticks on a node behave as game time is stepped by hand. A test starts
 * them on the fixture's node, steps the device by chosen amounts and compares position, scale,
 * opacity or the number of callbacks. The sums depend on time being exact: what is left over from
 * one step is carried into the next, and a long frame makes up for the ticks it spans.
 */
#include <gmock/gmock.h>

#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using namespace actions;

class ActionTest : public EngineFixture {
protected:
    Action count() {
        return call([this] { ++calls; });
    }

    // A shared reference, so the node outlives its removal from the scene for as long as the
    // fixture holds it.
    NodePtr node = show<Node>()->shared_from_this();
    int calls = 0;
};

TEST_F(ActionTest, ASequenceRunsItsStepsInTurnAndMayEndItsNode) {
    node->runAction(sequence({moveBy(3, {0, 60}), fadeOut(0.5F), removeSelf()}));
    device.step(1.5);
    EXPECT_NEAR(node->getPosition().y, 30, 0.01);
    // 3.25 seconds in all: the move ended at 3, and half of the 0.5 second fade has run, so about
    // 128 of 255 is left.
    device.step(1.75);
    EXPECT_EQ(node->getPosition().y, 60);
    EXPECT_NEAR(node->getOpacity(), 128, 1);

    // The fixture's own reference is given up first; while it was held, the node could not expire
    // when removeSelf runs.
    const std::weak_ptr<Node> watched = std::exchange(node, nullptr);
    device.step(0.25);
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionTest, TimeLeftOverFromOneStepGoesToTheNext) {
    // One frame of 0.35 seconds holds three rounds of 0.1 and half of a fourth: three counts, and
    // three and a half turns of -30 make -105 degrees.
    device.setFrameInterval(0.35);
    node->runAction(forever(sequence({together({rotateBy(0.1F, -30), scaleTo(0.05F, 2)}), count()})));
    device.stepFrame();
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(node->getRotation(), -105, 0.01);
    EXPECT_EQ(node->getScaleY(), 2);
}

TEST_F(ActionTest, RepeatsEndWithoutDriftAndAnInstantLoopDoesNotHang) {
    node->setScale(0.3F, 0.7F);
    node->runAction(repeat(pulse(0.1F, 1.17F), 500), 7);
    node->runAction(forever(count()));
    device.step(0.1);
    EXPECT_NEAR(node->getScaleX(), 0.351, 1e-4);
    // An instant action repeated forever runs once a frame, not endlessly within one.
    EXPECT_EQ(calls, 6);

    device.step(100);
    EXPECT_FALSE(node->hasAction(7));
    // Compared exactly: after 500 pulses the scale has to be the very value it started from,
    // without rounding errors added up.
    EXPECT_EQ(node->getScaleX(), 0.3F);
    EXPECT_EQ(node->getScaleY(), 0.7F);
}

TEST_F(ActionTest, StoppingFromACallbackSkipsTheRestAndSparesOtherTags) {
    // Stops its own tag while running, so neither its next step nor the separate action under tag
    // 1 may count.
    node->runAction(sequence({call([this] { node->stopActions(1); }), count()}), 1);
    node->runAction(count(), 1);
    node->runAction(moveTo(1, {5, 5}), 2);
    device.step(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), (Vec2{5, 5}));
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, DetachingPausesASubtreeAndRemovingDiscardsItsWork) {
    Node* child = node->emplaceChild<Node>();
    child->runAction(moveBy(4, {4, 0}));
    child->startTick("count", 1, [this](float) { ++calls; });
    device.step(1);

    // Both ways out must end with the same numbers. After `detach` the work resumes, and one more
    // second takes the child from 1 to 2 and the count from 1 to 2. After `removeFromParent` it is
    // gone, so a further second changes nothing.
    for (const auto leave : {&Node::detach, &Node::removeFromParent}) {
        std::invoke(leave, node);
        device.step(10);
        device.getScene().addChild(node);
        device.step(1);
        EXPECT_NEAR(child->getPosition().x, 2, 0.01);
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(ActionTest, ATickKeepsExactTimeAndCatchesUpUntilItIsStopped) {
    const auto tick = [this](float seconds) {
        EXPECT_EQ(seconds, 1);
        if (++calls == 605) node->stopTick("clock");
    };
    node->startTick("clock", 1, tick);
    device.step(0.5);
    // Starting the same name again must not restart its second: the 600th call is due 600 seconds
    // after the first start, not after this one. Stopping all actions must leave the tick alone
    // too.
    node->startTick("clock", 1, tick);
    node->stopAllActions();
    device.step(599.5 - device.getFrameInterval());
    EXPECT_EQ(calls, 599);
    device.stepFrame();
    EXPECT_EQ(calls, 600);

    // A frame of 30 seconds owes 30 calls, but the callback stops the tick at 605, so only five
    // are made.
    device.setFrameInterval(30);
    device.stepFrame();
    EXPECT_EQ(calls, 605);
}

TEST_F(ActionTest, ABlinkNeverChangesVisibility) {
    node->runAction(blink(1, 2));
    device.step(0.3);
    EXPECT_TRUE(node->isBlinkedOut());
    node->stopAllActions();
    EXPECT_FALSE(node->isBlinkedOut());

    node->runAction(blink(1, 2));
    // Hidden in the middle of a blink, the node has to stay hidden when the blink ends, since
    // blinking keeps its own flag.
    node->setVisible(false);
    device.step(1);
    EXPECT_FALSE(node->isBlinkedOut());
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, AnAnimationShowsEachFrameForItsTime) {
    writePicture("0.png", {4, 4});
    writePicture("1.png", {4, 4});
    auto* sprite = show<Sprite>();
    sprite->runAction(forever(animate({device.findPicture("0.png"), device.findPicture("1.png")}, 1)));
    // Half a second in, so that the checks fall in the middle of a picture's time, at 0.5, 1.5 and
    // 2.5 seconds.
    device.step(0.5);
    for (const char* name : {"0.png", "1.png", "0.png"}) {
        EXPECT_EQ(sprite->getPictureName(), name);
        device.step(1);
    }
}

}  // namespace
}  // namespace engine
