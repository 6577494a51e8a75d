/*
 * Covers the scene tree and the device around it: transforms, enter and exit hooks, the path of
 * touches and keys, background time, and the fit of the design size to the window. Probes write
 * each hook they receive into a shared journal, so most tests build a tree, send input through the
 * device and compare the exact order of entries. Reactions on probes change the tree in the middle
 * of a dispatch.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class NodeTest : public EngineFixture, public Application {
protected:
    bool onLaunch() override { return true; }
    void onEnterBackground() override { journal.emplace_back("background"); }
    void onEnterForeground() override { journal.emplace_back("foreground"); }
    void onScreenSizeChanged(int width, int height) override {
        // A square window is not narrower than it is high, so it gets the landscape design.
        device.setDesignSize(width < height ? kPortraitDesign : kLandscapeDesign);
    }

    // Clears the journal after adding, since a node that joins a live scene notes its "enter".
    // Create the probes before the events under test, or earlier entries are lost.
    Probe* probe(const std::string& name, Node* parent = nullptr) {
        Probe* node = (parent != nullptr ? *parent : device.getScene()).emplaceChild<Probe>(name, journal);
        journal.clear();
        return node;
    }

    Journal journal;
};

TEST_F(NodeTest, AnchorScaleAndClockwiseRotationPlaceANodeWithinItsParent) {
    Node* parent = show<Node>();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* node = parent->emplaceChild<Node>();
    node->setContentSize({40, 20});
    node->setAnchor(anchor::kLeft);
    node->setPosition(10, 50);
    node->setScaleX(0.5F);
    node->setRotation(90);

    // Scaled, the node is 20 by 20 with its anchor in the middle of the left edge. A clockwise
    // quarter turn points its length downwards from (10, 50), so it covers x 0 to 20 and y 30 to
    // 50. The middle of its far edge is (10, 30) in the parent, and doubled and shifted by (100,
    // 200) that is (120, 260).
    EXPECT_EQ(node->getBoundingBox(), (Rect{0, 30, 20, 20}));
    EXPECT_EQ(node->toScene({40, 10}), (Vec2{120, 260}));
    EXPECT_EQ(node->toLocal({120, 260}), (Vec2{40, 10}));

    // A scale of zero cannot be inverted, so the node covers nothing, not even the point where its
    // anchor lies.
    node->setScale(0);
    EXPECT_FALSE(node->covers({120, 300}));
}

TEST_F(NodeTest, EachNodeEntersAndExitsOnceThoughHooksChangeTheTree) {
    const auto parent = std::make_shared<Probe>("parent", journal);
    Probe* first = probe("first", parent.get());
    Probe* doomed = probe("doomed", parent.get());
    // Runs while the parent is still entering its children: "doomed" goes before its turn and must
    // not enter, while "late" joins and must enter exactly once.
    first->reaction = [&](const std::string& what) {
        if (what != "enter") return;
        doomed->removeFromParent();
        parent->emplaceChild<Probe>("late", journal);
    };

    device.getScene().addChild(parent);
    // The shared pointer keeps the parent alive here. Children exit before their parent, the
    // reverse of entering.
    parent->detach();
    EXPECT_THAT(journal, ElementsAre("parent enter", "first enter", "late enter", "first exit", "late exit",
                                     "parent exit"));
}

TEST_F(NodeTest, InputGoesFromTheTopDownUntilItIsClaimed) {
    probe("unreached");
    Probe* screen = probe("screen");
    screen->claims = true;
    probe("raised", screen)->setZOrder(1);
    probe("hidden", screen)->setVisible(false);
    probe("behind", screen)->setZOrder(-1);
    probe("overlay", &device.getOverlay());

    // The overlay comes before the scene, and children in front of their parent come before it.
    // Being invisible does not keep "hidden" from hearing input. "screen" claims the touch, so
    // "behind" and "unreached" hear nothing, and the move and the end go to "screen" alone.
    device.touchDown({10, 10});
    device.touchMove({50, 50});
    device.touchUp({50, 50});
    device.pressKey(Key::Back);
    EXPECT_THAT(journal,
                ElementsAre("overlay began", "raised began", "hidden began", "screen began", "screen moved",
                            "screen ended", "overlay key", "raised key", "hidden key", "screen key"));
}

TEST_F(NodeTest, AHandlerMayDestroyItselfAndThoseBelowIt) {
    Probe* bottom = probe("bottom");
    bottom->claims = true;
    Probe* middle = probe("middle");
    Probe* top = probe("top");
    top->reaction = [&](const std::string& what) {
        if (what != "began") return;
        // The probe still reads its claims after this reaction returns, so the dispatch has to
        // keep a removed node alive until its handler is done. "middle" is gone before its turn
        // and hears only its exit.
        top->removeFromParent();
        middle->removeFromParent();
    };

    device.tap({10, 10});
    EXPECT_THAT(journal, ElementsAre("top began", "top exit", "middle exit", "bottom began", "bottom ended"));
}

TEST_F(NodeTest, ATouchIsCancelledWhenItsNodeLeavesOrTheGameIsMinimised) {
    // Owns the node across detach, which would otherwise destroy it.
    const NodePtr node = probe("node")->shared_from_this();
    static_cast<Probe&>(*node).claims = true;

    device.touchDown({10, 10});
    node->detach();
    device.touchUp({10, 10});
    device.getScene().addChild(node);
    device.touchDown({10, 10});
    device.enterBackground();
    device.enterForeground();
    device.touchUp({10, 10});
    EXPECT_THAT(journal, ElementsAre("node began", "node exit", "node cancelled", "node enter", "node began",
                                     "node cancelled"));
}

TEST_F(NodeTest, InTheBackgroundTheClockRunsAndFramesDoNot) {
    device.launch(*this);
    float played = 0;
    show<Node>()->startTick("count", 0, [&](float seconds) { played += seconds; });
    const auto start = Clock::wallTime();

    device.enterBackground();
    // A repeated call must not notify the application again.
    device.enterBackground();
    device.step(60);
    device.enterForeground();

    EXPECT_THAT(journal, ElementsAre("background", "foreground"));
    // A single frame's worth: the sixty seconds away are not handed to the tick as one long step.
    EXPECT_FLOAT_EQ(played, 1.0F / 60);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Clock::wallTime() - start).count(), 60);
}

TEST_F(NodeTest, TheDesignHeightStaysInViewAndTheWidthFollowsTheWindow) {
    device.launch(*this);
    // The design height fills the window and the width follows: at 400 by 800 the scale is 1136 /
    // 800 = 1.42, so 400 pixels show 568 units.
    const std::pair<PixelSize, Size> cases[] = {{{1280, 2272}, {640, 1136}},
                                                {{400, 800}, {568, 1136}},
                                                {{1600, 800}, {1280, 640}},
                                                {{500, 500}, {640, 640}}};
    for (const auto& [window, visible] : cases) {
        device.resize(window);
        EXPECT_EQ(device.getVisibleSize(), visible);
        EXPECT_EQ(device.captureScreen().width, window.width);
    }
}

TEST(EngineLifetimeTest, ANodeThatOutlivesOneEngineWorksInTheNext) {
    // Declared before the probe, which keeps a reference to it.
    Journal journal;
    const auto survivor = std::make_shared<Probe>("node", journal);
    for (int round = 0; round < 2; ++round) {
        HeadlessEngine device;
        // In the second round this shows that the first engine let go of the node when it was
        // destroyed. No "exit" is noted for that.
        EXPECT_FALSE(survivor->isInScene());
        device.getScene().addChild(survivor);
        device.pressKey(Key::Back);
    }
    EXPECT_THAT(journal, ElementsAre("node enter", "node key", "node enter", "node key"));
}

}  // namespace
}  // namespace engine
