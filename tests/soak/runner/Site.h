// The room server of a sitting: the real service, but on the sitting's thread and in its game time, so
// that a seat is kept for as long as the devices think and a seed repeats. Lines are its sockets.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "server/Certificate.h"
#include "server/Listener.h"
#include "server/Service.h"
#include "server/Session.h"
#include "tests/soak/runner/Journal.h"

namespace soak {

// The loopback address of the line with that number.
std::string hostOf(int line);

struct Site {
    explicit Site(Journal& journal) : journal(journal) {}

    RoomService::Server::Time now() const {
        return RoomService::Server::Time() +
               std::chrono::milliseconds(journal.frame * 1000 / kFramesPerSecond);
    }

    using Accepted = std::function<void(int line, RoomService::Server::Role, asio::ip::tcp::socket)>;

    // Listens for each role at one port on the addresses of all `lines`. Another program's connections from
    // one of those addresses can hold any port there, and another sitting can take a port that looked free a
    // moment ago, so a port is bound at every address or tried anew. Nothing else depends on the numbers, so
    // a seed repeats all the same.
    void listen(int lines, Accepted accepted);

    Journal& journal;
    const RoomService::Server::Settings settings{};
    const RoomService::Tls::Context tls = RoomService::Server::makeServerContext(settings);
    asio::io_context io{1};
    // By role, the same on each line's own address.
    std::array<int, 3> ports{};
    std::optional<RoomService::Server::Service> service;

private:
    Accepted onAccepted;
    std::list<RoomService::Server::Listener> listeners;
};

}  // namespace soak
