/*
 * Turns the parallel arrays of a lobby statistics message into one record per lobby. The lobbies
 * come from the message or else from the request, and each count is then looked up by the lobby's
 * position, so the order of `asked` must be that of the request.
 */
#include "RoomClient/LoadBalancing/LobbyStats.h"

#include <fmt/core.h>

namespace RoomService::LoadBalancing {
namespace {

// A null pointer from `as` or an index past the end gives T{}, so a short array costs only its
// missing entries.
template <typename T>
T elementOrZero(const Object& array, std::size_t index) {
    const auto* elements = array.as<JVector<T>>();
    return elements != nullptr && index < elements->size() ? (*elements)[index] : T{};
}

JVector<LobbyStatsRequest> namedLobbies(const Dictionary& parameters) {
    JVector<LobbyStatsRequest> lobbies;
    for (const JString& name : parameters.get<JVector<JString>>(ParameterCode::LobbyName)) {
        // The size before the append is the index of the current name: 0 for the first, 1 for the
        // second.
        const Byte type = elementOrZero<Byte>(parameters[ParameterCode::LobbyType], lobbies.size());
        lobbies.emplace_back(name, static_cast<LobbyType>(type));
    }
    return lobbies;
}

}  // namespace

JString& LobbyStatsRequest::toString(JString& text, bool) const {
    return text += fmt::format("{{name={}, type={}}}", name, static_cast<int>(type));
}

JString& LobbyStatsResponse::toString(JString& text, bool) const {
    return text += fmt::format("{{name={}, type={}, peerCount={}, roomCount={}}}", name,
                               static_cast<int>(type), peerCount, roomCount);
}

JVector<LobbyStatsResponse> readLobbyStats(const Dictionary& parameters,
                                           const JVector<LobbyStatsRequest>& asked) {
    const auto lobbies = parameters.contains(ParameterCode::LobbyName) ? namedLobbies(parameters) : asked;
    JVector<LobbyStatsResponse> stats;
    stats.reserve(lobbies.size());
    // With two lobbies and player counts of only [7], the first record gets 7 and the second 0.
    for (std::size_t i = 0; i < lobbies.size(); ++i) {
        stats.emplace_back(lobbies[i].getName(), lobbies[i].getType(),
                           elementOrZero<int>(parameters[ParameterCode::PlayerCount], i),
                           elementOrZero<int>(parameters[ParameterCode::RoomCount], i));
    }
    return stats;
}

}  // namespace RoomService::LoadBalancing
