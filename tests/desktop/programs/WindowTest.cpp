// The real window, with real clicks and keys. Each of them first waits for the window to show what it should.

#include <gtest/gtest.h>

#include "tests/support/GameWindow.h"
#include "tests/support/ServerProcess.h"

namespace {

TEST(WindowTest, ANewcomerTakesTheGiftMakesAMoveTurnsTheWindowAndQuits) {
    const ServerProcess server;
    GameWindow window(server.address(), server.address());
    const auto move = [&] {
        const DeviceState::Move first = window.twin.state().moves.at(0);
        const ScreenPoint from = window.cell(first.fromRow, first.fromCol);
        const ScreenPoint to = window.cell(first.toRow, first.toCol);
        window.expectTwin();
        window.awaitExpected(from);
        window.awaitExpected(to);
    };

    window.twin.waitForText("MESSAGE_LOGIN_BONUS");
    window.press("LABEL_OK");
    window.press("LABEL_PRACTICE");
    window.press("LABEL_READY");
    move();
    ASSERT_EQ(window.twin.state().turn, 1);

    window.pressEscape();
    window.twin.waitForText("MESSAGE_CONFIRM_QUIT_GAME");
    window.press("LABEL_CANCEL");

    window.resize(1136, 640);
    EXPECT_NEAR(window.cell(0, 4).x, 568, 1) << "the board is in the middle again";
    move();
    ASSERT_EQ(window.twin.state().turn, 0);

    window.resize(330, 990);  // Longer than a phone, so between bars.
    move();
    ASSERT_EQ(window.twin.state().turn, 1);

    window.pressEscape();
    window.press("LABEL_OK");
    EXPECT_EQ(window.program.wait(), 0);

    Device later({.dataDir = window.folder.path()});
    EXPECT_EQ(later.state().money, 26'000);
}

}  // namespace
