/*
 * Encodes messages into frames for a session's outlet, and sends a client away at most once,
 * however often `dismiss` is called.
 */
#include "server/Session.h"

#include <cassert>

#include "base/Log.h"

namespace RoomService::Server {

std::string frameOf(const Wire::Message& message) {
    auto frame = Wire::encode(message, Wire::kToClient);
    assert(frame);
    return std::move(frame).value_or("");
}

void Session::answer(const Request& request, Dictionary parameters) const {
    send(Transport::OperationResponse{.code = request.message.code, .parameters = std::move(parameters)});
}

void Session::dismiss(const char* reason) {
    if (dismissed) return;
    dismissed = true;
    logging::debug("room server: sending a client away: {}", reason);
    // Goes out before the hang-up, and only after an accepted hello, since other peers may not
    // speak this protocol.
    if (saidHello) send(Wire::Dismissal{});
    outlet.hangUp();
}

}  // namespace RoomService::Server
