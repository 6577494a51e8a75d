/*
 * Draws small scenes without a window and checks the colours that come out. The fixture writes its
 * test pictures into a folder; a test shows them as nodes, usually centred on (100, 100), and
 * samples single points or a whole captured screen. Scene coordinates count upwards from the
 * bottom left, while the rows of a bitmap count downwards, so a pattern's first rows appear at the
 * top. Further tests cover the choice of areas to repaint and the reader that lists what is
 * visible.
 */
#include <gmock/gmock.h>

#include "base/Random.h"
#include "engine/graphics/Damage.h"
#include "engine/runtime/ScreenReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Polygon.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Packed pixels hold alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kRedPixel = 0xFFFF0000;
constexpr std::uint32_t kBluePixel = 0xFF0000FF;

// Passes when no channel is off by more than 8, which leaves room for rounding and smoothing: 120
// passes for 128, 119 does not. The unary plus makes a channel print as a number and not as a
// character.
MATCHER_P(IsAbout, color, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 8;
}

class DrawingTest : public EngineFixture {
protected:
    DrawingTest() {
        // 100 units square and blue, with a red top left corner of 20.
        writePattern("corner.png", 200,
                     [](int x, int y) { return x < 40 && y < 40 ? kRedPixel : kBluePixel; });
        writePicture("white.png", {0.5F, 0.5F});
    }

    void writePattern(const std::string& name, int side,
                      const std::function<std::uint32_t(int, int)>& pixelAt) {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) bitmap.at(x, y) = pixelAt(x, y);
        }
        folder.write(name, encodePng(bitmap));
    }

    // The sprites shown here are centred on their position, so corner.png covers 50 to 150 on both
    // axes, with its red part at 50 to 70 across and 130 to 150 up.
    template <typename T, typename... Args>
    T* showAt100(Args&&... args) {
        T* node = show<T>(std::forward<Args>(args)...);
        node->setPosition(100, 100);
        return node;
    }
};

TEST_F(DrawingTest, APictureIsTurnedMirroredAndCroppedAboutTheRightCorner) {
    auto* sprite = showAt100<Sprite>("corner.png");
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 100}));
    // Positive degrees turn clockwise. The middle of the red part lies at (-40, 40) from the
    // centre; 90 degrees take it to (40, 40), which is the point (140, 140).
    const std::pair<float, Vec2> redCorners[] = {
        {0, {60, 140}}, {90, {140, 140}}, {45, {100, 156}}, {-90, {60, 60}}, {180.09F, {140, 60}}};
    for (const auto& [degrees, corner] : redCorners) {
        sprite->setRotation(degrees);
        EXPECT_THAT(colorAt(corner), IsAbout(kRed)) << degrees;
        // The point opposite through the centre (100, 100) must be blue at each of these angles.
        EXPECT_THAT(colorAt(Vec2{200, 200} - corner), IsAbout(kBlue)) << degrees;
    }

    sprite->setRotation(0);
    sprite->setScaleX(-1);
    EXPECT_THAT(colorAt({140, 140}), IsAbout(kRed));
    // Keeps only the red 20 by 20 units. They stay centred, so they cover 90 to 110, and 115 is
    // already background.
    sprite->setPicture(sprite->getPicture().cropped({0, 0, 20, 20}));
    EXPECT_THAT(colorAt({100, 100}), IsAbout(kRed));
    EXPECT_THAT(colorAt({115, 100}), IsAbout(kBlack));
}

TEST_F(DrawingTest, ATurnedBackgroundCoversEveryPixel) {
    device.resize({1001, 603});
    const Size visible = device.getVisibleSize();
    auto* background = show<Sprite>("corner.png");
    background->setPosition(visible.center());
    background->setRotation(90);
    // Width and height are swapped because the sprite is turned by 90 degrees.
    background->setWidth(visible.height);
    background->setHeight(visible.width);

    const Bitmap screen = device.captureScreen();
    // Red and blue sum to 255 in either colour of the picture and in a blend of the two. A lower
    // sum means that black shows through.
    const auto isUncovered = [](std::uint32_t pixel) { return (pixel >> 16 & 0xFF) + (pixel & 0xFF) < 245; };
    EXPECT_EQ(std::ranges::count_if(screen.pixels, isUncovered), 0);
}

