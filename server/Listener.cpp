#include "server/Listener.h"

#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <netinet/tcp.h>

#include "base/Log.h"
#include "transport/Address.h"

namespace RoomService::Server {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kPauseAfterFailure{20};
constexpr int kMaxRefusalsAtOnce = 64;

constexpr int kIdleSecondsBeforeProbing = 4;
constexpr int kSecondsBetweenProbes = 2;
constexpr int kLongestUnacknowledgedMs = 10'000;

// Liveness is left to TCP, because a minimised game is alive and yet sends nothing. Its system still
// answers these probes; that of a player who lost the network does not.
void watchForDeath(tcp::socket& socket) {
    asio::error_code ignored;
    socket.set_option(asio::socket_base::keep_alive(true), ignored);
    for (const auto& [option, value] :
         {std::pair{TCP_KEEPIDLE, kIdleSecondsBeforeProbing}, std::pair{TCP_KEEPINTVL, kSecondsBetweenProbes},
          std::pair{TCP_USER_TIMEOUT, kLongestUnacknowledgedMs}}) {
        setsockopt(socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
    }
}

}  // namespace

Listener::Listener(asio::io_context& io, const asio::ip::address& address, int port, Accepted accepted)
    : acceptor(io), spareDescriptor(io), pause(io), accepted(std::move(accepted)) {
    try {
        const tcp::endpoint endpoint(address, port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        acceptor.non_blocking(true);
        spareDescriptor.open(endpoint.protocol());
        boundPort = acceptor.local_endpoint().port();
    } catch (const asio::system_error& error) {
        throw std::runtime_error(fmt::format("cannot listen on {}: {}",
                                             Transport::Address{address.to_string(), port}.toString(),
                                             error.code().message()));
    }
    // A browser that the game starts must not inherit the port and hold it after the game has ended.
    fcntl(acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
    acceptNext();
}

void Listener::acceptNext() {
    acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (error) {
            if (!std::exchange(isRefusing, true))
                logging::warning("room server: refusing newcomers: {}", error.message());
            return turnNewcomersAway();
        }
        isRefusing = false;
        watchForDeath(socket);
        accepted(std::move(socket));
        acceptNext();
    });
}

// Even closing a connection takes a descriptor; without the spare one, newcomers would wait in vain.
void Listener::turnNewcomersAway() {
    asio::error_code error;
    spareDescriptor.close(error);
    for (int refused = 0; refused < kMaxRefusalsAtOnce && !error; ++refused) acceptor.accept(error);
    spareDescriptor.open(tcp::v4(), error);

    pause.expires_after(kPauseAfterFailure);
    pause.async_wait([this](const asio::error_code& cancelled) {
        if (!cancelled) acceptNext();
    });
}

}  // namespace RoomService::Server
