// Finding rooms on the real server, and life inside one.
#include <array>

#include "tests/RoomClient/Hall.h"
#include "tests/RoomClient/Recorder.h"

namespace {

using namespace RoomService;
using namespace RoomService::LoadBalancing;
using testing::ElementsAre;

class Rooms : public Hall {};

TEST_F(Rooms, TheLobbyListsItsOwnRoomsAndFollowsThem) {
    Guest& ann = host("ann", "r", 50);
    Guest& looker = arrive("looker");
    // The text gives the name, the players out of the seats, and the properties meant for the
    // lobby. The room also has one called "unlisted", which must not show here.
    waitForRoomList(looker, R"([r 1/5 {"bet"=50}])");

    // Each stranger differs from Ann in one respect: the lobby's name, the isKingChess setting or
    // the application id.
    Guest& otherLobby = arrive("x", {.lobbyName = "other"});
    Guest& otherRegion = arrive("y", {.isKingChess = true, .lobbyName = Guest::kLobby});
    // Changed after the other guests have arrived, so that it applies to the third stranger alone.
    settings.applicationId = "another";
    Guest& otherApplication = arrive("z");
    for (Guest* stranger : {&otherLobby, &otherRegion, &otherApplication}) {
        stranger->create(stranger->id);
        waitFor(*stranger, "InRoom");
        EXPECT_EQ(stranger->roomList(), "");
    }

    ann.room().addCustomProperties({{"bet", 70}});
    // The text is the entire list, so a room of any of the three strangers would show up here as
    // well.
    waitForRoomList(looker, R"([r 1/5 {"bet"=70}])");
    ann.room().setIsVisible(false);
    waitForRoomList(looker, "");
}

TEST_F(Rooms, RandomMatchingObeysTheFilterAndAFailureMayCreateARoomAtOnce) {
    host("ann", "dear", 900);
    host("bob", "cheap", 100);
    Guest& cat = arrive("cat");
    // The bet of 900 fails the first condition and 100 meets both, so "cheap" is the one room that
    // fits.
    cat.logic.opJoinRandomRoom({}, Guest::kLobby, "bet < 500 AND bet > 0");
    EXPECT_THAT(waitFor(cat, "cat came"), ElementsAre("random returns 0", "InRoom", "cat came"));
    EXPECT_EQ(cat.room().getName(), "cheap");

    Guest& dan = arrive("dan");
    // A filter that cannot be read gets a code of its own, not the one for finding no room.
    dan.logic.opJoinRandomRoom({}, Guest::kLobby, "bet < 1; DROP");
    waitFor(dan, fmt::format("random returns {}", int{ErrorCode::Malformed}));
    // Creates the room from inside the report of the failure, so the client must be ready for a
    // new request by the time it reports.
    dan.react = [&](const std::string& line) {
        if (line == fmt::format("random returns {}", int{ErrorCode::NoRandomMatch})) dan.create("own");
    };
    // The comparison is strict: the rooms with 900 and 100 both miss "bet < 100", so the search
    // fails and the reaction above creates "own".
    dan.logic.opJoinRandomRoom({}, Guest::kLobby, "bet < 100");
    waitFor(dan, "dan came");
    EXPECT_EQ(dan.room().getName(), "own");
}

TEST_F(Rooms, FullMissingClosedAndTakenRoomsAreRefusedEachWithItsCode) {
    // A single seat, which Ann takes herself, so the room is full from the start.
    host("ann", "full", 0, 1);
    Guest& bob = host("bob", "closed");
    bob.room().setIsOpen(false);
    Guest& cat = arrive("cat");
    // Closing the room has to pass through the server first. Without this wait Cat could ask while
    // the room still counts as open.
    waitUntil(
        [&] { return cat.client.getRoomList().size() == 2 && !cat.client.getRoomList()[1]->getIsOpen(); });

    // The first element spells out its type and the others take theirs from it. "missing" is a
    // room that nobody has created.
    for (const auto& [name, code] :
         {std::pair<JString, int>{"full", 32765}, {"missing", 32758}, {"closed", ErrorCode::RoomClosed}}) {
        cat.client.opJoinRoom(name);
        waitFor(cat, fmt::format("join returns {}", code));
    }
    cat.create("full");
    waitFor(cat, fmt::format("create returns {}", int{ErrorCode::NameTaken}));
    // After four refusals in a row the client must still be usable and in the lobby.
    EXPECT_EQ(cat.logic.getState(), State::Connected);
    EXPECT_TRUE(cat.client.getIsInLobby());
}

TEST_F(Rooms, OfThoseWhoRushForTheLastSeatOneGetsIt) {
    Guest& ann = host("ann", "r", 0, 2);
    const std::array rivals{&arrive("bob"), &arrive("cat"), &arrive("dan")};
    const auto count = [&](const std::string& line) {
        return std::ranges::count_if(rivals, [&](const Guest* rival) { return rival->hasHeard(line); });
    };
    // All three ask before any answer is waited for, so the requests compete for the one seat left
    // beside Ann.
    for (Guest* rival : rivals) rival->client.opJoinRoom("r");
    // Three answers are due, one success and two refusals. Ann must have heard something too, or
    // her view of the seats could be read before the newcomer is in it.
    waitUntil(
        [&] { return count("join returns 0") + count("join returns 32765") == 3 && !ann.heard.empty(); });
    EXPECT_EQ(count("join returns 0"), 1);
    EXPECT_EQ(ann.seats(), "1* 2");
}

TEST_F(Rooms, ARefusalByTheGameServerLeadsBackIntoALiveLobby) {
    Guest& ann = host("ann", "r");
    Guest& bob = arrive("bob");
    Guest& looker = arrive("looker");
    bob.client.opJoinRoom("r");
    // Out of the lobby means that Bob's request is under way, so what follows can overtake him.
    waitUntil([&] { return !bob.client.getIsInLobby(); });
    // Holds Bob still between the two servers while the room is closed. The looker's list then
    // shows when the closing has taken effect, and Bob may go on after that.
    asleep = &bob;
    ann.room().setIsOpen(false);
    waitUntil(
        [&] { return !looker.client.getRoomList().empty() && !looker.client.getRoomList()[0]->getIsOpen(); });
    asleep = nullptr;

    EXPECT_THAT(waitFor(bob, "InLobby"),
                ElementsAre(fmt::format("join returns {}", int{ErrorCode::RoomClosed}), "InLobby"));
    // A fresh change has to reach Bob, which a list left over from before his attempt could not
    // show.
    ann.room().addCustomProperties({{"bet", 7}});
    waitForRoomList(bob, R"([r 1/5 {"bet"=7}])");
}

TEST_F(Rooms, EventsReachEverybodyElseOrOnlyThoseNamedInTheirOrder) {
    Guest& ann = host("ann", "r");
    Guest& bob = join("bob", "r");
    Guest& cat = join("cat", "r");
    // Both must have heard of the last arrival first, or it would turn up in the exact lists
    // compared below.
    waitFor(ann, "cat came");
    waitFor(bob, "cat came");

    ann.logic.sendEvent(2, {{Byte{0}, JVector<int>{1, 2}}, {"t", 1.5F}});
    // Addressed to number 3, so it is for Cat alone.
    ann.logic.sendEvent(9, {}, 0, true, std::array{3});
    ann.logic.sendEvent(8, {});
    const std::string move = R"(event 2 from 1: {0=[1, 2], "t"=1.5})";
    // Event 8 goes to everybody and was sent last, so it serves as an end mark. Events keep their
    // order, and event 9 would have to stand before it if Bob got it at all.
    EXPECT_THAT(waitFor(bob, "event 8 from 1: {}"), ElementsAre(move, "event 8 from 1: {}"));
    EXPECT_THAT(waitFor(cat, "event 8 from 1: {}"),
                ElementsAre(move, "event 9 from 1: {}", "event 8 from 1: {}"));
    cat.logic.sendEvent(1, {});
    // Ann hears just Cat's event, so none of her own three came back to her.
    EXPECT_THAT(waitFor(ann, "event 1 from 3: {}"), ElementsAre("event 1 from 3: {}"));
}

TEST_F(Rooms, PropertiesArriveWithAPlayerAndFollowTheirOwnersChanges) {
    Guest& ann = host("ann", "r", 50);
    Guest& bob = arrive("bob");
    ann.client.getLocalPlayer().addCustomProperties({{"coins", 1}});
    // Bob has no room yet, so these have to travel with his join request.
    bob.client.getLocalPlayer().addCustomProperties({{"coins", 2}, {"hat", "red"}});
    bob.client.opJoinRoom("r");
    waitFor(ann, "bob came");
    waitFor(bob, "bob came");
    const auto seenBy = [](Guest& guest, int number) {
        return guest.room().getPlayerForNumber(number)->getCustomProperties().toString();
    };
    EXPECT_EQ(seenBy(bob, 1), R"({"coins"=1})");
    EXPECT_EQ(seenBy(ann, 2), R"({"coins"=2, "hat"="red"})");
    EXPECT_EQ(bob.room().getCustomProperties(), (Hashtable{{"bet", 50}, {"unlisted", 1}}));

    // A null value removes a property: "hat" is gone from the last check, while "coins" is 3.
    bob.client.getLocalPlayer().mergeCustomProperties({{"coins", 3}, {"hat", Object()}});
    // An attempt on somebody else's property, which must change nothing: number 1 still has 1 coin
    // at the end.
    bob.client.opSetPropertiesOfPlayer(1, {{"coins", 0}});
    // What Bob sent has reached Ann before his event does. The room's are the master client's to change.
    bob.logic.sendEvent(1, {});
    waitFor(ann, "event 1 from 2: {}");
    // The second table holds the values expected before the change. The bet is 50 and not 49, so
    // this is refused as a whole and "unlisted" stays 1. The next call expects 50 and goes
    // through. Once its 60 has arrived the refused one has been dealt with too, which makes the
    // check of "unlisted" conclusive.
    ann.room().addCustomProperties({{"unlisted", 2}}, {{"bet", 49}});
    ann.room().addCustomProperties({{"bet", 60}}, {{"bet", 50}});
    for (Guest* guest : {&ann, &bob}) {
        waitUntil([&] { return guest->room().getCustomProperties().get<int>("bet") == 60; });
        EXPECT_EQ(guest->room().getCustomProperties().get<int>("unlisted"), 1);
        EXPECT_EQ(seenBy(*guest, 1) + seenBy(*guest, 2), R"({"coins"=1}{"coins"=3})");
    }
}

TEST_F(Rooms, TheLowestNumberIsMasterClientAndNoNumberIsUsedAgain) {
    Guest& ann = host("ann", "r");
    Guest& bob = join("bob", "r");
    Guest& cat = join("cat", "r");
    // Without the argument that keeps the seat, Ann is gone at once and the star moves to the
    // lowest number left.
    ann.logic.opLeaveRoom();
    waitFor(ann, "InLobby");
    waitFor(cat, "1 left");
    EXPECT_EQ(cat.seats(), "2* 3");

    // Coming back this way makes her number 4: the 1 is not given out again, and the star stays
    // with 2.
    ann.client.opJoinRoom("r");
    for (Guest* guest : {&ann, &bob, &cat}) {
        waitFor(*guest, "ann came");
        EXPECT_EQ(guest->seats(), "2* 3 4");
    }
}

TEST_F(Rooms, WhatTheGameNeverAsksForIsAnsweredToo) {
    Guest& ann = host("ann", "r");
    Recorder recorder;
    // A bare client with a recorder, in place of a Guest. With SELECT it hands over the list of
    // regions and goes no further until one is chosen.
    Client client(recorder, settings.applicationId, "1.0", Transport::ConnectionProtocol::Tcp, false,
                  RegionSelectionMode::SELECT);
    // This client is not one of the hall's guests, so the waiting loops have to service it as
    // well.
    alsoPump = [&] { client.service(); };
    // Finds the line anywhere among those recorded and then empties the record, so the next call
    // cannot be satisfied by an old line.
    const auto expectNext = [&](const std::string& line) {
        waitUntil([&] { return std::ranges::find(recorder.heard, line) != recorder.heard.end(); }, line);
        recorder.take();
    };
    client.connect({}, "Bob", server->address());
    expectNext(R"(regions ["us", "asia"])");
    client.selectRegion("asia");
    expectNext("connect 0 '' ''");
    EXPECT_TRUE(client.getIsInLobby());
    EXPECT_NE(client.getUserID(), "");
    // Ann in her room and this client in the lobby.
    EXPECT_EQ(client.getCountPlayersOnline(), 2);

    client.opFindFriends({"ann"});
    expectNext("friends");
    EXPECT_EQ(client.getFriendList().at(0).getRoom(), "r");
    client.opLobbyStats({{Guest::kLobby, LobbyType::Sql}});
    expectNext("stats {name=lobby, type=2, peerCount=1, roomCount=1}");
    client.opWebRpc("/path");
    expectNext(fmt::format("web {} '' 0 {{}}", int{ErrorCode::NotOffered}));

    client.opJoinOrCreateRoom("r");
    expectNext(R"(join or create as 2 {"bet"=0, "unlisted"=1} {1={}, 2={}})");
    // After the cut the client returns as number 2 again, and this is reported as a join, not as a
    // join or create.
    client.getPeer().cut();
    expectNext("connection error 1026");
    EXPECT_TRUE(client.reconnectAndRejoin());
    expectNext(R"(join as 2 {"bet"=0, "unlisted"=1} {1={}, 2={}})");

    client.opChangeGroups(std::nullopt, JVector<Byte>{7});
    // Ann's receipt of this event shows that the server has already handled the change of groups
    // sent before it.
    client.getPeer().opRaiseEvent(true, "tuned in", 1, RaiseEventOptions());
    waitFor(ann, R"(event 1 from 2: "tuned in")");
    recorder.take();
    // Group 6 goes first. When the event for 7 has arrived, one for 6 would have arrived before
    // it, so its absence is certain.
    for (const Byte group : {6, 7}) {
        ann.client.getPeer().opRaiseEvent(true, {}, group, RaiseEventOptions().setInterestGroup(group));
    }
    waitUntil([&] { return !recorder.heard.empty() && recorder.heard.back().starts_with("event 7"); });
    EXPECT_THAT(recorder.heard, testing::Not(testing::Contains("event 6 from 1: null")));
}

TEST_F(Rooms, AClientMayLeaveTheRegionToAPing) {
    Recorder recorder;
    Client client(recorder, "id", "1.0", Transport::ConnectionProtocol::Tcp, false,
                  RegionSelectionMode::BEST);
    alsoPump = [&] { client.service(); };
    client.connect({}, "Bob", server->address());
    waitUntil([&] { return client.getIsInLobby(); });
    // Either region may answer faster, so both are accepted.
    EXPECT_THAT(client.getRegionWithBestPing(), testing::AnyOf("us", "asia"));
}

}  // namespace
