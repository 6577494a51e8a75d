/*
 * Plays the life of a room against the server's rules in one process, from creation and joins
 * through drops, rejoins and property changes to its end. Frames are handed over directly, so an
 * answer is there when ask() returns, and time passes only in wait(), which lets a test stop a
 * millisecond short of a deadline. Events pile up in each client until take() or a clear removes
 * them, so a test may first have to discard what its setup caused. Entering yields the actor
 * number or else the error code, which is why one comparison covers both.
 */
#include <list>

#include "server/Properties.h"
#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

class RoomTest : public RulesFixture {
protected:
    // Ann gets actor number 1, bob 2 and cat 3. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void seatAllThree(const Dictionary& options = {}) {
        ASSERT_EQ(create(ann, options), 1);
        ASSERT_EQ(join(bob), 2);
        ASSERT_EQ(join(cat), 3);
    }

    static Dictionary left(int actor, bool isInactive) {
        return {{P::ActorNumber, actor}, {P::IsInactive, isInactive}};
    }

    const Dictionary lasting{{P::PlayerTtl, 60'000}, {P::EmptyRoomTtl, 10'000}};
};

TEST_F(RoomTest, AJoinerLearnsTheRoomAndEverybodyLearnsOfTheJoiner) {
    const Hashtable anns{{PlayerProperty::Name, "Ann"}};
    const Hashtable bobs{{"money", 7}};
    create(ann, {{P::RoomProperties, Hashtable{{"bet", 500}}}, {P::PlayerProperties, anns}});
    ann.events.clear();

    const Dictionary answer =
        enter(bob, Op::JoinRoom, theRoom + Dictionary{{P::PlayerProperties, bobs}}).parameters;
    EXPECT_EQ(answer.get<Hashtable>(P::RoomProperties).get<int>("bet"), 500);
    EXPECT_EQ(answer.get<Hashtable>(P::PlayerProperties), (Hashtable{{1, anns}, {2, bobs}}));
    const Dictionary joined{
        {P::ActorNumber, 2}, {P::ActorNumbers, JVector<int>{1, 2}}, {P::PlayerProperties, bobs}};
    EXPECT_THAT(ann.take(EventCode::Join), ElementsAre(joined));
    EXPECT_THAT(bob.take(EventCode::Join), ElementsAre(joined));
}

TEST_F(RoomTest, ItsOptionsPublishUserIdsAndSuppressEvents) {
    create(ann, {{P::PublishUserId, true}, {P::SuppressRoomEvents, true}});
    const auto players = enter(bob, Op::JoinRoom, theRoom).parameters.get<Hashtable>(P::PlayerProperties);
    EXPECT_EQ(players.get<Hashtable>(1).get<JString>(PlayerProperty::UserId), "ann");
    bob.drop();
    EXPECT_THAT(ann.events, IsEmpty());
}

