// Dropping out of a room on the real server, and what becomes of the seat.
#include <functional>
#include <optional>

#include "tests/RoomClient/Hall.h"

namespace {

using namespace RoomService;
using RoomService::LoadBalancing::ClientState;
using testing::ElementsAre;

class Rejoin : public Hall {
protected:
    // Waiting for "Disconnected" matters, because the client has to notice the cut before a test
    // goes on. The flag set last concerns the next connect(): the tests below call that alone, ask
    // for no room themselves, and still expect a join answer.
    void drop(Guest& guest) {
        EXPECT_TRUE(guest.logic.cutConnection());
        waitFor(guest, "Disconnected");
        guest.wantsRejoin = true;
    }
};

TEST_F(Rejoin, GivesTheSeatBackAlthoughALobbyRequestFollowsRightBehind) {
    Guest& ann = host("ann", "r", 50);
    Guest& bob = join("bob", "r");
    Guest& cat = join("cat", "r");
    // Cat drops first and stays away to the end, so the room also holds a seat that nobody
    // reclaims. That is the "3?" still standing in the last check of the seats.
    drop(cat);
    waitFor(bob, "3 dropped");
    drop(ann);
    waitFor(bob, "1 dropped");
    // A star marks the master client and a question mark a seat whose player has dropped. Ann
    // keeps the star while she is away, since her seat still counts.
    EXPECT_EQ(bob.seats(), "1*? 2 3?");

    // Set while there is no connection, so the change has to travel with the rejoin. Both Ann and
    // Bob are checked for the 4 further down.
    ann.client.getLocalPlayer().addCustomProperties({{"coins", 4}});
    ann.connect();
    // The whole list is compared, so a second "Connected" or another answer in between would fail
    // the test.
    EXPECT_THAT(waitFor(ann, "ann came"),
                ElementsAre("Connecting", "Connected", "InRoom", "join returns 0", "ann came"));
    waitFor(bob, "ann came");
    for (Guest* guest : {&ann, &bob}) {
        EXPECT_EQ(guest->seats(), "1* 2 3?");
        EXPECT_EQ(guest->room().getPlayerForNumber(1)->getCustomProperties().get<int>("coins"), 4);
        EXPECT_EQ(guest->room().getCustomProperties().get<int>("bet"), 50);
    }
    EXPECT_TRUE(ann.client.getLocalPlayer().getIsMasterClient());

    // An event from Bob shows that Ann's returned seat receives traffic again, and that Bob is
    // still number 2.
    bob.logic.sendEvent(3, {});
    EXPECT_THAT(waitFor(ann, "event 3 from 2: {}"), ElementsAre("event 3 from 2: {}"));
    EXPECT_TRUE(ann.client.getIsInGameRoom());
}

TEST_F(Rejoin, ASeatKeptOnPurposeOutlastsAFailedRandomJoin) {
    Guest& ann = host("ann", "r");
    ann.logic.opLeaveRoom(true);
    waitFor(ann, "InLobby");
    // Ann's own room has a bet of 0, which "bet > 0" excludes, so the search finds nothing
    // although her room still exists.
    ann.logic.opJoinRandomRoom({}, Guest::kLobby, "bet > 0");
    waitFor(ann, fmt::format("random returns {}", int{ErrorCode::NoRandomMatch}));
    // The failed search must not have replaced the room that the client remembers, or this call
    // would have nothing to go back to.
    EXPECT_TRUE(ann.logic.opRejoinLastRoom());
    waitFor(ann, "ann came");
    // Number 1 shows that she has her old seat. A fresh join would have given her a new number.
    EXPECT_EQ(ann.seats(), "1*");
}

TEST_F(Rejoin, AnExpiredSeatIsGoneAndThePlayerLandsInTheLobby) {
    // The 5 is the size of the room, as the list at the end shows. The 20 is how long a seat is
    // kept, short enough to run out while Bob waits.
    Guest& ann = host("ann", "r", 0, 5, 20);
    // Bob keeps the room alive, so what Ann misses later is her seat and not the whole room.
    Guest& bob = join("bob", "r");
    drop(ann);
    EXPECT_THAT(waitFor(bob, "1 left"), ElementsAre("1 dropped", "1 left"));
    // Once the seat is given up the star passes to number 2, which a mere drop does not cause.
    EXPECT_EQ(bob.seats(), "2*");

    ann.connect();
    EXPECT_THAT(waitFor(ann, "InLobby"),
                ElementsAre("Connecting", "Connected",
                            fmt::format("join returns {}", int{ErrorCode::NoSeatToRejoin}), "InLobby"));
    EXPECT_FALSE(ann.logic.opRejoinLastRoom());
    // The room of the dropped connection has been replaced under the local player.
    EXPECT_FALSE(ann.client.getLocalPlayer().getIsMasterClient());
    // The count is 1 of 5: Bob alone, with nothing held for Ann.
    waitForRoomList(ann, R"([r 1/5 {"bet"=0}])");
}

TEST_F(Rejoin, AStolenIdGetsNoSeat) {
    Guest& ann = host("ann", "r");
    Guest& bob = join("bob", "r");
    Guest& thief = arrive("ann");
    // The flag chooses between reclaiming a seat and joining afresh, and the two are refused with
    // different codes. The pair runs once while Ann is present and once while her seat is vacant,
    // because a vacant seat is where a matching id might be mistaken for its owner.
    const auto tryToSteal = [&] {
        thief.client.opJoinRoom("r", true);
        waitFor(thief, fmt::format("join returns {}", int{ErrorCode::NoSeatToRejoin}));
        thief.client.opJoinRoom("r", false);
        waitFor(thief, fmt::format("join returns {}", int{ErrorCode::UserAlreadyInRoom}));
    };
    tryToSteal();
    drop(ann);
    waitFor(bob, "1 dropped");
    tryToSteal();

    ann.connect();
    // Bob hears nothing but Ann's return, so neither round of attempts was announced to the room
    // or used up her seat.
    EXPECT_THAT(waitFor(bob, "ann came"), ElementsAre("ann came"));
    EXPECT_EQ(bob.seats(), "1* 2");
}

struct SecondRequestCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    bool onGameServer;  // Else while the master still looks for the room.
    // Returns whether the client took the request. False means that it was refused on the spot and
    // that no answer will follow.
    std::function<bool(Guest&)> request;
};

