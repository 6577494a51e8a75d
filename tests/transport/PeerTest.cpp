/*
 * Tests TransportPeer over real sockets on loopback, with both ends on the test's thread. Nothing
 * moves unless a test pumps: the client's pumping also polls `io`, which accepts connections and
 * hands what arrives to RecordingEnd. The server's side sends only frames that a test builds with
 * frameOf or writes by hand, so each test decides what the client sees and when.
 */
#include <cstdlib>

#include <asio/io_context.hpp>
#include <gtest/gtest.h>

#include "server/Certificate.h"
#include "tests/support/TempDir.h"
#include "tests/transport/RawPeer.h"
#include "transport/Crypto.h"
#include "transport/Dial.h"
#include "transport/Link.h"

namespace RoomService::Transport {
namespace {

using namespace Common;
using asio::ip::tcp;

// One end of a link that does nothing by itself.
struct RecordingEnd : Link::Listener {
    // A new connection replaces the link, but `messages` and `ended` stay, so received looks back
    // over all connections of a test.
    void attach(tcp::socket socket, Tls::Connection tls) {
        if (link) link->abort();
        link = std::make_shared<Link>(std::move(socket), Wire::kToServer, *this);
        link->startTls(std::move(tls));
    }

    void onSecured() override {}
    void onFrame(std::string_view body) override {
        messages.push_back(Wire::decode(body, Wire::kToServer).value());
    }
    void onEnded(Link::Ending) override { ended = true; }

    template <typename T>
    std::vector<T> received() const {
        std::vector<T> found;
        for (const Wire::Message& message : messages) {
            if (const T* wanted = std::get_if<T>(&message)) found.push_back(*wanted);
        }
        return found;
    }

    std::shared_ptr<Link> link;
    std::vector<Wire::Message> messages;
    bool ended = false;
};

// The server's end runs on the test's thread and says only what the test makes it say.
class PeerTest : public testing::Test {
protected:
    PeerTest() {
        acceptNext();
        client.alsoPump = [this] { io.poll(); };
    }

    void acceptNext() {
        // Each accepted connection asks for the next, so a client can reconnect. Closing the
        // acceptor ends this with an error.
        acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) return;
            // `tls` is looked up for each connection, so a test can change the server's
            // certificate between two of them.
            server.attach(std::move(socket), Tls::acceptWith(tls.get()));
            acceptNext();
        });
    }

    std::string address() const { return Address{"127.0.0.1", acceptor.local_endpoint().port()}.toString(); }

    void connect() {
        // Hellos of earlier connections are still recorded, so this waits for one more than there
        // were: on a second connect, for the second.
        const std::size_t hellos = server.received<Wire::Hello>().size();
        ASSERT_EQ(client.open(address()), StatusCode::EncryptionEstablished);
        client.pumpUntil([&] { return server.received<Wire::Hello>().size() > hellos; });
    }

    void serverSends(const std::string& bytes) const {
        server.link->send(bytes);
        server.link->flush();
    }

    static std::string frameOf(const Wire::Message& message) {
        return Wire::encode(message, Wire::kToClient).value();
    }

    // As a client that took the server for one on another machine.
    bool isTrustedFromAfar(const std::string& host) {
        tcp::socket socket(io);
        // A blocking connect works on this one thread because the system completes it for a
        // listening socket before the program accepts it.
        socket.connect(acceptor.local_endpoint());
        RecordingEnd afar;
        afar.attach(std::move(socket), Tls::connectTo({.host = host}));
        // A refused certificate ends the link, and an accepted one secures it, so either way the
        // wait is over.
        client.pumpUntil([&] { return afar.ended || afar.link->isSecured(); });
        afar.link->abort();
        // Asked after the abort, so isSecured has to keep its value when a link ends.
        return afar.link->isSecured();
    }

    // Declared first and so destroyed last, as the acceptor, the links and the client's pump use
    // it.
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    Tls::Context tls = Server::makeServerContext({});
    RecordingEnd server;
    RawPeer client;
    TransportPeer& peer = client.peer;
};

