// zelvane-bench-window: starts the real zelvane on virtual screens and watches its pixels, its processor
// time and its memory from outside.

#include <thread>

#include "bench/game/Report.h"
#include "tests/support/Eventually.h"
#include "tests/support/GameWindow.h"
#include "tests/support/ServerProcess.h"

namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 9;
constexpr int kTimedMoves = 20;
constexpr auto kStillTime = 5s;

double now() {
    return millisecondsOn(CLOCK_MONOTONIC);
}

// Looks far more often than a test would.
template <typename Condition>
double millisecondsUntil(double start, const Condition& condition) {
    while (!condition()) {
        if (now() - start > std::chrono::milliseconds(kPatience).count())
            throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(200us);
    }
    return now() - start;
}

double residentMegabytes(const ChildProcess& process) {
    return static_cast<double>(process.residentBytes()) / (1 << 20);
}

double processorMilliseconds(const ChildProcess& process) {
    clockid_t clock{};
    clock_getcpuclockid(process.id(), &clock);
    return millisecondsOn(clock);
}

double emptyWindowMegabytes() {
    const VirtualScreen screen;
    ChildProcess window({programPath("zelvane-empty-window")}, screen.environment());
    if (!window.readLine()) throw std::runtime_error("the empty window did not open");
    return residentMegabytes(window);
}

// Each start is a first one, with a profile to make and the room server to start.
void measureStart() {
    std::vector<double> times;
    std::vector<double> work;
    for (int count = 0; count < kStarts; ++count) {
        const VirtualScreen screen;
        const TempDir data;
        const double start = now();
        const ChildProcess game({programPath("zelvane"), "--data-dir", data.path(), "--size", "640x1136"},
                                screen.environment());
        times.push_back(millisecondsUntil(start, [&] { return screen.showsAnything(); }));
        work.push_back(processorMilliseconds(game));
    }
    printRow("start to the menu drawn", typicalAndWorst(times), "400 ms");
    printRow("start: processor time of all threads", typicalAndWorst(work), "");
}

void measureFrames() {
    const VirtualScreen screen;
    const TempDir data;
    ChildProcess bench({programPath("zelvane-bench-frames"), "--data-dir", data.path(), "--size", "640x1136",
                        "--server", kUnreachableServer},
                       screen.environment());
    while (const auto line = bench.readLine()) {
        if (line->starts_with('|')) fmt::print("{}\n", *line);
    }
    if (bench.wait() != 0) throw std::runtime_error("the frames could not be timed");
}

// Two players' windows, from the first menu to a match against each other.
class Tour {
public:
    void run() {
        for (GameWindow* window : {&ann, &bob}) {
            await([&] { return window->twin.state().showsText(window->twin.text("LABEL_OK")); });
            window->press("LABEL_OK");
        }
        measureStill("main menu, a gift pulsing");
        measureMemory("main menu");
        ann.press("LABEL_LOBBY");
        measureStill("lobby");

        meet();
        measureMoves();
        measureStill("match, clocks running");
        measureMemory("match");

        ann.press("LABEL_EXIT");
        ann.press("LABEL_OK");
        await([&] { return ann.twin.state().showsText("1/"); });  // The room that was left is listed.
        ann.press("Back.png");
        ann.press("BtnSetting.png");
        ann.press("Board0.jpg");
        measureMemory("appearance screen, after the match");
        ann.press("Back.png");
        measureMemory("after the appearance screen");
    }

private:
    void await(const std::function<bool()>& condition) { waitUntil({&ann.twin, &bob.twin}, condition); }

    void awaitLooks(GameWindow& window) {
        window.expectTwin();
        window.awaitExpected({320, 568});
    }

    void measureStill(std::string_view where) {
        awaitLooks(ann);
        const double used = processorMilliseconds(ann.program);
        const double start = now();
        await([&] { return now() - start >= std::chrono::milliseconds(kStillTime).count(); });
        const double percent = 100 * (processorMilliseconds(ann.program) - used) / (now() - start);
        printRow(fmt::format("still screen: {}", where), fmt::format("{:.2f} % of a core", percent), "2 %");
    }

    void measureMemory(std::string_view where) {
        awaitLooks(ann);
        printRow(fmt::format("memory: {}", where),
                 fmt::format("{:.1f} MB above an empty window's {:.1f}",
                             residentMegabytes(ann.program) - empty, empty),
                 "60 MB");
    }

    void meet() {
        for (GameWindow* window : {&ann, &bob}) {
            window->press("LABEL_MATCHING");
            await([&] { return window->twin.state().shows("board"); });
            awaitLooks(*window);
        }
        for (GameWindow* window : {&ann, &bob}) {
            await([&] { return window->twin.state().showsText(window->twin.text("LABEL_READY")); });
            window->press("LABEL_READY");
        }
        await([&] { return ann.twin.state().playing && bob.twin.state().playing; });
    }

    void measureMoves() {
        std::vector<double> times;
        times.reserve(kTimedMoves);
        for (int count = 0; count < kTimedMoves; ++count)
            times.push_back(count % 2 == 0 ? timeMove(ann, bob, count) : timeMove(bob, ann, count));
        printRow("tap to the move on the rival's screen", typicalAndWorst(times), "50 ms");
    }

    // Each player steps one chariot along and up its own edge, where it meets nothing.
    double timeMove(GameWindow& mover, GameWindow& rival, int count) {
        const int fromRow = count / 2 % 3;
        const int toRow = (fromRow + 1) % 3;
        mover.cell(fromRow, 0);
        mover.expectTwin();
        const ScreenPoint target = mover.twin.cell(toRow, 0);
        mover.awaitExpected(target);
        await([&] { return rival.twin.state().turn == 0; });
        rival.expectTwin();
        const ScreenPoint arrival = rival.twin.cell(9 - toRow, 8);

        mover.screen.perform(fmt::format("mousemove {} {}", target.x, target.y));
        const double start = now();
        mover.screen.perform("mousedown 1 mouseup 1");
        return millisecondsUntil(start, [&] { return rival.isAsExpectedAt(arrival); });
    }

    const double empty = emptyWindowMegabytes();
    const ServerProcess server;
    const ServerProcess twinsServer;
    GameWindow ann{server.address(), twinsServer.address()};
    GameWindow bob{server.address(), twinsServer.address()};
};

}  // namespace

int main(int argc, char** argv) {
    const std::string_view part = argc > 1 ? argv[1] : "all";
    if (part != "all" && part != "start" && part != "frames" && part != "tour") {
        fmt::print("Usage: zelvane-bench-window [all|start|frames|tour]\n");
        return part == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        if (part == "all" || part == "start") measureStart();
        if (part == "all" || part == "frames") measureFrames();
        if (part == "all" || part == "tour") Tour().run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-bench-window: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
