/*
 * Runs the game for a test and works it by what is visible. The constructor prepares a host with a
 * temporary data folder and a server that cannot be reached; `launch` starts the game, waits for
 * the resulting message and dismisses it. `press` and `shows` both translate a key first.
 */
#include "tests/game/GameFixture.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/runtime/ScreenReader.h"
#include "framework/text/ZLocalizedString.h"
#include "tests/support/Device.h"

namespace {

desktop::Options optionsFor(const TempDir& folder) {
    static bool isUsed = false;
    if (std::exchange(isUsed, true)) throw std::logic_error("one game a process: run this through ctest");
    // Set while the host's options are being made, thus before the host and the game exist.
    setenv("LANGUAGE", "en", 1);

    desktop::Options options;
    options.dataDir = folder.path();
    options.server = kUnreachableServer;
    return options;
}

std::string textOf(const std::string& what) {
    // What is not a key is taken as the text itself.
    return findLocalizedString(what).value_or(what);
}

}  // namespace

GameFixture::GameFixture()
    : host(optionsFor(folder), [](const auto& /*address*/, const auto& /*onFailure*/) {}) {}

void GameFixture::launch() {
    ASSERT_TRUE(device.launch(application));
    device.finishLoading();
    ASSERT_TRUE(device.waitUntil([] { return shows("MESSAGE_DISCONNECTED"); }));
    press("LABEL_CANCEL");
}

void GameFixture::press(const std::string& what) {
    auto element = engine::findText(textOf(what));
    // Pictures are tried second, by the untranslated name.
    if (!element) element = engine::findPicture(what);
    if (!element) throw std::runtime_error("nothing visible shows " + what);
    device.tap(element->box.center());
}

bool GameFixture::shows(const std::string& what) {
    const std::string part = textOf(what);
    return std::ranges::any_of(engine::visibleTexts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}
