// The household of some thirty devices behind one router, on a real zelvane-server of its own: what some of
// them asking much, or all of them coming back at once, costs the others of the same address.

#include "bench/attack/Household.h"

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "tests/server/Attackers.h"
#include "tests/support/ServerProcess.h"

namespace RoomService::Server {
namespace {

using Clock = std::chrono::steady_clock;
using Op = OperationCode;
using P = ParameterCode;

double msSince(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

// A login of the household: through the name server to the master; in ms, or -1 when it failed.
double loginMs(const std::string& nameServer) {
    const Clock::time_point began = Clock::now();
    Visitor housemate(kHonestAddress);
    return housemate.logIn(nameServer) == ErrorCode::Ok ? msSince(began) : -1;
}

std::string movesOf(const PlayingPairs& pairs) {
    return fmt::format("{} moves made, {} heard by the rival, {} refused", pairs.movesMade(), pairs.gains(),
                       pairs.refusals());
}

void flood(const Row& row) {
    constexpr auto kLength = std::chrono::seconds(20);
    const ServerProcess server;
    auto flooders = std::make_unique<Flood>(server.address(), kHonestAddress);
    if (!eventually([&] { return flooders->isUnderWay(); }, [] {}))
        return row("a flood", "never under way", "");
    const Clock::time_point underWay = Clock::now();
    const auto pair = std::make_unique<PlayingPairs>(server.address(), kHonestAddress, 1);
    const double during = loginMs(server.address());
    std::this_thread::sleep_until(underWay + kLength);
    const int answered = flooders->gains();
    const int refused = flooders->refusals();
    const Clock::time_point ended = Clock::now();
    flooders.reset();
    const double after = loginMs(server.address());
    const double sinceTheEnd = msSince(ended);
    pair->end();
    row("90 sessions of the household ask small questions for 20 s, each as fast as its own bound lets it, "
        "while two others of it play a move a second",
        fmt::format("{} answered, {} refused", answered, refused),
        fmt::format("the pair: {}; a login of the household during the flood: {:.0f} ms; the first after it: "
                    "{:.0f} ms, done {:.0f} ms after the flood's end",
                    movesOf(*pair), during, after, sinceTheEnd));
}

// Those who come back read nothing until all are in, or, given `bytesPerSecond`, that much each all along.
void homecoming(const Row& row, int rooms, std::size_t listedBytes, std::size_t bytesPerSecond = 0) {
    constexpr int kReturning = 30;
    const Dictionary lobby{{P::LobbyName, "household"}};
    const ServerProcess server({"--rooms-per-address", "20000", "--seats-per-address", "20000",
                                "--connection-burst", "100000", "--connections-per-second", "100000"});
    if (!fillLobby(server.address(), kRoomMakersAddress, lobby, rooms, listedBytes))
        return row("a homecoming", "no lobby", "");
    const auto pairs = std::make_unique<PlayingPairs>(server.address(), kHonestAddress);
    if (!eventually([&] { return pairs->isUnderWay(); }, [] {})) return row("a homecoming", "no pairs", "");
    const Clock::time_point began = Clock::now();
    const Homecoming came = comeBackAtOnce(server.address(), kHonestAddress, kObserversAddress, lobby,
                                           kReturning, rooms, bytesPerSecond);
    const double seconds = msSince(began) / 1'000;
    pairs->end();
    const std::string reading = bytesPerSecond == 0 ? std::string("read nothing until all are in")
                                                    : fmt::format("read {} KB/s each", bytesPerSecond >> 10);
    row(fmt::format(
            "30 of the household log in and join a lobby of {} rooms, each listing {} bytes, at once, "
            "and {}, while 5 pairs of it play",
            rooms, listedBytes, reading),
        fmt::format("{} in the lobby and {} sent the whole list within {:.1f} s, {} cut off", came.inLobby,
                    came.wholeLists, seconds, came.cutOff),
        fmt::format("the pairs: {}", movesOf(*pairs)));
}

// Five look into waiting rooms of another address for 4 s each and leave them, which is what the pause for
// wasted seats is for; a sixth makes a game of its own every 6 s, leaves it as inactive and comes back.
void ownGames(const Row& row) {
    constexpr int kGames = 21;
    const ServerProcess server;
    const Dictionary waiting{{P::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, Byte{5}}}}};
    std::list<Visitor> hosts;
    std::vector<JString> rooms;
    for (int i = 0; i < 20; ++i) {
        Visitor& host = hosts.emplace_back(kRoomMakersAddress);
        Dictionary named = waiting;
        named.put(P::RoomName, JString("waiting " + std::to_string(i)));
        if (host.logIn(server.address()) != ErrorCode::Ok || host.holdRoom(named) != ErrorCode::Ok)
            return row("own games", "no waiting rooms", "");
        rooms.push_back(named.get<JString>(P::RoomName));
    }
    std::atomic<bool> done = false;
    std::atomic<int> looks = 0;
    std::atomic<int> looksRefused = 0;
    std::list<std::thread> lookers;
    for (int i = 0; i < 5; ++i) {
        lookers.emplace_back([&, i] {
            Visitor looker(kHonestAddress);
            if (looker.logIn(server.address()) != ErrorCode::Ok) return;
            for (std::size_t next = i; !done; next += 5) {
                const Clock::time_point began = Clock::now();
                if (takeSeat(looker, rooms[next % rooms.size()]) == ErrorCode::Ok) {
                    ++looks;
                    std::this_thread::sleep_until(began + std::chrono::seconds(4));
                    looker.ask(Op::LeaveRoom);
                } else {
                    ++looksRefused;
                    std::this_thread::sleep_until(began + std::chrono::seconds(4));
                }
                if (looker.goTo(looker.master) != 0) return;
            }
        });
    }
    int made = 0;
    int refused = 0;
    Visitor player(kHonestAddress);
    if (player.logIn(server.address()) != ErrorCode::Ok) return row("own games", "no login", "");
    for (int game = 0; game < kGames; ++game) {
        const Clock::time_point began = Clock::now();
        const Dictionary own{{P::RoomName, JString("own " + std::to_string(game))}, {P::PlayerTtl, 60'000}};
        const OperationResponse promise = player.ask(Op::CreateRoom, own);
        if (promise.returnCode == ErrorCode::Ok &&
            player.goTo(promise.parameters.get<JString>(P::Address)) == 0 &&
            player.ask(Op::CreateRoom, own).returnCode == ErrorCode::Ok) {
            ++made;
            player.ask(Op::LeaveRoom, {{P::IsInactive, true}});
            Dictionary back = own;
            back.put(P::JoinMode, JoinMode::Rejoin);
            refused += player.ask(Op::JoinRoom, back).returnCode != ErrorCode::Ok;
            player.ask(Op::LeaveRoom);
        } else {
            ++refused;
        }
        if (player.goTo(player.master) != 0) break;
        std::this_thread::sleep_until(began + std::chrono::seconds(6));
    }
    done = true;
    for (std::thread& looker : lookers) looker.join();
    row("5 of the household look 4 s into one waiting room after another, while a sixth makes a game of its "
        "own every 6 s, leaves it as inactive and comes back to it",
        fmt::format("the lookers: {} looks, {} refused for their wasted seats", looks.load(),
                    looksRefused.load()),
        fmt::format("the sixth: {} of {} games made, {} refusals of a room or a return", made, kGames,
                    refused));
}

}  // namespace

void householdRows(const Row& row) {
    flood(row);
    homecoming(row, 1'500, 1'850);
    homecoming(row, 1'500, 1'850, 100 << 10);
    homecoming(row, 10'000, 50);
    ownGames(row);
}

}  // namespace RoomService::Server
