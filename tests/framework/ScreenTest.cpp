/*
 * Follows one screen through its life: the first showGUI builds it and lays it out, later ones
 * only lay it out again, and a clean-up or a new language makes the next one build anew.
 * ListScreen notes its hook calls, and takeCalls hands over the notes and empties them, so a test
 * sees just what happened since it last asked. The fixture shows the screen before the test body
 * runs, so "build" and "layout" are already noted by then.
 */
#include <gmock/gmock.h>

#include "engine/runtime/ScreenReader.h"
#include "framework/text/ZLocalizedString.h"
#include "framework/util/ZUtility.h"
#include "framework/widgets/ZBaseGUI.h"
#include "framework/widgets/ZColumns.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

enum class Button { SortByName = 1 };

// The numbers are shares of the row's width and add up to 1. A column with an id gets a header
// that can be tapped, and the tap arrives in onTouchImage with that id.
constexpr Column kColumns[] = {{"LABEL_NAME", 0.75F, Button::SortByName}, {"LABEL_BET", 0.25F}};
constexpr float kRowHeight = 100;
constexpr engine::PixelSize kLandscape{1136, 640};

class Row : public ZColumnCell {
public:
    // Makes the columns reachable for ListScreen, which fills them, and for the test that measures
    // them.
    Row() : ZColumnCell(kColumns) {}
    using ZColumnCell::columns;
};

class ListScreen : public ZBaseGUI, public ZListSource<Row> {
public:
    ListScreen() : ZListSource(kRowHeight) {}

    void updateOrientationChanged() override {
        calls.emplace_back("layout");
        // The header takes the top strip and the table the rest. At 1136 by 640 the header starts
        // at a height of 540 and the table fills the 540 below it.
        const auto [width, height] = ZUtility::getVisibleSize();
        header.place({0, height - kRowHeight, width, kRowHeight});
        placeTable(table, {0, 0, width, height - kRowHeight});
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    ZImage* background = nullptr;
    ZImage* dimLayer = nullptr;
    engine::TableView* table = nullptr;

private:
    void initGUI() override {
        calls.emplace_back("build");
        background = addBackground("Icon.png");
        dimLayer = addDimLayer();
        header = ZColumns::addHeader(*this, kColumns);
        table = addTable(*this);
    }
    void onHideGUI() override { calls.emplace_back("hide"); }
    void onTouchImage(ZImage* image, const engine::Touch&) override {
        calls.push_back("image " + std::to_string(image->id.value()));
    }

    // Forty rows of 100 are far more than fit on the screen, so scrolling has to reuse cells.
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return 40; }
    void fillCell(Row& row, std::size_t index) override {
        row.columns.setTexts({"Row " + std::to_string(index), "$1"});
    }
    void tableCellTouched(engine::TableView*, engine::TableCell* cell) override {
        calls.push_back("row " + std::to_string(cell->getIndex()));
    }

    ZColumns header;
    std::vector<std::string> calls;
};

class Screen : public FrameworkFixture {
protected:
    Screen() { screen->showGUI(); }

    std::shared_ptr<ListScreen> screen = std::make_shared<ListScreen>();
};

TEST_F(Screen, IsBuiltOnceUnlessItWasCleanedUp) {
    EXPECT_THAT(screen->takeCalls(), ElementsAre("build", "layout"));

    // Showing a screen that is already shown hides it first and then moves it to the other layer,
    // without building it again.
    screen->showGUI(layer(ZLayerMgr::kMessageLayer));
    EXPECT_THAT(screen->takeCalls(), ElementsAre("hide", "layout"));
    EXPECT_EQ(screen->getParent(), layer(ZLayerMgr::kMessageLayer));

    screen->hideGUI(true);
    EXPECT_FALSE(screen->isShown());
    EXPECT_TRUE(screen->getChildren().empty());

    screen->showGUI();
    // The "hide" was noted by hideGUI(true) above. Since the clean-up removed the children, this
    // show has to build them again.
    EXPECT_THAT(screen->takeCalls(), ElementsAre("hide", "build", "layout"));
    EXPECT_EQ(screen->getParent(), layer(ZLayerMgr::kScreenLayer));
    EXPECT_TRUE(screen->isShown());
}

