// What only real sockets and the real program can show.

#include <list>
#include <sstream>

#include <asio/io_context.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include "base/Log.h"
#include "server/RoomServer.h"
#include "tests/server/RawSocket.h"
#include "tests/support/ServerProcess.h"
#include "tests/transport/RawPeer.h"
#include "transport/Address.h"
#include "transport/Crypto.h"
#include "transport/Link.h"

namespace RoomService::Server {
namespace {

using namespace std::chrono_literals;
using namespace Common;
using namespace Transport;
using asio::ip::tcp;
using testing::HasSubstr;
using Op = OperationCode;
using P = ParameterCode;

constexpr EventCode kMove{2};
constexpr const char* kAppId = "the-application-id";

// Entering happens in the constructor, so a Player that exists is already in the room; from then
// on it reads only when a test pumps it.
struct Player : RawPeer {
    // Through all three servers into the one room of these tests.
    Player(const std::string& nameServer, Op code) {
        open(nameServer);
        const Dictionary welcome =
            ask(Op::Authenticate, {{P::AppId, kAppId}, {P::Region, "asia"}}).parameters;
        token = welcome.get<JString>(P::Secret);
        JString next = welcome.get<JString>(P::Address);
        // The first hop reaches the master server, whose answer to `code` names the game server;
        // the second repeats the request there and enters the room. The address read after the
        // second hop is not used.
        for (int hop = 0; hop < 2; ++hop) {
            open(next);
            ask(Op::Authenticate, {{P::Secret, token}});
            next = ask(code, {{P::RoomName, "room"}}).parameters.get<JString>(P::Address);
        }
    }

    bool move(const Object& data = {}) {
        return peer.opCustom({Op::RaiseEvent, {{P::EventCode, kMove}, {P::Data, data}}});
    }

    bool heard(EventCode code) const {
        return std::ranges::find(events, code, &EventData::code) != events.end();
    }

    JString token;
};

// Two players whom nothing that happens to others may disturb.
struct Match {
    explicit Match(const std::string& nameServer)
        : first(nameServer, Op::CreateRoom), second(nameServer, Op::JoinRoom) {}

    // Moves of others may still be on their way after the clear, so the loop passes over them
    // until the marker comes. A status recorded on either side, such as a disconnection, makes the
    // result false.
    bool goesOn() {
        first.events.clear();
        second.move("still here");
        second.peer.service();
        while (first.nextEvent(kMove).parameters.get<JString>(P::Data) != "still here") continue;
        return first.statuses.empty() && second.statuses.empty();
    }

