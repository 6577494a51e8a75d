// A scripted client, in the rival's seat or watching, against an honest device.

#include <cmath>
#include <limits>

#include "RoomClient/NetworkLogic.h"
#include "game/BoardState.h"
#include "game/GameEvents.h"
#include "game/Properties.h"
#include "rules/LogicManager.h"
#include "tests/devices/Match.h"

namespace {

using RoomService::Common::Byte;

struct Forgery {
    const char* what;
    GameEventCode code;
    Hashtable payload{};
};

// Points are the sender's: its pawn on the left, one step up.
constexpr Move kPawnStep{{3, 0}, {4, 0}};

// With both clocks full, as read at `serviceTime`.
Hashtable stateOf(const LogicManager& rules, int serviceTime = 0) {
    return encodeBoardState({.serviceTime = serviceTime,
                             .sides = {{{.countdown = 60, .time = 900}, {.countdown = 60, .time = 900}}},
                             .board = rules.takeSnapshot()});
}

Hashtable boardAfterAMove() {
    LogicManager rules;
    rules.initNewGame(0);
    rules.applyMove({{3, 8}, {4, 8}}, "", "");
    return stateOf(rules);
}

class OnlineForgery : public Match {
protected:
    NetworkLogic& connectForger() {
        NetworkLogic& forger =
            forgers.emplace_back(RoomServiceSettings{.nameServerAddress = server.address()});
        forger.client.setAutoJoinLobby(false);
        forger.client.getLocalPlayer().setName("id-of-Ann");  // An id proves nothing.
        forger.connect("forger" + std::to_string(forgers.size()));
        pumpUntil([&] { return forger.getState() == State::Connected; });
        return forger;
    }

    NetworkLogic& sneakIn() {
        NetworkLogic& forger = connectForger();
        forger.client.opJoinRoom(room);
        pumpUntil([&] { return forger.getState() == State::InRoom; });
        return forger;
    }

