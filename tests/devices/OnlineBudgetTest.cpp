// A game of two devices on 127.0.0.1 while another device of that address spends what the address may ask of
// the server, which then makes the address wait.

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

    // Some 1,200 of the budget of 1,000, in requests that cost the address about a tenth of its burst each,
    // which leaves the address some 2 s in debt. None of them is refused.
    static void spendTheBudget(Visitor& housemate) {
        const Dictionary bulky{{P::Nickname, JString(100'000, 'x')}};
        for (int asked = 0; asked < 12; ++asked) {
            EXPECT_EQ(housemate.ask(RoomService::OperationCode::LobbyStats, bulky).returnCode, ErrorCode::Ok);
        }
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

}  // namespace
