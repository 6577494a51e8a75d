// One listening port, which keeps working when the process runs out of file descriptors.
#pragma once

#include <functional>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace RoomService::Server {

class Listener {
public:
    using Accepted = std::function<void(asio::ip::tcp::socket)>;

    // Throws std::runtime_error with a line fit for a user.
    Listener(asio::io_context& io, const asio::ip::address& address, int port, Accepted accepted);

    int port() const { return boundPort; }

private:
    void acceptNext();
    void turnNewcomersAway();

    asio::ip::tcp::acceptor acceptor;
    asio::ip::tcp::socket spareDescriptor;
    asio::steady_timer pause;
    Accepted accepted;
    int boundPort = 0;
    bool isRefusing = false;
};

}  // namespace RoomService::Server
