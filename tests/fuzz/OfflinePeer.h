// A client's connection to an offline server. Each direction is a queue that moves only when asked,
// so messages can cross, and be lost with the connection.
#pragma once

#include <deque>
#include <functional>

#include "RoomClient/LoadBalancing/Peer.h"
#include "tests/server/OfflineServer.h"

namespace RoomService {

// Requests wait in `outgoing` until `flush` hands them to the session. What comes back, including
// hang-ups and status changes, waits in `incoming` as closures until `deliverOne` runs one. The
// closures hold `this`, so the peer must stay where it is.
class OfflinePeer : public LoadBalancing::Peer, Server::Outlet {
public:
    using PeerState = Transport::PeerState;
    using StatusCode = Transport::StatusCode;

    OfflinePeer(Transport::TransportListener& listener, Transport::ConnectionProtocol protocol)
        : Peer(listener, protocol), listener(listener) {}

    bool connect(const Common::JString& address, const Common::JString&, const Common::Object&) override {
        // After a close the state stays Disconnecting until that report is delivered, and until
        // then a new connect is refused.
        if (state != PeerState::Disconnected || server == nullptr) return false;
        Server::Role role = Server::Role::NameServer;
        // The ending of the address picks the role; one with neither ending leads to the name
        // server.
        if (address.ends_with(":1")) role = Server::Role::Master;
        if (address.ends_with(":2")) role = Server::Role::GameServer;
        session = std::make_unique<Server::Session>(role, static_cast<Outlet&>(*this), "host");
        server->service.open(*session, server->now);
        report(StatusCode::Connected, state = PeerState::Connected);
        return true;
    }

    bool establishEncryption() override {
        // Queued like a request, so the server gets the key before whatever is asked afterwards.
        outgoing.emplace_back(Wire::Hello{.key = key});
        report(StatusCode::EncryptionEstablished, state);
        return true;
    }

    bool opCustom(const Transport::OperationRequest& request, bool, Common::Byte, bool) override {
        if (session) outgoing.emplace_back(request);
        return session != nullptr;
    }

    void disconnect() override {
        // What was asked before an orderly goodbye still reaches the server. `breakDown` leaves
        // this out, so there it is lost.
        flush();
        close(StatusCode::Disconnected);
    }

    PeerState getPeerState() const override { return state; }

    void breakDown() {
        if (session) close(StatusCode::ConnectionBroken);
    }

    void flush() {
        // The queue is emptied before the loop, so a request added meanwhile waits for the next
        // flush.
        for (const Wire::Message& message : std::exchange(outgoing, {})) {
            server->service.receive(*session, Server::frameOf(message).substr(Wire::kLengthBytes),
                                    server->now);
        }
    }

    // False when nothing was waiting.
    bool deliverOne() {
        if (incoming.empty()) return false;
        // Taken out before it runs, because a delivery may end in `close`, which clears the queue
        // and would destroy the running closure.
        const auto delivery = std::move(incoming.front());
        incoming.pop_front();
        delivery();
        return true;
    }

    Server::OfflineServer* server = nullptr;
    // Hears each event just before the client does.
    std::function<void(const Transport::EventData&)> eavesdrop;

private:
    void report(StatusCode status, PeerState then) {
        incoming.emplace_back([this, status, then] {
            state = then;
            listener.onStatusChanged(status);
        });
    }

    // The report must be queued last: clearing `incoming` drops every undelivered message, and
    // would drop the report too.
    void close(StatusCode status) {
        if (session) server->service.close(*session, server->now);
        session.reset();
        outgoing.clear();
        incoming.clear();
        state = PeerState::Disconnecting;
        report(status, PeerState::Disconnected);
    }

    void send(std::string_view frame) override {
        // Decoded right away, since the frame is only a view and may be gone by the time of
        // delivery.
        incoming.emplace_back(
            [this, message = Wire::decode(frame.substr(Wire::kLengthBytes), Wire::kToClient).value()] {
                if (const auto* response = std::get_if<Transport::OperationResponse>(&message)) {
                    listener.onOperationResponse(*response);
                } else if (const auto* event = std::get_if<Transport::EventData>(&message)) {
                    if (eavesdrop) eavesdrop(*event);
                    listener.onEvent(*event);
                }
            });
    }

    void hangUp() override {
        // Queued behind the messages already sent, so the client hears those first, and the
        // session is not destroyed in the middle of the server's call.
        incoming.emplace_back([this] { close(StatusCode::ServerLogic); });
    }

    Transport::TransportListener& listener;
    const Wire::PeerKey key = Transport::randomKey();
    PeerState state = PeerState::Disconnected;
    std::unique_ptr<Server::Session> session;
    std::vector<Wire::Message> outgoing;
    std::deque<std::function<void()>> incoming;
};

}  // namespace RoomService
