#include "transport/Crypto.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace RoomService::Transport {

Wire::PeerKey randomKey() {
    Wire::PeerKey key;
    if (RAND_bytes(key.data(), key.size()) != 1) throw std::runtime_error("the system gives no random bytes");
    return key;
}

std::string toHex(std::span<const Common::Byte> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const Common::Byte byte : bytes) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

std::string toHex(std::string_view bytes) {
    return toHex(std::span(reinterpret_cast<const Common::Byte*>(bytes.data()), bytes.size()));
}

std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = OPENSSL_hexchar2int(hex[i]);
        const int low = OPENSSL_hexchar2int(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

}  // namespace RoomService::Transport