class RoomAskedForDuringARejoin : public Rejoin, public testing::WithParamInterface<SecondRequestCase> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, RoomAskedForDuringARejoin,
    testing::Values(SecondRequestCase{"SameRoomFromTheMaster", false,
                                      [](Guest& bob) { return bob.client.opJoinRoom("r"); }},
                    SecondRequestCase{"SameRoomFromTheGameServer", true,
                                      [](Guest& bob) { return bob.client.opJoinRoom("r"); }},
                    SecondRequestCase{"NewRoomFromTheGameServer", true,
                                      [](Guest& bob) {
                                          return bob.logic.opCreateRoom("new", Guest::kLobby, 5, {}, {},
                                                                        Guest::kLongTtlMs);
                                      }},
                    SecondRequestCase{
                        "AnyRoomFromTheGameServer", true,
                        [](Guest& bob) { return bob.logic.opJoinRandomRoom({}, Guest::kLobby, ""); }}),
    [](const auto& info) { return info.param.name; });

// A room request that the client takes is answered, whatever else is under way; the rejoin is not disturbed.
TEST_P(RoomAskedForDuringARejoin, IsRefusedAtOnceOrAnsweredAndTheSeatComesBack) {
    const SecondRequestCase& each = GetParam();
    host("ann", "r");
    Guest& bob = join("bob", "r");
    drop(bob);
    // Stays empty until the request has been made, which tells "refused" apart from "never tried".
    std::optional<bool> taken;
    bob.react = [&](const std::string& line) {
        // Asks from inside the notification, at the moment when the connection stands and the
        // rejoin has not yet reached the game server.
        if (line == "Connected" && !each.onGameServer) taken = each.request(bob);
    };
    bob.connect();
    if (each.onGameServer) {
        waitUntil([&] { return bob.client.getState() == ClientState::RoomEntering; },
                  "the rejoin on the game server");
        taken = each.request(bob);
    }
    const auto answers = [&] {
        return std::ranges::count_if(
            bob.heard, [](const std::string& line) { return line.find(" returns ") != std::string::npos; });
    };
    // The rejoin brings one answer and a request that was taken brings another: two in all if
    // taken is true, one if it is false. A request not made yet counts as taken, so the wait
    // cannot end before it.
    waitUntil([&] { return bob.hasHeard("bob came") && answers() == 1 + (taken.value_or(true) ? 1 : 0); },
              "an answer to every room request taken");
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(bob.hasHeard("join returns 0"));
    EXPECT_EQ(std::ranges::count(bob.heard, std::string("Connected")), 1) << "the connection is kept";
    EXPECT_EQ(bob.seats(), "1* 2");
    EXPECT_TRUE(bob.client.getIsInGameRoom());
}

}  // namespace
