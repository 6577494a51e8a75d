// The real game, headless, in the test's own process: for what the driver cannot reach.
// The manager and the screens last for a whole run, so each such test needs a process of its own,
// which ctest gives it.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "desktop/app/Host.h"
#include "engine/runtime/HeadlessEngine.h"
#include "framework/shell/launch/AppDelegate.h"
#include "tests/support/TempDir.h"

class GameFixture : public testing::Test {
protected:
    // The store is open, and can be prepared, before `launch`.
    GameFixture();

    // Returns on the main menu, offline, with no coins.
    void launch();

    // Taps the topmost element that shows the text of that key, that text or that picture.
    void press(const std::string& what);
    // Whether the text of that key, or that very text, is part of a visible one.
    static bool shows(const std::string& what);

    TempDir folder;
    desktop::Host host;
    AppDelegate application;
    engine::HeadlessEngine device;
};
