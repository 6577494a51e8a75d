// What the sessions of one address ask together, with a clock that the test moves: over the budget that they
// share, their requests wait and are served in turn, and the debt of the address has a floor. Ann, Bob and
// Cat are of one household.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

// Filled from empty in 4 s, as the defaults are.
constexpr int kBurst = 1'000;
constexpr int kPerSecond = 250;

class BudgetTest : public RulesFixture {
protected:
    BudgetTest()
        : RulesFixture(Settings{.perAddress = {.requestBurst = kBurst, .requestsPerSecond = kPerSecond}}) {}

    // Ann's room, in which Bob plays with her.
    void playWithBob(Byte seatCount = 2) {
        ASSERT_EQ(create(ann, seats(seatCount)), 1);
        ASSERT_EQ(join(bob), 2);
    }

    std::size_t movesHeardByBob() { return bob.take(EventCode{1}).size(); }

    const Dictionary move{{P::EventCode, Byte{1}}, {P::Data, "b2e2"}};
    const Transport::OperationRequest question{Op::FindFriends, {{P::FriendIds, JVector<JString>{"nobody"}}}};
};

TEST_F(BudgetTest, AMoveWaitsBehindOneRequestOfAHousematesFloodAndIsNeverRefused) {
    playWithBob();
    ASSERT_EQ(cat.goTo(Role::Master), ErrorCode::Ok);
    cat.responses.clear();
    constexpr std::size_t kAsked = 2 * kBurst;
    for (std::size_t i = 0; i < kAsked; ++i) cat.say(question);
    ASSERT_LT(cat.responses.size(), kAsked) << "the address's budget is spent";

    EXPECT_EQ(ann.ask(Op::RaiseEvent, move).returnCode, ErrorCode::Ok);
    server.wait(settings.tick);
    EXPECT_EQ(movesHeardByBob(), 1U) << "served in the first turn";
    EXPECT_LT(cat.responses.size(), kAsked - 10) << "the flood still waits";

    for (int second = 0; second < 60 && cat.responses.size() < kAsked; ++second) server.wait(1s);
    EXPECT_EQ(cat.responses.size(), kAsked) << "none is dropped";
    for (const OperationResponse& answer : cat.responses) EXPECT_EQ(answer.returnCode, ErrorCode::Ok);
}

// Seventy of the household each send a request of 60 KB while the address is over its budget; they wait with
// more than the address may, so the last of them are not read until their requests have been handled.
TEST_F(BudgetTest, WhatAnAddressWaitsWithIsBoundedAndEachSessionIsReadAgainOnceItsRequestsAreHandled) {
    std::vector<std::unique_ptr<OfflineClient>> household;
    for (int i = 0; i < 70; ++i) {
        OfflineClient& housemate = *household.emplace_back(
            std::make_unique<OfflineClient>(server, "housemate " + std::to_string(i)));
        ASSERT_EQ(housemate.goTo(Role::Master), ErrorCode::Ok);
    }
    ASSERT_EQ(cat.goTo(Role::Master), ErrorCode::Ok);
    for (int i = 0; i < kBurst; ++i) cat.say(question);
    const Transport::OperationRequest large{Op::FindFriends,
                                            {{P::FriendIds, JVector<JString>(500, JString(120, 'x'))}}};
    for (auto& housemate : household) {
        housemate->responses.clear();
        housemate->say(large);
    }
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(household[i]->isHeld) << i;
    for (int i = 68; i < 70; ++i) EXPECT_TRUE(household[i]->isHeld) << i;

    const auto answered = [&] {
        return std::ranges::all_of(household,
                                   [](const auto& housemate) { return !housemate->responses.empty(); });
    };
    for (int second = 0; second < 120 && !answered(); ++second) server.wait(1s);
    EXPECT_TRUE(answered());
    for (const auto& housemate : household) EXPECT_FALSE(housemate->isHeld);
}

// One event of 100 KB to a full room costs the address four bursts; it owes one at most.
TEST_F(BudgetTest, AnAddressThatStopsAskingIsServedAgainOnceItsBudgetHasFilledFromEmpty) {
    playWithBob(42);
    std::vector<std::unique_ptr<OfflineClient>> others;
    for (int i = 0; i < 40; ++i) {
        OfflineClient& other =
            *others.emplace_back(std::make_unique<OfflineClient>(server, "other " + std::to_string(i)));
        other.address = "192.0.2." + std::to_string(i);
        ASSERT_EQ(join(other), i + 3);
    }
    EXPECT_EQ(ann.ask(Op::RaiseEvent, {{P::EventCode, Byte{1}}, {P::Data, JString(100'000, 'x')}}).returnCode,
              ErrorCode::Ok);
    ASSERT_EQ(movesHeardByBob(), 1U);

    server.wait(std::chrono::seconds(kBurst / kPerSecond) - 1s);
    EXPECT_EQ(ann.ask(Op::RaiseEvent, move).returnCode, ErrorCode::Ok);
    EXPECT_EQ(movesHeardByBob(), 0U) << "still in debt";
    server.wait(1s + settings.tick);
    EXPECT_EQ(movesHeardByBob(), 1U);
}

}  // namespace
}  // namespace RoomService::Server