TEST_F(DrawingTest, AWindowLongerThanAnyPhoneShowsTheSceneAtAPhonesShapeBetweenBlackBarsThatTouchNothing) {
    auto* background = show<Sprite>("white.png");
    // It reaches past the top left corner of the scene, so that a touch on a bar would find it.
    Journal journal;
    Probe* corner = show<Probe>("corner", journal);
    corner->setContentSize({200, 200});
    corner->claims = true;

    // The view is at most 2.4 times as long as it is wide. A window of 330 by 990 gets 330 * 2.4 =
    // 792, with bars of (990 - 792) / 2 = 99; 420 by 990 is under the limit and is filled.
    const std::pair<PixelSize, PixelRect> views[] = {
        {{330, 990}, {0, 99, 330, 792}}, {{420, 990}, {0, 0, 420, 990}}, {{1500, 500}, {150, 0, 1200, 500}}};
    for (const auto& [window, view] : views) {
        device.resize(window);
        const Size visible = device.getVisibleSize();
        EXPECT_EQ(PixelRect::snapped(device.getViewArea()), view) << window.width;
        EXPECT_FLOAT_EQ(visible.width / visible.height, static_cast<float>(view.width) / view.height);
        background->setPosition(visible.center());
        background->setWidth(visible.width);
        background->setHeight(visible.height);
        corner->setPosition(-100, visible.height - 100);

        const Bitmap screen = device.captureScreen();
        const bool barred = view.x > 0 || view.y > 0;
        EXPECT_EQ(screen.at(0, 0), barred ? 0xFF000000 : 0xFFFFFFFF) << window.width;
        EXPECT_EQ(screen.at(view.x, view.y), 0xFFFFFFFF) << window.width;
        EXPECT_EQ(screen.at(window.width - 1 - view.x, window.height - 1 - view.y), 0xFFFFFFFF)
            << window.width;

        const auto touch = [&](Vec2 pixel) {
            journal.clear();
            device.handle(event::Pointer{event::Pointer::Phase::Down, pixel});
            device.handle(event::Pointer{event::Pointer::Phase::Up, pixel});
            return journal;
        };
        // Two pixels inside the view's corner. Half of that lies in the bar: with a view from x =
        // 150, the point 152 becomes 76.
        const Vec2 inside{view.x + 2.0F, view.y + 2.0F};
        EXPECT_THAT(touch(inside), testing::ElementsAre("corner began", "corner ended")) << window.width;
        if (barred) {
            EXPECT_THAT(touch(inside * 0.5F), testing::IsEmpty()) << window.width;
        }
    }
}

TEST_F(DrawingTest, ColourAndOpacityBelongToOneNodeAndBlendWithWhatIsBelow) {
    showAt100<Sprite>("corner.png");
    auto* veil = showAt100<Sprite>("white.png");
    veil->setScale(100);
    veil->setColor(kRed);
    veil->setOpacity(128);
    // The veil covers 128/255 of the blue, which leaves 128 red and 127 blue.
    EXPECT_THAT(colorAt({110, 110}), IsAbout(Rgb{128, 0, 127}));

    // The child is pure white although its parent is red and half transparent: colour and opacity
    // are not handed down. Hiding the parent, below, does hide the child.
    veil->emplaceChild<Sprite>("white.png")->setPosition(0.5F, 0.5F);
    EXPECT_THAT(colorAt({110, 110}), IsAbout(kWhite));
    veil->setVisible(false);
    EXPECT_THAT(colorAt({110, 110}), IsAbout(kBlue));
}

TEST_F(DrawingTest, AMuchShrunkenPictureIsAveragedAndGetsNoDarkFringe) {
    // One column in four is white and the rest fully transparent. Shrunk to a tenth, each point is
    // a quarter white over blue, so red and green are 64 and blue stays at 255. Were the
    // transparent pixels' black mixed in, blue would fall.
    writePattern("lines.png", 400, [](int x, int) { return x % 4 == 0 ? 0xFFFFFFFF : 0; });
    showAt100<Sprite>("corner.png");
    showAt100<Sprite>("lines.png")->setScale(0.1F);
    for (int x = 90; x < 110; ++x) EXPECT_THAT(colorAt({x + 0.5F, 100}), IsAbout(Rgb{64, 64, 255})) << x;
}

TEST_F(DrawingTest, ANineSliceKeepsItsCorners) {
    // The rectangle is the part that stretches; the 20 units around it keep their size. In a box
    // 50 high the red corner therefore still ends at x = 20 and y = 30, and the samples lie 2
    // units to either side.
    auto* box = show<NineSlice>("corner.png", Rect{20, 20, 60, 60});
    box->setAnchor(anchor::kBottomLeft);
    box->setContentSize({400, 50});
    EXPECT_THAT(colorAt({18, 32}), IsAbout(kRed));
    EXPECT_THAT(colorAt({22, 32}), IsAbout(kBlue));
    EXPECT_THAT(colorAt({18, 28}), IsAbout(kBlue));
    EXPECT_THAT(colorAt({398, 2}), IsAbout(kBlue));
}

