/*
 * Scrolls a list of equal rows by drag, fling, wheel and code, with the fixture as both data
 * source and delegate. The table asks the fixture for row counts, sizes and cells, and reports
 * touches and scrolls back to it; the tests read the visible row indices and the distance from the
 * top. Y grows upwards, so an offset of 0 shows the end of a long list and its start lies at a
 * negative offset.
 */
#include <gmock/gmock.h>

#include "engine/controls/TableView.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Row : TableCell {
    explicit Row(int& made) {
        // Counts constructions, which tells new cells from reused ones.
        ++made;
        auto* face = emplaceChild<Sprite>("row.png");
        face->setAnchor(anchor::kBottomLeft);
    }
};

// Rows of 100 in a view of 250, whose bottom is at 200.
class TableViewTest : public EngineFixture, public TableDataSource, public TableDelegate {
protected:
    TableViewTest() {
        // The picture has to exist before the reload, because building a row loads it.
        writePicture("row.png", {400, 100});
        table->setPosition(0, 200);
        table->reloadData();
    }

    std::size_t numberOfCellsInTableView(TableView* /*table*/) override { return rowCount; }
    Size tableCellSizeForIndex(TableView* /*table*/, std::size_t /*index*/) override { return {400, 100}; }
    std::shared_ptr<TableCell> tableCellAtIndex(TableView* asking, std::size_t index) override {
        // Catches a table that asks for a row beyond the current count.
        EXPECT_LT(index, rowCount);
        return asking->obtainCell<Row>(cellsMade);
    }
    void tableCellTouched(TableView* touchedTable, TableCell* cell) override {
        touched.push_back(cell->getIndex());
        // Reloads from inside the callback, so the table has to cope with its cells being replaced
        // while it reports a touch.
        touchedTable->reloadData();
    }
    void scrollViewDidScroll(ScrollView* /*view*/) override { ++scrolls; }

    std::vector<std::size_t> rowsInView() const {
        std::vector<std::size_t> rows;
        for (const TableCell* cell : table->getVisibleCells()) rows.push_back(cell->getIndex());
        return rows;
    }

    // For 100 rows the start is at offset 250 - 10000 = -9750, which gives 0 here; pulling past
    // the start gives a negative value.
    float distanceFromTop() const { return table->getContentOffset().y + rowCount * 100.0F - 250; }

    void fling() {
        device.touchDown({50, 210});
        for (int i = 1; i <= 5; ++i) device.touchMove({50, 210.0F + 40 * i});
        device.touchUp({50, 410});
    }

    std::size_t rowCount = 100;
    int cellsMade = 0;
    int scrolls = 0;
    std::vector<std::size_t> touched;
    // Comes last, so the count and the counters are set before the table can call back.
    TableView* table = show<TableView>(Size{400, 250}, this, this);
};

TEST_F(TableViewTest, RowsFillFromTheTopAndCellsAreReused) {
    EXPECT_THAT(rowsInView(), ElementsAre(0, 1, 2));
    for (int notch = 0; notch < 150; ++notch) device.turnWheel({50, 300}, {0, -1});
    EXPECT_THAT(rowsInView(), ElementsAre(97, 98, 99));
    EXPECT_EQ(table->getContentOffset().y, 0);
    // A view of 250 can touch four rows of 100 at once, as at distance 60, so four cells serve the
    // whole list.
    EXPECT_EQ(cellsMade, 4);

    rowCount = 1;
    table->reloadData();
    // A list shorter than its view hangs from the top: 200 + 250 - 100 = 350.
    EXPECT_EQ(table->getCell(0)->toScene({}), (Vec2{0, 350}));
}

TEST_F(TableViewTest, ATapTouchesARowAndADragOnlyScrolls) {
    device.drag({50, 220}, {50, 420});
    EXPECT_NEAR(distanceFromTop(), 200, 0.1);
    // A slip of a few units is still a tap. Y 300 is 150 below the view's top and the list has
    // moved by 200, so 350 falls in row 3. The tap at 190 is below the view and touches nothing.
    device.touchDown({50, 300});
    device.touchUp({52, 303});
    device.tap({50, 190});
    EXPECT_THAT(touched, ElementsAre(3));
    EXPECT_NEAR(distanceFromTop(), 200, 0.1);
}