    // A room of Chinese chess at the beginners' largest bet.
    NetworkLogic& openRoom(const std::string& name) {
        NetworkLogic& forger = connectForger();
        room = name;
        forger.opCreateRoom(room, "ZozadedOvereD2", 5,
                            encodeRoom({.bet = static_cast<int>(kBet), .timeIndex = 2}), roomPropertyNames(),
                            60'000);
        pumpUntil([&] { return forger.getState() == State::InRoom; });
        return forger;
    }

    void pumpUntil(const std::function<bool()>& condition) {
        await([&] {
            for (NetworkLogic& forger : forgers) forger.run();
            return condition();
        });
    }

    static void send(NetworkLogic& forger, GameEventCode code, const Hashtable& payload = {},
                     std::span<const int> targets = {}) {
        forger.sendEvent(static_cast<Byte>(code), payload, 0, true, targets);
        forger.run();
    }

    // Returns when Ann has heard all that the rival has sent.
    void flush() {
        const std::string line = "line " + std::to_string(++lines) + ".";
        send(*rival, GameEventCode::Chat, encodeChat(line));
        pumpUntil([&] { return ann->state().showsText(line); });
    }

    // Ann has made the room and pressed Ready, and the rival has said nothing yet.
    void sitDownReady() {
        ann = &arrive({"Ann"});
        room = createRoom(*ann);
        rival = &sneakIn();
        flush();
        ann->press("LABEL_READY");
    }

    // `choices` are buttons of the create-room dialog.
    void sitDownWithForger(const std::vector<std::string>& choices = {}) {
        ann = &arrive({"Ann"});
        room = createRoom(*ann, choices);
        rival = &sneakIn();
        send(*rival, GameEventCode::Ready, encodeReady({7, std::nullopt}));
        flush();
        ann->press("LABEL_READY");
        ann->step(3);
        ASSERT_EQ(ann->state().turn, 0) << "only the master client counts the games";
    }

    void expectNoEffect(const std::vector<Forgery>& forgeries) {
        const DeviceState before = ann->state();
        for (const Forgery& forgery : forgeries) {
            send(*rival, forgery.code, forgery.payload);
            flush();
            expectSame(before, forgery.what);
        }
    }

    void expectSame(const DeviceState& before, const char* what) {
        const DeviceState now = ann->state();
        EXPECT_EQ(std::tie(now.playing, now.board, now.turn, now.money, now.screens),
                  std::tie(before.playing, before.board, before.turn, before.money, before.screens))
            << what;
    }

    // The opening as the rival sees it now, in answer to her last return as the room has numbered it.
    Hashtable answerToHerReturn() {
        LogicManager rules;
        rules.initNewGame(0);
        BoardState state{.serviceTime = rival->client.getServerTime(),
                         .sides = {{{.countdown = 60, .time = 900}, {.countdown = 60, .time = 900}}},
                         .board = rules.takeSnapshot()};
        const auto& room = rival->client.getCurrentlyJoinedRoom();
        state.answeredReturn =
            decodeReturn(room.getPlayerForNumber(room.getMasterClientID())->getCustomProperties());
        return encodeBoardState(state);
    }

    NetworkLogic* rival = nullptr;

private:
    std::deque<NetworkLogic> forgers;
    int lines = 0;
};

TEST_F(OnlineForgery, ARivalsForgedUntimelyIllegalOrMalformedEventsChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    using enum GameEventCode;
    expectNoEffect({
        {"a move out of turn", MoveChess, encodeMove({kPawnStep, 900})},
        {"a draw that nobody offered", AnswerADraw, encodeAnswer(true)},
        {"a claim to have won", GameResult, encodeResult({::GameResult::Win, 0})},
        {"a result of another game", GameResult, encodeResult({::GameResult::Draw, 5})},
        {"a board state unasked for", BoardState, boardAfterAMove()},
        {"a Ready in mid-game", Ready, encodeReady({})},
        {"an unknown event", static_cast<GameEventCode>(11)},
    });

    tapMove(*ann, "e3e4");
    const int kHuge = std::numeric_limits<int>::min();
    expectNoEffect({
        {"a take-back that nobody asked for", AnswerPreviousMove, encodeAnswer(true, 0)},
        {"an illegal move", MoveChess, encodeMove({{{3, 0}, {5, 0}}, 900})},
        {"a move of the other side's piece", MoveChess, encodeMove({{{6, 0}, {5, 0}}, 900})},
        {"a move from an empty point", MoveChess, encodeMove({{{4, 4}, {5, 4}}, 900})},
        {"a move off the board", MoveChess, encodeMove({{{kHuge, 0}, {4, 99}}, 900})},
        {"a promotion in Chinese chess", MoveChess, encodeMove({{{3, 0}, {4, 0}, ChessType::Rook}, 900})},
        {"a short move", MoveChess, {{Byte{0}, std::vector<int>{0, 3, 0}}}},
        {"a move of text", MoveChess, {{Byte{0}, "0 3 0 4"}}},
        {"an empty move", MoveChess},
    });

    // A legal move counts, and the absurd time that comes with it does not.
    send(*rival, MoveChess, encodeMove({kPawnStep, 1e9F}));
    flush();
    ann->step(30);
    EXPECT_TRUE(ann->state().playing);
    EXPECT_EQ(ann->state().turn, 0);

    send(*rival, Resignation);
    flush();
    const std::int64_t money = ann->state().money;
    EXPECT_EQ(money, kMoney + kPrize);
    expectNoEffect({{"a second resignation", Resignation}});
}

// The rival's move tells the time it has left, and what her device charged it beyond that went by on the
// way, for her. A move can leave no more than the rival had as its turn began: time it claims to have saved
// in an earlier turn would be charged to her.
TEST_F(OnlineForgery, AMoveLeavesTheRivalNoMoreTimeThanItHadAsItsTurnBegan) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    tapMove(*ann, "e3e4");
    ann->step(40);
    send(*rival, GameEventCode::MoveChess, encodeMove({kPawnStep, 860}));
    flush();
    tapMove(*ann, "e4e5");
    send(*rival, GameEventCode::MoveChess, encodeMove({{{4, 0}, {5, 0}}, 900}));
    flush();
    ann->step(25);
    EXPECT_TRUE(ann->state().playing) << ann->state();
}

// Her take-back is granted on a slow line. The rival's clock has stood since its yes, and hers has run for
// as long there: the answer tells her so, as a move would.
TEST_F(OnlineForgery, AGrantedTakeBackChargesTheAskerTheTimeItSpentOnTheWay) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger({"10 s"}));
    constexpr float kRivalsTime = 300;
    tapMove(*ann, "e3e4");
    send(*rival, GameEventCode::MoveChess, encodeMove({kPawnStep, kRivalsTime}));
    flush();
    tapMove(*ann, "c3c4");
    confirm(*ann, "LABEL_TAKE_BACK");
    ann->step(4);
    send(*rival, GameEventCode::AnswerPreviousMove, encodeAnswer(true, kRivalsTime));
    flush();
    ASSERT_EQ(ann->state().turn, 0) << ann->state();
    ann->step(6.5);
    const DeviceState state = ann->state();
    EXPECT_FALSE(state.playing) << state;
    EXPECT_EQ(state.money, kMoney - kBet);
}

