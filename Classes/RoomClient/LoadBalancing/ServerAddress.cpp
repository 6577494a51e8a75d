#include "RoomClient/LoadBalancing/ServerAddress.h"

#include <algorithm>

namespace RoomService::LoadBalancing {
namespace {

constexpr int kUdpNameServerPort = 5058;

}  // namespace

int getDefaultPort(ServerType server, Transport::ConnectionProtocol protocol) {
    const int nameServer =
        protocol == Transport::ConnectionProtocol::Tcp ? kNameServerPort : kUdpNameServerPort;
    return server == ServerType::NameServer ? nameServer : nameServer + kMasterPortOffset;
}

JString addPortToAddress(const JString& address, ServerType server, Transport::ConnectionProtocol protocol) {
    const JString port = ":" + std::to_string(getDefaultPort(server, protocol));
    if (address.starts_with('[')) return address.ends_with(']') ? address + port : address;
    // Only the colons tell an IPv6 literal from a name: a host on the local network may have no dot.
    switch (std::ranges::count(address, ':')) {
        case 0: return address + port;
        case 1: return address;
        default: return "[" + address + "]" + port;
    }
}

}  // namespace RoomService::LoadBalancing
