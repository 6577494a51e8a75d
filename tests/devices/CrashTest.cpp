// What the survivors do when the server goes, and what a game that is killed in mid-game costs its player.
// The game is also killed at random moments in tests/soak.

#include "RoomClient/State.h"
#include "server/RoomServer.h"
#include "tests/devices/Match.h"

namespace {

using Crash = Match;

bool isLocalPortFree() {
    try {
        const RoomService::Server::RoomServer probe({});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

TEST_F(Crash, AfterTheServerIsKilledInMidGameAllReachTheLobbyPayOnceAndPlayAgain) {
    begin("a3a4 a6a5");
    Device& watcher = joinAsWatcher();
    confirm(*ann, "LABEL_DRAW");
    awaitMessage(*bob, "MESSAGE_ASK_FOR_A_DRAW");
    server.restart();

    for (Device* player : {ann, bob}) {
        awaitMessage(*player, "MESSAGE_RECONNECTION");
        player->press("LABEL_OK");
        awaitMessage(*player, "MESSAGE_REJOIN_FAIL");
        player->press("LABEL_OK");
    }
    awaitMessage(watcher, "MESSAGE_DISCONNECTED");
    watcher.press("LABEL_OK");
    for (Device* device : {ann, bob, &watcher}) {
        awaitLobby(*device);
        EXPECT_EQ(device->state().screens, std::vector<std::string>{"lobby"});
    }

    pass(70);  // No clock of the old game is left to run out.
    for (Device* device : {ann, bob, &watcher}) restart(*device);
    expectLost(*ann);
    expectLost(*bob);
    expectUnsettled(watcher);

    watchers.clear();
    room = createRoom(*ann);
    enter(*bob);
    awaitText(*ann, "Bob");
    startGame();
    play("a3a4 a6a5");
}

TEST_F(Crash, AGameKilledInMidGameCostsItsStakeOnceAtTheNextStartAlsoAfterARejoin) {
    begin("a3a4");
    dropConnection(*bob);
    comeBack(*bob);
    say(*ann, "welcome back");
    awaitText(*bob, "welcome back");
    play("a6a5 c3c4");
    restart(*bob);
    expectLost(*bob);
    restart(*bob);
    expectLost(*bob);

    ann->step(63);
    expectWon(*ann);
}

// A rival who has settled a loss leaves this device sure of the win before its own clock says so.
TEST_F(Crash, AGameKilledAfterTheRivalLostOnItsClockPaysTheWinOnceAtTheNextStart) {
    sitDown({"10 s"});
    startGame();
    play("a3a4");
    bob->step(11);
    expectLost(*bob);
    say(*bob, "well played");
    awaitText(*ann, "well played");
    ASSERT_TRUE(ann->state().playing);
    restart(*ann);
    expectWon(*ann);
    restart(*ann);
    expectWon(*ann);
}

// The settlement and the release of the stake are one write, so no moment of the kill pays twice or not at
// all.
TEST_F(Crash, AResignationKilledAfterAnyNumberOfWritesCostsTheStakeOnce) {
    for (const int writes : {0, 1, 2, 3}) {
        SCOPED_TRACE(writes);
        ann = &arrive({.name = "Ann" + std::to_string(writes)});
        bob = &arrive({.name = "Bob" + std::to_string(writes)});
        room = createRoom(*ann);
        enter(*bob);
        awaitText(*ann, "Bob" + std::to_string(writes));
        startGame();
        play("a3a4");
        bob->press("LABEL_LOSE");
        bob->killDuring("press LABEL_OK", writes);
        restart(*bob);
        expectLost(*bob);
        restart(*bob);
        expectLost(*bob);
    }
}

TEST_F(Crash, AWaitForTheConnectionThatRunsOutLosesTheGameOnce) {
    begin("a3a4");
    dropConnection(*bob);
    server.freeze();
    bob->press("LABEL_OK");
    awaitMessage(*bob, "MESSAGE_WAITING_FOR_CONNECTION");
    bob->step(41);
    expectMessage(*bob, "MESSAGE_DISCONNECTED");
    expectLost(*bob);

    server.restart();
    restart(*bob);
    expectLost(*bob);
}

TEST_F(Crash, AGameFinishedNormallyOrAfterARejoinCostsNothingMoreAtTheNextStart) {
    begin("b2e2 d9e8 e2e6 e8d9");
    dropConnection(*bob);
    comeBack(*bob);
    play("h2h4 a6a5 h4e4");
    awaitEnd();
    passPause();
    startGame();
    play("a6a5");
    confirm(*bob, "LABEL_LOSE");
    awaitEnd();
    for (Device* player : {ann, bob}) restart(*player);
    // Bob lost twice, the second time 280 behind, which is worth two points less.
    EXPECT_EQ(ann->state().money, kMoney + 2 * kPrize);
    EXPECT_EQ(ann->state().exp, kExp + kExpAtStake + kExpAtStake - 2);
    EXPECT_EQ(bob->state().money, kMoney - 2 * kBet);
    EXPECT_EQ(bob->state().exp, kExp - kExpAtStake - (kExpAtStake - 2));
}

TEST_F(Crash, WhenTheGameThatRunsTheServerClosesTheOthersMeetInTheLobbyAgain) {
    if (!isLocalPortFree()) GTEST_SKIP() << "a room server already runs on this machine";
    auto host = std::make_unique<Device>(DeviceOptions{.server = ""});
    host->waitUntil(
        [](const DeviceState& state) { return state.connection == static_cast<int>(State::InLobby); });

    ann = &arrive({.name = "Ann"});
    bob = &arrive({.name = "Bob"});
    for (Device* player : {ann, bob}) {
        player->options.server = "";
        restart(*player);
    }
    room = createRoom(*ann);
    enter(*bob);
    awaitText(*ann, "Bob");
    startGame();
    play("a3a4");

    host.reset();
    for (Device* player : {ann, bob}) {
        awaitMessage(*player, "MESSAGE_RECONNECTION");
        player->press("LABEL_OK");
        awaitMessage(*player, "MESSAGE_REJOIN_FAIL");
        player->press("LABEL_OK");
        awaitLobby(*player);
        EXPECT_EQ(player->state().screens, std::vector<std::string>{"lobby"});
        expectLost(*player);
    }
    room = createRoom(*bob);
    enter(*ann);
    awaitText(*bob, "Ann");
}

}  // namespace
