#include "server/Listener.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include "base/Log.h"
#include "transport/Address.h"

namespace RoomService::Server {
namespace {

using asio::ip::tcp;

constexpr std::chrono::milliseconds kPauseAfterFailure{20};
// Left for the rest of the process, which may be a game that has files to open.
constexpr rlim_t kReservedDescriptors = 16;

constexpr int kIdleSecondsBeforeProbing = 4;
constexpr int kSecondsBetweenProbes = 2;
constexpr int kLongestUnacknowledgedMs = 10'000;

// A seat's liveness is left to TCP, because a minimised game is alive and yet sends nothing, and should
// keep its seat. Its system still answers these probes; that of a player who lost the network does not.
// Outside a room, the service closes a connection that stays silent.
void watchForDeath(tcp::socket& socket) {
    asio::error_code ignored;
    socket.set_option(asio::socket_base::keep_alive(true), ignored);
    for (const auto& [option, value] :
         {std::pair{TCP_KEEPIDLE, kIdleSecondsBeforeProbing}, std::pair{TCP_KEEPINTVL, kSecondsBetweenProbes},
          std::pair{TCP_USER_TIMEOUT, kLongestUnacknowledgedMs}}) {
        setsockopt(socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
    }
}

// The system hands out the lowest free number, so a high one means that all below it are taken.
bool isFromReserve(int descriptor) {
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 && descriptor + kReservedDescriptors >= limit.rlim_cur;
}

}  // namespace

bool descriptorsAreScarce(int descriptor) {
    rlimit limit{};
    return getrlimit(RLIMIT_NOFILE, &limit) == 0 &&
           static_cast<rlim_t>(descriptor) >= limit.rlim_cur - limit.rlim_cur / 4;
}

int connectionCapacity() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::numeric_limits<int>::max();
    if (limit.rlim_cur <= kReservedDescriptors) return 0;
    return static_cast<int>(
        std::min<rlim_t>(limit.rlim_cur - kReservedDescriptors, std::numeric_limits<int>::max()));
}

Listener::Listener(asio::io_context& io, const asio::ip::address& address, int port, Accepted accepted)
    : acceptor(io), pause(io), accepted(std::move(accepted)) {
    try {
        const tcp::endpoint endpoint(address, port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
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
            noteRefusal(error.message());
            pause.expires_after(kPauseAfterFailure);
            return pause.async_wait([this](const asio::error_code& cancelled) {
                if (!cancelled) acceptNext();
            });
        }
        if (isFromReserve(socket.native_handle())) {
            noteRefusal("too many open files");
        } else {
            isRefusing = false;
            watchForDeath(socket);
            accepted(std::move(socket));
        }
        acceptNext();
    });
}

void Listener::noteRefusal(std::string_view reason) {
    if (!std::exchange(isRefusing, true)) logging::warning("room server: refusing newcomers: {}", reason);
}

}  // namespace RoomService::Server