// While this player's Ready stands, the rival starts their game by a Ready of its own. A board state could
// only be that of a game with another player, sent to this one as to a watcher.
TEST_F(OnlineForgery, ABoardStateStartsNoGameWhileThePlayersReadyStands) {
    sitDownReady();
    expectNoEffect({{"a state of a game with someone else", GameEventCode::BoardState, boardAfterAMove()}});
}

TEST_F(OnlineForgery, AWatcherHasNoSay) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    tapMove(*ann, "e3e4");
    confirm(*ann, "LABEL_DRAW");
    NetworkLogic& watcher = sneakIn();
    const DeviceState before = ann->state();

    using enum GameEventCode;
    send(watcher, MoveChess, encodeMove({kPawnStep, 900}));
    send(watcher, AnswerADraw, encodeAnswer(true));
    send(watcher, AskForADraw);
    send(watcher, BoardState, boardAfterAMove());
    send(watcher, GameResult, encodeResult({::GameResult::Lose, 0}));
    send(watcher, Resignation);
    send(watcher, Chat, encodeChat("heckle"));
    watcher.opLeaveRoom();
    pumpUntil([&] { return !watcher.client.getIsInGameRoom() && watcher.getState() != State::LeavingRoom; });
    flush();

    expectSame(before, "a watcher's events");
    EXPECT_FALSE(ann->state().showsText("heckle"));
    EXPECT_FALSE(ann->state().showsText(ann->text("MESSAGE_ASK_FOR_A_DRAW")));
}

TEST_F(OnlineForgery, APlayerWhoComesBackTakesOnlyAPossibleBoardState) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    dropConnection(*ann);
    comeBack(*ann);

    Hashtable kingless = boardAfterAMove();
    kingless.put(Byte{1}, Hashtable{});
    expectNoEffect({{"a side without pieces", GameEventCode::BoardState, kingless},
                    {"a result that is none", GameEventCode::GameResult, {{Byte{0}, 3}}}});

    send(*rival, GameEventCode::BoardState, boardAfterAMove());
    flush();
    EXPECT_EQ(ann->state().board[4], "........P");
}

// The rival heard her Ready before her return and started their game on it, but heard of the return only
// after it had said a result of the last game: its word that the answer to a return of its own had come. Its
// answer to hers is the state of the game that her Ready started, and until that comes she starts no other
// game and makes no move, which the state would undo.
TEST_F(OnlineForgery, AResultThatTheRivalSaidBeforeItHeardOfTheReturnIsNoAnswerToIt) {
    sitDownReady();
    dropConnection(*ann);
    comeBack(*ann);
    send(*rival, GameEventCode::GameResult, encodeResult({::GameResult::Draw, -1}));
    send(*rival, GameEventCode::Ready, encodeReady({std::nullopt, std::nullopt}));
    flush();
    ann->press("LABEL_READY");
    tapMove(*ann, "e3e4");
    EXPECT_FALSE(ann->state().playing) << ann->state();

    LogicManager rules;
    rules.initNewGame(0);
    send(*rival, GameEventCode::BoardState, stateOf(rules, rival->client.getServerTime()));
    flush();
    tapMove(*ann, "e3e4");
    const DeviceState state = ann->state();
    EXPECT_TRUE(state.playing) << state;
    EXPECT_EQ(state.board[4], "....P....") << state;
}

// The rival's return withdraws its Ready alone. Hers stands, and she says it again, since it may have been
// lost on the rival's line, or have been sent before she heard of the return and reach the rival after it.
TEST_F(OnlineForgery, TheReadyOfThePlayerWhoStayedStandsAcrossTheRivalsReturn) {
    sitDownReady();
    rival->disconnect();
    pumpUntil([&] { return rival->getState() == State::Disconnected; });
    rival->connect("forger1");
    pumpUntil([&] { return rival->getState() == State::Connected; });
    ASSERT_TRUE(rival->opRejoinLastRoom());
    pumpUntil([&] { return rival->getState() == State::InRoom; });
    send(*rival, GameEventCode::Ready, encodeReady({std::nullopt, std::nullopt}));
    pumpUntil([&] { return ann->state().playing; });
}

