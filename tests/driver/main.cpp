// zelvane-driver: the real game without a window, run by commands on standard input.

#include <cstdlib>
#include <iostream>
#include <sstream>

#include "base/Random.h"
#include "desktop/app/Host.h"
#include "engine/Clock.h"
#include "framework/shell/launch/AppDelegate.h"
#include "tests/driver/Commands.h"
#include "transport/NetworkClock.h"

namespace {

using namespace std::string_view_literals;

// The names here are those that `Commands::carryOut` compares with, so a command added or renamed
// there needs its line here as well.
constexpr const char* kDescription = R"(The game without a window, for tests.
It reads one command a line and answers each with one line of JSON:
  step SECONDS              run that much game time, without sleeping
  pump                      run a frame of no game time; tells the traffic so far and the new results
  tap X Y, drag X Y X Y     touches, in design units
  press WHAT                tap what shows the text of that key, that text or that picture
  cell ROW COL              tap that point of the board; this and press answer the "pixel" tapped
  type TEXT, key back, key return
  resize W H, background, foreground
  drop FILE                 drop a file on the window
  cut                       break the connection without a goodbye
  shot FILE                 write a PNG of the screen
  die N COMMAND             carry out COMMAND, and end at once after N writes to the store have taken
                            effect (a value outside a batch, or a whole batch), or after its frame
  text KEY                  the text of that key in the game's language
  state                     screens, texts, coins, connection and board
ZELVANE_DRIVER_SEED fixes the game's chance, and ZELVANE_DRIVER_START_TIME the date in seconds since 1970.
With a start time, ZELVANE_DRIVER_NETWORK_TIME=game puts the network on the game's clock too: its pings,
time-outs and the server's clock then follow the frames, and the date's milliseconds are its steady clock.
)";

// An unset variable gives nullopt, which keeps it apart from a valid 0. A variable that is set but
// unreadable throws.
std::optional<std::uint64_t> numberInEnvironment(const std::string& variable) {
    const char* text = std::getenv(variable.c_str());
    if (!text) return std::nullopt;
    std::istringstream input(text);
    // The read must succeed and also reach the end of the text: "12" passes, while "12x", "12 "
    // and an empty text do not.
    if (std::uint64_t number = 0; input >> number && input.eof()) return number;
    throw std::runtime_error(variable + " must be a whole number");
}

// Builds the host, the game and the device, fixes chance and time, launches, and then answers
// commands until input ends or the game quits. Seed and clock come before the launch, so that what
// the game does while starting already follows them.
int drive(const desktop::Options& options) {
    // Declared first because the host's callback and Commands both hold references to it; it is
    // destroyed after them.
    std::vector<std::string> opened;
    const desktop::Host host(
        options, [&](const std::string& address, const auto& /*onFailure*/) { opened.push_back(address); });
    AppDelegate application;
    engine::HeadlessEngine device(options.size.value_or(engine::PixelSize{640, 1136}));

    if (const auto seed = numberInEnvironment("ZELVANE_DRIVER_SEED")) chance::seed(*seed);
    if (const auto start = numberInEnvironment("ZELVANE_DRIVER_START_TIME")) {
        engine::Clock::freeze(engine::Clock::WallTime(std::chrono::seconds(*start)));
        // Looked at only when a start time is given. The pointer is tested first, and the
        // comparison is with a string view because two char pointers would be compared by address.
        if (const char* network = std::getenv("ZELVANE_DRIVER_NETWORK_TIME");
            network && network == "game"sv) {
            // A world in step with this device can then tell exactly what its clock reads.
            using RoomService::Common::NetworkClock;
            // Both functions read the one engine clock, so the network's steady time and its date
            // move forward together.
            NetworkClock::follow(
                [] { return NetworkClock::time_point(engine::Clock::wallTime().time_since_epoch()); },
                [] { return engine::Clock::wallTime(); });
        }
    }
    if (!device.launch(application)) throw std::runtime_error("the game did not launch");

    std::ios::sync_with_stdio(false);
    Commands commands(device, opened);
    // Quitting is tested before the read, so a game that has just quit does not wait for another
    // line.
    for (std::string line; !device.isQuitting() && std::getline(std::cin, line);) {
        // std::endl flushes each answer at once; a program that waits for it before sending its
        // next command would otherwise hang.
        std::cout << commands.run(line) << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::runProgram("zelvane-driver", kDescription, argc, argv, drive);
}