TEST_F(DrawingTest, APolygonHasSmoothEdgesAndAnOutlineCentredOnThem) {
    auto* polygon = showAt100<Polygon>();
    const std::vector<Vec2> closedAndClockwise{{0, 0}, {0, 80}, {80, 0}, {0, 0}};
    polygon->setShape(closedAndClockwise, withAlpha(kRed, kOpaque));
    // Lies on the slanted edge, where x + y = 280, so half of the pixel is covered and the red is
    // halved.
    EXPECT_THAT(colorAt({140.5F, 139.5F}), IsAbout(Rgb{128, 0, 0}));

    // An outline of 8 reaches 4 units to either side of the left edge at x = 100. So 94 is
    // outside, 97 and 102 are outline, and 106 is the half transparent fill.
    polygon->setShape(closedAndClockwise, withAlpha(kRed, 128), 8, withAlpha(kBlue, kOpaque));
    EXPECT_THAT(colorAt({94, 120}), IsAbout(kBlack));
    EXPECT_THAT(colorAt({97, 120}), IsAbout(kBlue));
    EXPECT_THAT(colorAt({102, 120}), IsAbout(kBlue));
    EXPECT_THAT(colorAt({106, 120}), IsAbout(Rgb{128, 0, 0}));
}

TEST_F(DrawingTest, AProgressTimerShowsTheHalfThatItsFillSays) {
    auto* timer = showAt100<ProgressTimer>();
    timer->setPicture(device.findPicture("corner.png"));
    timer->setPercent(50);
    // Each offset points from the centre into the half that should be filled at 50 percent; the
    // opposite point has to stay black.
    const std::pair<ProgressTimer::Fill, Vec2> halves[] = {{ProgressTimer::Fill::Radial, {5, 0}},
                                                           {ProgressTimer::Fill::FromBottom, {0, -5}},
                                                           {ProgressTimer::Fill::FromLeft, {-5, 0}}};
    for (const auto& [fill, side] : halves) {
        timer->setFill(fill);
        EXPECT_THAT(colorAt(Vec2{100, 100} + side), IsAbout(kBlue));
        EXPECT_THAT(colorAt(Vec2{100, 100} - side), IsAbout(kBlack));
    }
}

TEST_F(DrawingTest, RepaintingOnlyWhatChangedGivesTheSameAsPaintingAll) {
    const PixelSize size{160, 284};
    device.resize(size);
    // A fixed seed makes the changes the same in each run, so a failing round can be repeated.
    chance::seed(1);
    std::vector<Node*> nodes;
    for (int i = 0; i < 4; ++i) {
        nodes.push_back(showAt100<Sprite>("corner.png"));
        nodes.push_back(showAt100<Label>("Check", "fonts/ButLong_60.fnt"));
    }
    for (int round = 0; round < 10; ++round) {
        for (int change = 0; change < 12; ++change) {
            Node& node = *nodes[chance::between(0, 7)];
            switch (chance::between(0, 4)) {
                case 0: node.setPosition(chance::between(-20, 200), chance::between(-20, 200)); break;
                case 1: node.setRotation(chance::between(0, 359)); break;
                case 2: node.setOpacity(chance::between(0, 255)); break;
                case 3: node.setVisible(!node.isVisible()); break;
                default: node.bringToFront();
            }
            // Captured after each change, so that the final picture is the outcome of many partial
            // repaints on top of one another.
            device.captureScreen();
        }
        const Bitmap patched = device.captureScreen();
        // Going to a single pixel and back forces a complete repaint at the old size, which the
        // patched picture is compared with.
        device.resize({1, 1});
        device.captureScreen();
        device.resize(size);
        // Compared inside ASSERT_TRUE, so a failure prints the round and not every pixel.
        ASSERT_TRUE(patched.pixels == device.captureScreen().pixels) << round;
    }
}

TEST(DamageTest, OnlyWhatDiffersBetweenFramesIsPainted) {
    const auto item = [](int x) { return DrawItem{{}, {x, 0, 10, 10}, {x, 0, 10, 10}, {}}; };
    EXPECT_THAT(findDamage({item(0), item(50)}, {item(0), item(50)}), testing::IsEmpty());
    // An item 10 wide moves from 50 to 55; its old and new places together span 50 to 65, hence
    // one area 15 wide. The unmoved items on either side add nothing.
    EXPECT_THAT(findDamage({item(0), item(50), item(90)}, {item(0), item(55), item(90)}),
                testing::ElementsAre(PixelRect{50, 0, 15, 10}));
}

TEST_F(DrawingTest, TheScreenReaderFindsTheTopmostOfWhatAPlayerCanSee) {
    const auto label = [&](const char* text) { return showAt100<Label>(text, "fonts/ButLong_60.fnt"); };
    label("twice");
    Node* top = label("twice");
    label("faded")->setOpacity(0);
    label("hidden")->setVisible(false);
    label("outside")->setPosition(-500, 100);
    writePicture("GUI/Back.png", {10, 10});
    showAt100<Sprite>("GUI/Back.png");

    EXPECT_THAT(visibleTexts(), testing::ElementsAre("twice", "twice"));
    // value_or lets a search that finds nothing fail the comparison instead of reading an empty
    // optional.
    EXPECT_EQ(findText("twice").value_or(ScreenElement{}).node, top);
    EXPECT_TRUE(findPicture("GUI/Back.png") && findPicture("Back.png"));
    // A picture may be named without its folder, but not by just any ending of its file name.
    EXPECT_FALSE(findPicture("ack.png"));
}

}  // namespace
}  // namespace engine
