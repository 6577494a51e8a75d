// The two kinds of server that a client can start at, and their default ports.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"
#include "transport/TransportPeer.h"

namespace RoomService::LoadBalancing {

enum class ServerType : Byte { NameServer = 0, Master = 1 };

int getDefaultPort(ServerType server, Transport::ConnectionProtocol protocol);

// HOST:PORT or [IPV6]:PORT, with the default port when `address` has none.
JString addPortToAddress(const JString& address, ServerType server, Transport::ConnectionProtocol protocol);

}  // namespace RoomService::LoadBalancing