    // Members are initialised in the order of their declaration, so the room exists before the
    // second player asks to join it.
    Player first;
    Player second;
};

std::string frameOf(const Wire::Message& message) {
    return Wire::encode(message, Wire::kToServer).value();
}

TEST(Network, WhoSendsRubbishIsDisconnectedAndNobodyElseNotices) {
    // With an hour to authenticate, the deadline cannot be what closes these connections; only the
    // bytes can.
    const RoomServer server({.port = 0, .timeToAuthenticate = 1h});
    Match match(server.address());
    asio::io_context io;
    const std::string hello = frameOf(Wire::Hello{});

    tcp::socket inTheClear = connectRaw(io, server.address());
    asio::write(inTheClear, asio::buffer(hello + frameOf(OperationRequest{Op::GetRegions})));
    EXPECT_TRUE(eventually([&] { return isClosed(inTheClear); }));

    struct : Link::Listener {
        void onSecured() override {}
        void onFrame(std::string_view) override {}
        void onEnded(Link::Ending) override { ++endings; }
        int endings = 0;
    } listener;
    // The entries break the order or form of the conversation: a request before the hello, an
    // unknown version, a second hello, a message that only a server sends, and frames of raw
    // bytes.
    for (const std::string& bytes :
         {frameOf(OperationRequest{Op::GetRegions}), frameOf(Wire::Hello{.version = 99}), hello + hello,
          hello + frameOf(EventData{}), hello + fromHex("00000002ffff").value(),
          hello + fromHex("00020001").value()}) {
        const auto link = std::make_shared<Link>(connectRaw(io, server.address()), Wire::kToClient, listener);
        link->startTls(Tls::connectTo({.host = "", .isLoopback = true}));
        link->send(bytes);
        listener.endings = 0;
        // An io_context that ran out of work stays stopped, and run_for() would then return at
        // once, so each round restarts it. The count is zeroed just before, so that it covers this
        // link alone.
        io.restart();
        io.run_for(kPatience);
        ASSERT_EQ(listener.endings, 1) << toHex(bytes);
        // The handshake had succeeded, so it was the bytes that ended the link and not TLS.
        EXPECT_TRUE(link->isSecured());
    }
    EXPECT_TRUE(match.goesOn());
}

TEST(Network, AConnectionThatNeverStartsItsHandshakeIsClosed) {
    const RoomServer server({.port = 0, .timeToAuthenticate = 1ms, .tick = 1ms});
    asio::io_context io;
    tcp::socket mute = connectRaw(io, server.address());
    EXPECT_TRUE(eventually([&] { return isClosed(mute); }));
}

TEST(Network, AFlooderIsSentAwayAndTheLogHoldsNoSecret) {
    std::string log;
    logging::setSink([&](logging::Level, std::string_view line) { log += line; });
    logging::setVerbose(true);
    JString token;
    {
        // The block ends the server and its players before the sink is replaced and the log is
        // read. Only the flooder comes near 200 requests; the match sends a handful.
        const RoomServer server({.port = 0, .requestBurst = 200, .requestsPerSecond = 1});
        Match match(server.address());
        Player flooder(server.address(), Op::JoinRoom);
        for (int i = 0; i < 1'000; ++i) flooder.move();
        flooder.nextStatus();
        EXPECT_EQ(flooder.peer.getPeerState(), PeerState::Disconnected);
        match.first.pumpUntil([&] { return match.first.heard(EventCode::Leave); });
        // About 200 of the 1,000 moves can pass; the margin covers the joins, the leave and the
        // one request a second that is won back.
        EXPECT_LT(match.first.events.size(), 210U);
        EXPECT_TRUE(match.goesOn());
        token = flooder.token;
    }
    logging::setSink({});
    logging::setVerbose(false);
    // Finding the line about the flood proves that the sink was listening, without which the
    // absence of the secrets would mean nothing.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("floods"), Not(HasSubstr(token)), Not(HasSubstr(kAppId))));
}

TEST(Network, WhoStopsReadingIsDisconnectedWhileTheOthersGetEverythingInOrder) {
    const RoomServer server(
        {.port = 0, .perAddress = {.requestBurst = 1'000'000}, .requestBurst = 1'000'000});
    Match match(server.address());
    const Player asleep(server.address(), Op::JoinRoom);
    // The second player sends and reads only when serviced, and the test otherwise waits on the
    // first alone.
    match.first.alsoPump = [&] { match.second.peer.service(); };

    // The leave can only be the sleeper's, so it marks the point at which the server gave it up.
    // Waiting for each number before sending the next shows that nothing is lost, doubled or
    // reordered for the first player.
    for (int sent = 0; !match.second.heard(EventCode::Leave); ++sent) {
        ASSERT_LT(sent, 500) << "50 MB are waiting for a client that does not read";
        ASSERT_TRUE(match.second.move(Hashtable{{"number", sent}, {"ballast", JString(100'000, 'x')}}));
        ASSERT_EQ(match.first.nextEvent(kMove).parameters.get<Hashtable>(P::Data).get<int>("number"), sent);
    }
    EXPECT_TRUE(match.goesOn());
}

TEST(Network, OutOfFileDescriptorsItRefusesNewcomersHarmsNobodyInsideAndRecovers) {
    const TempDir folder;
    // `sh -c` hands the next arguments over as $0 and $1, here the program and its data folder.
    // The exec puts the server in the shell's place, under the lowered limit, so that the
    // ChildProcess is the server itself.
    ChildProcess server({"sh", "-c", R"(ulimit -n 50 && exec "$0" --port 0 --data-dir "$1")",
                         programPath("zelvane-server"), folder.path()});
    std::string address;
    std::istringstream(server.readLine().value()) >> address >> address >> address;
    Match match(address);
    ASSERT_TRUE(match.goesOn());

    asio::io_context io;
    // Sixty connections cannot all have one of fifty descriptors, some of which the server and the
    // match already use.
    std::list<tcp::socket> crowd;
    while (crowd.size() < 60) crowd.push_back(connectRaw(io, address));
    EXPECT_TRUE(eventually([&] { return isClosed(crowd.back()); }));
    EXPECT_FALSE(isClosed(crowd.front())) << "the last was refused, and did not just run out of time";
    EXPECT_TRUE(match.goesOn());

    crowd.clear();
    EXPECT_TRUE(eventually([&] { return RawPeer().open(address) == StatusCode::EncryptionEstablished; }));
}

TEST(ServerProgram, KeepsItsCertificateAndSendsPlayersOnToItsPublicHost) {
    // The name is only handed on, never looked up, so the test reaches the server by its address.
    ServerProcess server({"--public-host", "rooms.zelvane.test"});
    const std::string fingerprint = server.fingerprint();
    server.restart();

    const int port = Address::parse(server.address()).value().port;
    RawPeer client;
    ASSERT_TRUE(client.peer.setTrustedFingerprint(fingerprint));
    ASSERT_EQ(client.open(Address{"127.0.0.1", port}.toString()), StatusCode::EncryptionEstablished);
    const Dictionary regions = client.ask(Op::GetRegions).parameters;
    // The master server's port is three below the name server's: 7000 when that is 7003. Both
    // regions lead to it.
    const JString master = "rooms.zelvane.test:" + std::to_string(port - 3);
    EXPECT_EQ(regions.get<JVector<JString>>(P::Region), (JVector<JString>{"us", "asia"}));
    EXPECT_EQ(regions.get<JVector<JString>>(P::Address), JVector<JString>(2, master));
}

TEST(ServerProgram, AnUnusableSettingIsOneLineAndAFailure) {
    const TempDir folder;
    const std::string file = folder.write("file", "no certificate");
    const RoomServer occupant({.port = 0});
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--port", std::to_string(occupant.port())}, "cannot listen on 127.0.0.1"},
        {{"--port", "2"}, "port must be"},
        {{"--listen", "nowhere"}, "no IP address"},
        {{"--cert", file}, "--key"},
        {{"--cert", file, "--key", file}, "cannot read a certificate"},
        {{"--data-dir", file}, "cannot write"},
        {{"--max-players", "0"}, "at least 1"},
        {{"--rooms-per-address", "0"}, "--rooms-per-address must be at least 1"},
        {{"--connections-per-second", "many"}, "--connections-per-second"},
        {{"--room-entries-per-second", "0"}, "--room-entries-per-second must be more than 0"},
        {{"--silence", "0"}, "--silence must be at least 1"},
        {{"--nonsense"}, "--nonsense"}};
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), programPath("zelvane-server"));
        // Errors are read as output, so the complaint is the first line, and the second read finds
        // the end.
        ChildProcess server(command, {{"XDG_DATA_HOME", folder.path()}}, ChildProcess::Errors::ReadAsOutput);
        EXPECT_THAT(server.readLine().value_or(""), HasSubstr(complaint));
        EXPECT_EQ(server.readLine(), std::nullopt);
        EXPECT_EQ(server.wait(), 1);
    }
}

TEST(LoadProgram, PlaysOverTheRealProtocolAndCountsWhatADyingServerLoses) {
    for (const bool serverDies : {false, true}) {
        ServerProcess server;
        ChildProcess load(
            {programPath("zelvane-load"), "--server", server.address(), "--players", "6", "--seconds", "2"});
        // Waits for the program's first line, so that the server is killed only after the load has
        // reported itself; the second line is the result.
        load.readLine();
        if (serverDies) server.kill();
        const std::string result = load.readLine().value_or("");
        EXPECT_THAT(result, HasSubstr(R"("players": 6, "sent": 6, )"));
        EXPECT_EQ(result.find(R"("lost": 0,)") == std::string::npos, serverDies);
        EXPECT_EQ(load.wait(), serverDies ? 1 : 0);
    }
}

}  // namespace
}  // namespace RoomService::Server
