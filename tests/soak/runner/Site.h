// The room server of a sitting: the real service, but on the sitting's thread and in its game time, so
// that a seat is kept for as long as the devices think and a seed repeats. Lines are its sockets.
#pragma once

#include <array>
#include <optional>

#include <asio/io_context.hpp>

#include "server/Certificate.h"
#include "server/Service.h"
#include "tests/soak/runner/Journal.h"

namespace soak {

struct Site {
    explicit Site(Journal& journal) : journal(journal) {}

    RoomService::Server::Time now() const {
        return RoomService::Server::Time() +
               std::chrono::milliseconds(journal.frame * 1000 / kFramesPerSecond);
    }

    Journal& journal;
    const RoomService::Server::Settings settings{};
    const RoomService::Tls::Context tls = RoomService::Server::makeServerContext(settings);
    asio::io_context io{1};
    // By role. The first line finds free ones, and the others take the same on their own addresses.
    std::array<int, 3> ports{};
    std::optional<RoomService::Server::Service> service;
};

}  // namespace soak
