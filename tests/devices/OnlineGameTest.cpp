// Two players from Ready to the settlement, and what follows a game.

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "tests/devices/Match.h"

namespace {

using testing::IsEmpty;
using OnlineGame = Match;

TEST_F(OnlineGame, AMatePaysOnceAndTheOtherPlayerOpensTheNextGame) {
    begin(kQuickMate);
    expectWon(*ann);
    expectLost(*bob);
    // The winner gains less than the loser pays: 8,100 against a bet of 9,000. The experience
    // moves by 140 in this first game.
    EXPECT_TRUE(ann->state().showsText("+ $8.100"));
    EXPECT_TRUE(ann->state().showsText("- 140 exp"));

    passPause();
    startGame();
    // Turn 0 is Ann's and 1 is Bob's, so the second game opens with his pawn.
    EXPECT_EQ(ann->state().turn, 1);
    play("a6a5");

    // Bob is 280 behind now, which is worth two points more.
    confirm(*ann, "LABEL_LOSE");
    awaitEnd();
    expectMessage(*bob, "MESSAGE_RESIGN", "Ann");
    for (Device* player : {ann, bob}) restart(*player);
    // One win and one loss do not cancel out. Both players end at 8,100 - 9,000, which is 900
    // below their start. The experience does not cancel out either: Ann gains 140 and then loses
    // 142, which leaves her at -2 and Bob at +2.
    EXPECT_EQ(ann->state().money, kMoney + kPrize - kBet);
    EXPECT_EQ(ann->state().exp, kExp - 2);
    EXPECT_EQ(bob->state().money, kMoney - kBet + kPrize);
    EXPECT_EQ(bob->state().exp, kExp + 2);

    bob->press("BtnLeaderboard.png");
    awaitMessage(*bob, "SANDBOX_LEADERBOARD_TEXT");
    EXPECT_EQ(std::ranges::count(bob->state().texts, "302"), 2) << "on his card and on the leaderboard";
}

// The parameter is the game type that sitDown is given. One move is a helper of its own so that
// the test can stop at the first move that fails.
class OnlineGameOfType : public Match, public testing::WithParamInterface<const char*> {
protected:
    // Ann takes whatever she can and Bob does not, so that the game is short and has a winner as a rule.
    void playOneMove(std::minstd_rand& random) {
        // The turn is read from Ann's device alone, which is sound only because each call ends by
        // waiting until the two devices agree.
        Device& mover = ann->state().turn == 0 ? *ann : *bob;
        const DeviceState now = mover.state();
        const auto capture = std::ranges::find_if(
            now.moves, [&](const auto& move) { return now.board[move.toRow][move.toCol] != '.'; });
        // The engine is drawn from only when no capture is taken, so Ann's captures use up no
        // random number. The modulo relies on the mover having at least one move while the game
        // runs. The iterator points into the copy in `now`, which must therefore outlive this
        // call.
        mover.move(&mover == ann && capture != now.moves.end() ? *capture
                                                               : now.moves[random() % now.moves.size()]);
        // A move that promotes a pawn is complete only once a piece is picked, and the picture's
        // name depends on the mover's side. Left open, the question would hold up the game.
        if (mover.state().shows("upgradePawn")) {
            mover.press(&mover == ann ? "WhiteQueen_0.png" : "BlackQueen_0.png");
        }
        ASSERT_NE(mover.state().board, now.board);
        awaitAgreement();
    }
};

TEST_P(OnlineGameOfType, IsPlayedToItsEndOnMirroredBoardsAndSettledAlike) {
    sitDown({}, GetParam());
    startGame();
    std::minstd_rand random(3);
    // Dark chess turns its pieces at random, so a game can be short; none ends in four moves.
    for (int count = 0; ann->state().playing; ++count) {
        // The watcher comes in before the fifth move, so it has to catch up with a game under way.
        // The check of watchers.at(0) below needs the game to last that long.
        if (count == 4) joinAsWatcher();
        // An ASSERT inside the helper leaves only the helper. Without this wrapper the loop would
        // go on after a failed move, perhaps for ever.
        ASSERT_NO_FATAL_FAILURE(playOneMove(random));
    }
    awaitEnd();

    pass(1);
    const DeviceState end = ann->state();
    // The outcome is read off Ann's screen before the restarts below, since a random game has no
    // result known beforehand.
    const bool isDrawn = end.showsText(ann->text("LABEL_EFF_DRAW"));
    const bool annHasWon = end.showsText(ann->text("LABEL_EFF_WIN"));
    EXPECT_THAT(end.missing, IsEmpty());
    expectUnsettled(*watchers.at(0));
    for (Device* player : {ann, bob}) {
        restart(*player);
        (isDrawn ? expectUnsettled : annHasWon == (player == ann) ? expectWon : expectLost)(*player);
    }
}

INSTANTIATE_TEST_SUITE_P(, OnlineGameOfType, testing::Values("0", "1", "2"));

TEST_F(OnlineGame, APlayerWhoLeavesAReadyUnansweredForTenSecondsIsSentOut) {
    sitDown();
    ann->press("LABEL_READY");
    awaitMessage(*bob, "MESSAGE_COUNTDOWN_MY_READY");
    // Eight seconds fall short of the ten and the three that follow make eleven, so the two checks
    // enclose the limit.
    bob->step(8);
    EXPECT_TRUE(bob->state().shows("board"));
    bob->step(3);
    EXPECT_TRUE(bob->state().shows("lobby"));
    awaitMessage(*ann, "MESSAGE_WAITING_FOR_OPPONENT");
}

TEST_F(OnlineGame, AClockThatRunsOutLosesOnBothDevicesAndAnEarlyReadyIsKept) {
    sitDown({"10 s"});
    startGame();
    play("a3a4");
    // Only Bob's device moves on by eleven seconds, so his game is over while Ann's still runs.
    // That gap is what lets his Ready reach her in mid-game.
    bob->step(11);
    expectLost(*bob);
    bob->step(5);
    bob->press("LABEL_CANCEL");
    bob->press("LABEL_READY");
    // The chat line goes out after the Ready, so once Ann shows it, the Ready has reached her too,
    // and her game must not have ended on it.
    say(*bob, "again?");
    awaitText(*ann, "again?");
    EXPECT_TRUE(ann->state().playing);

    while (ann->state().playing) ann->step(1);
    expectWon(*ann);
    ann->press("LABEL_READY");
    // Bob presses nothing more here: the Ready he gave early has to count for this start.
    await([&] { return ann->state().playing && bob->state().playing; });
}

// Her clock has run out before the first move, and his waits a moment longer for a move that may be on
// its way. She leaves in that moment, and the game is still his.
TEST_F(OnlineGame, AClockRunOutBeforeTheFirstMoveWinsThoughTheLoserLeavesWhileTheRivalWaits) {
    sitDown({"10 s"});
    startGame();
    ann->step(11);
    expectLost(*ann);
    say(*ann, "bye");
    awaitText(*bob, "bye");
    bob->step(10);
    EXPECT_TRUE(bob->state().playing) << "a late move could still come";

    // On her device the game is over, so leaving takes a plain press with no question to confirm,
    // unlike leaving in mid-game.
    ann->press("LABEL_EXIT");
    awaitMessage(*bob, "MESSAGE_WAITING_FOR_OPPONENT");
    expectMessage(*bob, "MESSAGE_OPPONENT_LEAVING");
    expectWon(*bob);
    expectLost(*ann);
}

TEST_F(OnlineGame, LeavingLosesAGameWithAMoveAndVoidsTheRivalsGameBeforeTheFirst) {
    begin();
    // No move has been made, yet the two sides are treated differently: the one who leaves pays
    // the bet and the one who stays gets nothing.
    confirm(*bob, "LABEL_EXIT");
    awaitMessage(*ann, "MESSAGE_WAITING_FOR_OPPONENT");
    expectUnsettled(*ann);
    expectLost(*bob);

    bob = &arrive({"Cat"});
    enter(*bob);
    awaitText(*ann, "Cat");
    startGame();
    play("a3a4");
    confirm(*ann, "LABEL_EXIT");
    awaitMessage(*bob, "MESSAGE_OPPONENT_LEAVING");
    expectWon(*bob);
    expectLost(*ann);
    await([&] { return !ann->state().shows("message"); });
    EXPECT_TRUE(ann->state().shows("lobby"));
}

TEST_F(OnlineGame, ATakeBackIsAcceptedRefusedOrLeftToRunOutThreeTimesAGame) {
    begin("a3a4 a6a5");
    const auto position = ann->state().board;
    play("c3c4");
    const auto askBob = [&] {
        confirm(*ann, "LABEL_TAKE_BACK");
        awaitMessage(*bob, "MESSAGE_ASK_FOR_TAKEBACK");
    };

    askBob();
    bob->press("LABEL_CANCEL");
    awaitMessage(*ann, "MESSAGE_DENYING_TAKEBACK");
    ann->press("LABEL_OK");

    askBob();
    bob->step(10.1);
    EXPECT_FALSE(bob->state().shows("message"));
    awaitMessage(*ann, "MESSAGE_DENYING_TAKEBACK");
    ann->press("LABEL_OK");
    // The refused move stands, so it is still Bob's turn.
    EXPECT_EQ(ann->state().turn, 1);

    // A yes that comes after the asker has given up waiting still counts on both boards.
    askBob();
    ann->step(17);
    expectMessage(*ann, "MESSAGE_DENYING_TAKEBACK");
    bob->press("LABEL_OK");
    awaitAgreement();
    EXPECT_EQ(ann->state().board, position);

    play("e3e4");
    // The refused request, the one that ran out and the one granted late make three. Refusals
    // count as well, so the fourth press brings the limit at once instead of a question.
    ann->press("LABEL_TAKE_BACK");
    expectMessage(*ann, "MESSAGE_LIMIT_TAKEBACK", "3");
}

TEST_F(OnlineGame, ADrawIsRefusedLeftToRunOutOrAcceptedAndMovesNoCoin) {
    begin("a3a4");
    const auto offer = [&](Device& asker, Device& other) {
        confirm(asker, "LABEL_DRAW");
        awaitMessage(other, "MESSAGE_ASK_FOR_A_DRAW");
    };
    const auto awaitRefusal = [&](Device& asker) {
        awaitMessage(asker, "MESSAGE_DENYING_A_DRAW");
        asker.press("LABEL_OK");
    };

    offer(*ann, *bob);
    bob->press("LABEL_CANCEL");
    awaitRefusal(*ann);
    // The bar on asking again is the asker's own: Bob can still offer a draw in this game, and Ann
    // can once more in the next.
    ann->press("LABEL_DRAW");
    expectMessage(*ann, "MESSAGE_CANNOT_ASK_DRAW");

    offer(*bob, *ann);
    ann->step(10.1);
    awaitRefusal(*bob);
    EXPECT_TRUE(ann->state().playing && bob->state().playing);

    confirm(*ann, "LABEL_LOSE");
    awaitEnd();
    passPause();
    startGame();
    offer(*ann, *bob);
    bob->press("LABEL_OK");
    awaitMessage(*ann, "MESSAGE_ALLOWING_A_DRAW");
    // These are the balances that Ann's resignation in the first game left. The draw on top of it
    // must change neither.
    expectLost(*ann);
    expectWon(*bob);
}

// The quit question took the place of the wait, and the player went on: a notice when the wait runs out would
// come up between the taps of a move and take the second.
TEST_F(OnlineGame, AWaitForAnAnswerThatAnotherMessageReplacedRunsOutWithoutANotice) {
    begin();
    // In the background Bob gives no answer that could end Ann's wait before it runs out.
    bob->background();
    confirm(*ann, "LABEL_DRAW");
    ann->pressBack();
    ann->press("LABEL_CANCEL");
    ann->step(16);
    EXPECT_FALSE(ann->state().shows("message")) << ann->state();
}

TEST_F(OnlineGame, TheEndOfAGameClosesTheQuestionAndTheWaitOfAnOpenRequest) {
    sitDown({"10 s"});
    startGame();
    // Six of the ten seconds are gone when the question comes up. Ann's clock has four left and
    // the question would stay for ten, so the game ends while it is still open.
    pass(6);
    confirm(*bob, "LABEL_DRAW");
    awaitMessage(*ann, "MESSAGE_ASK_FOR_A_DRAW");
    for (Device* player : {ann, bob}) {
        while (player->state().playing) player->step(0.5);
        EXPECT_FALSE(player->state().shows("message")) << player->state();
    }
    expectLost(*ann);
    expectWon(*bob);
}

TEST_F(OnlineGame, ChatReachesTheRivalAndNoWatcher) {
    sitDown();
    Device& watcher = joinAsWatcher();
    say(*ann, "good luck");
    awaitText(*bob, "good luck");
    EXPECT_TRUE(ann->state().showsText("good luck"));

    bob->press("LABEL_CHAT");
    bob->press("Emotion_7.png");
    // The press succeeds only once the picture that Bob sent is on Ann's screen.
    await([&] { return ann->attempt("press Emotion_7.png").empty(); });

    ann->press("LABEL_READY");
    // Ann's Ready was sent after her chat line. Once the watcher shows it, a missing line was
    // withheld and is not merely late.
    await([&] { return watcher.state().showsText(watcher.text("LABEL_READY")); });
    EXPECT_FALSE(watcher.state().showsText("good luck"));
}

TEST_F(OnlineGame, ALoserWhoCannotPayAgainIsSentOutAndOfferedTheDailyBonus) {
    ann = &arrive({"Ann"});
    // The loss leaves Bob 500, too little for another bet of 9,000. The bonus of 1,000 then brings
    // him to the 1,500 awaited at the end.
    bob = &arrive({.name = "Bob", .money = kBet + 500});
    room = createRoom(*ann);
    enter(*bob);
    awaitText(*ann, "Bob");
    startGame();
    confirm(*bob, "LABEL_LOSE");
    bob->resize(1136, 640);
    bob->step(4.1);
    EXPECT_TRUE(bob->state().shows("lobby"));
    expectMessage(*bob, "MESSAGE_OUT_ROOM_MONEY");

    expectMessage(*bob, "MESSAGE_DAILY_BONUS", "1.000");
    awaitMessage(*bob, "SANDBOX_SHARE_TEXT");
    bob->press("LABEL_OK");
    await([&] { return bob->state().money == 1'500; });
}

TEST_F(OnlineGame, ABoughtSlotIsKeptAndAGameIsReplayedUnderItsOwnType) {
    sitDown({}, "2");
    startGame();
    const auto opening = ann->state().board;
    play("a3a4 a6a5 e3e4");
    const auto ending = ann->state().board;
    confirm(*bob, "LABEL_EXIT");
    awaitMessage(*ann, "MESSAGE_OPPONENT_LEAVING");
    ann->press("LABEL_OK");
    ann->press("LABEL_EXIT");
    awaitLobby(*ann);
    ann->press("Back.png");
    confirm(*ann, "BtnDarkChess.png");
    awaitMessage(*ann, "MESSAGE_SWITH_GAME_SUCCESSFULLY");
    ann->press("LABEL_OK");

    ann->press("LABEL_HISTORY");
    ann->press("LABEL_EMPTY_SLOT");
    expectMessage(*ann, "MESSAGE_NO_HISTORY");
    ann->press("Unlock for 5.000 coins");
    // The slot pressed is marked 5,000, but the one sold is the cheapest still locked, at 1,000.
    // After the restart the next price is therefore 3,000.
    expectMessage(*ann, "MESSAGE_CONFIRM_UNLOCK_HISTORY_SLOT", "1.000");
    EXPECT_EQ(ann->state().money, kMoney + kPrize - 1'000);

    ann->press("LABEL_EFF_WIN");
    ann->step(3);  // The advert.
    EXPECT_EQ(ann->state().board, ending);
    // Three moves were played, so the fourth step back must stay at the opening.
    for (int step = 0; step < 4; ++step) ann->press("LABEL_BACK");
    EXPECT_EQ(ann->state().board, opening);
    ann->press("LABEL_LIVE");
    EXPECT_EQ(ann->state().board, ending);
    ann->press("LABEL_EXIT");
    EXPECT_TRUE(ann->state().shows("history"));
    // Looking at a won game again must not pay its prize again.
    EXPECT_EQ(ann->state().money, kMoney + kPrize - 1'000);

    ann->press("Back.png");
    ann->press("LABEL_PRACTICE");
    EXPECT_EQ(ann->state().board[0], "RNBQKQBNR");
    restart(*ann);
    ann->press("LABEL_HISTORY");
    EXPECT_FALSE(ann->state().showsText("Unlock for 1.000 coins"));
    EXPECT_TRUE(ann->state().showsText("Unlock for 3.000 coins"));
}

TEST_F(OnlineGame, AResultCanBeSharedOrTheOfferTurnedOffAndNeitherLeavesAnythingBehind) {
    begin();
    confirm(*bob, "LABEL_LOSE");
    awaitEnd();
    pass(5);
    // Bob closes his offer with the button that turns such offers off, while Ann accepts hers.
    // After the second game only she is asked.
    expectMessage(*bob, "MESSAGE_SHARE_RESULT_LOSE", "", "LABEL_OPTION");
    expectMessage(*ann, "MESSAGE_SHARE_RESULT_WIN");
    awaitText(*ann, "Ann beat Bob");
    ann->press("LABEL_OK");
    pass(1);

    startGame();
    confirm(*ann, "LABEL_LOSE");
    awaitEnd();
    // This closes the notice that Ann has resigned, which would otherwise be the message that the
    // check below finds.
    bob->press("LABEL_OK");
    pass(5);
    EXPECT_FALSE(bob->state().shows("message"));
    expectMessage(*ann, "MESSAGE_SHARE_RESULT_LOSE", "", "LABEL_CANCEL");

    // The window is first minimised long after the share. The next refused join is then no failed rejoin.
    const std::int64_t money = ann->state().money;
    room = createRoom(arrive({"Zoe"}), {"2"});
    enter(arrive({"Yan"}));
    ann->press("LABEL_EXIT");
    awaitLobby(*ann);
    ann->background();
    ann->foreground();
    // The press is repeated until the new room is there for Ann to choose.
    await([&] { return ann->attempt("press " + room).empty(); });
    awaitMessage(*ann, "MESSAGE_GAME_FULL");
    EXPECT_EQ(ann->state().money, money);
}

}  // namespace
