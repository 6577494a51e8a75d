#include <list>

#include "server/LobbyFilter.h"
#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

class MasterTest : public RulesFixture {
protected:
    Dictionary roomWithBet(const JString& name, int bet) const {
        const Hashtable properties{
            {"bet", bet}, {"secret", 1}, {RoomProperty::ListedInLobby, JVector<JString>{"bet"}}};
        return theLobby +
               Dictionary{{P::RoomName, name}, {P::RoomProperties, properties}, {P::PlayerTtl, 60'000}};
    }

    static Hashtable listing(Byte players, const Object& bet) {
        return {{RoomProperty::MaxPlayers, Byte{0}},
                {RoomProperty::IsOpen, true},
                {RoomProperty::PlayerCount, players},
                {"bet", bet}};
    }

    static std::vector<Hashtable> roomTables(OfflineClient& client, EventCode code) {
        std::vector<Hashtable> tables;
        for (const Dictionary& event : client.take(code))
            tables.push_back(event.get<Hashtable>(P::RoomTable));
        return tables;
    }

    std::vector<Hashtable> nextUpdates(OfflineClient& client) {
        server.wait(settings.tick);
        return roomTables(client, EventCode::RoomListUpdate);
    }

    // The room's name, or else the error code.
    JString match(const JString& filter, const Dictionary& more = {}) {
        const auto answer =
            askMaster(cat, Op::JoinRandomRoom, theLobby + Dictionary{{P::LobbyFilter, filter}} + more);
        return answer.parameters.get(P::RoomName, std::to_string(answer.returnCode));
    }

    const Dictionary theLobby{{P::LobbyName, "chess"}, {P::LobbyType, LobbyType::Sql}};
    const JString noMatch = std::to_string(ErrorCode::NoRandomMatch);
};

TEST_F(MasterTest, ALobbyGetsTheListAndThenBatchesOfChangesWithListedPropertiesOnly) {
    create(ann, roomWithBet("a", 100));
    askMaster(cat, Op::JoinLobby, theLobby);
    EXPECT_THAT(roomTables(cat, EventCode::RoomList), ElementsAre(Hashtable{{"a", listing(1, 100)}}));

    setRoomProperties(ann, {{"secret", 2}});
    EXPECT_THAT(nextUpdates(cat), IsEmpty());

    setRoomProperties(ann, {{"bet", 200}});
    setRoomProperties(ann, {{"bet", Object()}});
    create(bob, roomWithBet("b", 300));
    EXPECT_THAT(nextUpdates(cat), ElementsAre(Hashtable{{"a", listing(1, {})}, {"b", listing(1, 300)}}));

    setRoomProperties(ann, {{RoomProperty::IsVisible, false}});
    bob.ask(Op::LeaveRoom);
    create(bob, roomWithBet("b", 400));
    EXPECT_THAT(nextUpdates(cat), ElementsAre(Hashtable{{"a", Hashtable{{RoomProperty::Removed, true}}},
                                                        {"b", listing(1, 400)}}));

    cat.ask(Op::LeaveLobby);
    bob.ask(Op::LeaveRoom);
    EXPECT_THAT(nextUpdates(cat), IsEmpty());
}

TEST_F(MasterTest, ABatchForMembersWhoLeftDoesNotBringARoomBackForTheNext) {
    askMaster(cat, Op::JoinLobby, theLobby);
    create(ann, roomWithBet("a", 100));
    cat.drop();
    ann.ask(Op::LeaveRoom);
    askMaster(bob, Op::JoinLobby, theLobby);
    EXPECT_THAT(nextUpdates(bob), IsEmpty());
}

TEST_F(MasterTest, RoomsAreKeptApartByApplicationVersionRegionAndLobby) {
    create(ann, roomWithBet("room", 100));
    for (const RealmId& realm :
         {RealmId{"other", "1.0", "asia"}, {"app", "2.0", "asia"}, {"app", "1.0", "us"}}) {
        OfflineClient stranger(server, "stranger");
        stranger.realm = realm;
        EXPECT_EQ(join(stranger), ErrorCode::NoSuchRoom);
        EXPECT_EQ(create(stranger), 1);
    }
    const Dictionary otherLobby = theLobby + Dictionary{{P::LobbyName, "dark chess"}};
    EXPECT_EQ(match("", otherLobby), noMatch);
    cat.ask(Op::JoinLobby, otherLobby);
    EXPECT_THAT(roomTables(cat, EventCode::RoomList), ElementsAre(Hashtable()));
    EXPECT_EQ(cat.ask(Op::JoinRoom, theRoom).returnCode, ErrorCode::NoSuchRoom);
}

TEST_F(MasterTest, ARoomWhoseCreatorNeverArrivesHoldsItsNameOnlyForAWhile) {
    askMaster(ann, Op::CreateRoom, theRoom);
    EXPECT_EQ(join(bob), ErrorCode::NoSuchRoom);
    EXPECT_EQ(create(bob), ErrorCode::NameTaken);
    EXPECT_EQ(outcome(arrive(bob, Op::CreateRoom, theRoom)), ErrorCode::NoSuchRoom);

    server.wait(settings.seatHold);
    EXPECT_EQ(outcome(arrive(ann, Op::CreateRoom, theRoom)), ErrorCode::NoSuchRoom);
    EXPECT_EQ(create(bob), 1);
}

TEST_F(MasterTest, TheLastSeatGoesToWhoWasPromisedItUntilThePromiseLapses) {
    create(ann, seats(2));
    EXPECT_EQ(askMaster(bob, Op::JoinRoom, theRoom).returnCode, ErrorCode::Ok);
    EXPECT_EQ(askMaster(cat, Op::JoinRoom, theRoom).returnCode, ErrorCode::RoomFull);
    EXPECT_EQ(outcome(arrive(cat, Op::JoinRoom, theRoom)), ErrorCode::RoomFull);

    server.wait(settings.seatHold);
    EXPECT_EQ(join(cat), 2);
    EXPECT_EQ(outcome(arrive(bob, Op::JoinRoom, theRoom)), ErrorCode::RoomFull);
}

TEST_F(MasterTest, AnExpectedUsersSeatIsKept) {
    create(ann, seats(2) + Dictionary{{P::ExpectedUsers, JVector<JString>{"cat"}}});
    EXPECT_EQ(join(bob), ErrorCode::RoomFull);
    EXPECT_EQ(join(cat), 2);
}

TEST_F(MasterTest, SimultaneousJoinOrCreatesMeetInOneRoom) {
    const Dictionary request = theRoom + seats(2) + Dictionary{{P::JoinMode, JoinMode::CreateIfMissing}};
    askMaster(ann, Op::JoinRoom, request);
    askMaster(bob, Op::JoinRoom, request);
    EXPECT_EQ(askMaster(cat, Op::JoinRoom, request).returnCode, ErrorCode::RoomFull);
    EXPECT_EQ(outcome(arrive(bob, Op::JoinRoom, request)), 1);
    EXPECT_EQ(outcome(arrive(ann, Op::JoinRoom, request)), 2);
}

TEST_F(MasterTest, OneConnectionCannotHoardRooms) {
    OfflineServer small({.maxRooms = 6});
    OfflineClient hoarder(small, "hoarder");
    // The second connection finds the server's reserve, which is not for an address that holds four.
    for (const int lastAnswer : {ErrorCode::Ok, ErrorCode::TooManyRooms}) {
        hoarder.goTo(Role::Master);
        for (int i = 0; i < 20; ++i) hoarder.ask(Op::CreateRoom);
        EXPECT_EQ(hoarder.responses.back().returnCode, lastAnswer);
    }
}

TEST_F(MasterTest, TheLobbyListsOnlyWhatTheMasterClientWrites) {
    create(ann, roomWithBet("room", 9'000));
    join(bob);
    join(cat);
    OfflineClient dan(server, "dan");
    askMaster(dan, Op::JoinLobby, theLobby);
    dan.events.clear();

    EXPECT_EQ(setRoomProperties(cat, {{"bet", 20'000}}), ErrorCode::NotMasterClient);
    EXPECT_EQ(setRoomProperties(cat, {{RoomProperty::IsVisible, false}}), ErrorCode::NotMasterClient);
    bob.ask(Op::LeaveRoom);
    EXPECT_THAT(nextUpdates(dan), ElementsAre(Hashtable{{"room", listing(2, 9'000)}}));

    EXPECT_EQ(setRoomProperties(ann, {{"bet", 500}}), ErrorCode::Ok);
    EXPECT_THAT(nextUpdates(dan), ElementsAre(Hashtable{{"room", listing(2, 500)}}));
}

TEST_F(MasterTest, TheServersLastRoomsAreLeftToAddressesThatHoldFew) {
    // The last four of sixteen go to addresses that hold none.
    OfflineServer small({.maxRooms = 16});
    std::list<OfflineClient> clients;
    const auto createFrom = [&](const SourceAddress& source, int rooms) {
        OfflineClient& client = clients.emplace_back(small, "someone");
        client.address = source;
        client.goTo(Role::Master);
        std::vector<int> answers(rooms);
        for (int& answer : answers) answer = client.ask(Op::CreateRoom).returnCode;
        return answers;
    };
    for (int i = 0; i < 3; ++i) EXPECT_THAT(createFrom("192.0.2.1", 4), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(createFrom("192.0.2.1", 1), ElementsAre(ErrorCode::TooManyRooms));
    for (const char* neighbour : {"198.51.100.1", "198.51.100.2", "198.51.100.3"})
        EXPECT_THAT(createFrom(neighbour, 2), ElementsAre(ErrorCode::Ok, ErrorCode::TooManyRooms));
    EXPECT_THAT(createFrom("198.51.100.4", 2), ElementsAre(ErrorCode::Ok, ErrorCode::ServerFull));
}

// Ann's household shares her address; a stranger on another one says that he is Ann.
class RoomsOfOneAddress : public RulesFixture {
protected:
    RoomsOfOneAddress() : RulesFixture({.perAddress = {.rooms = 4}}) {}

    int createFrom(const SourceAddress& source, const JString& userId, const JString& room) {
        OfflineClient& client = connections.emplace_back(server, userId);
        client.address = source;
        return outcome(enter(client, Op::CreateRoom, Dictionary{{P::RoomName, room}}));
    }

    const SourceAddress home = ann.address;
    std::list<OfflineClient> connections;
};

TEST_F(RoomsOfOneAddress, AreFewWhateverIdsItGivesAndOthersStayFree) {
    // Four rooms: two that keep their creator's inactive seat, and two with their creators in them.
    const Dictionary lasting{{P::PlayerTtl, 60'000}};
    for (const char* room : {"a", "b"}) {
        ASSERT_EQ(create(ann, lasting + Dictionary{{P::RoomName, room}}), 1);
        ann.ask(Op::LeaveRoom, {{P::IsInactive, true}});
    }
    ASSERT_EQ(createFrom(home, "ann", "c"), 1);
    ASSERT_EQ(createFrom(home, "her brother", "d"), 1);
    EXPECT_EQ(createFrom(home, "a made-up id", "e"), ErrorCode::TooManyRooms);
    EXPECT_EQ(askMaster(ann, Op::CreateRoom, {{P::RoomName, "e"}}).returnCode, ErrorCode::TooManyRooms);
    EXPECT_EQ(createFrom("198.51.100.7", "ann", "e"), 1) << "a stranger with her id has rooms of his own";

    // A room that a player of another address keeps is no longer its creator's, nor one whose seats are
    // gone; whoever of the creator's address stays in it keeps it the creator's.
    connections.front().ask(Op::LeaveRoom);
    EXPECT_EQ(createFrom(home, "ann", "c"), 1);
    ASSERT_EQ(join(bob, {{P::RoomName, "c"}}), 2);
    cat.address = "203.0.113.9";
    ASSERT_EQ(join(cat, {{P::RoomName, "c"}}), 3);
    connections.back().ask(Op::LeaveRoom);
    EXPECT_EQ(createFrom(home, "ann", "f"), ErrorCode::TooManyRooms);
    bob.ask(Op::LeaveRoom);
    EXPECT_EQ(createFrom(home, "ann", "f"), 1);
    EXPECT_EQ(createFrom(home, "ann", "g"), ErrorCode::TooManyRooms);
    server.wait(60s);
    EXPECT_EQ(createFrom(home, "ann", "g"), 1);
    EXPECT_EQ(createFrom(home, "ann", "h"), 1);
}

TEST_F(RoomsOfOneAddress, CountAnAnnouncedRoomAndLetItsCreatorAskAgain) {
    for (const char* room : {"a", "b", "c", "d"}) {
        ASSERT_EQ(askMaster(ann, Op::CreateRoom, {{P::RoomName, room}}).returnCode, ErrorCode::Ok);
    }
    EXPECT_EQ(ann.ask(Op::CreateRoom, {{P::RoomName, "e"}}).returnCode, ErrorCode::TooManyRooms);
    EXPECT_EQ(ann.ask(Op::CreateRoom, {{P::RoomName, "d"}}).returnCode, ErrorCode::Ok) << "a double tap";
    server.wait(settings.seatHold);
    EXPECT_EQ(ann.ask(Op::CreateRoom, {{P::RoomName, "e"}}).returnCode, ErrorCode::Ok);
}

TEST_F(MasterTest, ARandomJoinTakesTheOldestRoomThatPassesTheFilterAndCanBePlayedIn) {
    create(ann, roomWithBet("a", 900));
    create(bob, roomWithBet("b", 100));
    EXPECT_EQ(match(""), "a");
    EXPECT_EQ(match("bet < 900"), "b");
    EXPECT_EQ(match("", {{P::RoomProperties, Hashtable{{"bet", 100}}}}), "b");
    EXPECT_EQ(match("secret = 1"), noMatch);
    EXPECT_EQ(match("bet < 900 OR 1 = 1"), std::to_string(ErrorCode::Malformed));

    server.wait(settings.seatHold);
    for (const Entry& bar : Hashtable{{RoomProperty::IsOpen, false},
                                      {RoomProperty::IsVisible, false},
                                      {RoomProperty::MaxPlayers, Byte{1}}}) {
        setRoomProperties(ann, {{RoomProperty::IsOpen, true}, {RoomProperty::IsVisible, true}});
        setRoomProperties(ann, {bar});
        EXPECT_EQ(match(""), "b") << bar.key.toString();
    }
    bob.drop();
    EXPECT_EQ(match(""), noMatch);
}

TEST_F(MasterTest, TellsOfFriendsAndCountsPlayers) {
    create(ann, roomWithBet("a", 100));
    askMaster(bob, Op::JoinLobby, theLobby);
    EXPECT_EQ(
        askMaster(cat, Op::FindFriends, {{P::FriendIds, JVector<JString>{"ann", "bo", "bob"}}}).parameters,
        (Dictionary{{P::FriendsOnline, JVector<bool>{true, false, true}},
                    {P::FriendRooms, JVector<JString>{"a", "", ""}}}));
    EXPECT_EQ(cat.ask(Op::LobbyStats, {{P::LobbyName, JVector<JString>{"none", "chess"}},
                                       {P::LobbyType, JVector<Byte>{2, 2}}})
                  .parameters,
              (Dictionary{{P::PlayerCount, JVector<int>{0, 2}}, {P::RoomCount, JVector<int>{0, 1}}}));
    EXPECT_EQ(cat.ask(Op::LobbyStats).parameters.get<JVector<JString>>(P::LobbyName),
              JVector<JString>{"chess"});

    ann.ask(Op::LeaveRoom);
    server.wait(settings.statisticsInterval);
    EXPECT_THAT(cat.take(EventCode::AppStats),
                ElementsAre(Dictionary{{P::PlayersOnMaster, 2}, {P::PlayerCount, 1}, {P::RoomCount, 1}},
                            Dictionary{{P::PlayersOnMaster, 2}, {P::PlayerCount, 0}, {P::RoomCount, 0}}));
}

TEST_F(MasterTest, AFriendIsFoundInARoomOnAnyOfItsConnections) {
    std::list<OfflineClient> connections;
    for (int i = 0; i < 3; ++i) connections.emplace_back(server, "ann").goTo(Role::GameServer);
    // Whichever connection is in the room, one of them comes after two others.
    for (OfflineClient& inRoom : connections) {
        OfflineClient promised(server, "ann");
        promised.key = inRoom.key;
        askMaster(promised, Op::CreateRoom, theRoom);
        ASSERT_EQ(outcome(inRoom.ask(Op::CreateRoom, theRoom)), 1);
        EXPECT_EQ(askMaster(cat, Op::FindFriends, {{P::FriendIds, JVector<JString>{"ann"}}}).parameters,
                  (Dictionary{{P::FriendsOnline, JVector<bool>{true}},
                              {P::FriendRooms, JVector<JString>{"room"}}}));
        inRoom.ask(Op::LeaveRoom);
    }
}

TEST(LobbyFilter, ComparesIntegerPropertiesAndRefusesEverythingElse) {
    const Hashtable room{{"C0", 500}, {"C3", Byte{1}}, {"name", "5"}};
    for (const auto& [text, matches] : {std::pair{"C0 < 10000000000 AND C3 = 1", true},
                                        {" C0<=500 and C0>=500 AND C3 <> -1 ", true},
                                        {"C0 > 499 AND C0 != 501", true},
                                        {"C0 < 500", false},
                                        {"C0 > 500", false},
                                        {"C0 = 500 AND C3 = 0", false},
                                        {"missing != 1", false},
                                        {"name = 5", false}}) {
        const auto filter = LobbyFilter::parse(text);
        EXPECT_TRUE(filter && filter->matches(room) == matches) << text;
    }
    for (const char* text :
         {"C0", "C0 <", "= 1", "1 = 1", "C0 = C3", "C0 = 1.5", "C0 = '1'", "C0 = 1 AND", "C0 = 1AND C3 = 1",
          "C0 = 1 C3 = 1", "(C0 = 1)", "C0 = 1; DROP TABLE rooms", "C0 < 99999999999999999999"}) {
        EXPECT_FALSE(LobbyFilter::parse(text)) << text;
    }
}

}  // namespace
}  // namespace RoomService::Server