// What the rival says while she waits for its state is kept, to be heard should the state never come. More
// than she can keep ends the wait as a broken line would, and her return asks for a state again.
TEST_F(OnlineForgery, APlayerWhoHearsTooMuchWhileWaitingForTheStateComesBackAgain) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    dropConnection(*ann);
    comeBack(*ann);
    for (int i = 0; i < 65; ++i) send(*rival, GameEventCode::AskPreviousMove);
    pumpUntil([&] { return ann->state().showsText(ann->text("MESSAGE_RECONNECTION")); });
    comeBack(*ann);
    send(*rival, GameEventCode::BoardState, boardAfterAMove());
    flush();
    EXPECT_EQ(ann->state().board[4], "........P");
}

// Her line breaks again while she waits for the rival's state, and the state that answers her next return is
// lost as well before the rival goes. What it said before the second break is still all there is to hear.
TEST_F(OnlineForgery, WhatTheRivalSaidBeforeASecondBreakIsHeardWhenNoStateComes) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    tapMove(*ann, "e3e4");
    dropConnection(*ann);
    comeBack(*ann);
    send(*rival, GameEventCode::MoveChess, encodeMove({kPawnStep, 900}));
    flush();
    dropConnection(*ann);
    comeBack(*ann);
    rival->disconnect();
    pumpUntil([&] { return ann->state().board[5] == "........p"; });
    EXPECT_EQ(ann->state().turn, 0);
}

// The rival's answer to her return comes late on its line, after she has broken off and come back again. It
// knows nothing of what she might have done in between on an answer to a still earlier return, so she waits
// for the answer to her last return.
TEST_F(OnlineForgery, APlayerWhoCameBackTwiceTakesOnlyTheAnswerToHerLastReturn) {
    ASSERT_NO_FATAL_FAILURE(sitDownWithForger());
    const DeviceState before = ann->state();
    dropConnection(*ann);
    comeBack(*ann);
    flush();
    const Hashtable late = answerToHerReturn();
    dropConnection(*ann);
    comeBack(*ann);
    flush();
    send(*rival, GameEventCode::BoardState, late);
    flush();
    tapMove(*ann, "e3e4");
    expectSame(before, "the answer to an earlier return");

    send(*rival, GameEventCode::BoardState, answerToHerReturn());
    flush();
    tapMove(*ann, "e3e4");
    EXPECT_NE(ann->state().board, before.board);
}

