// Watchers who come and go as fast as the server answers, each from a loopback address of its own.

#include <atomic>
#include <thread>

#include <asio/io_context.hpp>

#include "RoomClient/State.h"
#include "tests/devices/Match.h"
#include "transport/Address.h"
#include "transport/Crypto.h"
#include "transport/Link.h"

namespace {

using namespace RoomService;
using namespace RoomService::Common;
using namespace RoomService::Transport;
using asio::ip::tcp;
using Op = OperationCode;
using P = ParameterCode;

// A raw client of the game's realm that walks from `ownAddress` through the three servers into a room,
// then leaves it and joins it again, each request as soon as the last is answered. It runs on a thread of
// its own.
class Churner final : Link::Listener {
public:
    struct Tally {
        int joins = 0;
        int refusals = 0;
    };

    Churner(const ServerProcess& server, std::string room, std::string ownAddress, int tries)
        : fingerprint(server.fingerprint()),
          room(std::move(room)),
          ownAddress(std::move(ownAddress)),
          triesLeft(tries) {
        hopTo(*Address::parse(server.address()));
        thread = std::thread([this] { io.run(); });
    }

    ~Churner() override {
        asio::post(io, [this] {
            if (link) link->abort();
        });
        thread.join();
    }

    bool isDone() const { return done; }
    // Only once it is done.
    const Tally& tally() const { return counts; }

private:
    enum class Hop { NameServer, Master, GameServer };

    void hopTo(const Address& address) {
        if (link) link->close();
        tcp::socket socket(io);
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(ownAddress), 0});
        socket.connect({asio::ip::make_address(address.host), static_cast<std::uint16_t>(address.port)});
        link =
            std::make_shared<Link>(std::move(socket), Wire::kToClient, static_cast<Link::Listener&>(*this));
        link->startTls(Tls::connectTo({address.host, true, fingerprint}));
    }

    void onSecured() override {
        send(Wire::Hello{.key = key});
        if (!token.empty()) return ask(Op::Authenticate, {{P::Secret, token}});
        // The game's realm: no application id, and the region of Chinese chess.
        ask(Op::Authenticate, {{P::AppId, ""},
                               {P::AppVersion, "1.0"},
                               {P::Region, "asia"},
                               {P::UserId, "churner at " + ownAddress}});
    }

    void onFrame(std::string_view body) override {
        const auto message = Wire::decode(body, Wire::kToClient);
        if (const auto* response = message ? std::get_if<OperationResponse>(&*message) : nullptr) {
            onResponse(*response);
        }
    }

    void onEnded(Link::Ending) override { done = true; }

    void onResponse(const OperationResponse& response) {
        if (hop == Hop::GameServer) return churn(response);
        if (response.returnCode != ErrorCode::Ok) return stop();
        if (response.code == Op::Authenticate && hop == Hop::Master) {
            return ask(Op::JoinRoom, {{P::RoomName, room}});
        }
        token = response.parameters.get(P::Secret, token);
        hop = hop == Hop::NameServer ? Hop::Master : Hop::GameServer;
        const auto next = Address::parse(response.parameters.get<JString>(P::Address));
        if (!next) return stop();
        hopTo(*next);
    }

    void churn(const OperationResponse& response) {
        if (response.code == Op::JoinRoom) {
            ++(response.returnCode == ErrorCode::Ok ? counts.joins : counts.refusals);
            if (response.returnCode == ErrorCode::Ok) return ask(Op::LeaveRoom);
        }
        if (triesLeft-- == 0) return stop();
        ask(Op::JoinRoom, {{P::RoomName, room}});
    }

    void stop() {
        link->close();
        done = true;
    }

    void ask(Op code, Dictionary parameters = {}) { send(OperationRequest{code, std::move(parameters)}); }
    void send(const Wire::Message& message) {
        link->send(Wire::encode(message, Wire::kToServer).value_or(""));
    }

    const std::string fingerprint;
    const std::string room;
    const std::string ownAddress;
    int triesLeft;
    const Wire::PeerKey key = randomKey();
    Hop hop = Hop::NameServer;
    std::string token;
    Tally counts;
    std::atomic<bool> done = false;
    asio::io_context io;
    std::shared_ptr<Link> link;
    std::thread thread;
};

struct Churn {
    const char* what;
    int addresses;
    int triesEach;
    int admitted;  // By the server's rate for one address in one room.

    friend void PrintTo(const Churn& churn, std::ostream* out) { *out << churn.what; }
};

class OnlineChurn : public Match, public testing::WithParamInterface<Churn> {
protected:
    // An address earns no further entry while the test runs, however slowly it runs, and has seats enough
    // to waste that only its entries count.
    OnlineChurn()
        : Match(std::vector<std::string>{"--room-entries-per-second", "0.001", "--seats-per-address",
                                         "100000"}) {}
};

// One address is held to its rate by the server. Many, each within it, still bring far more newcomers than
// the players' devices answer one by one.
INSTANTIATE_TEST_SUITE_P(Churns, OnlineChurn,
                         testing::Values(Churn{"OneAddress", 1, 2'400, 100},
                                         Churn{"ManyAddresses", 24, 100, 2'400}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_P(OnlineChurn, AWatcherWhoJoinsAndLeavesAgainAndAgainDropsNeitherPlayer) {
    begin("b2e2 d9e8 e2e6");
    // One after the other, since each takes a seat on its way in, and the room has few.
    Churner::Tally all;
    for (int number = 0; number < GetParam().addresses; ++number) {
        const Churner churner(server, room, "127.0.0." + std::to_string(2 + number), GetParam().triesEach);
        await([&] { return churner.isDone(); });
        all.joins += churner.tally().joins;
        all.refusals += churner.tally().refusals;
    }
    EXPECT_EQ(all.joins, GetParam().admitted) << all.refusals << " refused";

    for (Device* player : {ann, bob}) {
        const DeviceState state = player->state();
        ASSERT_EQ(state.connection, static_cast<int>(State::InRoom)) << state;
        ASSERT_TRUE(state.playing) << state;
    }
    play("e8d9");
    confirm(*bob, "LABEL_LOSE");
    awaitEnd();
    expectWon(*ann);
    expectLost(*bob);
}

}  // namespace
