// One attempt to reach an address over TCP without blocking, a name's look-up included.
#pragma once

#include <functional>
#include <memory>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "transport/Address.h"

namespace RoomService::Transport {

// Destroying it gives the attempt up; `done` is not called then.
class Dial {
public:
    // The socket is closed when the attempt failed.
    using Done = std::function<void(asio::ip::tcp::socket)>;

    // A `source` other than the unspecified address is the one that the connection comes from.
    Dial(asio::io_context& io, const Address& address, Done done, const asio::ip::address& source = {});
    Dial(const Dial&) = delete;
    Dial& operator=(const Dial&) = delete;
    ~Dial();

private:
    struct Attempt;
    std::shared_ptr<Attempt> attempt;
};

// The same address without the IPv6 dress that a dual-stack socket gives to IPv4.
asio::ip::address unmapped(const asio::ip::address& address);

bool reachesLoopback(const asio::ip::tcp::socket& socket);

}  // namespace RoomService::Transport
