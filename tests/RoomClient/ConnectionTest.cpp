// Reaching the real server, and losing it.
#include <mutex>

#include "base/Log.h"
#include "tests/RoomClient/Hall.h"
#include "tests/support/ServerProcess.h"

namespace {

using RoomService::OperationCode;
using RoomService::LoadBalancing::ClientState;
using RoomService::LoadBalancing::DisconnectCause;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Connection : public Hall {};

// Passes everything on, but takes the address of the next server out of the answers to one operation.
class AddressEraser final : public RoomService::Transport::TransportListener {
public:
    AddressEraser(TransportListener& owner, OperationCode code) : owner(owner), code(code) {}

    void onOperationResponse(const RoomService::Transport::OperationResponse& response) override {
        // The response is const and belongs to the caller, so the address is taken out of a copy.
        // Answers to other operations pass unchanged.
        auto passed = response;
        if (passed.code == code) passed.parameters.remove(RoomService::ParameterCode::Address);
        owner.onOperationResponse(passed);
    }
    void onStatusChanged(RoomService::Transport::StatusCode status) override {
        owner.onStatusChanged(status);
    }
    void onEvent(const RoomService::Transport::EventData& event) override { owner.onEvent(event); }
    void onPingResponse(const JString& address, unsigned roundTripMs) override {
        owner.onPingResponse(address, roundTripMs);
    }
    void debugReturn(RoomService::Common::DebugLevel level, const JString& text) override {
        owner.debugReturn(level, text);
    }

private:
    TransportListener& owner;
    OperationCode code;
};

// A base and not a member of ErasingPeer, because members are constructed after all bases, and
// Peer takes a reference to the eraser in its constructor.
struct ErasingListener {
    AddressEraser eraser;
};

// The eraser comes first, so that it is there before the peer that reports to it.
class ErasingPeer final : ErasingListener, public RoomService::LoadBalancing::Peer {
public:
    ErasingPeer(RoomService::Transport::TransportListener& owner,
                RoomService::Transport::ConnectionProtocol protocol, OperationCode code)
        : ErasingListener{{owner, code}}, Peer(eraser, protocol) {}
};

TEST_F(Connection, GoesOverThreeServersIntoARoomAndBackToTheLobby) {
    Guest& ann = invite("ann");
    ann.connect();
    EXPECT_THAT(waitFor(ann, "InLobby"), ElementsAre("Connecting", "Connected", "InLobby"));
    // Refused because the connection is already there; the line after it is refused because there
    // is no earlier room to go back to.
    EXPECT_FALSE(ann.logic.connect("ann"));
    EXPECT_FALSE(ann.logic.opRejoinLastRoom());

    ann.create("r");
    EXPECT_THAT(waitFor(ann, "ann came"),
                ElementsAre("JoiningRoom", "create returns 0", "InRoom", "ann came"));
    EXPECT_EQ(ann.seats(), "1*");
    EXPECT_FALSE(ann.client.opJoinRoom("another"));

    ann.logic.opLeaveRoom();
    EXPECT_THAT(waitFor(ann, "InLobby"), ElementsAre("LeavingRoom", "LeftRoom", "InLobby"));
    EXPECT_EQ(ann.client.getLocalPlayer().getNumber(), -1);
    // The room outlives its last player and stays in the list with 0 of 5 seats taken.
    waitForRoomList(ann, R"([r 0/5 {"bet"=0}])");

    ann.client.opLeaveLobby();
    waitFor(ann, "LeftLobby");
    ann.logic.disconnect();
    waitFor(ann, "Disconnected");
    // The client keeps the identity of its first connection: the call succeeds, but the name given
    // here does not replace "ann".
    EXPECT_TRUE(ann.logic.connect("somebody else"));
    waitFor(ann, "InLobby");
    EXPECT_EQ(ann.client.getUserID(), "ann");
}

// The address that `beforeConnect` returns takes precedence over the one in the settings, which
// leads to no server of this test.
TEST_F(Connection, TheHostMaySupplyAServerAtEveryAttempt) {
    settings.nameServerAddress = "127.0.0.1:1";
    settings.beforeConnect = [&] {
        // The first attempt finds the fixture's server; the one after the reset finds none and
        // starts another, on whatever port is free.
        if (!server)
            server =
                std::make_unique<RoomService::Server::RoomServer>(RoomService::Server::Settings{.port = 0});
        return server->address();
    };
    Guest& ann = arrive("ann");
    // Connecting from inside the very callback that reports the loss.
    ann.react = [&](const std::string& line) {
        if (line == "Disconnected") ann.connect();
    };
    // The loss calls `react`, which connects again at once, and that asks `beforeConnect` for the
    // new server. Hence "Disconnected" comes first in what ann hears.
    server.reset();
    EXPECT_THAT(waitFor(ann, "InLobby"), ElementsAre("Disconnected", "Connecting", "Connected", "InLobby"));
}

TEST_F(Connection, AnAnswerThatNamesNoServerFailsTheConnectionAtOnce) {
    using Request = std::function<void(Guest&)>;
    // Gives both kinds of joining a room that they could enter, so that the missing address is
    // what fails them. Ann connects before `makePeer` is set and keeps an ordinary peer.
    host("ann", "r");
    // Authentication has no request of its own: it fails while bob connects, so there is no lobby
    // to wait for.
    for (const auto& [code, request] :
         {std::pair<OperationCode, Request>{OperationCode::Authenticate, {}},
          {OperationCode::CreateRoom, [](Guest& guest) { guest.create("new"); }},
          {OperationCode::JoinRoom, [](Guest& guest) { guest.client.opJoinRoom("r"); }},
          {OperationCode::JoinRandomRoom,
           [](Guest& guest) { guest.logic.opJoinRandomRoom({}, Guest::kLobby, ""); }}}) {
        // The code is captured by value, since the function stays in the settings after this turn
        // of the loop.
        settings.makePeer = [code = code](auto& owner, auto protocol) {
            return std::make_unique<ErasingPeer>(owner, protocol, code);
        };
        Guest& bob = invite(fmt::format("bob{}", static_cast<int>(code)));
        bob.connect();
        if (request) {
            waitFor(bob, "InLobby");
            request(bob);
        }
        waitFor(bob, "Disconnected");
        EXPECT_EQ(bob.client.getState(), ClientState::Offline) << static_cast<int>(code);
        EXPECT_EQ(bob.client.getDisconnectedCause(), DisconnectCause::ConnectFailed);
        // The failure must leave the client able to start over.
        EXPECT_TRUE(bob.logic.connect(bob.id));
    }
}

TEST_F(Connection, OnlyTheTrustedFingerprintIsAccepted) {
    settings.trustedFingerprint = server->fingerprint();
    arrive("ann");

    // Changes one character to a digit that is sure to differ from it. Bob hears "Disconnecting"
    // before the end, as it is the client that breaks off here.
    settings.trustedFingerprint[0] = settings.trustedFingerprint[0] == '0' ? '1' : '0';
    Guest& bob = invite("bob");
    bob.connect();
    EXPECT_THAT(waitFor(bob, "Disconnected"), ElementsAre("Connecting", "Disconnecting", "Disconnected"));
}

// The server runs in a process of its own, so that killing it gives it no chance to say goodbye.
TEST_F(Connection, AServerThatDiesIsReportedAndSoIsItsAbsence) {
    ServerProcess process;
    settings.nameServerAddress = process.address();
    Guest& ann = host("ann", "r");
    process.kill();
    EXPECT_THAT(waitFor(ann, "Disconnected"), ElementsAre("Disconnected"));
    EXPECT_FALSE(ann.client.getIsInGameRoom());

    // The same address, where nobody listens any more: now it is the attempt to connect that
    // fails, not a connection that is lost.
    ann.connect();
    EXPECT_THAT(waitFor(ann, "Disconnected"), ElementsAre("Connecting", "Disconnected"));
    EXPECT_EQ(ann.client.getDisconnectedCause(), DisconnectCause::ConnectFailed);
}

TEST_F(Connection, AServerThatGoesSilentTimesOut) {
    ServerProcess process;
    settings.nameServerAddress = process.address();
    Guest& ann = host("ann", "r");
    // Checked before the test shortens the times: with the values that the client comes with, a
    // silent server is noticed within ten seconds.
    EXPECT_LE(ann.client.getTimePingInterval() + ann.client.getDisconnectTimeout(), 10'000);

    process.freeze();
    // A frozen process leaves its connections open, so the missing answers to pings are the one
    // sign of trouble. The times are cut after the freeze, as a slow but living server might
    // otherwise exceed them.
    ann.client.setTimePingInterval(10);
    ann.client.setDisconnectTimeout(100);
    waitFor(ann, "Disconnected");
    EXPECT_EQ(ann.client.getDisconnectedCause(), DisconnectCause::TimedOut);
    process.kill();
}

TEST_F(Connection, TheLogOfEitherSideNeverHoldsTheApplicationId) {
    std::string log;
    std::mutex mutex;
    // The server logs from its own thread while the client logs from this one, so the appending
    // takes a lock.
    logging::setSink([&](logging::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        log.append(line);
    });
    logging::setVerbose(true);
    // An exception that left the test here would skip the lines that remove the sink, and the sink
    // refers to two locals.
    EXPECT_NO_THROW(host("ann", "r"));
    // Ends the server while the sink is still in place, so that what it logs on closing is
    // searched as well.
    server.reset();
    logging::setVerbose(false);
    logging::setSink({});

    // Shows that the detailed lines did reach the sink, without which the check after it would
    // prove nothing.
    EXPECT_THAT(log, HasSubstr("writeLine: selecting region: asia"));
    EXPECT_THAT(log, Not(HasSubstr("hush")));
}

}  // namespace
