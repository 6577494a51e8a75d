#include "tests/RoomClient/RefusingPeer.h"

namespace RoomService::LoadBalancing {
namespace {

// No server offers it, so every server refuses it, with -3, as it comes.
constexpr auto kUnoffered = static_cast<OperationCode>(7);

}  // namespace

PeerMaker RefusalScript::maker() {
    // Holds the script itself, so a new errorFor also applies to peers made earlier.
    return [this](Transport::TransportListener& owner, Transport::ConnectionProtocol protocol) {
        return std::make_unique<RefusingPeer>(owner, protocol, *this);
    };
}

void Internal::Relabel::onOperationResponse(const Transport::OperationResponse& response) {
    if (response.code != kUnoffered || standIns.empty()) return owner.onOperationResponse(response);
    const StandIn standIn = standIns.front();
    standIns.pop_front();
    ++script.refused;
    owner.onOperationResponse({standIn.code, standIn.error, response.debugMessage, response.parameters});
}

bool RefusingPeer::opCustom(const Transport::OperationRequest& request, bool reliable, Byte channel,
                            bool encrypt) {
    const int error = script.errorFor(request);
    if (error == 0) return Peer::opCustom(request, reliable, channel, encrypt);
    // Queued in sending order, which is the order in which the refusals take them out.
    relabel.standIns.push_back({request.code, error});
    // Its tag, which the refusal carries back.
    Dictionary standIn;
    if (request.parameters.contains(ParameterCode::Tag))
        standIn.put(ParameterCode::Tag, request.parameters[ParameterCode::Tag]);
    return Peer::opCustom({kUnoffered, std::move(standIn)}, reliable, channel, encrypt);
}

}  // namespace RoomService::LoadBalancing
