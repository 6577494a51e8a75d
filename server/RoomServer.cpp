#include "server/RoomServer.h"

#include <algorithm>
#include <list>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include <asio/post.hpp>
#include <malloc.h>

#include "base/Log.h"
#include "server/Certificate.h"
#include "server/Listener.h"
#include "server/Service.h"
#include "server/UnreadOutput.h"
#include "transport/Dial.h"
#include "transport/Link.h"

namespace RoomService::Server {
namespace {

using asio::ip::tcp;
using Transport::Link;

constexpr int kLowestPort = 1 - kMasterPortOffset;
constexpr int kHighestPort = 65535;
constexpr int kTriesForFreePorts = 50;
constexpr std::chrono::seconds kTrimInterval{1};

// Below the range from which the system numbers outgoing connections. A port of its own choosing would lie
// among those, and on a busy machine hardly ever have two free neighbours.
int guessFreePort() {
    std::random_device source;
    return std::uniform_int_distribution(10'000, 32'000)(source);
}

Time now() {
    return std::chrono::steady_clock::now();
}

asio::ip::address parseListenAddress(const std::string& text) {
    if (text == "localhost") return asio::ip::address_v4::loopback();
    asio::error_code error;
    asio::ip::address address = asio::ip::make_address(text, error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on \"{}\": that is no IP address", text));
    return address;
}

// What limits count a client by: its IPv4 address, or the IPv6 network of 64 bits that one subscriber gets.
std::string sourceOf(const asio::ip::address& peer) {
    const asio::ip::address address = Transport::unmapped(peer);
    if (!address.is_v6()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

// Joins a link to its session. It lives in `all`, and takes itself out when it ends.
class Connection final : Link::Listener, Outlet, UnreadOutput::Backlog {
public:
    using List = std::list<Connection>;

    Connection(Service& service, UnreadOutput& unread, List& all, Role role, tcp::socket socket,
               std::string host, std::string address)
        : service(service),
          unread(unread),
          all(all),
          executor(socket.get_executor()),
          link(std::make_shared<Link>(std::move(socket), Wire::kToServer,
                                      static_cast<Link::Listener&>(*this))),
          session(role, *this, std::move(host), std::move(address)) {}

    // The backlog lets go of its shared frames before the link does.
    ~Connection() override {
        unread.leave(*this);
        link->abort();
    }

    void start(List::iterator placeInAll, SSL_CTX* tls) {
        place = placeInAll;
        unread.join(session.address, *this);
        link->watchQueue(
            [this](std::size_t bytes) { unread.update(*this, bytes, now()); },
            [this](const std::string& frame, bool held) { unread.share(*this, frame, held, now()); });
        service.open(session, now());
        link->startTls(Tls::acceptWith(tls));
    }

private:
    void onSecured() override {}
    void onFrame(std::string_view body) override { service.receive(session, body, now()); }
    void onEnded(Link::Ending) override { finish(); }

    void send(std::string_view frame) override {
        link->send(frame);
        unread.enforce(*this, now());
    }

    void sendShared(const Wire::SharedFrame& frame) override {
        link->send(frame);
        unread.enforce(*this, now());
    }

    void holdReading(bool held) override { link->holdReading(held); }
    std::size_t unsentBytes() const override { return link->queuedBytes(); }

    void hangUp() override {
        link->flush();
        end();
    }

    // As the link ends a connection that is owed too much by itself: a client that does not read would not
    // hear a word of why.
    void cutOff() override {
        logging::debug(
            "room server: cutting off a client that is behind by {} KB, as its address is owed too much",
            link->queuedBytes() >> 10);
        end();
    }

    void end() {
        unread.leave(*this);
        link->abort();
        if (!std::exchange(isEnding, true)) asio::post(executor, [this] { finish(); });
    }

    void finish() {
        service.close(session, now());
        all.erase(place);
    }

    Service& service;
    UnreadOutput& unread;
    List& all;
    List::iterator place;
    asio::any_io_executor executor;
    std::shared_ptr<Link> link;
    Session session;
    bool isEnding = false;
};

}  // namespace

struct RoomServer::Impl {
    explicit Impl(const Settings& chosen)
        : settings(chosen),
          listenAddress(parseListenAddress(settings.listenAddress)),
          tls(makeServerContext(settings)) {
        if (settings.port != 0 && (settings.port < kLowestPort || settings.port > kHighestPort)) {
            throw std::runtime_error(
                fmt::format("the port must be 0, or from {} to {}", kLowestPort, kHighestPort));
        }
        listenOnThreePorts();
        service =
            std::make_unique<Service>(settings, namePort + kMasterPortOffset, namePort + kGamePortOffset);
        service->countUnsent(unread);
        tick();
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        io.stop();
        thread.join();
    }

    void listenOnThreePorts() {
        for (int tries = 1;; ++tries) {
            try {
                namePort = listen(Role::NameServer, settings.port != 0 ? settings.port : guessFreePort());
                listen(Role::Master, namePort + kMasterPortOffset);
                listen(Role::GameServer, namePort + kGamePortOffset);
                return;
            } catch (const std::runtime_error&) {
                listeners.clear();
                if (settings.port != 0 || tries == kTriesForFreePorts) throw;
            }
        }
    }

    int listen(Role role, int port) {
        const auto accepted = [this, role](tcp::socket socket) { admit(role, std::move(socket)); };
        return listeners.emplace_back(io, listenAddress, port, accepted).port();
    }

    // A connection that its address may not open is closed before its handshake costs anything.
    void admit(Role role, tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint reached = socket.local_endpoint(error);
        if (error) return;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        std::string source = sourceOf(peer.address());
        const bool scarce = descriptorsAreScarce(socket.native_handle());
        if (!service->admits(source, now(), scarce, connectionCapacity())) return;
        const std::string host = settings.publicHost.empty()
                                     ? Transport::unmapped(reached.address()).to_string()
                                     : settings.publicHost;
        connections
            .emplace_front(*service, unread, connections, role, std::move(socket), host, std::move(source))
            .start(connections.begin(), tls.get());
    }

    void tick() {
        service->tick(now());
        if (now() >= nextTrim) trimMemory();
        ticker.expires_after(settings.tick);
        ticker.async_wait([this](const asio::error_code& cancelled) {
            if (!cancelled) tick();
        });
    }

    // The C library keeps what was freed for later, so what many connections held, such as output that
    // clients did not read, would stay with the process after they have gone. Whenever there are fewer
    // connections than a second before, it goes back to the system.
    void trimMemory() {
        if (connections.size() < connectionsAtLastTrim) malloc_trim(0);
        connectionsAtLastTrim = connections.size();
        nextTrim = now() + kTrimInterval;
    }

    const Settings settings;
    const asio::ip::address listenAddress;
    const Tls::Context tls;
    const std::string fingerprint = Tls::fingerprintOf(SSL_CTX_get0_certificate(tls.get()));
    int namePort = 0;

    asio::io_context io{1};
    asio::steady_timer ticker{io};
    std::unique_ptr<Service> service;
    UnreadOutput unread{settings.unreadPerAddress};
    Connection::List connections;
    std::size_t connectionsAtLastTrim = 0;
    Time nextTrim;
    std::list<Listener> listeners;
    std::thread thread;
};

RoomServer::RoomServer(const Settings& settings) : impl(std::make_unique<Impl>(settings)) {}

RoomServer::~RoomServer() = default;

int RoomServer::port() const {
    return impl->namePort;
}

std::string RoomServer::address() const {
    const std::string& publicHost = impl->settings.publicHost;
    return Transport::Address{publicHost.empty() ? impl->listenAddress.to_string() : publicHost, port()}
        .toString();
}

std::string RoomServer::fingerprint() const {
    return impl->fingerprint;
}

}  // namespace RoomService::Server
