// A game of two devices on 127.0.0.1 while another device of that address spends what the address may ask of
// the server, which then refuses the address anything for a while, or makes it wait.

#include <chrono>

#include "RoomClient/State.h"
#include "tests/devices/Match.h"
#include "tests/server/Visitor.h"

namespace {

using RoomService::Server::kHonestAddress;
using RoomService::Server::Visitor;
namespace ErrorCode = RoomService::ErrorCode;
using P = RoomService::ParameterCode;
using RoomService::Common::Dictionary;
using RoomService::Common::JString;

class SpentAddress : public Match {
protected:
    // A budget that a game hardly touches, and that one session spends in a few requests.
    SpentAddress() : Match({"--address-request-burst", "1000", "--address-requests-per-second", "100"}) {}

    // A request that costs the address about a tenth of its burst; whether it was refused.
    static bool spend(Visitor& housemate) {
        const Dictionary bulky{{P::Nickname, JString(100'000, 'x')}};
        return housemate.ask(RoomService::OperationCode::LobbyStats, bulky).returnCode ==
               ErrorCode::NotAllowedNow;
    }

    // Some 1,200 of the budget of 1,000, which leaves the address some 2 s in debt. Returns how many of
    // those requests the server refused.
    static int spendTheBudget(Visitor& housemate) {
        int refusals = 0;
        for (int asked = 0; asked < 12; ++asked) refusals += spend(housemate);
        return refusals;
    }
};

TEST_F(SpentAddress, AMoveMadeWhileAHousemateHasSpentTheAddressStillReachesTheRivalAndTheBoardsAgree) {
    begin();
    Visitor housemate(kHonestAddress);
    ASSERT_EQ(housemate.logIn(server.address()), ErrorCode::Ok);
    spendTheBudget(housemate);
    const DeviceState before = ann->state();
    tapMove(*ann, "b2e2");
    awaitAgreement();
    EXPECT_NE(ann->state().board, before.board);
    play("d9e8 e2e6");
}

// Twice as fast as the budget comes back, the housemate keeps the address refused for as long as Ann's
// device tries the move. Then it gives the move up, comes back to the room by itself once the address may
// ask again, and Bob's account of the game, which never had the move, undoes it there.
TEST_F(SpentAddress, AMoveRefusedUntilItIsGivenUpIsUndoneByTheRivalsAccountAndCanBePlayedAgain) {
    begin();
    Visitor housemate(kHonestAddress);
    ASSERT_EQ(housemate.logIn(server.address()), ErrorCode::Ok);
    if (spendTheBudget(housemate) == 0)
        GTEST_SKIP() << "this server makes an address wait, and refuses it nothing";
    const DeviceState before = ann->state();
    tapMove(*ann, "b2e2");
    auto due = std::chrono::steady_clock::now();
    await([&] {
        if (std::chrono::steady_clock::now() >= due) {
            EXPECT_TRUE(spend(housemate));
            due += std::chrono::milliseconds(500);
        }
        return ann->state().connection != static_cast<int>(State::InRoom);
    });
    awaitAgreement();
    EXPECT_EQ(ann->state().board, before.board);
    EXPECT_FALSE(ann->state().showsText(ann->text("MESSAGE_RECONNECTION")));
    play("b2e2 d9e8 e2e6");
}

}  // namespace
