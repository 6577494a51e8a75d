// One listening port, which turns newcomers away before the process runs out of file descriptors.
#pragma once

#include <functional>
#include <string_view>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace RoomService::Server {

// Whether the process is in the last quarter of the file descriptors that it may open, as the newest,
// `descriptor`, shows: those are kept for addresses that hold few connections.
bool descriptorsAreScarce(int descriptor);
// How many connections the process can hold: the file descriptors that it may open, less those that
// listeners keep for the rest of it.
int connectionCapacity();

class Listener {
public:
    using Accepted = std::function<void(asio::ip::tcp::socket)>;

    // Throws std::runtime_error with a line fit for a user.
    Listener(asio::io_context& io, const asio::ip::address& address, int port, Accepted accepted);

    int port() const { return boundPort; }

private:
    void acceptNext();
    void noteRefusal(std::string_view reason);

    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer pause;
    Accepted accepted;
    int boundPort = 0;
    bool isRefusing = false;
};

}  // namespace RoomService::Server
