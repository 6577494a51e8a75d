// The devices of one household behind one address, on the real server: however much some of them ask, the
// others are slowed at most, never refused, and nothing that they are sent alike costs them their seats.

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/server/Attackers.h"
#include "tests/support/ServerProcess.h"

namespace RoomService::Server {
namespace {

using namespace Common;
using namespace Transport;
using Op = OperationCode;
using P = ParameterCode;

// With a budget that the flood overruns many times over within seconds.
const std::vector<std::string> kSmallBudget{"--address-request-burst", "4000",
                                            "--address-requests-per-second", "2000"};

// Ninety sessions of the address ask far more than it may, each within its own bound; a housemate logs in
// meanwhile, and another once they have gone.
TEST(Household, LoginsOfAnAddressThatFloodsWaitTheirTurnAndWorkOnceTheFloodEnds) {
    const ServerProcess server(kSmallBudget);
    auto flood = std::make_unique<Flood>(server.address(), kHonestAddress);
    ASSERT_TRUE(eventually([&] { return flood->isUnderWay(); }, [] {}));
    Visitor during(kHonestAddress);
    EXPECT_EQ(during.logIn(server.address()), ErrorCode::Ok);
    // Ten times the burst: most have waited.
    ASSERT_TRUE(eventually([&] { return flood->gains() + flood->refusals() >= 40'000; }, [] {}));
    EXPECT_EQ(flood->refusals(), 0);
    flood.reset();

    Visitor after(kHonestAddress);
    EXPECT_EQ(after.logIn(server.address()), ErrorCode::Ok);
}

// Two of the household play, a move a second, while ninety others of it flood: every move reaches the rival.
TEST(Household, MovesOfAPairReachTheRivalWhileOthersOfTheirAddressFlood) {
    const ServerProcess server(kSmallBudget);
    const Flood flood(server.address(), kHonestAddress);
    ASSERT_TRUE(eventually([&] { return flood.isUnderWay(); }, [] {}));
    PlayingPairs pair(server.address(), kHonestAddress, 1);
    ASSERT_TRUE(eventually([&] { return pair.isUnderWay() && pair.movesMade() >= 8; }, [] {}));
    pair.end();
    EXPECT_EQ(pair.refusals(), 0);
    EXPECT_EQ(pair.gains(), pair.movesMade()) << "every move is heard";
}

struct Lobby {
    int rooms = 0;
    std::size_t listedBytes = 0;     // By each room.
    std::size_t bytesPerSecond = 0;  // Read by each who comes back; none until all are in.
};

class ComingBack : public testing::TestWithParam<Lobby> {};

// Thirty of a household come back at once to a busy lobby while five pairs of the household play.
TEST_P(ComingBack, ThirtyOfAnAddressAllGetInWhileFivePairsOfThemPlayOn) {
    constexpr int kReturning = 30;
    const Lobby& busy = GetParam();
    const Dictionary lobby{{P::LobbyName, "household"}};
    // The makers of the rooms need many connections, and quickly.
    const std::string rooms = std::to_string(busy.rooms);
    const ServerProcess server({"--rooms-per-address", rooms, "--seats-per-address", rooms,
                                "--connection-burst", "100000", "--connections-per-second", "100000"});
    ASSERT_TRUE(fillLobby(server.address(), kRoomMakersAddress, lobby, busy.rooms, busy.listedBytes));
    const auto pairs = std::make_unique<PlayingPairs>(server.address(), kHonestAddress);
    ASSERT_TRUE(eventually([&] { return pairs->isUnderWay(); }, [] {}));

    const Homecoming came = comeBackAtOnce(server.address(), kHonestAddress, kObserversAddress, lobby,
                                           kReturning, busy.rooms, busy.bytesPerSecond);
    EXPECT_EQ(came.inLobby, kReturning);
    EXPECT_EQ(came.wholeLists, kReturning);
    EXPECT_EQ(came.cutOff, 0);
    pairs->end();
    EXPECT_EQ(pairs->refusals(), 0);
    EXPECT_EQ(pairs->gains(), pairs->movesMade()) << "every move is heard";
}

INSTANTIATE_TEST_SUITE_P(
    Lobbies, ComingBack,
    testing::Values(Lobby{.rooms = 1'500, .listedBytes = 1'850},  // A list of 2.9 MB.
                    Lobby{.rooms = 1'500, .listedBytes = 1'850, .bytesPerSecond = 100 << 10},
                    Lobby{.rooms = 10'000, .listedBytes = 50}),  // Of 0.93 MB.
    [](const testing::TestParamInfo<Lobby>& lobby) {
        return fmt::format("Of{}RoomsReading{}", lobby.param.rooms,
                           lobby.param.bytesPerSecond == 0
                               ? "NothingUntilAllAreIn"
                               : fmt::format("{}KBs", lobby.param.bytesPerSecond >> 10));
    });

// Five of a household look into one waiting room after another and leave each at once, until the server
// pauses their seats for the waste; a sixth of it makes games of its own meanwhile, and comes back to each.
TEST(Household, WastedSeatsNeverHoldUpARoomThatTheAddressMakesNorAReturnToAKeptSeat) {
    constexpr int kGames = 5;
    const ServerProcess server;
    std::list<Visitor> hosts;
    std::vector<JString> waiting;
    for (int i = 0; i < 10; ++i) {
        const Dictionary room{{P::RoomName, JString("waiting " + std::to_string(i))},
                              {P::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, Byte{5}}}}};
        Visitor& host = hosts.emplace_back(kRoomMakersAddress);
        ASSERT_EQ(host.logIn(server.address()), ErrorCode::Ok);
        ASSERT_EQ(host.holdRoom(room), ErrorCode::Ok);
        waiting.push_back(room.get<JString>(P::RoomName));
    }
    std::atomic<int> paused = 0;
    struct Lookers {
        ~Lookers() {
            done = true;
            for (std::thread& looker : threads) looker.join();
        }
        std::atomic<bool> done = false;
        std::list<std::thread> threads;
    } lookers;
    for (int i = 0; i < 5; ++i) {
        lookers.threads.emplace_back([&, i] {
            Visitor looker(kHonestAddress);
            if (looker.logIn(server.address()) != ErrorCode::Ok) return;
            for (std::size_t next = i; !lookers.done; next += 5) {
                const int answer = takeSeat(looker, waiting[next % waiting.size()]);
                if (answer == ErrorCode::Ok) looker.ask(Op::LeaveRoom);
                paused += answer == ErrorCode::TooManySeats;
                if (looker.goTo(looker.master) != 0) return;
            }
        });
    }
    ASSERT_TRUE(eventually([&] { return paused > 0; }, [] {})) << "the lookers are paused";

    Visitor player(kHonestAddress);
    ASSERT_EQ(player.logIn(server.address()), ErrorCode::Ok);
    for (int game = 0; game < kGames; ++game) {
        const Dictionary own{{P::RoomName, JString("own " + std::to_string(game))}, {P::PlayerTtl, 60'000}};
        ASSERT_EQ(player.holdRoom(own), ErrorCode::Ok) << game;
        player.ask(Op::LeaveRoom, {{P::IsInactive, true}});
        Dictionary back = own;
        back.put(P::JoinMode, JoinMode::Rejoin);
        EXPECT_EQ(player.ask(Op::JoinRoom, back).returnCode, ErrorCode::Ok) << game;
        player.ask(Op::LeaveRoom);
        ASSERT_EQ(player.goTo(player.master), 0);
    }
    const int pausedMeanwhile = paused;
    EXPECT_TRUE(eventually([&] { return paused > pausedMeanwhile; }, [] {}))
        << "the lookers are still paused";
}

}  // namespace
}  // namespace RoomService::Server
