// What the host decides about the room service.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "RoomClient/LoadBalancing/Peer.h"

struct RoomServiceSettings {
    // Players meet only those with the same id. It is never logged.
    std::string applicationId{};
    // HOST or HOST:PORT. Empty: the name server on this machine.
    std::string nameServerAddress{};
    // The SHA-256 of the one certificate to accept. Empty: loopback, and what the system trusts.
    std::string trustedFingerprint{};
    // Runs before every connection attempt, so that the host can start a server of its own.
    // An address that it returns replaces `nameServerAddress` for that attempt.
    std::function<std::optional<std::string>()> beforeConnect{};
    // Empty: TCP. A test can put a connection of its own under the whole game.
    RoomService::LoadBalancing::PeerMaker makePeer{};
};
