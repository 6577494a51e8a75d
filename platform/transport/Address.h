// A server's address in its text form, HOST:PORT or [IPV6]:PORT.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RoomService::Transport {

struct Address {
    static std::optional<Address> parse(std::string_view text);
    std::string toString() const;

    std::string host;
    int port = 0;
};

}  // namespace RoomService::Transport
