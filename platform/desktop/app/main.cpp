// zelvane: the game in a window.

#include <cstdlib>

#include "desktop/app/Host.h"
#include "engine/io/Audio.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Window.h"
#include "framework/shell/launch/AppDelegate.h"

namespace {

int play(const desktop::Options& options) {
    const desktop::Host host(options, desktop::launchWithDesktop);
    AppDelegate application;
    engine::Engine engine(engine::openWindow({.size = options.size}));
    engine.setIcon("icon.png");

    // In the second frame, so that the first does not wait for the sound device.
    main_thread::post([] { main_thread::post(engine::audio::open); });
    const bool launched = engine.run(application);
    engine::audio::close();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::runProgram("zelvane", "Chinese chess, dark chess and king chess.", argc, argv, play);
}
