#include "bench/load/Churner.h"

#include "transport/Crypto.h"

namespace load {

using namespace RoomService;
using namespace RoomService::Common;
using namespace RoomService::Transport;

constexpr Clock::duration kLongestStay = std::chrono::seconds(2);

class Churner::Visit final : Link::Listener {
public:
    explicit Visit(Churner& owner) : churner(owner) {
        const Target& target = churner.target;
        dial = std::make_unique<Dial>(
            churner.io, target.nameServer,
            [this, &target](asio::ip::tcp::socket socket) {
                if (!socket.is_open()) return void(isOver = true);
                const Tls::Expectation server{target.nameServer.host, reachesLoopback(socket),
                                              target.fingerprint};
                link = std::make_shared<Link>(std::move(socket), Wire::kToClient,
                                              static_cast<Link::Listener&>(*this));
                link->startTls(Tls::connectTo(server));
            },
            churner.source);
    }

    ~Visit() override {
        if (link && !isOver) link->abort();
    }

    bool isOver = false;

private:
    void onSecured() override {
        send(Wire::Hello{.key = randomKey()});
        send(OperationRequest{OperationCode::Authenticate,
                              {{ParameterCode::AppId, "zelvane-load"}, {ParameterCode::Region, "asia"}}});
    }

    // The answer. After its stay it leaves as a client does, with a goodbye that the server reads.
    void onFrame(std::string_view) override {
        ++churner.answers;
        std::uniform_int_distribution<Clock::rep> stayed(0, kLongestStay.count());
        stay.expires_after(Clock::duration(stayed(churner.random)));
        stay.async_wait([this](const asio::error_code& cancelled) {
            if (cancelled) return;
            link->close();
            isOver = true;
        });
    }

    void onEnded(Link::Ending) override { isOver = true; }

    void send(const Wire::Message& message) {
        link->send(Wire::encode(message, Wire::kToServer).value_or(""));
    }

    Churner& churner;
    std::unique_ptr<Dial> dial;
    std::shared_ptr<Link> link;
    asio::steady_timer stay{churner.io};
};

Churner::Churner(const Target& target, const asio::ip::address& source, int perSecond)
    : target(target),
      source(source),
      spacing(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / perSecond),
      timer(io) {}

Churner::~Churner() {
    io.stop();
    if (thread.joinable()) thread.join();
}

void Churner::start() {
    timer.expires_after(spacing);
    awaitNext();
    thread = std::thread([this] { io.run(); });
}

void Churner::awaitNext() {
    timer.async_wait([this](const asio::error_code& cancelled) {
        if (cancelled) return;
        visits.remove_if([](const Visit& visit) { return visit.isOver; });
        visits.emplace_back(*this);
        timer.expires_at(timer.expiry() + spacing);
        awaitNext();
    });
}

}  // namespace load
