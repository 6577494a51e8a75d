// A third device at the table.

#include "tests/devices/Match.h"

namespace {

using OnlineWatcher = Match;

TEST_F(OnlineWatcher, WhoCameInAfterARequestFollowsItsAnswerFromAnEarlierMove) {
    begin("b2b9 a9b9 a3a4");
    confirm(*ann, "LABEL_TAKE_BACK");
    awaitMessage(*bob, "MESSAGE_ASK_FOR_TAKEBACK");
    bob->background();  // Keeps the question open for however long the next device takes to start.
    Device& watcher = joinAsWatcher();
    awaitAgreement();

    // The watcher joined after three moves, so two steps back show the position after b2b9, with
    // the cannon on b9. The answer then has to take a3a4 out of the live game although an earlier
    // position is on screen.
    watcher.press("LABEL_BACK");
    watcher.press("LABEL_BACK");
    EXPECT_EQ(watcher.state().board[9], "rCbqkqbnr");
    bob->foreground();
    bob->press("LABEL_OK");
    awaitAgreement();
    expectMessage(watcher, "MESSAGE_ALLOWING_TAKEBACK");
    expectMessage(*ann, "MESSAGE_ALLOWING_TAKEBACK");

    // With a3a4 taken back it is Ann's turn again, so e3e4 is hers. Neither the watcher's tap nor
    // its look back may get in the way.
    tapMove(watcher, "c3c4");
    watcher.press("LABEL_BACK");
    play("e3e4 e6e5");
}

TEST_F(OnlineWatcher, WhoCameInBetweenTwoTakeBackRequestsFollowsTheAnswerToEach) {
    begin("b2b9 a9b9");
    const DeviceState before = ann->state();
    play("a3a4");
    confirm(*ann, "LABEL_TAKE_BACK");
    awaitMessage(*bob, "MESSAGE_ASK_FOR_TAKEBACK");
    bob->background();
    ann->step(16);  // Her wait gives up, and the request stays open.
    expectMessage(*ann, "MESSAGE_DENYING_TAKEBACK");
    confirm(*ann, "LABEL_TAKE_BACK");
    Device& watcher = joinAsWatcher();

    // Back at the game, Bob denies the first request by itself and grants the second.
    bob->foreground();
    expectMessage(*bob, "MESSAGE_ASK_FOR_TAKEBACK");
    awaitAgreement();
    // The position saved before a3a4. A watcher that took the denial of the first request for the
    // answer to the second would still have that pawn on row 4.
    EXPECT_EQ(watcher.state().board, before.board);
}

TEST_F(OnlineWatcher, WhoCameInAfterAReadyForTheNextGameSeesThatGameStart) {
    begin("a3a4");
    bob->step(62);  // His time runs out on his device, while Ann's game runs on.
    awaitMessage(*bob, "LABEL_EFF_LOSE");
    bob->step(6);
    bob->press("LABEL_CANCEL");
    bob->press("LABEL_READY");
    // Only Bob's device has ended the game, so his Ready falls into a game that Ann still plays.
    ASSERT_TRUE(ann->state().playing);
    joinAsWatcher();

    pass(62);
    awaitEnd();
    pass(6);
    ann->press("LABEL_CANCEL");
    ann->press("LABEL_READY");
    // Bob does not press Ready again: the one he gave early has to count.
    await([&] { return ann->state().playing && bob->state().playing; });
    play("a6a5");
}

TEST_F(OnlineWatcher, WhoTurnedTheBoardStaysTurnedWhenOthersJoinOrReturn) {
    begin("a3a4");
    Device& turned = joinAsWatcher();
    awaitAgreement();
    turned.press("LABEL_SWITCH_SIDE");
    watchers.clear();

    joinAsWatcher("Zoe");
    dropConnection(*ann);
    comeBack(*ann);
    play("i6i5 c3c4");
    // Turned, this board has to match Bob's, where an unturned watcher's matches Ann's.
    await([&] { return turned.state().board == bob->state().board; });

    confirm(*bob, "LABEL_LOSE");
    awaitMessage(turned, "MESSAGE_RESIGN");
    awaitMessage(turned, "LABEL_EFF_LOSE");
    expectUnsettled(turned);
}

TEST_F(OnlineWatcher, WhoMissedAReadyStartsAtTheFirstMoveOfEitherSide) {
    sitDown({}, "0");
    startGame();
    confirm(*ann, "LABEL_DRAW");
    awaitMessage(*bob, "MESSAGE_ASK_FOR_A_DRAW");
    bob->press("LABEL_OK");
    awaitEnd();
    passPause();

    ann->press("LABEL_READY");
    awaitMessage(*bob, "MESSAGE_COUNTDOWN_MY_READY");
    bob->background();
    Device& watcher = joinAsWatcher();
    bob->foreground();
    bob->press("LABEL_READY");
    await([&] { return ann->state().playing; });
    // After the drawn game the far side begins, so e8e6 is the first move that the watcher can
    // start on.
    play("e8e6 e1e3");
    EXPECT_TRUE(watcher.state().playing);
}

TEST_F(OnlineWatcher, WhoseClocksAreAheadEndsAGameOnTimeOnlyWhenAPlayerHas) {
    begin("a3a4");
    Device& watcher = joinAsWatcher();
    awaitAgreement();
    watcher.step(70);
    // Seventy seconds are more than a turn allows, but they passed on the watcher's device alone.
    ASSERT_TRUE(watcher.state().playing);
    play("a6a5");

    pass(64);
    awaitEnd();
}

TEST_F(OnlineWatcher, TakesTheSeatOfAPlayerWhoLeavesAndPlaysForCoins) {
    begin("a3a4");
    Device& watcher = joinAsWatcher();
    awaitAgreement();
    confirm(*ann, "LABEL_EXIT");
    awaitText(watcher, watcher.text("MESSAGE_BECOMING_PLAYER"));
    watcher.press("LABEL_OK");
    EXPECT_FALSE(watcher.state().watcher);
    expectUnsettled(watcher);
    awaitMessage(*bob, "MESSAGE_OPPONENT_LEAVING");
    expectWon(*bob);

    // Bob has the lowest number now, and so the first move.
    watchers.clear();
    // From here `ann` is Bob's device, which moves first, and `bob` is the former watcher's.
    ann = std::exchange(bob, &watcher);
    pass(6);
    ann->press("LABEL_CANCEL");
    startGame();
    play(kQuickMate);
    // Bob's device won twice, by Ann's departure and by the mate, while the newcomer paid one bet.
    // Points won by the mate pass between these two and cancel out, so the sum grows only by the
    // stake of the first game.
    EXPECT_EQ(ann->state().money, kMoney + 2 * kPrize);
    EXPECT_EQ(watcher.state().money, kMoney - kBet);
    EXPECT_EQ(ann->state().exp + watcher.state().exp, 2 * kExp + kExpAtStake);
}

TEST_F(OnlineWatcher, TheSharedResultNamesWhoPlayedEvenWhenAWatcherHasTakenTheLosersSeat) {
    begin("a3a4");
    Device& watcher = joinAsWatcher();
    awaitAgreement();
    confirm(*bob, "LABEL_LOSE");
    awaitEnd();
    bob->press("LABEL_EXIT");
    awaitText(watcher, watcher.text("MESSAGE_BECOMING_PLAYER"));
    watcher.press("LABEL_OK");
    // Ann must see the newcomer in Bob's seat first, or the old name in the result would prove
    // nothing.
    awaitText(*ann, "Wim");

    pass(5);
    expectMessage(*ann, "MESSAGE_SHARE_RESULT_WIN");
    awaitText(*ann, "Ann beat Bob");
}

TEST_F(OnlineWatcher, WhoSteppedBackSeesAPromotionInTheLivePosition) {
    sitDown({}, "0");
    startGame();
    Device& watcher = joinAsWatcher();
    play("a1a3 i8i7 a3a4 i7i6 a4a5 i6i5 a5a6 i5i4 a6a7 i4i3 a7b8 h8h7");
    watcher.press("LABEL_BACK");
    watcher.press("LABEL_BACK");
    // Two steps back from twelve moves, the watcher still sees the pawn on a7. In the live game it
    // stands on b8, from where it takes on a9 and becomes a knight.
    tapMove(*ann, "b8a9");
    ann->press("WhiteKnight_0.png");
    awaitAgreement();
    EXPECT_EQ(watcher.state().board[9][0], 'N');
}

}  // namespace
