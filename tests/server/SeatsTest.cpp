// What one address may hold of the rooms' seats, and what it pays for what it asks: the rules, with a clock
// that the test moves. Ann's household shares her address; strangers come from others.

#include <list>

#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

constexpr const char* kStrangersAddress = "198.51.100.7";

class SeatsTest : public RulesFixture {
protected:
    // A room of five like the game's, made by Ann.
    void makeRoom() { ASSERT_EQ(create(ann, seats(5) + Dictionary{{P::PlayerTtl, 60'000}}), 1); }

    OfflineClient& newcomer(const JString& address) {
        OfflineClient& client = crowd.emplace_back(server, "player " + std::to_string(crowd.size()));
        client.address = address;
        return client;
    }

    std::vector<OfflineClient*> newcomers(int count, const JString& address) {
        std::vector<OfflineClient*> made(count);
        for (OfflineClient*& client : made) client = &newcomer(address);
        return made;
    }

    static Dictionary naming(JVector<JString> companions) {
        return {{P::ExpectedUsers, std::move(companions)}};
    }

    // Rooms of 48 seats, each made by a host of an address of its own who stays in it.
    void makeRooms(int count) {
        for (int room = 0; room < count; ++room) {
            OfflineClient& host = newcomer("192.0.2." + std::to_string(room));
            ASSERT_EQ(create(host, {{P::RoomName, "room " + std::to_string(room)}, {P::PlayerTtl, 600'000}}),
                      1);
        }
    }

    std::list<OfflineClient> crowd;
};

TEST_F(SeatsTest, AStrangerNeverClaimsAllThatIsLeftAndItsCompanionsLastOnlyAsLongAsItsPromise) {
    makeRoom();
    OfflineClient& stranger = newcomer(kStrangersAddress);
    EXPECT_EQ(askMaster(stranger, Op::JoinRoom, theRoom + naming({"x", "y", "z"})).returnCode,
              ErrorCode::RoomFull);
    EXPECT_EQ(askMaster(stranger, Op::JoinRandomRoom, naming({"x", "y", "z"})).returnCode,
              ErrorCode::NoRandomMatch);
    ASSERT_EQ(askMaster(stranger, Op::JoinRandomRoom, naming({"x", "y"})).returnCode, ErrorCode::Ok);
    EXPECT_EQ(askMaster(newcomer(kStrangersAddress), Op::JoinRoom, theRoom).returnCode, ErrorCode::RoomFull)
        << "another of its ids";

    EXPECT_EQ(join(bob), 2) << "a seat is left for others";
    EXPECT_EQ(join(cat), ErrorCode::RoomFull);
    OfflineClient x(server, "x");
    x.address = kStrangersAddress;
    EXPECT_EQ(join(x), 3) << "a companion who comes takes its place";

    server.wait(settings.seatHold);
    EXPECT_EQ(join(cat), 4);
    EXPECT_EQ(enter(newcomer(ann.address), Op::JoinRoom, theRoom).returnCode, ErrorCode::Ok)
        << "the companions that did not come are gone with the promise";
}

TEST_F(SeatsTest, AnAddressThatKeepsTakingSeatsItDoesNotUseIsSoonRefusedAndLaterLetInAgain) {
    makeRooms(20);
    struct Case {
        const char* what;
        bool sitsDown;  // And leaves inactive at once; else the promises lapse, or give way to later ones.
    };
    for (const auto& [what, sitsDown] :
         {Case{"promises", false}, Case{"seats left inactive at once", true}}) {
        const JString address = sitsDown ? "203.0.113.2" : "203.0.113.1";
        const std::vector<OfflineClient*> sessions = newcomers(10, address);
        int answer = ErrorCode::Ok;
        int taken = 0;
        for (; answer == ErrorCode::Ok; ++taken) {
            ASSERT_LE(taken, settings.perAddress.seats) << what;
            OfflineClient& session = *sessions[taken % sessions.size()];
            const Dictionary room{{P::RoomName, "room " + std::to_string(taken / 10 % 20)}};
            answer = (sitsDown ? enter(session, Op::JoinRoom, room) : askMaster(session, Op::JoinRoom, room))
                         .returnCode;
            if (sitsDown && answer == ErrorCode::Ok) session.ask(Op::LeaveRoom, {{P::IsInactive, true}});
        }
        EXPECT_EQ(answer, ErrorCode::TooManySeats) << what;
        // A seat left at once costs four times what a used one does.
        EXPECT_GE(taken, sitsDown ? 20 : 100) << what;
        server.wait(settings.seatHold);
        EXPECT_EQ(askMaster(newcomer(address), Op::JoinRandomRoom).returnCode, ErrorCode::TooManySeats)
            << what;
        EXPECT_EQ(askMaster(newcomer(kStrangersAddress), Op::JoinRandomRoom).returnCode, ErrorCode::Ok)
            << what;
        server.wait(10min);
        EXPECT_EQ(askMaster(newcomer(address), Op::JoinRandomRoom).returnCode, ErrorCode::Ok) << what;
    }
}

// Thirty players of one address pair up, play for a while and go; some watch a pair and leave; rooms end and
// are made anew. Nobody is refused.
TEST_F(SeatsTest, AHouseholdThatPlaysAndWatchesIsNeverHeldUp) {
    const std::vector<OfflineClient*> household = newcomers(30, ann.address);
    for (int round = 0; round < 20; ++round) {
        for (int pair = 0; pair < 10; ++pair) {
            const Dictionary room{{P::RoomName, "room " + std::to_string(pair)}};
            ASSERT_EQ(enter(*household[pair], Op::CreateRoom, room).returnCode, ErrorCode::Ok) << round;
            for (const int joiner : {10 + pair, 20 + pair})
                ASSERT_EQ(enter(*household[joiner], Op::JoinRoom, room).returnCode, ErrorCode::Ok) << round;
        }
        server.wait(2s);
        for (int watcher = 20; watcher < 30; ++watcher) household[watcher]->ask(Op::LeaveRoom);
        server.wait(3min);
        for (int player = 0; player < 20; ++player) household[player]->ask(Op::LeaveRoom);
    }
}

// Seats that were used and then left inactive, in the rooms of others.
TEST_F(SeatsTest, OneAddressHoldsABoundedNumberOfSeatsInAll) {
    makeRooms(20);
    const std::vector<OfflineClient*> sessions = newcomers(10, kStrangersAddress);
    int held = 0;
    for (int room = 0; room < 20; ++room) {
        for (OfflineClient* session : sessions) {
            const Dictionary name{{P::RoomName, "room " + std::to_string(room)}};
            const int answer = enter(*session, Op::JoinRoom, name).returnCode;
            if (answer != ErrorCode::Ok) {
                EXPECT_EQ(answer, ErrorCode::TooManySeats);
                EXPECT_EQ(held, settings.perAddress.seats);
                EXPECT_EQ(enter(ann, Op::JoinRoom, {{P::RoomName, "room 0"}}).returnCode, ErrorCode::Ok)
                    << "another address";
                return;
            }
            ++held;
        }
        server.wait(Room::kTimeToUseASeat);
        for (OfflineClient* session : sessions) session->ask(Op::LeaveRoom, {{P::IsInactive, true}});
    }
    ADD_FAILURE() << "no bound";
}

// Forty-eight sessions of one address, each within its own budget, in a room of 48 seats that it made.
TEST_F(SeatsTest, EventsFannedOutToAFullRoomSpendTheBudgetOfTheSendersAddress) {
    std::vector<OfflineClient*> relay{&newcomer("203.0.113.3")};
    ASSERT_EQ(create(*relay.front(), seats(48)), 1);
    while (relay.size() < 47) {
        relay.push_back(&newcomer("203.0.113.3"));
        ASSERT_EQ(enter(*relay.back(), Op::JoinRoom, theRoom).returnCode, ErrorCode::Ok);
    }
    ASSERT_EQ(join(ann), 48);
    const Dictionary event{{P::EventCode, Byte{1}}, {P::Data, JString(100'000, 'x')}};
    const auto relayedToAnn = [&] { return ann.take(EventCode{1}).size(); };
    for (OfflineClient* sender : relay)
        EXPECT_EQ(sender->ask(Op::RaiseEvent, event).returnCode, ErrorCode::Ok);
    // Each reaches 47 others with about 100 KB; the rest wait for the address's budget.
    std::size_t relayed = relayedToAnn();
    EXPECT_LE(relayed, settings.perAddress.requestBurst / (47 * 98) + 1);
    EXPECT_EQ(ann.ask(Op::RaiseEvent, event).returnCode, ErrorCode::Ok);
    EXPECT_EQ(relay.back()->take(EventCode{1}).size(), relayed + 1) << "another address goes first";

    for (int second = 0; second < 60 && relayed < relay.size(); ++second) {
        server.wait(1s);
        relayed += relayedToAnn();
    }
    EXPECT_EQ(relayed, relay.size()) << "none is dropped";
}

// Five of a household look into one waiting room after another and leave each at once, which is what the
// pause for wasted seats is for; a sixth makes a game of its own every six seconds, and comes back to it.
TEST_F(SeatsTest, WastedSeatsOfAnAddressNeverHoldUpARoomThatItMakesNorAReturnToAKeptSeat) {
    makeRooms(20);
    const std::vector<OfflineClient*> lookers = newcomers(5, ann.address);
    OfflineClient& host = newcomer(ann.address);
    int refused = 0;
    int looked = 0;
    for (int game = 0; game < 21; ++game) {
        const Dictionary own{{P::RoomName, "game " + std::to_string(game)}, {P::PlayerTtl, 60'000}};
        const OperationResponse made = enter(host, Op::CreateRoom, own);
        refused += made.returnCode != ErrorCode::Ok;
        host.ask(Op::LeaveRoom, {{P::IsInactive, true}});
        refused += enter(host, Op::JoinRoom, own + Dictionary{{P::JoinMode, JoinMode::Rejoin}}).returnCode !=
                   ErrorCode::Ok;
        host.ask(Op::LeaveRoom);
        for (int look = 0; look < 3; ++look, server.wait(2s)) {
            for (OfflineClient* looker : lookers) {
                const Dictionary room{{P::RoomName, "room " + std::to_string(looked++ % 20)}};
                if (enter(*looker, Op::JoinRoom, room).returnCode == ErrorCode::Ok)
                    looker->ask(Op::LeaveRoom);
            }
        }
    }
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(askMaster(*lookers.front(), Op::JoinRandomRoom).returnCode, ErrorCode::TooManySeats)
        << "the lookers are paused";
}

}  // namespace
}  // namespace RoomService::Server
