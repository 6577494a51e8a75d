// The devices of one household behind one address, on the real server: however much some of them ask, the
// others are slowed at most, never refused, and nothing that they are sent alike costs them their seats.

#include <string>
#include <vector>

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

// Thirty of a household come back at once to a lobby whose list is 2.9 MB, and read none of it until all
// are in, while five pairs of the household play.
TEST(Household, ThirtyReturningAtOnceToABusyLobbyAllGetInWhileFivePairsOfThemPlayOn) {
    constexpr int kReturning = 30;
    constexpr int kRooms = 1'500;
    const Dictionary lobby{{P::LobbyName, "household"}};
    // The makers of the rooms need many connections, and quickly.
    const ServerProcess server({"--rooms-per-address", "2000", "--seats-per-address", "2000",
                                "--connection-burst", "10000", "--connections-per-second", "10000"});
    ASSERT_TRUE(fillLobby(server.address(), kRoomMakersAddress, lobby, kRooms, 1'850));
    const auto pairs = std::make_unique<PlayingPairs>(server.address(), kHonestAddress);
    ASSERT_TRUE(eventually([&] { return pairs->isUnderWay(); }, [] {}));

    const Homecoming came =
        comeBackAtOnce(server.address(), kHonestAddress, kObserversAddress, lobby, kReturning, kRooms);
    EXPECT_EQ(came.inLobby, kReturning);
    EXPECT_EQ(came.wholeLists, kReturning);
    EXPECT_EQ(came.cutOff, 0);
    pairs->end();
    EXPECT_EQ(pairs->refusals(), 0);
    EXPECT_EQ(pairs->gains(), pairs->movesMade()) << "every move is heard";
}

}  // namespace
}  // namespace RoomService::Server