TEST_F(PeerTest, RefusesWhatItCannotDo) {
    EXPECT_FALSE(TransportPeer(client, ConnectionProtocol::Udp).connect(address()));
    EXPECT_FALSE(peer.connect("no port"));
    EXPECT_FALSE(peer.establishEncryption());

    ASSERT_TRUE(peer.connect(address()));
    EXPECT_FALSE(peer.connect(address()));
    ASSERT_EQ(client.nextStatus(), StatusCode::Connected);
    EXPECT_FALSE(peer.opCustom({OperationCode::GetRegions})) << "it would travel in the clear";

    peer.establishEncryption();
    ASSERT_EQ(client.nextStatus(), StatusCode::EncryptionEstablished);
    // The refusal shows twice: as false at once, and as a status later.
    EXPECT_FALSE(peer.opCustom({OperationCode::RaiseEvent, {{ParameterCode::Data, JString(1 << 20, 'x')}}}));
    EXPECT_EQ(client.nextStatus(), StatusCode::SendFailed);

    const OperationRequest large{OperationCode::RaiseEvent, {{ParameterCode::Data, JString(100'000, 'x')}}};
    // Nothing is pumped in this loop, so the queue can only grow. The test fails if a 101st
    // request is accepted, which would be some 10 million characters.
    for (int queued = 0; peer.opCustom(large); ++queued) ASSERT_LT(queued, 100) << "the queue has no bound";
    // A full queue refuses requests but does not end the connection.
    EXPECT_EQ(peer.getPeerState(), PeerState::Connected);
}

TEST_F(PeerTest, ReportsAServerThatIsNotThere) {
    // Taken before the close, since a closed acceptor has no endpoint to ask for.
    const std::string gone = address();
    acceptor.close();
    EXPECT_EQ(client.open(gone), StatusCode::ConnectFailed);
    EXPECT_EQ(client.stateAtLastStatus, PeerState::Disconnected);
}

TEST_F(PeerTest, SendsItsQueueOnDisconnectAndDeliversNothingMore) {
    connect();
    serverSends(frameOf(EventData{EventCode{1}}));
    // This brings the first event in without delivering it. The second is still on its way when
    // the client disconnects, and neither may reach the callbacks.
    ASSERT_TRUE(
        eventually([&] { return peer.getQueuedIncomingCommands() == 1; }, [&] { peer.service(false); }));
    serverSends(frameOf(EventData{EventCode{2}}));

    // All 900,000 characters are still to arrive, although disconnect is called right after they
    // are queued.
    constexpr std::size_t kRequests = 9;
    for (std::size_t i = 0; i < kRequests; ++i) {
        ASSERT_TRUE(
            peer.opCustom({OperationCode::RaiseEvent, {{ParameterCode::Data, JString(100'000, 'x')}}}));
    }
    peer.disconnect();
    EXPECT_EQ(peer.getPeerState(), PeerState::Disconnecting);
    EXPECT_TRUE(client.statuses.empty()) << "a callback outside service";

    client.pumpUntil([&] { return server.ended; });
    EXPECT_EQ(server.received<OperationRequest>().size(), kRequests);
    EXPECT_EQ(client.statuses, std::vector{StatusCode::Disconnected});
    EXPECT_TRUE(client.events.empty());
}

// An empty frame is one that could not be encoded; what is queued with it still goes.
TEST_F(PeerTest, ReceivesWhatIsQueuedAfterAnEmptySharedFrame) {
    connect();
    server.link->send(std::make_shared<const std::string>());
    server.link->send(std::make_shared<const std::string>(frameOf(EventData{EventCode{1}})));
    server.link->flush();
    EXPECT_EQ(client.nextEvent(EventCode{1}).code, EventCode{1});
    EXPECT_FALSE(server.ended);
}

TEST_F(PeerTest, KeepsItsOwnKeyAcrossACut) {
    connect();
    // Not pumped before the cut, so it is lost with the connection. The last check makes sure that
    // it is not sent after the reconnect either.
    peer.opCustom({OperationCode::LeaveRoom});
    EXPECT_TRUE(peer.cut());
    EXPECT_EQ(client.nextStatus(), StatusCode::ConnectionBroken);
    connect();
    RawPeer other;
    // The second client has to poll the same `io`, or the server's end would stand still while it
    // waits.
    other.alsoPump = client.alsoPump;
    other.open(address());
    other.pumpUntil([&] { return server.received<Wire::Hello>().size() == 3; });

    // The first two are from the same peer, before and after the cut, and the third is from the
    // other one.
    const auto hellos = server.received<Wire::Hello>();
    EXPECT_EQ(hellos[0].key, hellos[1].key);
    EXPECT_NE(hellos[0].key, hellos[2].key);
    EXPECT_TRUE(server.received<OperationRequest>().empty());
}

TEST_F(PeerTest, DeliversWhatCameBeforeTheEndAndThenSaysHowItEnded) {
    // Each pair holds the bytes that follow a good event, and the status that the client has to
    // give for them.
    for (const auto& [lastBytes, status] : {std::pair{std::string(), StatusCode::ServerClosed},
                                            {frameOf(Wire::Dismissal{}), StatusCode::ServerLogic},
                                            {frameOf(Wire::Hello{}), StatusCode::BadData},
                                            {fromHex("00000001ff").value(), StatusCode::BadData},
                                            {fromHex("7fffffff").value(), StatusCode::BadData}}) {
        connect();
        // Sent as one piece, so the client may find the event and the bad end together, and still
        // has to deliver the event.
        serverSends(frameOf(EventData{EventCode{1}}) + lastBytes);
        server.link->close();
        EXPECT_EQ(client.nextStatus(), status);
        EXPECT_EQ(client.stateAtLastStatus, PeerState::Disconnected);
        // Emptied for the next round, as all rounds share one client.
        EXPECT_EQ(std::exchange(client.events, {}).size(), 1U);
    }
}

TEST_F(PeerTest, GivesUpOnASilentServerButNotOnAnAnswerThatWaitedForIt) {
    connect();
    client.pumpUntil([&] { return !server.received<Wire::Ping>().empty(); });
    // The server's clock is set an hour back, so the offset has to come out near -3,600,000 ms,
    // give or take a minute.
    const int serverTime = timeBetween(3'600'000, getTimeUnix());
    // The answer is sent, but the client has not been pumped since and does not know of it yet.
    serverSends(frameOf(Wire::Pong{server.received<Wire::Ping>()[0].clientTime, serverTime}));

    // The ping is now overdue, as after a pause in pumping.
    peer.setDisconnectTimeout(0);
    // No further ping goes out, so only the one already answered can be overdue.
    peer.setTimePingInterval(std::numeric_limits<int>::max());
    client.pumpUntil([&] { return peer.getBytesIn() > 0 || !client.statuses.empty(); });
    EXPECT_TRUE(client.statuses.empty());
    EXPECT_NEAR(peer.getServerTimeOffset(), -3'600'000, 60'000);

    // Now new pings go out, and the server leaves them without an answer.
    peer.setTimePingInterval(0);
    EXPECT_EQ(client.nextStatus(), StatusCode::TimedOut);
    // The timeout is reported while the peer still counts as connected, and the disconnect follows
    // as a status of its own.
    EXPECT_EQ(client.stateAtLastStatus, PeerState::Connected);
    EXPECT_EQ(client.nextStatus(), StatusCode::Disconnected);
}

// A frame that takes longer to come than the peer waits for the answer to its ping, as a long list does on a
// slow line: its first bytes show that the server is there.
TEST_F(PeerTest, WaitsForAFrameThatIsStillArriving) {
    connect();
    // Keeps new pings out of the way, so that only bytes of the frame can show that the server is
    // there.
    peer.setTimePingInterval(std::numeric_limits<int>::max());
    const std::string frame =
        frameOf(EventData{EventCode{1}, {{ParameterCode::Data, JString(100'000, 'x')}}});
    const int unanswered = peer.getTimestampOfLastSocketReceive();
    // The clock has to move on first, or the receipt of the first half could get the same
    // timestamp and go unnoticed below.
    ASSERT_TRUE(eventually([&] { return getTimeUnix() != unanswered; }, [] {}));
    serverSends(frame.substr(0, frame.size() / 2));
    client.pumpUntil(
        [&] { return peer.getTimestampOfLastSocketReceive() != unanswered || !client.statuses.empty(); });
    ASSERT_TRUE(client.statuses.empty()) << "timed out";

    // The ping would now be overdue, had nothing come.
    peer.setDisconnectTimeout(0);
    serverSends(frame.substr(frame.size() / 2));
    EXPECT_EQ(client.nextEvent(EventCode{1}).parameters.get<JString>(ParameterCode::Data).size(), 100'000U);
    EXPECT_TRUE(client.statuses.empty());
}

TEST_F(PeerTest, SaysNothingToAServerWithAnotherFingerprint) {
    for (const std::string& wrong : {std::string(64, '0'), std::string("malformed")}) {
        // The 64 zeros have the right form and are accepted, the other string is refused, and in
        // both rounds the connection has to fail.
        EXPECT_EQ(peer.setTrustedFingerprint(wrong), wrong.size() == 64);
        EXPECT_EQ(client.open(address()), StatusCode::EncryptionFailed);
        EXPECT_EQ(client.nextStatus(), StatusCode::Disconnected);
    }
    // Not even a hello may have been sent.
    EXPECT_TRUE(server.messages.empty());

    std::string right = Tls::fingerprintOf(SSL_CTX_get0_certificate(tls.get()));
    std::ranges::transform(right, right.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    // Capitals and a colon make no difference: ab12 and so on is given here as AB:12.
    EXPECT_TRUE(peer.setTrustedFingerprint(right.insert(2, ":")));
    connect();
}

TEST_F(PeerTest, TrustsAnotherMachineOnlyByTheSystemsCertificatesAndUnderItsName) {
    const TempDir folder;
    Tls::Context known = Server::makeServerContext({.dataDir = folder.path()});
    // OpenSSL takes its default trusted certificates from the file named here, so this identity
    // now counts as one the system knows.
    setenv("SSL_CERT_FILE", (folder / "server-identity.pem").c_str(), 1);
    // The server still uses the fixture's first certificate, which is not in that file.
    EXPECT_FALSE(isTrustedFromAfar("zelvane-server"));

    // From here on the server shows the known certificate, so only the name decides: its own
    // passes, while another name and a bare address fail.
    tls = std::move(known);
    EXPECT_TRUE(isTrustedFromAfar("zelvane-server"));
    EXPECT_FALSE(isTrustedFromAfar("another-name"));
    EXPECT_FALSE(isTrustedFromAfar("192.0.2.1"));
}

TEST_F(PeerTest, AnswersEveryPingOfARegionAndRanksADeadOneLast) {
    const std::string region = address();
    peer.pingServer(region, 3);
    client.pumpUntil([&] { return client.pings.size() == 3; });
    // A region that does not answer is given the whole timeout as its ping, which puts it behind
    // those that answered sooner.
    const auto timeOut = static_cast<unsigned>(client.peer.getDisconnectTimeout());
    EXPECT_LT(client.pings.back(), timeOut);

    acceptor.close();
    peer.pingServer(region, 1);
    client.pumpUntil([&] { return client.pings.size() == 4; });
    EXPECT_EQ(client.pings.back(), timeOut);
}

}  // namespace
}  // namespace RoomService::Transport
