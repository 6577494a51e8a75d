// A game of two devices on 127.0.0.1 while another device of that address spends what the address may ask of
// the server, which then refuses the address anything for a while.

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

    // Until the server refuses the address, and once more: some 2 s before it is let through again.
    static void spendTheBudget(Visitor& housemate) {
        const Dictionary bulky{{P::Nickname, JString(100'000, 'x')}};
        int refusals = 0;
        for (int asked = 0; refusals < 2; ++asked) {
            ASSERT_LT(asked, 30) << "a budget of 1,000 never ran out";
            refusals += housemate.ask(RoomService::OperationCode::LobbyStats, bulky).returnCode ==
                        ErrorCode::NotAllowedNow;
        }
    }
};

TEST_F(SpentAddress, AMoveThatTheServerRefusesForNowStillReachesTheRivalAndTheBoardsAgree) {
    begin();
    Visitor housemate(kHonestAddress);
    ASSERT_EQ(housemate.logIn(server.address()), ErrorCode::Ok);
    spendTheBudget(housemate);
    const DeviceState before = ann->state();
    tapMove(*ann, "b2e2");
    // The address is still refused after the move has left.
    EXPECT_EQ(housemate.ask(RoomService::OperationCode::LobbyStats).returnCode, ErrorCode::NotAllowedNow);
    awaitAgreement();
    EXPECT_NE(ann->state().board, before.board);
    play("d9e8 e2e6");
}

}  // namespace
