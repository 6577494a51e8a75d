#include "desktop/LocalServer.h"

#include <stdexcept>

#include "base/Log.h"

namespace desktop {

// Trying for the port asks whether another server is there and takes its place, in one step that two
// games starting together cannot both win.
void LocalServer::startUnlessRunning() {
    if (server) return;
    try {
        server.emplace(settings);
        logging::debug("this game runs the room server at {}", address());
    } catch (const std::runtime_error& error) {
        logging::debug("leaving the room server to another process: {}", error.what());
    }
}

}  // namespace desktop