// The master client may rewrite the room's bet at any time, and the room server relays it.
TEST_F(OnlineForgery, AGameIsSettledAtTheBetThatThePanelShowedWhenItBegan) {
    ann = &arrive({"Ann"});
    rival = &openRoom("4242");
    enter(*ann);
    const auto showsBet = [&](const std::string& amount) {
        return ann->state().showsText(ann->text("LABEL_BET") + ": " + amount);
    };
    ASSERT_TRUE(showsBet("$9.000"));

    const auto changeBet = [&](int bet) {
        rival->client.getCurrentlyJoinedRoom().addCustomProperties({{"C0", bet}});
        flush();
    };
    changeBet(12'000);
    EXPECT_TRUE(showsBet("$12.000")) << "between games the panel follows the room";
    ann->press("LABEL_READY");
    send(*rival, GameEventCode::Ready, encodeReady({0, std::nullopt}));
    pumpUntil([&] { return ann->state().playing; });
    changeBet(20'000);
    EXPECT_TRUE(showsBet("$12.000"));

    send(*rival, GameEventCode::Resignation);
    flush();
    EXPECT_FALSE(ann->state().playing);
    EXPECT_EQ(ann->state().money, kMoney + 10'800);
    EXPECT_TRUE(showsBet("$20.000")) << "for the next game";
}

// The rival says its Ready again to a player who comes back, and when it goes out late, from a device in the
// background, they may have begun their game on the first already. That Ready is spent on the game that
// runs: the next one starts only on a Ready of its own.
TEST_F(OnlineForgery, AReadyForTheGameThatRunsStartsNoNextGame) {
    ann = &arrive({"Ann"});
    rival = &openRoom("4244");
    enter(*ann);
    send(*rival, GameEventCode::Ready, encodeReady({0, std::nullopt, 0}));
    flush();
    ann->press("LABEL_READY");
    pumpUntil([&] { return ann->state().playing; });
    send(*rival, GameEventCode::Ready, encodeReady({0, std::nullopt, 0}));
    send(*rival, GameEventCode::Resignation);
    flush();
    ASSERT_FALSE(ann->state().playing);

    ann->step(6);
    ann->press("LABEL_CANCEL");
    ann->press("LABEL_READY");
    EXPECT_FALSE(ann->state().playing) << ann->state();

    send(*rival, GameEventCode::Ready, encodeReady({1, std::nullopt, 1}));
    pumpUntil([&] { return ann->state().playing; });
}

// A player who is ready tells a watcher who comes in, and the Ready that it sent to everybody before can
// arrive there too, late. Both players' second Ready after the start must not make their next move the
// first of a game that nobody plays.
TEST_F(OnlineForgery, AReadyHeardTwiceByAWatcherStartsNoOtherGame) {
    NetworkLogic& master = openRoom("4243");
    NetworkLogic& second = sneakIn();
    Device& twice = arrive({"Wim"});
    enter(twice);
    Device& once = arrive({"Vic"});
    enter(once);
    pumpUntil([&] { return master.client.getCurrentlyJoinedRoom().getPlayers().size() == 4; });
    const int masterActor = master.client.getLocalPlayer().getNumber();
    const int secondActor = second.client.getLocalPlayer().getNumber();
    // The first to come in has the lower number.
    std::array<int, 1> onlyTwice{std::numeric_limits<int>::max()};
    for (const Player* player : master.client.getCurrentlyJoinedRoom().getPlayers()) {
        const int actor = player->getNumber();
        if (actor != masterActor && actor != secondActor) onlyTwice[0] = std::min(onlyTwice[0], actor);
    }

    send(master, GameEventCode::Ready, encodeReady({0, secondActor, 0}));
    send(second, GameEventCode::Ready, encodeReady({std::nullopt, masterActor, 0}));
    pumpUntil([&] { return twice.state().playing && once.state().playing; });
    send(master, GameEventCode::Ready, encodeReady({0, secondActor, 0}), onlyTwice);
    send(second, GameEventCode::Ready, encodeReady({std::nullopt, masterActor, 0}), onlyTwice);
    send(master, GameEventCode::MoveChess, encodeMove({kPawnStep, 900}));
    // Two connections race to the server, and the second move must come after the first there.
    pumpUntil([&] { return once.state().board[4] == "P........"; });
    send(second, GameEventCode::MoveChess, encodeMove({kPawnStep, 900}));
    // The master's pawn on the left, and the other's on the right, one step up each.
    pumpUntil([&] { return once.state().board[4] == "P........" && once.state().board[5] == "........p"; });
    await([&] { return twice.state().board == once.state().board; });
    EXPECT_TRUE(twice.state().playing);
}

// The second answers a return that came before the watcher did with the result of their last game, and that
// answer goes out late, from a device that was in the background, after the master has started the next
// game on the second's Ready and moved. The watcher, which missed that Ready and joined the game at its
// first move, must not take the result for the end of the game.
TEST_F(OnlineForgery, WatcherWhoJoinedAtTheFirstMoveTakesNoAnswerToAnEarlierReturnForTheEnd) {
    NetworkLogic& master = openRoom("4244");
    NetworkLogic& second = sneakIn();
    const int masterActor = master.client.getLocalPlayer().getNumber();
    const int secondActor = second.client.getLocalPlayer().getNumber();
    send(second, GameEventCode::Ready, encodeReady({std::nullopt, masterActor, 2}));
    Device& watcher = arrive({"Wim"});
    enter(watcher);

    send(master, GameEventCode::Ready, encodeReady({2, secondActor, 2}));
    send(master, GameEventCode::MoveChess, encodeMove({kPawnStep, 900}));
    pumpUntil([&] { return watcher.state().playing && watcher.state().board[4] == "P........"; });
    send(second, GameEventCode::GameResult, encodeResult({::GameResult::Win, 1}));
    send(second, GameEventCode::MoveChess, encodeMove({kPawnStep, 900}));
    pumpUntil([&] { return watcher.state().board[5] == "........p"; });
    EXPECT_TRUE(watcher.state().playing);
}

}  // namespace
