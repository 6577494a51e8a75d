// A bare TCP connection to a server, from a loopback address of the test's choosing.
#pragma once

#include <array>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "transport/Address.h"

namespace RoomService::Server {

// Only the port of `address` counts, since the connection goes to loopback. The socket turns
// non-blocking after connect(), which therefore still waits for the connection.
inline asio::ip::tcp::socket connectRaw(asio::io_context& io, const std::string& address,
                                        const char* source = "127.0.0.1") {
    asio::ip::tcp::socket socket(io);
    socket.open(asio::ip::tcp::v4());
    socket.bind({asio::ip::make_address(source), 0});
    socket.connect({asio::ip::address_v4::loopback(),
                    static_cast<std::uint16_t>(Transport::Address::parse(address).value().port)});
    socket.non_blocking(true);
    return socket;
}

// Swallows up to 256 waiting bytes and then answers false, so it may take several calls to reach
// the end of the stream.
inline bool isClosed(asio::ip::tcp::socket& socket) {
    std::array<char, 256> ignored;
    asio::error_code error;
    socket.read_some(asio::buffer(ignored), error);
    return error && error != asio::error::would_block;
}

}  // namespace RoomService::Server
