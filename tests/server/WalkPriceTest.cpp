// What a request that walks the server's rooms costs its address, on the real server: the rooms and the
// names that it weighs, so that no request does more work for its price than another. Each address has a
// budget of 1,000 that barely refills, so what it can still ask shows what it was charged.

#include <gmock/gmock.h>

#include "tests/server/Attackers.h"
#include "tests/support/ServerProcess.h"

namespace RoomService::Server {
namespace {

using namespace Common;
using Op = OperationCode;
using P = ParameterCode;

constexpr int kRooms = 100;
constexpr int kAsked = 16;

// `kAsked` random joins at once from one session of `source`; how many the server answered by the time that
// a player of another address has logged in and been answered a request of her own.
int answeredBeforeAnother(const std::string& nameServer, const char* source, const Dictionary& asked) {
    Visitor asker(source);
    if (asker.logIn(nameServer) != ErrorCode::Ok) return -1;
    for (int i = 0; i < kAsked; ++i) asker.peer.opCustom({Op::JoinRandomRoom, asked});
    asker.peer.sendOutgoingCommands();
    asker.pumpUntil([&] { return !asker.responses.empty(); });
    Visitor other(kHonestAddress);
    if (other.logIn(nameServer) != ErrorCode::Ok ||
        other.ask(Op::JoinRandomRoom, {{P::LobbyFilter, "C0 = 2"}}).returnCode != ErrorCode::NoRandomMatch)
        return -1;
    asker.peer.service();
    return static_cast<int>(asker.responses.size());
}

// 48 companions weighed in each of 100 rooms of five, in none of which they fit, are 4,800 names, which cost
// some ten times what a look at the rooms does: a tenth of the joins that fit the budget without them.
TEST(WalkPrice, ARandomJoinPaysForTheCompanionsThatItWeighsInEveryRoom) {
    const ServerProcess server({"--address-request-burst", "1000", "--address-requests-per-second", "1"});
    ASSERT_EQ(listEmptyRooms(server.address(), kRooms), kRooms);

    const int plain = answeredBeforeAnother(server.address(), "127.0.0.2", {{P::LobbyFilter, "C0 = 2"}});
    const int named = answeredBeforeAnother(server.address(), "127.0.0.3",
                                            {{P::ExpectedUsers, longNames(48)}, {P::LobbyFilter, "C0 = 1"}});
    EXPECT_EQ(plain, kAsked);
    EXPECT_GE(named, 1);
    EXPECT_LE(named, 11);
}

}  // namespace
}  // namespace RoomService::Server
