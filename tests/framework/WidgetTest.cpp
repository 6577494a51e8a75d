/*
 * Checks widgets by what can be observed from outside: sizes and scales after a change, colours
 * read from the picture with colorAt, and texts found on the screen. Animations are moved on with
 * device.step, so the tests can look at a chosen moment, just before or just after a change is
 * due.
 */
#include <gmock/gmock.h>

#include "engine/runtime/ScreenReader.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZContainer.h"
#include "framework/widgets/ZEffectMgr.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

constexpr engine::Rgba kRed{255, 0, 0, 255};

using Widgets = FrameworkFixture;

TEST_F(Widgets, AButtonKeepsEveryTextInsideAndEnlargesNone) {
    const auto button = ZButtonLabel::create("OK", {200, 100}, theme::kPrimaryButton);
    const ZLabel* label = button->getLabel();
    EXPECT_EQ(label->getScaleX(), 1);

    button->setTex("Chơi lại một ván nữa");
    // The label keeps 5 free on either side: 200 gives 190, and after the change of size 100 gives
    // 90.
    EXPECT_NEAR(label->getWidth(), 190, 0.01);
    button->updateSize({100, 100});
    EXPECT_NEAR(label->getWidth(), 90, 0.01);
    button->setLabelWidth(90);
    // Once a line width is set, the height is what limits the text, and it may use the full 100 of
    // the box.
    EXPECT_NEAR(label->getHeight(), 100, 0.01);

    button->setTex("1");
    // The scale is worked out anew for each text. A short one returns to 1 instead of keeping the
    // reduction of the text before, and is not enlarged beyond it.
    EXPECT_EQ(label->getScaleX(), 1);
}

TEST_F(Widgets, BothKindsOfButtonFillTheirBoxAndComeBackFromAFade) {
    constexpr Vec2 kInside{110, 150};
    // The button covers 100 to 400 across and 100 to 200 upwards. The first point lies near the
    // middle of its left edge. The second is so close to a corner that a radius of 30 leaves it
    // uncovered, while a radius of 0 paints it.
    constexpr Vec2 kCorner{102, 102};
    const engine::Rgb empty = colorAt(kInside);
    for (const float radius : {0.0F, 30.0F}) {
        // Made small and blue on purpose: the colours read below are right only if the later
        // change of size and colour is really drawn.
        const auto button = ZButtonLabel::create("OK", {50, 50}, {0, 0, 255, 255}, radius);
        device.getScene().addChild(button);
        button->updateSize({300, 100});
        button->updateColor(kRed);
        button->setPosition(250, 150);
        EXPECT_EQ(colorAt(kInside), kRed.rgb());
        EXPECT_EQ(colorAt(kCorner), radius == 0 ? kRed.rgb() : empty);

        button->runAction(engine::actions::fadeOut(0.1F));
        device.step(0.2);
        EXPECT_EQ(colorAt(kInside), empty);
        button->refreshCellOpacity();
        EXPECT_EQ(colorAt(kInside), kRed.rgb());
        // Only the button's surface comes back; the label keeps the opacity that the fade left it
        // with.
        EXPECT_EQ(button->getLabel()->getOpacity(), 0);
        button->removeFromParent();
    }
}

TEST_F(Widgets, TheAutomaticRadiusFollowsTheTighterSide) {
    const auto rectangle = RoundedRectangle::create({200, 80}, kRed, kAutomaticRadius, 0, {}, 4);
    // Four points for each of the four corners, and the first one repeated to close the outline: 4
    // * 4 + 1 = 17.
    ASSERT_EQ(rectangle->getPoints().size(), 17U);
    // The outline starts on the left side where the lower corner ends, so its height above the
    // bottom edge is the radius: 10 at a height of 80, and 8 after the change to 40.
    EXPECT_EQ(rectangle->getPoints().front(), (Vec2{-100, -40 + 10}));
    EXPECT_EQ(rectangle->getPoints().back(), rectangle->getPoints().front());

    rectangle->updateSize({200, 40});
    EXPECT_EQ(rectangle->getPoints().front(), (Vec2{-100, -20 + 8}));
}

