#include "desktop/RoomSettings.h"

#include <stdexcept>

#include <fmt/core.h>

#include "RoomClient/LoadBalancing/ServerAddress.h"
#include "transport/Address.h"
#include "transport/TransportPeer.h"

namespace desktop {
namespace {

std::string withPort(const std::string& server) {
    using namespace RoomService;
    std::string address = LoadBalancing::addPortToAddress(server, LoadBalancing::ServerType::NameServer,
                                                          Transport::ConnectionProtocol::Tcp);
    if (Transport::Address::parse(address)) return address;
    throw std::runtime_error(
        fmt::format("\"{}\" is not a server's address: expected HOST or HOST:PORT", server));
}

}  // namespace

RoomServiceSettings chooseRoomService(const Options& options, const Settings& settings, LocalServer& local) {
    // The fingerprint in the settings belongs to the server in the settings.
    const bool isOverridden = !options.server.empty();
    const std::string& server = isOverridden ? options.server : settings.nameServer;
    const std::string& fingerprint =
        isOverridden || !options.fingerprint.empty() ? options.fingerprint : settings.fingerprint;

    if (!fingerprint.empty() && !RoomService::Transport::parseFingerprint(fingerprint)) {
        throw std::runtime_error("a fingerprint is the 64 hex digits that the server prints when it starts");
    }
    if (!server.empty()) return {settings.applicationId, withPort(server), fingerprint};

    if (!fingerprint.empty())
        throw std::runtime_error("a fingerprint needs a server: name one with --server");
    return {.applicationId = settings.applicationId,
            .nameServerAddress = local.address(),
            .beforeConnect = [&local] {
                local.startUnlessRunning();
                return std::nullopt;
            }};
}

}  // namespace desktop
