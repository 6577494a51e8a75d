// The real zelvane on a virtual screen, worked with the mouse and the keyboard. A driver, its twin, does
// everything a moment earlier: it knows where things are and what the window has to look like. So no
// position or colour is written down here, and every input waits until the window is ready for it.
#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"
#include "tests/support/Device.h"
#include "tests/support/VirtualScreen.h"

class GameWindow {
public:
    // Windows that are to meet share the first server, and their twins the second.
    GameWindow(const std::string& server, const std::string& twinsServer);

    // As a device's. Both return where they clicked.
    ScreenPoint press(const std::string& what);
    ScreenPoint cell(int row, int col);
    void pressEscape();
    void resize(int width, int height);

    // Lets the twin's effects end, and takes its picture as the one to wait for.
    void expectTwin();
    // Whether the window has exactly the expected pixels around that point.
    bool isAsExpectedAt(ScreenPoint point) const;
    // Waits for that, and for all else to be as expected but for details such as names and clocks.
    // Throws if it never is.
    void awaitExpected(ScreenPoint point);

    Device twin;
    VirtualScreen screen;
    TempDir folder;
    ChildProcess program;

private:
    ScreenPoint click(ScreenPoint point);
    void performOnWindow(const std::string& command);
    int countDifferences(engine::PixelRect area) const;

    engine::Bitmap expected;
};
