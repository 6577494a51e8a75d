// Random bytes fit for secrets, and the hex in which keys, tokens and fingerprints are written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "transport/Wire.h"

namespace RoomService::Transport {

// Throws std::runtime_error when the system has no randomness to give.
Wire::PeerKey randomKey();

std::string toHex(std::span<const Common::Byte> bytes);
std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view hex);

}  // namespace RoomService::Transport
