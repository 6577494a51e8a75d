#include "tests/soak/runner/Site.h"

#include <vector>

#include <asio/ip/tcp.hpp>
#include <fmt/core.h>

namespace soak {
namespace {

using asio::ip::tcp;

// Listens as a listener of the service would, or closes again at once.
bool listens(tcp::acceptor& acceptor, const std::string& host, int port) {
    asio::error_code error;
    acceptor.open(tcp::v4(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind({asio::ip::make_address(host), static_cast<asio::ip::port_type>(port)}, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) acceptor.close();
    return !error;
}

}  // namespace

std::string hostOf(int line) {
    return fmt::format("127.0.0.{}", 2 + line);
}

void Site::choosePorts(int lines) {
    constexpr int kMostTries = 50;
    // All stay open until the end, so that the system offers none of them twice.
    std::vector<tcp::acceptor> tried;
    for (int& port : ports) {
        for (int tries = 0; port == 0; ++tries) {
            require(tries < kMostTries, "no port is free at all {} addresses", lines);
            tcp::acceptor& first = tried.emplace_back(io);
            require(listens(first, hostOf(0), 0), "cannot listen on {}", hostOf(0));
            const int candidate = first.local_endpoint().port();
            bool isFree = true;
            for (int line = 1; line < lines && isFree; ++line) {
                isFree = listens(tried.emplace_back(io), hostOf(line), candidate);
            }
            if (isFree) port = candidate;
        }
    }
}

}  // namespace soak
