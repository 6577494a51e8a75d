// The room server of this machine. The first game that finds its port free runs it, on a thread of its
// own; when that game ends, the next one to connect takes over.
#pragma once

#include <optional>
#include <string>

#include "server/RoomServer.h"

namespace desktop {

class LocalServer {
public:
    explicit LocalServer(int port = RoomService::kNameServerPort) { settings.port = port; }

    std::string address() const { return settings.listenAddress + ':' + std::to_string(settings.port); }

    // To be called before every attempt to connect.
    void startUnlessRunning();

private:
    RoomService::Server::Settings settings;
    std::optional<RoomService::Server::RoomServer> server;
};

}  // namespace desktop
