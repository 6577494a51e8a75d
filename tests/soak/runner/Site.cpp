/*
 * Opens one listening port per role, the same at the addresses of all lines, and hands whatever
 * connects there, with its line and role, to the callback that is stored before the first bind.
 */
#include "tests/soak/runner/Site.h"

#include <list>
#include <stdexcept>

#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

namespace soak {

std::string hostOf(int line) {
    return fmt::format("127.0.0.{}", 2 + line);
}

void Site::listen(int lines, Accepted accepted) {
    using RoomService::Server::Listener;
    using RoomService::Server::Role;
    constexpr int kMostTries = 50;
    onAccepted = std::move(accepted);
    // A port that was no good stays bound until the end, so that the system offers none of them twice.
    std::list<Listener> tried;
    for (const Role role : {Role::NameServer, Role::Master, Role::GameServer}) {
        int& port = ports.at(static_cast<int>(role));
        for (int tries = 0; port == 0; ++tries) {
            require(tries < kMostTries, "no port is free at all {} addresses", lines);
            std::list<Listener> bound;
            try {
                for (int line = 0; line < lines; ++line) {
                    const auto forward = [this, line, role](asio::ip::tcp::socket socket) {
                        onAccepted(line, role, std::move(socket));
                    };
                    const int candidate = bound.empty() ? 0 : bound.front().port();
                    bound.emplace_back(io, asio::ip::make_address(hostOf(line)), candidate, forward);
                }
            } catch (const std::runtime_error&) {
                if (!bound.empty()) tried.splice(tried.end(), bound, bound.begin());
                continue;
            }
            port = bound.front().port();
            listeners.splice(listeners.end(), bound);
        }
    }
}

}  // namespace soak