TEST_F(Widgets, FittingKeepsProportionsAndEnlargesOnlyOnRequest) {
    engine::Node node;
    // A node without a size gives 1, where dividing by its width would have no usable result.
    EXPECT_EQ(ZUtility::fitRec(&node, 10, 10, true), 1);
    node.setContentSize({200, 100});
    // The smaller of the two ratios counts: 100 / 200 = 0.5 against 100 / 100 = 1.
    EXPECT_EQ(ZUtility::fitRec(&node, 100, 100, false), 0.5F);
    EXPECT_EQ(ZUtility::fitRec(&node, 400, 400, false), 1);
    EXPECT_EQ(ZUtility::fitRec(&node, -20, 400, false), 0);
    // The smaller ratio is 200 / 100 = 2. It is taken from the content size and not from the
    // current scale, since the call before gave 0 and nothing could grow from there.
    EXPECT_EQ(ZUtility::fitRec(&node, 800, 200, true), 2);
    EXPECT_EQ(node.getWidth(), 400);
}

TEST_F(Widgets, TheStandardTextBoxTakesThirtyCharacters) {
    writePicture("GUI/GUILobby/SearchBox.png", {220, 40});
    ZTextBox* box = show<ZContainer>()->addStandardTextBox({400, 60}, "Name");
    box->setPosition(320, 500);
    ASSERT_TRUE(press("Name"));
    device.typeText(std::string(40, 'x'));
    EXPECT_THAT(engine::visibleTexts(), testing::Contains(std::string(30, 'x')));
}

TEST_F(Widgets, ABarFillsFromTheLeftOrTheBottom) {
    ZProgressBar* bar = show<ZContainer>()->addProgressBar(kIcon);
    bar->setPosition(50, 50);
    bar->setPercent(50);
    // The bar covers 0 to 100 both ways. One point lies in the left half but not the lower one,
    // the other in the lower half but not the left, so together they tell the two directions
    // apart.
    EXPECT_EQ(colorAt({25, 75}), engine::kWhite);
    EXPECT_NE(colorAt({75, 25}), engine::kWhite);

    bar->setProgressBarType(ProgressBarType::VerticalBar);
    EXPECT_NE(colorAt({25, 75}), engine::kWhite);
    EXPECT_EQ(colorAt({75, 25}), engine::kWhite);
}

TEST_F(Widgets, ASheetAnimationLoopsAndStopsWhenItLeavesTheScene) {
    writePicture("Frame0.png", {10, 10});
    writePicture("Frame1.png", {10, 10});
    // Holding the parent keeps it and its animation alive after detach, so the animation can still
    // be asked about its actions.
    const engine::NodePtr parent = show<ZContainer>()->shared_from_this();
    ZSheetAnimation* animation = static_cast<ZContainer&>(*parent).addSheetAnimation("Frame", 2, 1);

    bool finished = false;
    animation->playLoop(2, [&] { finished = true; });
    // Two frames of one second played twice take 4 seconds. At 3.5 the second frame of the second
    // round is showing, and at 4.5 the callback has come.
    device.step(3.5);
    EXPECT_EQ(animation->getPictureName(), "Frame1.png");
    EXPECT_FALSE(finished);
    device.step(1);
    EXPECT_TRUE(finished);

    animation->play();
    // Only the parent is taken out; the animation has to notice that it has left the scene along
    // with it.
    parent->detach();
    EXPECT_FALSE(animation->hasActions());
}

TEST_F(Widgets, CoinsFlyAboveEverythingAndAreGoneAfterThreeAndAHalfSeconds) {
    ZEffectMgr::flyCoins(900);
    ZEffectMgr::flyCoins(-100000, {320, 100});
    device.step(3.2);
    EXPECT_THAT(engine::visibleTexts(), ElementsAre("+ $900", "- $100.000"));
    // A reference to the layer's own list, so the check at the end sees its state at that time.
    const auto& flying = layer(ZLayerMgr::kEffectLayer)->getChildren();
    ASSERT_EQ(flying.size(), 2U);
    // The second text started at 100 and has risen by 60. The last step then brings the time to
    // 3.6 seconds, just past the end.
    EXPECT_NEAR(flying.back()->getPosition().y, 160, 0.01);

    device.step(0.4);
    EXPECT_TRUE(flying.empty());
}

TEST_F(Widgets, TheSoundSwitchSilencesEffectsAndIsRemembered) {
    // An empty file is enough here; it has to exist so that the silence below can only come from
    // the switch.
    folder.write("beep.mp3", "");
    ZUtility::getInstance()->setCanPlaySound(false);
    EXPECT_EQ(ZUtility::playSound("beep.mp3"), engine::audio::kNoSound);
    // A new object reads the switch back, so the setting must be kept outside the shared instance.
    EXPECT_FALSE(ZUtility().isCanPlaySound());

    ZUtility::getInstance()->setCanPlaySound(true);
    EXPECT_NE(ZUtility::playSound("beep.mp3"), engine::audio::kNoSound);
}

}  // namespace
