#include "transport/Dial.h"

#include <utility>
#include <vector>

#include <asio/post.hpp>

namespace RoomService::Transport {

using asio::ip::tcp;

struct Dial::Attempt : std::enable_shared_from_this<Attempt> {
    Attempt(asio::io_context& io, Done done, const asio::ip::address& source)
        : resolver(io), socket(io), done(std::move(done)), source(source) {}

    void tryEndpoint(std::size_t index) {
        if (!done) return;
        asio::error_code ignored;
        socket.close(ignored);
        if (index == endpoints.size()) return finish();
        if (!source.is_unspecified()) {
            asio::error_code error;
            socket.open(endpoints[index].protocol(), error);
            if (!error) socket.bind({source, 0}, error);
            if (error) return tryEndpoint(index + 1);
        }
        socket.async_connect(endpoints[index],
                             [self = shared_from_this(), index](const asio::error_code& error) {
                                 if (error) return self->tryEndpoint(index + 1);
                                 self->finish();
                             });
    }

    void finish() {
        if (done) std::exchange(done, nullptr)(std::move(socket));
    }

    tcp::resolver resolver;
    tcp::socket socket;
    std::vector<tcp::endpoint> endpoints;
    Done done;
    const asio::ip::address source;
};

Dial::Dial(asio::io_context& io, const Address& address, Done done, const asio::ip::address& source)
    : attempt(std::make_shared<Attempt>(io, std::move(done), source)) {
    // A numeric address spares the resolver and its thread.
    asio::error_code notNumeric;
    const asio::ip::address numeric = asio::ip::make_address(address.host, notNumeric);
    if (!notNumeric) {
        attempt->endpoints.emplace_back(numeric, address.port);
        attempt->tryEndpoint(0);
        return;
    }
    attempt->resolver.async_resolve(
        address.host, std::to_string(address.port), tcp::resolver::numeric_service,
        [self = attempt](const asio::error_code&, const tcp::resolver::results_type& results) {
            for (const auto& result : results) self->endpoints.push_back(result.endpoint());
            self->tryEndpoint(0);
        });
}

Dial::~Dial() {
    attempt->done = nullptr;
    attempt->resolver.cancel();
    asio::error_code ignored;
    attempt->socket.close(ignored);
}

asio::ip::address unmapped(const asio::ip::address& address) {
    if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address;
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
}

bool reachesLoopback(const tcp::socket& socket) {
    asio::error_code error;
    const tcp::endpoint remote = socket.remote_endpoint(error);
    return !error && unmapped(remote.address()).is_loopback();
}

}  // namespace RoomService::Transport
