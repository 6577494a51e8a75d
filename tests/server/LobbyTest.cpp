// What the members of a lobby are sent of its rooms' changes, and who pays for it, with a clock that the test
// moves.
#include <list>
#include <string>

#include "server/Properties.h"
#include "tests/server/RoomListView.h"
#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

class LobbyTest : public RulesFixture {
protected:
    explicit LobbyTest(const Settings& chosen = {}) : RulesFixture(chosen) {}

    Dictionary listedRoom(const JString& name, const JString& key, const Object& value) const {
        return theLobby +
               Dictionary{{P::RoomName, name},
                          {P::RoomProperties,
                           Hashtable{{key, value}, {RoomProperty::ListedInLobby, JVector<JString>{key}}}}};
    }

    void tick() { server.wait(settings.tick); }

    const Dictionary theLobby{{P::LobbyName, "chess"}, {P::LobbyType, LobbyType::Sql}};
};

TEST_F(LobbyTest, AReaderThatFellBehindGetsEachRoomsLatestListingOnceAndEndsWithTheListOfOneThatReadAll) {
    OfflineClient dan(server, "dan");
    OfflineClient fay(server, "fay");
    OfflineClient sam(server, "sam");
    ASSERT_EQ(create(ann, listedRoom("a", "bet", 100)), 1);
    ASSERT_EQ(create(bob, listedRoom("b", "bet", 200)), 1);
    ASSERT_EQ(create(cat, listedRoom("c", "bet", 300)), 1);
    RoomListView fast;
    RoomListView slow;
    for (OfflineClient* reader : {&fay, &sam}) askMaster(*reader, Op::JoinLobby, theLobby);
    fast.take(fay.events);
    slow.take(sam.events);
    ASSERT_EQ(slow.rooms.size(), 3U);

    sam.unread = 1 << 20;
    for (int bet = 101; bet < 106; ++bet) {
        setRoomProperties(ann, {{"bet", bet}});
        tick();
    }
    // Renamed: "bet" is gone from its listing.
    setRoomProperties(bob, {{"stake", 7}, {RoomProperty::ListedInLobby, JVector<JString>{"stake"}}});
    tick();
    cat.ask(Op::LeaveRoom);
    tick();
    ASSERT_EQ(create(dan, listedRoom("d", "bet", 400)), 1);
    tick();
    dan.ask(Op::LeaveRoom);
    ASSERT_EQ(create(dan, listedRoom("e", "bet", 500)), 1);
    tick();
    fast.take(fay.events);
    EXPECT_THAT(sam.take(EventCode::RoomListUpdate), IsEmpty()) << "while it is behind";

    sam.unread = 0;
    tick();
    slow.take(sam.events);
    EXPECT_EQ(slow.rooms, fast.rooms);
    EXPECT_EQ(fast.rooms.at("b"), (Hashtable{{RoomProperty::MaxPlayers, Byte{0}},
                                             {RoomProperty::IsOpen, true},
                                             {RoomProperty::PlayerCount, Byte{1}},
                                             {"stake", 7}}));
    EXPECT_FALSE(fast.rooms.contains("c"));
    // The full list, then one listing of each room that it may need; none of the room that came and went.
    EXPECT_EQ(slow.changes, (std::map<JString, int>{{"a", 2}, {"b", 2}, {"c", 2}, {"e", 1}}));

    setRoomProperties(ann, {{"bet", 106}});
    tick();
    fast.take(fay.events);
    slow.take(sam.events);
    EXPECT_EQ(slow.rooms, fast.rooms);
    EXPECT_EQ(slow.rooms.at("a").get<int>("bet"), 106);
}

// An address's budget refills by 30 a second, and a change of a listing of 2 KB costs 3 for each of the 20
// members that it reaches.
class LobbyBudgetTest : public LobbyTest {
protected:
    LobbyBudgetTest() : LobbyTest({.perAddress = {.requestBurst = 300, .requestsPerSecond = 30}}) {}
};

TEST_F(LobbyBudgetTest, TheAddressOfARoomPaysForEveryMemberThatItsChangesReachWhileOthersReachThemAtOnce) {
    constexpr int kMembers = 20;
    constexpr int kFlips = 50;
    std::list<OfflineClient> members;
    std::list<RoomListView> views;
    for (int i = 0; i < kMembers; ++i) {
        OfflineClient& member = members.emplace_back(server, "member" + std::to_string(i));
        member.address = "127.0.1." + std::to_string(i);
        askMaster(member, Op::JoinLobby, theLobby);
        views.emplace_back().take(member.events);
    }
    ann.address = "127.0.0.2";
    ASSERT_EQ(create(ann, listedRoom("flipped", "ballast", JString(1'900, 'x'))), 1);
    ASSERT_EQ(create(bob, listedRoom("quiet", "bet", 1)), 1);
    tick();

    // Whether it is refused or kept waiting, nothing of it may reach the members unpaid.
    for (int flip = 0; flip < kFlips; ++flip) {
        const Hashtable change{{"ballast", JString(1'900, flip % 2 == 0 ? 'y' : 'x')}};
        ann.say(Transport::OperationRequest{Op::SetProperties, {{P::Properties, change}}});
        tick();
    }
    setRoomProperties(bob, {{"bet", 2}});
    tick();
    // 300 at once and 30 a second for the five seconds: some eight changes, against fifty unpaid.
    constexpr int kMostPaidFor = (300 + 30 * kFlips / 10) / (3 * kMembers) + 1;
    auto view = views.begin();
    for (OfflineClient& member : members) {
        view->take(member.events);
        EXPECT_LE(view->changes["flipped"], kMostPaidFor) << member.userId;
        EXPECT_GE(view->changes["flipped"], 2) << member.userId;
        EXPECT_EQ(view->rooms.at("quiet").get<int>("bet"), 2) << member.userId;
        ++view;
    }
}

}  // namespace
}  // namespace RoomService::Server
