// zelvane-bench-attack: runs each attack of one address (127.0.0.2) against a real zelvane-server of its
// own and times the logins of an honest player (127.0.0.1) beside it. Prints a table of what the attacker
// got and what it cost the others.

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "bench/attack/Household.h"
#include "tests/server/Attackers.h"
#include "tests/server/ListingFlipper.h"
#include "tests/server/LobbyAudience.h"
#include "tests/support/ServerProcess.h"
#include "transport/Descriptors.h"

namespace {

using namespace RoomService;
using namespace RoomService::Server;
using Clock = std::chrono::steady_clock;
using Op = OperationCode;
using P = ParameterCode;

constexpr int kLogins = 15;
constexpr auto kLengthOfAnAttack = std::chrono::seconds(10);

// The three hops and a room of one's own, as the game does on its way into a match; the median in ms.
double loginMs(const std::string& nameServer) {
    std::vector<double> times;
    for (int i = 0; i < kLogins; ++i) {
        const Clock::time_point began = Clock::now();
        Visitor player(kHonestAddress);
        if (player.logIn(nameServer) != ErrorCode::Ok || player.holdRoom() != ErrorCode::Ok) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void row(const std::string& what, const std::string& got, const std::string& cost) {
    fmt::print("| {} | {} | {} |\n", what, got, cost);
    std::fflush(stdout);
}

// An attack that runs beside the honest logins: it starts, is under way, and then the logins are timed. What
// it got is told after it has been under way for `kLengthOfAnAttack`.
void measureBeside(const std::string& what,
                   const std::function<std::unique_ptr<Attack>(const std::string&)>& start,
                   const std::function<std::string(const Attack&)>& gains) {
    ServerProcess server;
    const double idle = loginMs(server.address());
    const std::int64_t before = server.program().residentBytes();
    const auto attack = start(server.address());
    if (!eventually([&] { return attack->isUnderWay(); }, [] {})) return row(what, "never under way", "");
    const Clock::time_point underWay = Clock::now();
    const double during = loginMs(server.address());
    std::this_thread::sleep_until(underWay + kLengthOfAnAttack);
    const std::string got = gains(*attack);
    row(what, got,
        fmt::format("a login: {:.0f} ms, against {:.0f} ms idle ({:.1f} times); server memory +{} MB", during,
                    idle, during / idle, (server.program().residentBytes() - before) >> 20));
}

void companions() {
    ServerProcess server;
    Visitor host(kHonestAddress);
    if (hostAGameRoom(host, server.address()).empty()) return row("companions", "no room", "");
    Visitor stranger(kIntrudersAddress);
    if (stranger.logIn(server.address()) != ErrorCode::Ok) return row("companions", "no login", "");
    const auto asking = [&](JVector<JString> companions) {
        return stranger.ask(Op::JoinRandomRoom, {{P::ExpectedUsers, std::move(companions)}}).returnCode;
    };
    const int three = asking({"238", "239", "240"});
    const int two = asking({"238", "239"});
    row("a random join naming three companions, then two, in a room of five",
        fmt::format("three: answer {}; two: answer {}, so 3 seats for 15 s", three, two),
        "one seat stays free at once, and all four once the promise lapses");
}

void handedRooms() {
    ServerProcess server;
    const std::int64_t before = server.program().residentBytes();
    const Clock::time_point began = Clock::now();
    RoomHandOver handOver(server.address());
    handOver.run([](int) { return true; });
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    row("rooms made and handed to a second id of the same address, 4 inactive seats of 60 KB each",
        fmt::format("{} rooms and {} inactive seats, refused after {:.1f} s", handOver.made, handOver.seats,
                    seconds),
        fmt::format("server memory +{} MB; a login: {:.0f} ms",
                    (server.program().residentBytes() - before) >> 20, loginMs(server.address())));
}

// What the process has spent of the processor, from /proc.
double processorSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // Past the name, which may hold spaces, to the user and system times.
    std::getline(stat, field, ')');
    for (int i = 0; i < 11; ++i) stat >> field;
    double user = 0;
    double system = 0;
    stat >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Four addresses each hold 64 rooms with a listing of 1.9 KB, beside 70 lobby members that read all they are
// sent and a household of 30 that read 100 KB a second each; `flipping` of them flip every listing 10 times a
// second for 20 s.
void flippedListings(int flipping) {
    constexpr std::array kFlippers{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
    constexpr auto kLength = std::chrono::seconds(20);
    const std::string what = fmt::format(
        "{} a listing of 1.9 KB in each of their 64 rooms 10 times a second, beside 70 lobby members and a "
        "household of 30 that read 100 KB/s each",
        flipping == 1 ? "one of 4 addresses flips" : "all 4 addresses flip");
    ServerProcess server;
    std::list<ListingFlipper> flippers;
    for (const char* address : kFlippers) flippers.emplace_back(server.address(), address);
    const auto listed = [&] {
        return std::ranges::all_of(flippers, [](const ListingFlipper& each) { return each.areListed(); });
    };
    if (!eventually(listed, [] {})) return row(what, "no rooms", "");
    const LobbyAudience audience(server.address(), {.fast = 70, .slow = 30});
    if (!audience.isSeated()) return row(what, "no audience", "");
    const double idle = loginMs(server.address());

    const std::int64_t sentBefore = audience.bytesToTheFirstAndTheLast().first;
    const double processorBefore = processorSeconds(server.program().id());
    const Clock::time_point began = Clock::now();
    auto flipper = flippers.begin();
    for (int i = 0; i < flipping; ++i) (flipper++)->flip();
    const double during = loginMs(server.address());
    std::this_thread::sleep_until(began + kLength);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double processor = (processorSeconds(server.program().id()) - processorBefore) / seconds;
    const double sent =
        static_cast<double>(audience.bytesToTheFirstAndTheLast().first - sentBefore) / seconds;
    int flips = 0;
    for (const ListingFlipper& each : flippers) flips += each.gains();
    row(what,
        fmt::format("{:.0f} flips a second answered of {}; a member is sent {:.3f} MB/s", flips / seconds,
                    flipping * ListingFlipper::kRooms * 10, sent / 1e6),
        fmt::format(
            "{} of the 30 cut off; the server at {:.0f} % of a core; a login: {:.0f} ms, against {:.0f} "
            "ms idle",
            audience.cutOff(), processor * 100, during, idle));
}

}  // namespace

int main() {
    try {
        Transport::allowAllDescriptors();
        fmt::print(
            "| what the attacker does | what it gets | what it costs the others |\n| --- | --- | --- |\n");
        companions();
        const Dictionary lobby{{P::LobbyName, "ZozadedOvereD2"}, {P::LobbyType, LobbyType::Sql}};
        for (const bool sitsDown : {false, true}) {
            measureBeside(
                sitsDown
                    ? "40 sessions take promised seats as fast as they may, sit down and leave as inactive"
                    : "40 sessions take promised seats as fast as they may",
                [&](const std::string& server) {
                    return std::make_unique<SeatTaker>(server, lobby, sitsDown);
                },
                [](const Attack& attack) {
                    return fmt::format("{} seats in 10 s, and {} refusals", attack.gains(),
                                       attack.refusals());
                });
        }
        handedRooms();
        measureBeside(
            "48 sessions in a room of 48 raise 127 KB events, each within its own budget",
            [](const std::string& server) { return std::make_unique<Relay>(server); },
            [](const Attack& attack) {
                return fmt::format("{} events relayed to its 47 other seats in 10 s, and {} refused",
                                   attack.gains() / 47, attack.refusals());
            });
<<<<<<< HEAD
        householdRows(row);
=======
        for (const int flipping : {1, 4}) flippedListings(flipping);
>>>>>>> lobby29
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-bench-attack: {}\n", error.what());
        return 1;
    }
}