TEST_F(Screen, IsRebuiltWithNothingLeftOverAtTheFirstShowInANewLanguage) {
    const std::string english = ZLocalizedString("LABEL_BET");
    const std::size_t childCount = screen->getChildren().size();
    speak(LanguageId::Russian);
    // The new language alone leaves the visible screen as it is; the texts change at the next
    // show.
    EXPECT_THAT(engine::visibleTexts(), Contains(english));

    screen->takeCalls();
    screen->showGUI();
    screen->showGUI();
    // The first show builds in the new language, and the second finds nothing to rebuild.
    EXPECT_THAT(screen->takeCalls(), ElementsAre("hide", "build", "layout", "hide", "layout"));
    EXPECT_THAT(engine::visibleTexts(), Contains(ZLocalizedString("LABEL_BET")));
    EXPECT_THAT(engine::visibleTexts(), Not(Contains(english)));
    // An equal number of children shows that the old ones were removed before the new ones were
    // added.
    EXPECT_EQ(screen->getChildren().size(), childCount);
}

TEST_F(Screen, HidingEndsNearActionsAndOnlySuspendsDeeperOnesAndTicks) {
    std::vector<std::string> done;
    const auto report = [&](engine::Node* node, const char* name) {
        using namespace engine::actions;
        node->runAction(sequence({delay(0.5F), call([&done, name] { done.emplace_back(name); })}));
    };
    // The same half-second action is started at three depths: on the screen, on its child and on
    // its grandchild.
    report(screen.get(), "screen");
    report(screen->background, "child");
    report(screen->background->emplaceChild<engine::Node>(), "grandchild");
    screen->startTick("clock", 1, [&](float) { done.emplace_back("tick"); });

    screen->hideGUI();
    // Two seconds would be enough for all three actions and the tick, so the empty list shows that
    // nothing runs while the screen is hidden.
    device.step(2);
    EXPECT_TRUE(done.empty());
    screen->showGUI();
    device.step(1.5);
    // Time resumes where it stopped: the grandchild reports after 0.5 seconds and the clock after
    // 1. A second tick would need 2 seconds, and the actions of screen and child are gone for
    // good.
    EXPECT_THAT(done, ElementsAre("grandchild", "tick"));
}

TEST_F(Screen, BackgroundAndDimLayerCoverItAfterATurnAndAMove) {
    screen->setPosition(0, 50);
    // The screen's own layout hook places only the header and the table, and the test does not
    // call it here. Background and dim layer therefore have to follow the new size by themselves.
    device.resize(kLandscape);
    EXPECT_EQ(screen->background->getRotation(), 90);
    for (const ZImage* image : {screen->background, screen->dimLayer}) {
        const engine::Rect box = image->getBoundingBox();
        // Boxes are measured in the screen's coordinates. The screen sits 50 higher, so a picture
        // that covers the view from its lower edge begins at -50.
        EXPECT_NEAR(box.y, -50, 0.01);
        EXPECT_NEAR(box.width, 1136, 0.01);
        EXPECT_NEAR(box.height, 640, 0.01);
    }
}

TEST_F(Screen, ItsListTakesTapsAndReusedRowsTakeTheNewWidth) {
    screen->table->scrollToRow(20);
    screen->takeCalls();
    EXPECT_TRUE(press("Row 21"));
    EXPECT_TRUE(press(ZLocalizedString("LABEL_NAME")));
    // The tap on the header gives "image 1" because SortByName has the value 1.
    EXPECT_THAT(screen->takeCalls(), ElementsAre("row 21", "image 1"));

    device.resize(kLandscape);
    screen->updateOrientationChanged();
    ASSERT_NE(screen->table->getCell(0), nullptr);
    for (const engine::TableCell* cell : screen->table->getVisibleCells()) {
        // The cast holds because the list source creates its cells as Row. The second column
        // starts at 0.75 * 1136 = 852 and is 0.25 * 1136 = 284 wide; a reused row that kept its
        // earlier width would differ.
        EXPECT_EQ(static_cast<const Row*>(cell)->columns[1]->getBoundingBox(),
                  (engine::Rect{852, 0, 284, 95}));
    }
}

}  // namespace
