// What one source address can take from the real server, and what everybody else keeps meanwhile. The
// attacker's clients come from 127.0.0.2, the honest ones from 127.0.0.1.

#include <algorithm>
#include <chrono>
#include <list>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <gmock/gmock.h>

#include "server/Properties.h"
#include "server/RoomServer.h"
#include "tests/server/Attackers.h"
#include "tests/server/RawSocket.h"
#include "tests/support/ServerProcess.h"

namespace RoomService::Server {
namespace {

using namespace std::chrono_literals;
using namespace Common;
using namespace Transport;
using Op = OperationCode;
using P = ParameterCode;
using asio::ip::tcp;

// Honest players who meet in a room: the proof that the server still serves others.
bool twoHonestPlayersMeet(const std::string& nameServer) {
    Visitor host(kHonestAddress);
    Visitor guest(kHonestAddress);
    const Dictionary room{
        {P::RoomProperties, Hashtable{{"C0", 1}, {RoomProperty::ListedInLobby, JVector<JString>{"C0"}}}}};
    if (host.logIn(nameServer) != ErrorCode::Ok || host.holdRoom(room) != ErrorCode::Ok) return false;
    if (guest.logIn(nameServer) != ErrorCode::Ok) return false;
    const OperationResponse match =
        guest.ask(Op::JoinRandomRoom, {{P::RoomProperties, Hashtable{{"C0", 1}}}});
    return match.returnCode == ErrorCode::Ok && guest.goTo(match.parameters.get<JString>(P::Address)) == 0 &&
           guest.ask(Op::JoinRoom, {{P::RoomName, match.parameters.get<JString>(P::RoomName)}}).returnCode ==
               ErrorCode::Ok;
}

// Each of the attacker's rooms has a fresh user id and key, and a connection that stays in it.
TEST(Limits, AHoarderGetsTheRoomsOfOneAddressAndOthersStillMeet) {
    const RoomServer server({.port = 0, .maxRooms = 1'000, .perAddress = {.rooms = 8}});
    std::list<Visitor> hoard;
    int answer = ErrorCode::Ok;
    while (answer == ErrorCode::Ok) {
        ASSERT_LT(hoard.size(), 20U);
        Visitor& intruder = hoard.emplace_back(kIntrudersAddress);
        ASSERT_EQ(intruder.logIn(server.address()), ErrorCode::Ok);
        answer = intruder.holdRoom({{P::PlayerTtl, 600'000}, {P::EmptyRoomTtl, 600'000}});
    }
    EXPECT_EQ(answer, ErrorCode::TooManyRooms);
    EXPECT_EQ(hoard.size(), 9U);
    EXPECT_TRUE(twoHonestPlayersMeet(server.address()));
}

// One address can fill neither its own share nor the server: logins and bare connections alike.
TEST(Limits, WhileOneAddressHoldsAllThatItMayAnHonestLoginWorksAndItsSilentOnesAreClosed) {
    struct Case {
        Settings settings;
        int playersInside;  // Of the attacker's.
    };
    for (const auto& [settings, playersInside] :
         {Case{{.port = 0,
         .perAddress = {.connections = 12, .players = 6},
         .timeToAuthenticate = 500ms,
         .longestSilence = 2s},
               6},
          // The last quarter of the server is for addresses that hold less than a sixteenth of it.
          Case{{.port = 0, .maxPlayers = 64, .timeToAuthenticate = 500ms, .longestSilence = 8s}, 48}}) {
        const RoomServer server(settings);
        std::list<Visitor> crowd;
        int answer = ErrorCode::Ok;
        int inside = 0;
        while (answer == ErrorCode::Ok) {
            ASSERT_LT(inside, 100);
            Visitor& intruder = crowd.emplace_back(kIntrudersAddress);
            // It says nothing, not even a ping.
            intruder.peer.setTimePingInterval(3'600'000);
            answer = intruder.logIn(server.address());
            if (answer == ErrorCode::Ok) ++inside;
        }
        EXPECT_EQ(answer, ErrorCode::ServerFull);
        EXPECT_EQ(inside, playersInside);
        // Bare connections, beyond the address's bound.
        asio::io_context io;
        std::list<tcp::socket> bare;
        for (int i = 0; i < 30; ++i) bare.push_back(connectRaw(io, server.address(), kIntrudersAddress));

        EXPECT_TRUE(twoHonestPlayersMeet(server.address()));
        for (Visitor& intruder : crowd) {
            intruder.pumpUntil([&] { return intruder.peer.getPeerState() == PeerState::Disconnected; });
        }
        for (tcp::socket& socket : bare) EXPECT_TRUE(eventually([&] { return isClosed(socket); }));
    }
}

// A storm of new connections from one address: beyond its burst and rate they are closed before their
// handshake costs anything, and a player from elsewhere logs in meanwhile.
TEST(Limits, AnAddressGetsOnlyItsShareOfNewConnectionsAndOthersLogInDuringItsStorm) {
    constexpr int kBurst = 5;
    constexpr int kTries = 60;
    const RoomServer server(
        {.port = 0, .perAddress = {.connectionBurst = kBurst, .connectionsPerSecond = 1}});
    asio::io_context io;
    std::list<tcp::socket> storm;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kTries; ++i) storm.push_back(connectRaw(io, server.address(), kIntrudersAddress));
    Visitor honest(kHonestAddress);
    EXPECT_EQ(honest.logIn(server.address()), ErrorCode::Ok);

    // Each second of the storm earns the address one more; the refused are closed at once, and those let
    // in wait for a handshake that never comes.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    const int mostLetIn = kBurst + static_cast<int>(seconds.count()) + 1;
    const auto closed = [&] {
        return std::ranges::count_if(storm, [](tcp::socket& s) { return isClosed(s); });
    };
    EXPECT_TRUE(eventually([&] { return closed() >= kTries - mostLetIn; }));
    EXPECT_LE(closed(), kTries - kBurst);
}

TEST(Limits, ASessionThatDoesNotReadIsClosedOnceWhatItIsOwedPassesTheBound) {
    const RoomServer server(
        {.port = 0, .perAddress = {.connections = 1'000, .players = 1'000, .connectionBurst = 1'000}});
    // Some forty rooms of 2 KB each in the lobby.
    std::list<Visitor> hosts;
    const Hashtable listed{{"ballast", JString(kMaxListingWeight - 200, 'x')},
                           {RoomProperty::ListedInLobby, JVector<JString>{"ballast"}}};
    for (int i = 0; i < 40; ++i) {
        Visitor& host = hosts.emplace_back(kHonestAddress);
        ASSERT_EQ(host.logIn(server.address()), ErrorCode::Ok);
        ASSERT_EQ(host.holdRoom({{P::RoomProperties, listed}}), ErrorCode::Ok);
    }

    Visitor sleeper(kIntrudersAddress);
    ASSERT_EQ(sleeper.logIn(server.address()), ErrorCode::Ok);
    // Some 80 KB a list: far more than 8 MB in all, which it never reads.
    for (int i = 0; i < 400; ++i) {
        sleeper.peer.opCustom({Op::JoinLobby});
        sleeper.peer.sendOutgoingCommands();
    }
    sleeper.pumpUntil([&] { return sleeper.peer.getPeerState() == PeerState::Disconnected; });
    EXPECT_LT(sleeper.responses.size(), 400U);
    EXPECT_TRUE(twoHonestPlayersMeet(server.address()));
}

TEST(Limits, APlayersPropertiesAreHeldTo64KB) {
    const RoomServer server({.port = 0});
    Visitor player(kHonestAddress);
    ASSERT_EQ(player.logIn(server.address()), ErrorCode::Ok);
    ASSERT_EQ(player.holdRoom(), ErrorCode::Ok);
    for (const auto& [bytes, answer] :
         {std::pair{66'000, ErrorCode::TooLarge}, std::pair{60'000, ErrorCode::Ok}}) {
        const Dictionary change{{P::ActorNumber, 1},
                                {P::Properties, Hashtable{{"photo", JString(bytes, 'x')}}}};
        EXPECT_EQ(player.ask(Op::SetProperties, change).returnCode, answer) << bytes;
    }
}

// One request of a stranger names companions: it claims no more than leaves a seat to others, and once its
// promise lapses every seat is theirs.
TEST(Limits, AStrangersCompanionsLeaveEverySeatOfARoomToHonestJoinersOnceItsPromiseLapses) {
    const RoomServer server({.port = 0});
    Visitor ann(kHonestAddress);
    const JString room = hostAGameRoom(ann, server.address());
    ASSERT_FALSE(room.empty());
    Visitor stranger(kIntrudersAddress);
    ASSERT_EQ(stranger.logIn(server.address()), ErrorCode::Ok);
    const auto asking = [&](JVector<JString> companions) {
        return stranger.ask(Op::JoinRandomRoom, {{P::ExpectedUsers, std::move(companions)}}).returnCode;
    };
    EXPECT_EQ(asking({"238", "239", "240"}), ErrorCode::NoRandomMatch);
    EXPECT_EQ(asking({"238", "239"}), ErrorCode::Ok);

    std::list<Visitor> joiners;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(joiners.emplace_back(kHonestAddress).logIn(server.address()), 0);
    EXPECT_EQ(takeSeat(joiners.front(), room), ErrorCode::Ok) << "at once";
    for (auto joiner = std::next(joiners.begin()); joiner != joiners.end(); ++joiner) {
        EXPECT_TRUE(eventually([&] { return takeSeat(*joiner, room) == ErrorCode::Ok; }, [] {}));
    }
}

// Rooms made, handed to a second id of the same address with 60 KB on each of four inactive seats, and left.
TEST(Limits, RoomsHandedToASecondIdOfTheSameAddressStayItsOwnAndTheirInactiveSeatsAreBounded) {
    ServerProcess server;
    const std::int64_t before = server.program().residentBytes();
    RoomHandOver handOver(server.address());
    handOver.run([&](int made) {
        const bool meet = made % 16 != 0 || twoHonestPlayersMeet(server.address());
        EXPECT_TRUE(meet) << made;
        return made < 200;
    });
    EXPECT_LE(handOver.made, 64);
    EXPECT_TRUE(twoHonestPlayersMeet(server.address()));
    if (kResidentSizeTellsWhatIsHeld) {
        EXPECT_LT(server.program().residentBytes() - before, 150 << 20);
    }
}

TEST(Limits, AStrangerWhoGivesAPlayersIdAndJoinsARoomSheLeftToAnotherDoesNotStopHerNextRoom) {
    const RoomServer server({.port = 0, .perAddress = {.rooms = 1}});
    Visitor ann(kHonestAddress, "id-of-Ann");
    const JString room = hostAGameRoom(ann, server.address(), {{P::PlayerTtl, 60'000}});
    ASSERT_FALSE(room.empty());
    Visitor bob("127.0.0.3");
    ASSERT_EQ(bob.logIn(server.address()), ErrorCode::Ok);
    ASSERT_EQ(takeSeat(bob, room), ErrorCode::Ok);
    ASSERT_EQ(ann.ask(Op::LeaveRoom).returnCode, ErrorCode::Ok);

    Visitor stranger(kIntrudersAddress, "id-of-Ann");
    ASSERT_EQ(stranger.logIn(server.address()), ErrorCode::Ok);
    ASSERT_EQ(takeSeat(stranger, room), ErrorCode::Ok);
    Visitor annAgain(kHonestAddress, "id-of-Ann");
    EXPECT_FALSE(hostAGameRoom(annAgain, server.address()).empty());
}

// Cat is of Ann's household, and comes into Ann's room and goes as often as the server lets her.
TEST(Limits, EntriesFromAPlayersOwnAddressNeverRefuseHerReturnToHerKeptSeat) {
    const RoomServer server({.port = 0});
    Visitor ann(kHonestAddress);
    ASSERT_EQ(ann.logIn(server.address()), ErrorCode::Ok);
    const OperationResponse promise = ann.ask(Op::CreateRoom, {{P::PlayerTtl, 60'000}});
    const JString gameServer = promise.parameters.get<JString>(P::Address);
    const Dictionary room{{P::RoomName, promise.parameters.get<JString>(P::RoomName)},
                          {P::PlayerTtl, 60'000}};
    ASSERT_EQ(ann.goTo(gameServer), 0);
    ASSERT_EQ(ann.ask(Op::CreateRoom, room).returnCode, ErrorCode::Ok);

    Visitor cat(kHonestAddress);
    ASSERT_EQ(cat.logIn(server.address()), ErrorCode::Ok);
    ASSERT_EQ(cat.goTo(gameServer), 0);
    int entries = 0;
    while (cat.ask(Op::JoinRoom, room).returnCode == ErrorCode::Ok) {
        ASSERT_LT(++entries, 200);
        cat.ask(Op::LeaveRoom);
    }
    // Her line breaks, and she comes back.
    ASSERT_EQ(ann.goTo(gameServer), 0);
    Dictionary rejoining = room;
    rejoining.put(P::JoinMode, JoinMode::Rejoin);
    EXPECT_EQ(ann.ask(Op::JoinRoom, rejoining).returnCode, ErrorCode::Ok);
}

TEST(Limits, DuringARelayFromOneAddressToAFullRoomOthersLogInAndMeet) {
    const RoomServer server({.port = 0});
    const Relay relay(server.address());
    ASSERT_TRUE(eventually([&] { return relay.isUnderWay(); }, [] {}));
    Visitor honest(kHonestAddress);
    EXPECT_EQ(honest.logIn(server.address()), ErrorCode::Ok);
    EXPECT_TRUE(twoHonestPlayersMeet(server.address()));
    // Its budget is spent: most of its events wait their turn, and none is refused.
    EXPECT_TRUE(eventually([&] { return relay.eventsRaised() > 4 * (relay.gains() / 47 + 48); }, [] {}));
    EXPECT_EQ(relay.refusals(), 0);
}

}  // namespace
}  // namespace RoomService::Server
