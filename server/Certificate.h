// The server's side of TLS: the certificate that it was given, has kept or makes.
#pragma once

#include "server/Settings.h"
#include "transport/Tls.h"

namespace RoomService::Server {

// Throws std::runtime_error with a line fit for a user.
Tls::Context makeServerContext(const Settings& settings);

}  // namespace RoomService::Server
