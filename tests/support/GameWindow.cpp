/*
 * Clicks in a real window only when it looks like its twin. A press first settles the twin and
 * keeps its picture, then taps the twin to learn the point, then waits for the window to match the
 * picture, and clicks there. The twin is thus one input ahead, while `expected` still shows the
 * state before that input.
 */
#include "tests/support/GameWindow.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "tests/support/Eventually.h"

namespace {

constexpr double kLongestEffectSeconds = 6;
constexpr int kPatchSide = 32;
// Of the 727,040 pixels of a 640 x 1136 window, up to 21,811 may differ.
constexpr double kShareOfDetails = 0.03;

}  // namespace

GameWindow::GameWindow(const std::string& server, const std::string& twinsServer)
    : twin({.server = twinsServer}),
      program({programPath("zelvane"), "--data-dir", folder.path(), "--profile", "player", "--server", server,
               "--size", "640x1136"},
              screen.environment()) {
    if (!eventually([&] { return screen.showsAnything(); }, [&] { twin.frame(); }))
        throw std::runtime_error("the game shows no window");
    // At 0, 0 a pixel of the window has the same coordinates on the screen as in the twin's
    // picture, which countDifferences relies on.
    performOnWindow("windowmove %1 0 0 windowfocus %1");
}

ScreenPoint GameWindow::press(const std::string& what) {
    expectTwin();
    return click(twin.press(what));
}

ScreenPoint GameWindow::cell(int row, int col) {
    expectTwin();
    return click(twin.cell(row, col));
}

ScreenPoint GameWindow::click(ScreenPoint point) {
    awaitExpected(point);
    screen.perform(fmt::format("mousemove {} {} mousedown 1 mouseup 1", point.x, point.y));
    return point;
}

void GameWindow::pressEscape() {
    twin.pressBack();
    screen.perform("key Escape");
}

void GameWindow::resize(int width, int height) {
    twin.resize(width, height);
    performOnWindow(fmt::format("windowsize %1 {} {}", width, height));
}

void GameWindow::performOnWindow(const std::string& command) {
    screen.perform(fmt::format("search --onlyvisible --class zelvane {}", command));
}

void GameWindow::expectTwin() {
    twin.step(kLongestEffectSeconds);
    twin.shot(folder / "twin.png");
    expected = engine::decodeBitmap(folder.read("twin.png")).value_or(engine::Bitmap());
}

bool GameWindow::isAsExpectedAt(ScreenPoint point) const {
    // The patch is centred on the point: for x = 100 it covers 84 to 115.
    return countDifferences({point.x - kPatchSide / 2, point.y - kPatchSide / 2, kPatchSide, kPatchSide}) ==
           0;
}

void GameWindow::awaitExpected(ScreenPoint point) {
    const auto share = [this] {
        return countDifferences(expected.area()) / static_cast<double>(expected.pixels.size());
    };
    if (eventually([&] { return isAsExpectedAt(point) && share() < kShareOfDetails; },
                   [this] { twin.frame(); }))
        return;

    std::ostringstream report;
    report << fmt::format(
                  "{:.1f} % of the window differ from its twin, and at {}, {} it is {}. The twin shows\n",
                  share() * 100, point.x, point.y, isAsExpectedAt(point) ? "the same" : "different")
           << twin.state();
    throw std::runtime_error(report.str());
}

int GameWindow::countDifferences(engine::PixelRect area) const {
    constexpr std::uint32_t kOpaque = 0xFF000000;
    // A patch near an edge reaches outside the picture: one that starts at -11 is cut to start at
    // 0.
    area = area.intersection(expected.area());
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x)
            count += (screen.pixel(x, y) | kOpaque) != expected.at(x, y);
    }
    return count;
}