TEST_F(TableViewTest, AFlingGlidesToRestAndCatchingItTouchesNoRow) {
    fling();
    device.step(5);
    const float rest = distanceFromTop();
    // The finger accounts for 200; the rest is glide.
    EXPECT_GT(rest, 600);
    scrolls = 0;
    device.step(1);
    EXPECT_EQ(scrolls, 0);

    fling();
    device.tap({50, 300});
    device.step(5);
    // The tap stops the second glide early. It only catches the list, so no row is touched.
    EXPECT_LT(distanceFromTop(), rest + 300);
    EXPECT_THAT(touched, testing::IsEmpty());
}

TEST_F(TableViewTest, PulledPastItsEndTheListSpringsBack) {
    device.touchDown({50, 440});
    device.touchMove({50, 240});
    EXPECT_LT(distanceFromTop(), -20);
    device.touchUp({50, 240});
    device.step(2);
    EXPECT_EQ(distanceFromTop(), 0);
}

TEST_F(TableViewTest, ScrollsAreReportedForOffsetsSetInCodeAndForReloadsThatLeaveRows) {
    EXPECT_EQ(scrolls, 1);
    // Puts row 7 at the top: 250 - 9300 = -9050, a distance of 700.
    table->setContentOffset({0, 250 - 100 * (100 - 7)});
    EXPECT_THAT(rowsInView(), ElementsAre(7, 8, 9));
    // Resizing keeps the top row in place and is not reported as a scroll; neither is the reload
    // that leaves no rows.
    table->setViewSize({400, 100});
    EXPECT_THAT(rowsInView(), ElementsAre(7));
    EXPECT_EQ(scrolls, 2);

    rowCount = 0;
    table->reloadData();
    device.step(1);
    EXPECT_EQ(scrolls, 2);
}

TEST_F(TableViewTest, RowsDroppedWithoutAReloadAreNeverAskedFor) {
    fling();
    // Shrinks the list in mid-glide. It must come to rest at its new end, 400 - 250 = 150 from the
    // top, where rows 1 to 3 show.
    rowCount = 4;
    device.step(3);
    EXPECT_THAT(rowsInView(), ElementsAre(1, 2, 3));
}

TEST_F(TableViewTest, WhatIsClippedAwayIsNeitherDrawnNorTouched) {
    Journal journal;
    table->getCell(2)->emplaceChild<Probe>("row", journal);
    // Row 2 reaches from 250 down to 150, but the view ends at 200, so this point is on the row
    // and yet clipped.
    device.tap({50, 195});
    EXPECT_THAT(journal, ElementsAre("row enter"));
    EXPECT_EQ(colorAt({50, 205}), kWhite);
    EXPECT_EQ(colorAt({50, 195}), kBlack);
    // The probe refers to the local journal and notes its exit there, so the table must go first.
    table->removeFromParent();
}

TEST_F(TableViewTest, TheWheelDoesNotReachAListBehindADialog) {
    show<Sprite>("row.png")->setPosition(50, 300);
    device.turnWheel({50, 300}, {0, -1});
    EXPECT_EQ(distanceFromTop(), 0);
}

TEST_F(TableViewTest, AStripWithoutBounceStopsAtItsEndWhateverTheAnchorOfItsContent) {
    const auto content = std::make_shared<Node>();
    content->setContentSize({400, 80});
    content->setAnchor(anchor::kTopLeft);
    auto* strip = show<ScrollView>(Size{300, 80}, content);
    strip->setDirection(ScrollView::Direction::Horizontal);
    strip->setBounces(false);

    device.touchDown({280, 40});
    device.touchMove({20, 70});
    // The content is 100 wider than the strip, so a drag of 260 stops at -100, and the upward part
    // of the drag is ignored.
    EXPECT_EQ(content->getBoundingBox().origin(), (Vec2{-100, 0}));
}

}  // namespace
}  // namespace engine