TEST_F(RoomTest, ADroppedPlayerIsInactiveForItsTimeToLiveAndItsNumberIsNeverReused) {
    create(ann, lasting + seats(2));
    join(bob);
    bob.drop();
    // 59,999 ms leave the last of the 60,000: bob's seat still counts, and with two seats cat is
    // refused. One more millisecond frees it, yet cat becomes 3, since number 2 is spent.
    server.wait(59'999ms);
    EXPECT_THAT(ann.take(EventCode::Leave), ElementsAre(left(2, true)));
    EXPECT_EQ(join(cat), ErrorCode::RoomFull);

    server.wait(1ms);
    EXPECT_THAT(ann.take(EventCode::Leave), ElementsAre(left(2, false)));
    EXPECT_EQ(join(bob, rejoining), ErrorCode::NoSeatToRejoin);
    EXPECT_EQ(join(cat), 3);
}

TEST_F(RoomTest, ARejoinGivesBackTheSeatEvenInAClosedRoomAndShowsWhoElseIsInactive) {
    seatAllThree(lasting + seats(3));
    setRoomProperties(ann, {{RoomProperty::IsOpen, false}});
    bob.drop();
    cat.ask(Op::LeaveRoom, {{P::IsInactive, true}});

    const OperationResponse answer = enter(bob, Op::JoinRoom, theRoom + rejoining);
    EXPECT_EQ(outcome(answer), 2);
    EXPECT_EQ(
        answer.parameters.get<Hashtable>(P::PlayerProperties),
        (Hashtable{{1, Hashtable()}, {2, Hashtable()}, {3, Hashtable{{PlayerProperty::IsInactive, true}}}}));
    // The hour ends cat's kept seat alone; bob's time stopped running when he came back, or he
    // would have been removed as well.
    server.wait(1h);
    EXPECT_THAT(bob.take(EventCode::Leave), ElementsAre(left(3, false)));
}

TEST_F(RoomTest, ARejoinOverridesAConnectionNotYetSeenToDie) {
    seatAllThree(lasting);
    OfflineClient bobAgain(server, "bob");
    // The shared key is what makes this bob himself; a client otherwise draws a random one.
    bobAgain.key = bob.key;
    EXPECT_EQ(join(bobAgain, rejoining), 2);
    EXPECT_TRUE(bob.wasSentAway);

    // The replaced connection may still talk and then die, but the seat is no longer its own: its
    // event reaches nobody and its end raises no Leave.
    bob.say(Transport::OperationRequest{Op::RaiseEvent, {{P::EventCode, Byte{1}}}});
    bob.drop();
    EXPECT_THAT(ann.take(EventCode{1}), IsEmpty());
    EXPECT_THAT(ann.take(EventCode::Leave), IsEmpty());
    ann.ask(Op::RaiseEvent, {{P::EventCode, Byte{1}}});
    EXPECT_EQ(bobAgain.take(EventCode{1}).size(), 1U);
}

TEST_F(RoomTest, AStolenIdGetsNoSeatOnEitherServer) {
    seatAllThree(lasting);
    bob.drop();
    // Has bob's user id but a random key of its own. Asking the game server as well meets the same
    // refusal, and a plain join does not free bob's seat as his own would.
    OfflineClient thief(server, "bob");
    EXPECT_EQ(join(thief, rejoining), ErrorCode::NoSeatToRejoin);
    EXPECT_EQ(outcome(arrive(thief, Op::JoinRoom, theRoom + rejoining)), ErrorCode::NoSeatToRejoin);
    EXPECT_EQ(outcome(arrive(thief, Op::JoinRoom, theRoom)), ErrorCode::UserAlreadyInRoom);
    EXPECT_EQ(join(bob, rejoining), 2);
}

TEST_F(RoomTest, JoiningAfreshGivesUpTheInactiveSeat) {
    seatAllThree(lasting + seats(3));
    bob.drop();
    // All three seats are taken, so the fresh join fits only because bob's old seat 2 is given up.
    // Ann hears both steps: kept at the drop, gone at the join.
    EXPECT_EQ(join(bob), 4);
    EXPECT_THAT(ann.take(EventCode::Leave), ElementsAre(left(2, true), left(2, false)));
}

// With seats enough that only entries count. Returns to a kept seat spend no entry, so that an address's
// other entries never refuse them.
class RoomEntries : public RulesFixture {
protected:
    RoomEntries() : RulesFixture({.perAddress = {.seats = 1'000}}) {}
};

TEST_F(RoomEntries, AnAddressThatKeepsComingInIsHeldToItsRateWhileOthersAndReturnsComeInAsUsual) {
    create(ann, {{P::PlayerTtl, 60'000}});
    ASSERT_EQ(join(bob), 2);
    // An address counts from the next connection on, so bob's first entry was charged to the old
    // one and cat's join is the first from 127.0.0.2.
    cat.address = bob.address = "127.0.0.2";
    ASSERT_EQ(join(cat), 3);
    int entries = 1;
    // The clock stands still here, so nothing is won back. `entries` starts at 1 for the join
    // above and grows with each success, so at the refusal it equals the burst.
    for (;; ++entries) {
        cat.ask(Op::LeaveRoom);
        const OperationResponse answer = cat.ask(Op::JoinRoom, theRoom);
        if (answer.returnCode != ErrorCode::Ok) {
            EXPECT_EQ(answer.returnCode, ErrorCode::NotAllowedNow);
            break;
        }
    }
    EXPECT_EQ(entries, settings.roomEntryBurst);
    OfflineClient dan(server, "dan");
    EXPECT_EQ(enter(dan, Op::JoinRoom, theRoom).returnCode, ErrorCode::Ok) << "from another address";

    // Bob now comes from the exhausted address, and both kinds of return, after a drop and after a
    // leave that kept the seat, still go through.
    bob.drop();
    EXPECT_EQ(join(bob, rejoining), 2);
    bob.ask(Op::LeaveRoom, {{P::IsInactive, true}});
    EXPECT_EQ(join(bob, rejoining), 2);

    server.wait(1s);
    EXPECT_EQ(cat.ask(Op::JoinRoom, theRoom).returnCode, ErrorCode::Ok);
    cat.ask(Op::LeaveRoom);
    EXPECT_EQ(cat.ask(Op::JoinRoom, theRoom).returnCode, ErrorCode::NotAllowedNow);
}

TEST_F(RoomTest, ItIsEmptyOnlyWhenNoSeatIsKeptAndThenLastsItsOwnTimeToLive) {
    create(ann, lasting);
    ann.drop();
    // Thirty seconds exceed the empty room's ten, but ann's kept seat means that it is not empty.
    // The ten start when she leaves for good.
    server.wait(30s);
    EXPECT_EQ(join(ann, rejoining), 1);

    ann.ask(Op::LeaveRoom);
    server.wait(9'999ms);
    EXPECT_EQ(create(bob), ErrorCode::NameTaken);
    server.wait(1ms);
    EXPECT_EQ(join(bob), ErrorCode::NoSuchRoom);
}

TEST_F(RoomTest, ATimeToLiveBeyondTheLongestIsRefusedOnBothServers) {
    const auto lives = [](int seat, int empty) {
        return Dictionary{{P::PlayerTtl, seat}, {P::EmptyRoomTtl, empty}};
    };
    const auto longestSeat = static_cast<int>(settings.longestPlayerTtl.count());
    const auto longestEmpty = static_cast<int>(settings.longestEmptyRoomTtl.count());
    for (const Dictionary& tooLong : {lives(-1, 0), lives(longestSeat + 1, 0), lives(0, longestEmpty + 1)}) {
        EXPECT_EQ(create(ann, tooLong), ErrorCode::TimeToLiveTooLong) << tooLong.toString();
        // The master hears acceptable options first, so that the refusal after it is the game
        // server's own.
        ASSERT_EQ(askMaster(ann, Op::CreateRoom, theRoom).returnCode, ErrorCode::Ok);
        EXPECT_EQ(outcome(arrive(ann, Op::CreateRoom, theRoom + tooLong)), ErrorCode::TimeToLiveTooLong);
    }

    ASSERT_EQ(create(ann, lives(longestSeat, longestEmpty)), 1);
    join(bob);
    ann.drop();
    // One millisecond short of the limit the seat is still there, and the return starts its time
    // anew. Bob's presence keeps the room, which is why the last refusal names the seat and not
    // the room.
    server.wait(settings.longestPlayerTtl - 1ms);
    EXPECT_EQ(join(ann, rejoining), 1);
    ann.drop();
    server.wait(settings.longestPlayerTtl);
    EXPECT_EQ(join(ann, rejoining), ErrorCode::NoSeatToRejoin);
}

TEST_F(RoomTest, ARoomInWhichNobodyIsConnectedEndsWhateverItsTimesToLive) {
    OfflineServer lenient({.longestPlayerTtl = 200h});
    OfflineClient first(lenient, "ann");
    OfflineClient second(lenient, "bob");
    create(first, {{P::PlayerTtl, static_cast<int>(std::chrono::milliseconds(200h).count())}});
    join(second);
    first.drop();
    lenient.wait(100h);
    EXPECT_EQ(join(first, rejoining), 1) << "with a token that is days old";

    first.drop();
    second.drop();
    // The first player's seat was kept for 200 hours, but with nobody connected the room itself
    // goes, so the error is about the room.
    lenient.wait(settings.longestAbandonment);
    EXPECT_EQ(join(first, rejoining), ErrorCode::NoSuchRoom);
}

TEST_F(RoomTest, EventsReachTheirReceiversUnderTheTrueSender) {
    seatAllThree();
    cat.ask(Op::ChangeGroups, {{P::GroupsToAdd, JVector<Byte>{5, 6}}});
    cat.ask(Op::ChangeGroups, {{P::GroupsToRemove, JVector<Byte>{6}}});
    // Read with bob as the sender: by default the others get it, an actor named twice gets it
    // once, the unknown 99 is ignored, and an empty list reaches nobody, unlike no list. Cat has
    // joined group 5 and left group 6.
    const std::vector<std::pair<Dictionary, std::string>> cases{
        {{}, "anncat"},
        {{{P::ReceiverGroup, ReceiverGroup::All}}, "annbobcat"},
        {{{P::ReceiverGroup, ReceiverGroup::MasterClient}}, "ann"},
        {{{P::ActorNumbers, JVector<int>{3, 3, 99}}}, "cat"},
        {{{P::ActorNumbers, JVector<int>{}}}, ""},
        {{{P::InterestGroup, Byte{5}}}, "cat"},
        {{{P::InterestGroup, Byte{6}}}, ""}};
    for (const auto& [options, expected] : cases) {
        bob.ask(Op::RaiseEvent,
                Dictionary{{P::EventCode, Byte{2}}, {P::Data, "move"}, {P::ActorNumber, 1}} + options);
        std::string receivers;
        for (OfflineClient* client : {&ann, &bob, &cat}) {
            for (const Dictionary& event : client->take(EventCode{2})) {
                EXPECT_EQ(event, (Dictionary{{P::ActorNumber, 2}, {P::Data, "move"}}));
                receivers += client->userId;
            }
        }
        EXPECT_EQ(receivers, expected) << options.toString();
    }
}

TEST_F(RoomTest, AChangeIsEchoedToItsSenderOnlyWhenItIsConditional) {
    seatAllThree();
    setRoomProperties(ann, {{"turn", 1}});
    EXPECT_THAT(ann.take(EventCode::PropertiesChanged), IsEmpty());

    const Dictionary ifFirstTurn{{P::ExpectedValues, Hashtable{{"turn", 1}}}};
    EXPECT_EQ(setRoomProperties(ann, {{"turn", 2}}, ifFirstTurn), ErrorCode::Ok);
    EXPECT_EQ(setRoomProperties(ann, {{"turn", 3}}, ifFirstTurn), ErrorCode::ConditionFailed);
    // Ann hears of the change that met its condition but not of the one that failed; cat hears the
    // two that took effect, the unconditional one included.
    EXPECT_EQ(ann.take(EventCode::PropertiesChanged).size(), 1U);
    const auto heard = cat.take(EventCode::PropertiesChanged);
    ASSERT_EQ(heard.size(), 2U);
    EXPECT_EQ(heard[1].get<Hashtable>(P::Properties), (Hashtable{{"turn", 2}}));
}

TEST_F(RoomTest, ARefusedRequestChangesNothingNobodyElseHearsOfItAndItsSenderGetsItsTagBack) {
    // Bob is the master client, who may change the room.
    ASSERT_EQ(create(bob), 1);
    ASSERT_EQ(join(ann), 2);
    ASSERT_EQ(join(cat), 3);
    const JString half(kMaxPropertyWeight / 2, 'x');
    const Dictionary own{{P::ActorNumber, 1}};
    ASSERT_EQ(setRoomProperties(bob, {{"first", half}}, own), ErrorCode::Ok);
    ann.events.clear();

    const auto change = [](const Hashtable& properties) {
        return Dictionary{{P::Properties, properties}, {P::Broadcast, true}};
    };
    const Dictionary event{{P::EventCode, Byte{1}}};
    // One case closes the room along with a MaxPlayers that is refused: carried out in part, it
    // would keep cat from joining again at the end.
    const std::vector<std::tuple<Op, Dictionary, int>> cases{
        {Op::SetProperties, change({{"money", 0}}) + Dictionary{{P::ActorNumber, 2}},
         ErrorCode::NotYourProperties},
        {Op::SetProperties, change({{PlayerProperty::UserId, "ann"}}) + own, ErrorCode::Malformed},
        {Op::SetProperties, change({{PlayerProperty::IsInactive, true}}) + own, ErrorCode::Malformed},
        {Op::SetProperties, change({{"second", half}}) + own, ErrorCode::TooLarge},
        {Op::SetProperties, change({{"cheap on the wire", JVector<Object>(5'000)}}), ErrorCode::TooLarge},
        {Op::SetProperties, change({{"a", half}, {RoomProperty::ListedInLobby, JVector<JString>{"a"}}}),
         ErrorCode::TooLarge},
        {Op::SetProperties, change({{RoomProperty::IsOpen, false}, {RoomProperty::MaxPlayers, 1}}),
         ErrorCode::Malformed},
        {Op::SetProperties, change({{RoomProperty::Removed, true}}), ErrorCode::Malformed},
        {Op::SetProperties, change({{"a", 1}}) + Dictionary{{P::WebFlags, Byte{1}}}, ErrorCode::NotOffered},
        {Op::SetProperties, {{P::Properties, "no table"}}, ErrorCode::Malformed},
        {Op::RaiseEvent, {{P::EventCode, EventCode::Leave}}, ErrorCode::Malformed},
        {Op::RaiseEvent, event + Dictionary{{P::ActorNumbers, 1}}, ErrorCode::Malformed},
        {Op::RaiseEvent, event + Dictionary{{P::EventCaching, Byte{4}}}, ErrorCode::NotOffered},
        {Op::WebRpc, {}, ErrorCode::NotOffered},
        {Op::JoinRoom, theRoom, ErrorCode::NotAllowedNow},
        {Op::JoinLobby, {}, ErrorCode::NotAllowedNow},
        {Op{7}, {}, ErrorCode::NotAllowedNow}};
    for (int tag = 1; const auto& [code, parameters, error] : cases) {
        const OperationResponse answer = bob.ask(code, parameters + Dictionary{{P::Tag, tag}});
        EXPECT_EQ(answer.returnCode, error) << parameters.toString().substr(0, 100);
        EXPECT_EQ(answer.parameters.get<int>(P::Tag), tag++) << parameters.toString().substr(0, 100);
    }
    // A new connection drops the old one, and as this room keeps no seats, cat is out of it. Her
    // Leave is the one event that ann should have, so it is taken out before the check.
    cat.goTo(Role::GameServer);
    ann.take(EventCode::Leave);
    EXPECT_EQ(setRoomProperties(cat, {{"bet", 0}}), ErrorCode::NotAllowedNow) << "no longer a member";
    EXPECT_THAT(ann.events, IsEmpty());
    EXPECT_EQ(join(cat), 4);
}

TEST_F(RoomTest, OnlyTheMasterClientChangesTheRoomAndEachPlayerOnlyItself) {
    // Kept to compare with what dan is told later: equal tables mean that none of the refused
    // changes left a trace.
    const Hashtable created =
        enter(ann, Op::CreateRoom, theRoom + lasting).parameters.get<Hashtable>(P::RoomProperties);
    join(bob);
    join(cat);
    ann.events.clear();
    const std::vector<Hashtable> roomChanges{{{"C0", 20'000}},
                                             {{RoomProperty::IsOpen, false}},
                                             {{RoomProperty::IsVisible, false}},
                                             {{RoomProperty::MaxPlayers, Byte{9}}},
                                             {{RoomProperty::ExpectedUsers, JVector<JString>{"x"}}}};
    for (OfflineClient* other : {&bob, &cat}) {
        for (const Hashtable& change : roomChanges) {
            EXPECT_EQ(setRoomProperties(*other, change), ErrorCode::NotMasterClient) << change.toString();
        }
    }
    for (const int whose : {1, 2}) {
        EXPECT_EQ(setRoomProperties(cat, {{"PlayerMoney", 1}}, {{P::ActorNumber, whose}}),
                  ErrorCode::NotYourProperties);
    }
    EXPECT_EQ(setRoomProperties(cat, {{"PlayerMoney", 1}}, {{P::ActorNumber, 3}}), ErrorCode::Ok);
    EXPECT_THAT(
        ann.take(EventCode::PropertiesChanged),
        ElementsAre(Dictionary{
            {P::TargetActor, 3}, {P::ActorNumber, 3}, {P::Properties, Hashtable{{"PlayerMoney", 1}}}}));
    OfflineClient dan(server, "dan");
    EXPECT_EQ(enter(dan, Op::JoinRoom, theRoom).parameters.get<Hashtable>(P::RoomProperties), created);

    // An inactive master client keeps the right, and passes it on with its seat.
    ann.drop();
    EXPECT_EQ(setRoomProperties(bob, {{"C0", 1}}), ErrorCode::NotMasterClient);
    // The minute ends ann's seat and the right goes to bob, not cat. With MaxPlayers at 3, bob,
    // cat and dan fill the room and ann is refused.
    server.wait(60s);
    EXPECT_EQ(setRoomProperties(cat, {{"C0", 1}}), ErrorCode::NotMasterClient);
    EXPECT_EQ(setRoomProperties(bob, {{"C0", 700}, {RoomProperty::MaxPlayers, Byte{3}}}), ErrorCode::Ok);
    EXPECT_EQ(join(ann), ErrorCode::RoomFull);
}

TEST_F(RoomTest, TheLargestRoomStillFitsIntoTheAnswerToAJoin) {
    Object deepest = JString(kMaxPropertyWeight - 1'000, 'x');
    // Wraps the text in tables until it is nested about as deep as the wire allows; the 1,000 left
    // free make room for the names and tables around it.
    for (int depth = 2; depth < Wire::kToServer.depth; ++depth) deepest = Hashtable{{"in", deepest}};
    const Hashtable heavy{{"heavy", deepest}};

    create(ann);
    ASSERT_EQ(setRoomProperties(ann, heavy), ErrorCode::Ok);
    // A list, because each open session refers to its client, which must not move as more are
    // added.
    std::list<OfflineClient> crowd;
    for (int number = 2; number <= static_cast<int>(kMaxSeats); ++number) {
        OfflineClient& joiner = crowd.emplace_back(server, std::to_string(number));
        // So many heavy joins at once would spend the budget of any one address.
        joiner.address = "203.0.113." + std::to_string(number);
        // A client throws on a frame beyond a real client's limits, so each successful join shows
        // that an answer with everybody's heavy properties still fits.
        ASSERT_EQ(join(joiner, {{P::PlayerProperties, heavy}}), number);
        for (OfflineClient& client : crowd) client.events.clear();
    }
    EXPECT_EQ(join(bob), ErrorCode::RoomFull);
}

}  // namespace
}  // namespace RoomService::Server
