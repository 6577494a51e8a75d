/*
 * Checks which component hears a touch. Recorder is a screen whose hooks append the id of the
 * touched component to heard, so the list shows who was reached, how often and in which order. A
 * reaction, if set, lets a test act from inside the image hook. Icons lie on top of each other at
 * kSpot unless a test gives another position, so that several of them compete for one tap.
 */
#include <functional>

#include <gmock/gmock.h>

#include "framework/widgets/ZBaseGUI.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::Touch;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::Vec2 kSpot{200, 300};
constexpr engine::Vec2 kElsewhere{500, 900};

enum class Id { Label = 1, Child, Lower, Upper, Animation };

class Recorder : public ZBaseGUI {
public:
    std::vector<Id> heard;
    std::function<void(ZImage*)> reaction;

private:
    void onTouchLabel(ZLabel* label, const Touch&) override { heard.push_back(label->id.as<Id>()); }
    void onTouchContainer(ZContainer* child, const Touch&) override { heard.push_back(child->id.as<Id>()); }
    void onTouchSheetAnimation(ZSheetAnimation* animation, const Touch&) override {
        heard.push_back(animation->id.as<Id>());
    }
    void onTouchImage(ZImage* image, const Touch&) override {
        // The image is used again after the reaction, which may have removed it, so whoever calls
        // this hook has to keep it alive until the hook returns.
        if (reaction) reaction(image);
        heard.push_back(image->id.as<Id>());
    }
};

class TouchRouting : public FrameworkFixture {
protected:
    TouchRouting() { screen->showGUI(); }

    ZImage* addIcon(Id id, engine::Vec2 position = kSpot, float scale = 1) {
        ZImage* icon = screen->addIconButton(kIcon, id);
        icon->setPosition(position);
        icon->setScale(scale);
        return icon;
    }

    std::shared_ptr<Recorder> screen = std::make_shared<Recorder>();
};

TEST_F(TouchRouting, KindsAreTriedInAFixedOrderAndTheLastAddedFirst) {
    ZLabel* label = screen->addLabel("Tap", Id::Label);
    label->setPosition(kSpot);
    label->touchable = true;
    auto* child = screen->addContainer(std::make_shared<ZContainer>());
    child->id = Id::Child;
    child->touchable = true;
    ZImage* lower = addIcon(Id::Lower);
    ZImage* upper = addIcon(Id::Upper);
    writePicture("Frame0.png", {100, 100});
    screen->addSheetAnimation("Frame", 1, 0.1F, Id::Animation)->setPosition(kSpot);

    // Each tap is followed by taking out the component that has just won, so the next tap reaches
    // the next in line. Hiding, switching off touchable and removing must all have this effect.
    // The tap after the loop finds nothing left and adds no id.
    const std::function<void()> takeOutTheWinner[] = {
        [&] { label->touchable = false; },
        [&] { child->setVisible(false); },
        [&] { upper->setVisible(false); },
        [&] { lower->touchable = false; },
        [&] { screen->removeSheetAnimation(Id::Animation); },
    };
    for (const auto& takeOut : takeOutTheWinner) {
        device.tap(kSpot);
        takeOut();
    }
    device.tap(kSpot);
    EXPECT_THAT(screen->heard, ElementsAre(Id::Label, Id::Child, Id::Upper, Id::Lower, Id::Animation));
}

TEST_F(TouchRouting, WhatIsHitAtTouchDownHearsItWhereverTheFingerLifts) {
    addIcon(Id::Lower);
    // Moves the icon, placed at kSpot within the screen, to kElsewhere in the scene: 200 + 300 =
    // 500 and 300 + 600 = 900. A drag from kSpot therefore begins beside it, and one from
    // kElsewhere begins on it.
    screen->setPosition(kElsewhere - kSpot);
    device.drag(kSpot, kElsewhere);
    EXPECT_THAT(screen->heard, IsEmpty());
    device.drag(kElsewhere, kSpot);
    EXPECT_THAT(screen->heard, ElementsAre(Id::Lower));
}

TEST_F(TouchRouting, AHigherLayerTakesWhatItHitsAndLetsTheRestThrough) {
    addIcon(Id::Lower);
    addIcon(Id::Lower, kElsewhere);
    const auto dialog = std::make_shared<Recorder>();
    dialog->showGUI(layer(ZLayerMgr::kMessageLayer));
    dialog->addImage(kIcon, Id::Upper)->setPosition(kSpot);
    // Showing the lower screen again after the dialog must not put it in front; the layer decides,
    // not the order of showing.
    screen->showGUI();

    device.tap(kSpot);
    device.tap(kElsewhere);
    EXPECT_THAT(dialog->heard, ElementsAre(Id::Upper));
    // Only the tap at kElsewhere, where the dialog has nothing, came through.
    EXPECT_EQ(screen->heard.size(), 1U);

    // A hidden dialog takes no touches, so the same spot now belongs to the screen below.
    dialog->setVisible(false);
    device.tap(kSpot);
    EXPECT_EQ(screen->heard.size(), 2U);
}

