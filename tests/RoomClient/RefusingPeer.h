// A real connection on which the real server refuses the requests that a test picks, each in its place among
// the others: such a request goes out as one that no server offers, and the refusal that answers it comes
// back under the request's own code, and with the error that the test chose.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "RoomClient/LoadBalancing/Peer.h"

namespace RoomService::LoadBalancing {

class RefusingPeer;

// What the test decides, shared with the peers that the client makes for itself.
struct RefusalScript {
    // Whether to have this request refused, and with which error; 0: let it through.
    std::function<int(const Transport::OperationRequest&)> errorFor = [](const auto&) { return 0; };
    int refused = 0;  // Refusals that came back so far.

    PeerMaker maker();
};

namespace Internal {

// Passes everything on to the client, relabelling the refusals of the requests that stood in.
class Relabel : public Transport::TransportListener {
public:
    Relabel(Transport::TransportListener& owner, RefusalScript& script) : owner(owner), script(script) {}

    void onOperationResponse(const Transport::OperationResponse& response) override;
    void onStatusChanged(Transport::StatusCode status) override { owner.onStatusChanged(status); }
    void onEvent(const Transport::EventData& event) override { owner.onEvent(event); }
    void onPingResponse(const JString& address, unsigned roundTripMs) override {
        owner.onPingResponse(address, roundTripMs);
    }
    void debugReturn(Common::DebugLevel level, const JString& text) override {
        owner.debugReturn(level, text);
    }

    struct StandIn {
        OperationCode code;
        int error;
    };
    std::deque<StandIn> standIns;

private:
    Transport::TransportListener& owner;
    RefusalScript& script;
};

struct RelabelHolder {
    Relabel relabel;
};

}  // namespace Internal

class RefusingPeer : private Internal::RelabelHolder, public Peer {
public:
    RefusingPeer(Transport::TransportListener& owner, Transport::ConnectionProtocol protocol,
                 RefusalScript& script)
        : RelabelHolder{{owner, script}}, Peer(relabel, protocol), script(script) {}

    bool opCustom(const Transport::OperationRequest& request, bool reliable, Byte channel,
                  bool encrypt) override;

private:
    RefusalScript& script;
};

}  // namespace RoomService::LoadBalancing
