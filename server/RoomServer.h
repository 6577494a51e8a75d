// A whole room service (name server, master and game server) on a thread of its own.
#pragma once

#include <memory>
#include <string>

#include "server/Settings.h"

namespace RoomService::Server {

class RoomServer {
public:
    // Is listening when it returns. Throws std::runtime_error, with one line fit for a user,
    // when a port is taken or a setting is unusable.
    explicit RoomServer(const Settings& settings);
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;
    // Closes every connection and ends the thread.
    ~RoomServer();

    // The name server's port, and its HOST:PORT.
    int port() const;
    std::string address() const;
    // The SHA-256 of the certificate in hex.
    std::string fingerprint() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace RoomService::Server
