// zelvane-bench-attack: runs each attack of one address (127.0.0.2) against a real zelvane-server of its
// own and times the logins of an honest player (127.0.0.1) beside it. Prints a table of what the attacker
// got and what it cost the others.

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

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
    const double processorBefore = server.program().cpuSeconds();
    const Clock::time_point began = Clock::now();
    auto flipper = flippers.begin();
    for (int i = 0; i < flipping; ++i) (flipper++)->flip();
    const double during = loginMs(server.address());
    std::this_thread::sleep_until(began + kLength);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double processor = (server.program().cpuSeconds() - processorBefore) / seconds;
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

// A server with 2,000 empty rooms listed in its default lobby, and one request after another that walks
// them or names many, asked by 12 sessions of the attacker's address as fast as its budget lets them: how
// much of a core the server spends on it.
void walks() {
    constexpr int kRooms = 2'000;
    ServerProcess server;
    if (listEmptyRooms(server.address(), kRooms) != kRooms)
        return row("walks", "the rooms were not made", "");
    const JVector<JString> names = longNames(512);
    std::string comparisons;
    for (int i = 0; i < 15; ++i) comparisons += "C0 = 1 AND ";
    const std::vector<std::pair<std::string, Transport::OperationRequest>> requests{
        {"random joins naming 48 companions of 128 characters, for whom no room of five has space",
         {Op::JoinRandomRoom, {{P::ExpectedUsers, JVector<JString>(names.begin(), names.begin() + 48)}}}},
        {"random joins with a filter that no room passes",
         {Op::JoinRandomRoom, {{P::LobbyFilter, "C0 = 2"}}}},
        {"random joins with a filter of 16 comparisons, the last of which no room passes",
         {Op::JoinRandomRoom, {{P::LobbyFilter, comparisons + "C0 = 2"}}}},
        {"friends sought by 512 ids of 128 characters, none of them online",
         {Op::FindFriends, {{P::FriendIds, names}}}},
        {"statistics asked of 512 lobbies of 128 characters, none of them in use",
         {Op::LobbyStats, {{P::LobbyName, names}, {P::LobbyType, JVector<Byte>(names.size())}}}},
        {"the lobby of the 2,000 rooms joined again and again", {Op::JoinLobby, {}}},
        {"small requests: a friend sought by one short id",
         {Op::FindFriends, {{P::FriendIds, JVector<JString>{"x"}}}}},
    };
    for (const auto& [what, request] : requests) {
        const Asker asker(server.address(), 12, request);
        if (!eventually([&] { return asker.isUnderWay(); }, [] {})) return row(what, "never under way", "");
        const double cpuBefore = server.program().cpuSeconds();
        const int answersBefore = asker.gains();
        const Clock::time_point began = Clock::now();
        std::this_thread::sleep_for(kLengthOfAnAttack);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        row("12 sessions ask " + what,
            fmt::format("{:.0f} answers a second", (asker.gains() - answersBefore) / seconds),
            fmt::format("the server at {:.0f} % of a core",
                        100 * (server.program().cpuSeconds() - cpuBefore) / seconds));
    }
}

// Forty addresses, each holding all that one address may: 64 rooms and 128 inactive seats, all with 64 KB of
// properties, on a server bound to 512 MB.
void hoards() {
    constexpr int kAddresses = 40;
    ServerProcess server({"--max-memory", "512"});
    const std::int64_t before = server.program().residentBytes();
    std::mutex mutex;
    int rooms = 0;
    int seats = 0;
    int refusals = 0;
    std::vector<std::thread> hoarders;
    for (int host = 2; host < 2 + kAddresses; ++host) {
        hoarders.emplace_back([&, host] {
            const Hoard hoard(fmt::format("127.0.0.{}", host).c_str(), server.address());
            const std::lock_guard lock(mutex);
            rooms += hoard.rooms;
            seats += hoard.seats;
            refusals += static_cast<int>(hoard.refusals.size());
        });
    }
    for (std::thread& hoarder : hoarders) hoarder.join();
    row("40 addresses each make 64 rooms and leave 128 inactive seats, all with 64 KB of properties, on a "
        "server with `--max-memory 512`",
        fmt::format("{} rooms and {} inactive seats; {} refusals", rooms, seats, refusals),
        fmt::format("server memory +{} MB; a login: {:.0f} ms",
                    (server.program().residentBytes() - before) >> 20, loginMs(server.address())));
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
        hoards();
        walks();
        measureBeside(
            "48 sessions in a room of 48 raise 127 KB events, each within its own budget",
            [](const std::string& server) { return std::make_unique<Relay>(server); },
            [](const Attack& attack) {
                return fmt::format("{} events relayed to its 47 other seats in 10 s, and {} refused",
                                   attack.gains() / 47, attack.refusals());
            });
        for (const int flipping : {1, 4}) flippedListings(flipping);
        householdRows(row);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelvane-bench-attack: {}\n", error.what());
        return 1;
    }
}
