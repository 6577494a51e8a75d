// The signed note with which a client proves on later hops what it said on the first. It never expires,
// but serves only together with the peer's key and only on the server process that made it.
#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "transport/Wire.h"

namespace RoomService::Server {

// Players meet only inside one realm.
struct RealmId {
    bool operator<(const RealmId& other) const {
        return std::tie(appId, version, region) < std::tie(other.appId, other.version, other.region);
    }

    std::string appId;
    std::string version;
    std::string region;
};

struct Claims {
    RealmId realm;
    std::string userId;
};

class Tokens {
public:
    Tokens();

    std::string issue(const Claims& claims, const Wire::PeerKey& key) const;
    std::optional<Claims> verify(std::string_view token, const Wire::PeerKey& key) const;

private:
    std::string signature(std::string_view text, const Wire::PeerKey& key) const;

    Wire::PeerKey secret;
};

}  // namespace RoomService::Server
