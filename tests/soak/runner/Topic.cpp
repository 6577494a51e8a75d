/*
 * Sorts a message into one topic and reads from it the number of the player it concerns. The
 * public `topicOf` finds out whether it holds a request, an event or a response and goes on to the
 * overload for that kind. Game events end in `topicOfEvent` whether a device raises them or
 * receives them, so both directions are judged by the same rule. No state is kept between calls.
 */
#include "tests/soak/runner/Topic.h"

#include <array>

namespace soak {
namespace {

using namespace RoomService;

// `Result` is the last topic that is also an event code; without that bound, code 11 would pass
// for `TakeBackRefusal`. That topic is derived here instead, from a take-back answer whose content
// is no table or does not hold true under key 0.
Topic topicOfEvent(int code, const Common::Object& content) {
    if (code < 1 || code > static_cast<int>(Topic::Result)) return Topic::Other;
    const auto topic = static_cast<Topic>(code);
    const auto* answer = content.as<Common::Hashtable>();
    const bool grants = answer && answer->get<bool>(Common::Byte{0});
    return topic == Topic::TakeBackAnswer && !grants ? Topic::TakeBackRefusal : topic;
}

Topic topicOf(OperationCode code) {
    switch (code) {
        case OperationCode::GetRegions:
        case OperationCode::Authenticate:
        case OperationCode::AuthenticateOnce: return Topic::Login;
        case OperationCode::CreateRoom:
        case OperationCode::JoinRoom: return Topic::Join;
        case OperationCode::LeaveRoom: return Topic::Leave;
        default: return Topic::Other;
    }
}

Topic topicOf(const Transport::OperationRequest& request) {
    const auto byte = [&](ParameterCode code) { return request.parameters.get<Common::Byte>(code); };
    if (request.code == OperationCode::RaiseEvent) {
        return topicOfEvent(byte(ParameterCode::EventCode), request.parameters[ParameterCode::Data]);
    }
    if (request.code == OperationCode::SetProperties) return Topic::Properties;
    // The mode is looked at before the code, because a rejoin sent as `JoinRoom` would otherwise
    // come out as a plain `Join`.
    const bool rejoins = static_cast<JoinMode>(byte(ParameterCode::JoinMode)) == JoinMode::Rejoin;
    return rejoins ? Topic::Rejoin : topicOf(request.code);
}

Topic topicOf(const Transport::EventData& event) {
    switch (event.code) {
        case EventCode::Join: return Topic::Arrival;
        case EventCode::Leave:
            // One event code serves both cases, and the flag tells a player who is merely inactive
            // from one who has left for good.
            return event.parameters.get<bool>(ParameterCode::IsInactive) ? Topic::Absence : Topic::Departure;
        case EventCode::PropertiesChanged: return Topic::Properties;
        default: return topicOfEvent(static_cast<int>(event.code), event.parameters[ParameterCode::Data]);
    }
}

}  // namespace

Topic topicOf(const Wire::Message& message) {
    if (const auto* request = std::get_if<Transport::OperationRequest>(&message)) return topicOf(*request);
    if (const auto* event = std::get_if<Transport::EventData>(&message)) return topicOf(*event);
    const auto* response = std::get_if<Transport::OperationResponse>(&message);
    if (!response) return Topic::Other;
    const Topic topic = topicOf(response->code);
    // A response is sorted by its operation code, without the join mode, so a rejoin that succeeds
    // is answered by a `Join` as well.
    return topic == Topic::Join && response->returnCode != ErrorCode::Ok ? Topic::Refusal : topic;
}

int actorOf(const Wire::Message& message) {
    const Common::Dictionary* parameters = nullptr;
    if (const auto* event = std::get_if<Transport::EventData>(&message)) parameters = &event->parameters;
    if (const auto* response = std::get_if<Transport::OperationResponse>(&message)) {
        // The full topic is asked for, not just the code, so a refused join leaves `parameters`
        // null and gives 0.
        if (topicOf(message) == Topic::Join) parameters = &response->parameters;
    }
    return parameters ? parameters->get<int>(ParameterCode::ActorNumber) : 0;
}

std::string_view nameOf(Topic topic) {
    // The names follow the order of the enum, which starts at 1: `Login` is 12 and reads entry 11.
    // A topic added in the middle needs its name at the same place, or the later ones shift.
    static constexpr std::array kNames{"Ready",
                                       "move",
                                       "board state",
                                       "take-back request",
                                       "take-back answer",
                                       "draw offer",
                                       "draw answer",
                                       "resignation",
                                       "chat",
                                       "result",
                                       "take-back answer",
                                       "login",
                                       "join",
                                       "rejoin",
                                       "refusal",
                                       "leave",
                                       "arrival",
                                       "absence",
                                       "departure",
                                       "properties",
                                       "other"};
    return kNames.at(static_cast<std::size_t>(topic) - 1);
}

}  // namespace soak
