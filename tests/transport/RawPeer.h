// A transport peer with no client on top: it records what it hears, and waits for what a test expects.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/support/Eventually.h"
#include "transport/TransportPeer.h"

namespace RoomService::Transport {

// Queues what the peer reports to its listener callbacks, one vector per kind, and lets a test
// take the entries out in order of arrival. Each wait goes through pumpUntil, which services the
// peer until the condition holds, so a test needs no loop of its own.
class RawPeer : public TransportListener {
public:
    void pumpUntil(const std::function<bool()>& condition) {
        const auto pump = [this] {
            // An empty std::function throws when called, so the hook is tested first; a test sets
            // it when something else must run during the same wait.
            if (alsoPump) alsoPump();
            peer.service();
        };
        if (!eventually(condition, pump)) throw std::runtime_error("the peer waited in vain");
    }

    StatusCode nextStatus() { return next(statuses); }
    OperationResponse nextResponse() { return next(responses); }

    // Events with other codes that arrived earlier are dropped on the way, so a test must ask for
    // events in the order it expects them.
    EventData nextEvent(EventCode code) {
        for (;;) {
            if (EventData event = next(events); event.code == code) return event;
        }
    }

    // The status that ends the attempt: EncryptionEstablished when all went well.
    StatusCode open(const std::string& address) {
        if (peer.getPeerState() != PeerState::Disconnected) {
            // Reads up to the Disconnected status of the old connection, or the new attempt would
            // take it for its own result.
            peer.disconnect();
            while (nextStatus() != StatusCode::Disconnected) continue;
        }
        peer.connect(address);
        if (const StatusCode status = nextStatus(); status != StatusCode::Connected) return status;
        peer.establishEncryption();
        return nextStatus();
    }

    // Takes the oldest queued response, so earlier responses must have been read before asking.
    OperationResponse ask(OperationCode code, Common::Dictionary parameters = {}) {
        peer.opCustom({code, std::move(parameters)});
        return nextResponse();
    }

    TransportPeer peer{*this, ConnectionProtocol::Tcp};
    std::function<void()> alsoPump;
    std::vector<StatusCode> statuses;
    std::vector<OperationResponse> responses;
    std::vector<EventData> events;
    std::vector<unsigned> pings;
    PeerState stateAtLastStatus = PeerState::Disconnected;

private:
    template <typename T>
    T next(std::vector<T>& heard) {
        pumpUntil([&] { return !heard.empty(); });
        // Copied before the erase, which would invalidate a reference to the front.
        T first = heard.front();
        heard.erase(heard.begin());
        return first;
    }

    void onStatusChanged(StatusCode status) override {
        statuses.push_back(status);
        stateAtLastStatus = peer.getPeerState();
    }
    void onOperationResponse(const OperationResponse& response) override { responses.push_back(response); }
    void onEvent(const EventData& event) override { events.push_back(event); }
    void onPingResponse(const Common::JString&, unsigned roundTripMs) override {
        pings.push_back(roundTripMs);
    }
    void debugReturn(Common::DebugLevel, const Common::JString&) override {}
};

}  // namespace RoomService::Transport
