// Broken connections and minimised windows in mid-game.

#include <string>

#include "RoomClient/State.h"
#include "tests/devices/Match.h"

namespace {

using OnlineRejoin = Match;

TEST_F(OnlineRejoin, APlayerComesBackOnEitherTurnAndLearnsWhatWasRevealedMeanwhile) {
    sitDown({}, "2");
    startGame();
    dropConnection(*ann);
    ann->pressBack();  // The question whether to quit must not cost her the way back.
    ann->press("LABEL_CANCEL");
    comeBack(*ann);
    say(*bob, "there you are");
    awaitText(*ann, "there you are");
    play("b2b9");

    dropConnection(*ann);
    tapMove(*bob, "b2b9");
    comeBack(*ann);
    awaitAgreement();
    play("a3a4 a6a5");
}

TEST_F(OnlineRejoin, APlayerWhoIsBackCannotMoveUntilTheRivalHasAnswered) {
    begin();
    const auto opening = ann->state().board;
    bob->background();
    dropConnection(*ann);
    comeBack(*ann);
    tapMove(*ann, "a3a4");
    EXPECT_EQ(ann->state().board, opening);

    bob->foreground();
    say(*bob, "go on");
    awaitText(*ann, "go on");
    play("a3a4");
}

TEST_F(OnlineRejoin, WhenBothWereAwayEveryoneFollowsTheFirstOneBack) {
    begin("a3a4");
    Device& watcher = joinAsWatcher();
    awaitAgreement();
    const auto position = ann->state().board;
    dropConnection(*ann);
    tapMove(*bob, "a3a4");
    await([&] { return watcher.state().board != position; });
    dropConnection(*bob);

    comeBack(*ann);
    comeBack(*bob);
    awaitAgreement();
    EXPECT_EQ(ann->state().board, position);
    play("c6c5 c3c4");
}

TEST_F(OnlineRejoin, AGameThatEndedMeanwhileIsSettledAlikeEvenIfTheWinnerDropsToo) {
    begin("b2e2 d9e8 e2e6 e8d9 h2h4 a6a5");
    dropConnection(*bob);
    tapMove(*ann, "h4e4");
    expectWon(*ann);
    dropConnection(*ann);

    comeBack(*bob);
    comeBack(*ann);
    awaitEnd();
    expectWon(*ann);
    expectLost(*bob);
}

TEST_F(OnlineRejoin, APlayerWhoDropsAfterReadyComesBackToTheGameThatTheRivalStarted) {
    sitDown();
    bob->press("LABEL_READY");
    awaitMessage(*ann, "MESSAGE_COUNTDOWN_MY_READY");
    dropConnection(*bob);
    ann->press("LABEL_READY");
    tapMove(*ann, "a3a4");
    comeBack(*bob);
    awaitAgreement();
    play("a6a5");
}

// He stays minimised with his rejoin on its way until his seat is gone: the long absence makes him leave,
// and the room refuses the rejoin afterwards. Nothing is then on its way to him.
TEST_F(OnlineRejoin, ARejoinRefusedAfterTheLongAbsenceThatGaveItUpLeavesNoWaitOnScreen) {
    sitDown({"10 s"});
    startGame();
    Device& watcher = joinAsWatcher();
    ann->background();
    dropConnection(*bob);
    bob->press("LABEL_OK");
    bob->waitForText("MESSAGE_JOINING_ROOM");
    bob->background();
    awaitMessage(watcher, "MESSAGE_BECOMING_PLAYER");
    bob->step(11);
    bob->foreground();
    awaitLobby(*bob);
    await([&] { return !bob->pump().busy; });
    EXPECT_FALSE(bob->state().shows("message")) << bob->state();
}

TEST_F(OnlineRejoin, ADropWithNoTimeLeftToComeBackLosesAtOnce) {
    begin("a3a4");
    bob->step(55);
    bob->cut();
    awaitMessage(*bob, "MESSAGE_DISCONNECTED");
    EXPECT_TRUE(bob->state().shows("lobby"));
    expectLost(*bob);
    ann->step(63);
    expectWon(*ann);
}

TEST_F(OnlineRejoin, GivingUpOrFindingTheRoomGoneLosesTheGameOnce) {
    begin("a3a4");
    server.kill();
    for (Device* player : {ann, bob}) {
        awaitMessage(*player, "MESSAGE_RECONNECTION");
        player->press("LABEL_OK");
        awaitText(*player, player->text("LABEL_CANCEL"));
        EXPECT_TRUE(player->state().playing);
    }

    ann->press("LABEL_CANCEL");
    EXPECT_TRUE(ann->state().shows("portal"));
    expectLost(*ann);

    server.restart();
    bob->press("LABEL_OK");
    awaitMessage(*bob, "MESSAGE_REJOIN_FAIL");
    EXPECT_TRUE(bob->state().shows("lobby"));
    expectLost(*bob);
    for (Device* player : {ann, bob}) {
        restart(*player);
        expectLost(*player);
    }
}

TEST_F(OnlineRejoin, AShortAbsenceCostsTimeAndALongOneTheGameAndTheSeat) {
    begin("a3a4");
    const auto stayAway = [&](double seconds) {
        bob->background();
        bob->step(seconds);
        bob->foreground();
    };
    stayAway(30);
    EXPECT_TRUE(bob->state().playing);
    EXPECT_TRUE(bob->state().showsText("14':2") || bob->state().showsText("14':30s")) << bob->state();

    stayAway(31);
    expectLost(*bob);
    EXPECT_TRUE(bob->state().shows("lobby"));
    awaitMessage(*ann, "MESSAGE_OPPONENT_LEAVING");
    expectWon(*ann);
}

TEST_F(OnlineRejoin, ARivalWhoResignedDuringALongAbsenceIsTheOneWhoLost) {
    begin("a3a4");
    Device& watcher = joinAsWatcher();
    awaitAgreement();
    ann->background();
    confirm(*bob, "LABEL_LOSE");
    awaitMessage(watcher, "MESSAGE_RESIGN");
    ann->step(70);
    ann->foreground();
    expectWon(*ann);
    expectLost(*bob);
}

TEST_F(OnlineRejoin, AWinOnTimeIsBelievedByARivalWhoNeverGotTheLastMove) {
    begin("a3a4 a6a5");
    dropConnection(*bob);
    tapMove(*ann, "c3c4");
    ann->step(63);
    expectWon(*ann);
    dropConnection(*ann);

    comeBack(*bob);
    comeBack(*ann);
    await([&] { return !bob->state().playing || bob->state().turn == 0; });
    expectLost(*bob);
}

// Bob runs no frame between her board state, her result and her departure, so all three come in one.
TEST_F(OnlineRejoin, AClockThatRanOutWhileAwayStillLosesWhenTheWinnerLeavesRightAfterSayingSo) {
    begin("a3a4");
    dropConnection(*bob);
    ann->step(59.5);
    bob->press("LABEL_OK");
    bob->waitUntil([](const DeviceState& state) {
        return state.connection == static_cast<int>(State::InRoom) && !state.shows("message");
    });

    ann->step(3);
    expectWon(*ann);
    ann->press("LABEL_EXIT");
    ann->waitForScreen("lobby");
    await([&] { return !bob->state().playing; });
    expectLost(*bob);
}

// Bob is minimised during the start, before his clocks run. His time counts all the same.
TEST_F(OnlineRejoin, AShortAbsenceDuringTheStartCostsTimeAllTheSame) {
    sitDown();
    pressReady();
    bob->background();
    bob->step(30);
    bob->foreground();
    bob->step(3);
    EXPECT_TRUE(bob->state().playing);
    EXPECT_TRUE(bob->state().showsText("14':2")) << bob->state();
}

// Bob misses part of the start: he comes back into the game that Ann started on his Ready, or out of the
// background. His clocks wait for the rest of it as hers do, so leaving in it costs him nothing, as it
// would cost her nothing, and her game is void when he goes.
struct MissedStart {
    const char* name;
    bool minimised;  // Else his line broke after his Ready.
};

class OnlineMissedStart : public Match, public testing::WithParamInterface<MissedStart> {};

TEST_P(OnlineMissedStart, LeavesFreeInTheRestOfTheStartAsTheRivalCould) {
    sitDown();
    if (GetParam().minimised) {
        pressReady();
        bob->background();
        bob->step(0.5);
        bob->foreground();
    } else {
        bob->press("LABEL_READY");
        awaitMessage(*ann, "MESSAGE_COUNTDOWN_MY_READY");
        dropConnection(*bob);
        ann->press("LABEL_READY");
        // Her start runs only with her frames, while he finds his way back to the room.
        bob->press("LABEL_OK");
        bob->waitUntil([](const DeviceState& state) {
            return state.connection == static_cast<int>(State::InRoom) && !state.shows("message");
        });
        await([&] { return bob->state().playing; });
    }
    bob->press("LABEL_EXIT");
    awaitLobby(*bob);
    await([&] { return !ann->state().playing; });
    expectUnsettled(*bob);
    expectUnsettled(*ann);
}

INSTANTIATE_TEST_SUITE_P(, OnlineMissedStart,
                         testing::Values(MissedStart{"BackOnItsLine", false}, MissedStart{"Minimised", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineRejoin, ARivalWhoConcededAndLeftMeanwhileStillPaysTheWinner) {
    begin("a3a4 a6a5");
    ann->step(61);
    expectLost(*ann);
    say(*ann, "too slow");
    awaitText(*bob, "too slow");
    dropConnection(*bob);
    ann->press("LABEL_EXIT");
    awaitLobby(*ann);

    bob->press("LABEL_OK");
    awaitMessage(*bob, "MESSAGE_OPPONENT_LEAVING");
    expectWon(*bob);
}

TEST_F(OnlineRejoin, TheOfferToShareDoesNotTakeThePlaceOfTheWayBack) {
    begin("a3a4");
    bob->background();
    confirm(*ann, "LABEL_LOSE");
    dropConnection(*ann);
    ann->step(6);
    expectMessage(*ann, "MESSAGE_RECONNECTION");
}

TEST_F(OnlineRejoin, TheTimeAwayCountsFromTheFirstDrop) {
    begin("a3a4");
    bob->step(15);
    dropConnection(*bob);
    bob->step(30);
    // The next connection breaks as well, before the room is reached.
    bob->press("LABEL_OK");
    await([&] { return bob->attempt("cut").empty(); });
    awaitMessage(*bob, "MESSAGE_RECONNECTION");
    ann->background();  // Her answer would overwrite his clocks.
    comeBack(*bob);
    await([&] { return !bob->state().showsText("14':4"); });
    EXPECT_TRUE(bob->state().showsText("14':1")) << bob->state();
}

// Bob stays minimised until his time is up. Ann wins on his clock and leaves, and he hears both at once as
// he comes back, before his absence is charged: by his clock, which counts the time away, her claim is right,
// and her empty seat then wins him nothing.
struct LongAbsence {
    const char* name;
    bool clocksRun;         // Else he goes in the two seconds of the start.
    const char* opening;    // Before he goes.
    const char* meanwhile;  // Ann's move while he is away.
};

class OnlineLongAbsence : public Match, public testing::WithParamInterface<LongAbsence> {};

TEST_P(OnlineLongAbsence, LosesTheGameThatTheRivalWonOnTheClockAndLeftMeanwhile) {
    const LongAbsence& absence = GetParam();
    sitDown();
    absence.clocksRun ? startGame() : pressReady();
    play(absence.opening);
    bob->background();
    if (*absence.meanwhile != 0) tapMove(*ann, absence.meanwhile);
    while (ann->state().playing) ann->step(1);
    expectWon(*ann);
    ann->press("LABEL_EXIT");
    awaitLobby(*ann);
    bob->step(70);
    bob->foreground();
    await([&] { return !bob->state().playing; });
    expectLost(*bob);
}

INSTANTIATE_TEST_SUITE_P(, OnlineLongAbsence,
                         testing::Values(LongAbsence{"OnHisTurn", true, "a3a4", ""},
                                         LongAbsence{"OnHerTurn", true, "a3a4 a6a5", "c3c4"},
                                         LongAbsence{"FromTheStart", false, "", "a3a4"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ann's draw offer waits for Bob's answer while he stays minimised until his turn is up: the turn that he
// had as he went, or the one that her move gave him meanwhile. Her question is no way out once he is back.
// Both devices end the game on the clock, alike, and each pays once, a restart included.
struct AbsenceFromAnOffer {
    const char* name;
    const char* opening;    // Before he goes.
    bool offersFirst;       // Else she offers while he is away.
    const char* meanwhile;  // Ann's move as he goes.
    int seconds;            // Of his absence, on both devices.
};

class OnlineAbsenceFromAnOffer : public Match, public testing::WithParamInterface<AbsenceFromAnOffer> {};

TEST_P(OnlineAbsenceFromAnOffer, LosesOnceAndTheRivalWinsOnce) {
    const AbsenceFromAnOffer& absence = GetParam();
    begin(absence.opening);
    const auto offer = [&] { confirm(*ann, "LABEL_DRAW"); };
    if (absence.offersFirst) {
        offer();
        awaitMessage(*bob, "MESSAGE_ASK_FOR_A_DRAW");
    }
    bob->background();
    if (*absence.meanwhile != 0) tapMove(*ann, absence.meanwhile);
    if (!absence.offersFirst) offer();
    pass(absence.seconds);
    bob->foreground();
    // His time is up on his own clock at once, and on hers within the grace that she gives a late move.
    pass(4);
    expectLost(*bob);
    expectWon(*ann);
    restart(*bob);
    restart(*ann);
    expectLost(*bob);
    expectWon(*ann);
}

INSTANTIATE_TEST_SUITE_P(
    , OnlineAbsenceFromAnOffer,
    testing::Values(AbsenceFromAnOffer{"OfferedOnHisTurnBeforeHeWent", "a3a4", true, "", 61},
                    AbsenceFromAnOffer{"OfferedOnHisTurnWhileHeWasAway", "a3a4", false, "", 61},
                    AbsenceFromAnOffer{"OfferedAsHerMoveGaveHimTheTurn", "a3a4 a6a5", false, "c3c4", 61},
                    AbsenceFromAnOffer{"OfferedAsHerMoveGaveHimTheTurnThatEndsAsHeIsBack", "a3a4 a6a5", false,
                                       "c3c4", 59}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