TEST_F(TouchRouting, ATextBoxKeepsItsTouchesFromThePicturesOfItsContainer) {
    addIcon(Id::Lower);
    ZTextBox* box = screen->addTextBox(200, 60, {}, "");
    box->setPosition(kSpot);
    // Even a hidden box keeps the tap from the icon beneath it. Only passTouch = false lets the
    // icon have it.
    box->setVisible(false);
    device.tap(kSpot);
    EXPECT_THAT(screen->heard, IsEmpty());

    box->passTouch = false;
    device.tap(kSpot);
    EXPECT_THAT(screen->heard, ElementsAre(Id::Lower));
}

TEST_F(TouchRouting, AComponentRemovedUnderTheFingerReachesNoHook) {
    for (const bool keptAliveElsewhere : {false, true}) {
        addIcon(Id::Lower);
        // Of the two icons with the same id, the one added last is the one that is hit. In one
        // round the removal destroys it, and in the other the holder keeps it alive, so checking
        // only whether it still exists would not be enough.
        engine::NodePtr holder = addIcon(Id::Lower)->shared_from_this();
        if (!keptAliveElsewhere) holder.reset();

        device.touchDown(kSpot);
        screen->removeImage(Id::Lower);
        device.touchUp(kSpot);
        // Removing by id takes away both icons, not just the first one found.
        EXPECT_EQ(screen->getImage(Id::Lower), nullptr);
    }
    EXPECT_THAT(screen->heard, IsEmpty());
}

TEST_F(TouchRouting, AHookMayRemoveItsComponentOrDiscardItsScreen) {
    addIcon(Id::Lower);
    // A weak reference, so that the test does not itself keep the image alive and can see that it
    // is destroyed once its hook has returned.
    const auto upper = addIcon(Id::Upper)->weak_from_this();

    screen->reaction = [&](ZImage* image) { screen->removeImage(image); };
    device.tap(kSpot);
    EXPECT_TRUE(upper.expired());

    // Here the whole screen is cleaned up while it is still handling the touch. The fixture's
    // pointer keeps the screen itself, and with it the list of ids.
    screen->reaction = [&](ZImage*) { screen->hideGUI(true); };
    device.tap(kSpot);
    EXPECT_THAT(screen->heard, ElementsAre(Id::Upper, Id::Lower));
}

// A picture swells for a moment after it is let go; a quick tap beside it belongs to its neighbour.
TEST_F(TouchRouting, APictureReachesNoFurtherThanItsOwnSizeWhileItBubbles) {
    constexpr float kSide = 100;  // The icon's.
    addIcon(Id::Lower, kSpot + engine::Vec2{kSide, 0});
    addIcon(Id::Upper);
    // The icon is 100 wide around x = 200 and ends at 250, so 255 belongs to the neighbour. Upper
    // was added last and is asked first; if its swollen size counted, anything beyond 1.1 times
    // would reach this point and win.
    const engine::Vec2 justBeside = kSpot + engine::Vec2{kSide / 2 + 5, 0};

    // The second tap comes at once, in the middle of the bubble and after its end.
    for (const float pause : {0.0F, 0.05F, 0.5F}) {
        device.tap(kSpot);
        device.step(pause);
        device.tap(justBeside);
    }
    EXPECT_THAT(screen->heard, ElementsAre(Id::Upper, Id::Lower, Id::Upper, Id::Lower, Id::Upper, Id::Lower));
}

TEST_F(TouchRouting, APressedPictureShrinksAndAlwaysReturnsToItsOwnSize) {
    const ZImage* icon = addIcon(Id::Lower, kSpot, 0.5F);
    addIcon(Id::Upper, kElsewhere, 2);
    // Half a second is enough for the animations to end, after which the scale has to be the
    // icon's own 0.5 again.
    const auto expectSettled = [&](const char* after) {
        device.step(0.5);
        EXPECT_NEAR(icon->getScaleX(), 0.5F, 1e-4) << after;
    };

    device.touchDown(kSpot);
    device.step(0.5);
    // Pressing shrinks to 0.8 of the picture's own scale: 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(icon->getScaleX(), 0.4F, 1e-4);
    device.touchUp(kSpot);
    expectSettled("a long press");

    // No time passes between these taps, so each press finds the animation of an earlier one
    // unfinished. Taking the scale of that moment for the picture's own would leave it at a wrong
    // size.
    for (const engine::Vec2 point : {kSpot, kElsewhere, kSpot, kSpot}) device.tap(point);
    expectSettled("quick taps on two pictures");

    device.tap(kSpot);
    device.step(0.05);
    // Showing again hides the screen first, which ends the actions of its children and cuts the
    // bubble short.
    screen->showGUI();
    expectSettled("hiding in the middle of the bubble");

    screen->heard.clear();
    device.touchDown(kSpot);
    device.step(0.5);
    // Going to the background cancels the touch, so lifting the finger later reaches no hook, yet
    // the shrunken picture has to recover.
    device.enterBackground();
    device.enterForeground();
    device.touchUp(kSpot);
    expectSettled("a cancelled touch");
    EXPECT_THAT(screen->heard, IsEmpty());
}

}  // namespace
