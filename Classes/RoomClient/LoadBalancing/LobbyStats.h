// A lobby whose statistics are wanted, and the statistics of one lobby.
#pragma once

#include "RoomClient/LoadBalancing/Types.h"

namespace RoomService::LoadBalancing {

class LobbyStatsRequest : public Common::ToString {
public:
    LobbyStatsRequest(JString name, LobbyType type) : name(std::move(name)), type(type) {}

    JString getName() const { return name; }
    LobbyType getType() const { return type; }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    JString name;
    LobbyType type;
};

class LobbyStatsResponse : public Common::ToString {
public:
    LobbyStatsResponse(JString name, LobbyType type, int peerCount, int roomCount)
        : name(std::move(name)), type(type), peerCount(peerCount), roomCount(roomCount) {}

    JString getName() const { return name; }
    LobbyType getType() const { return type; }
    int getPeerCount() const { return peerCount; }
    int getRoomCount() const { return roomCount; }

    using ToString::toString;
    JString& toString(JString& text, bool withTypes = false) const override;

private:
    JString name;
    LobbyType type;
    int peerCount;
    int roomCount;
};

// One record for each lobby that an answer or event names, or for each of `asked` when it names none.
// What the message leaves out reads as 0.
JVector<LobbyStatsResponse> readLobbyStats(const Dictionary& parameters,
                                           const JVector<LobbyStatsRequest>& asked = {});

}  // namespace RoomService::LoadBalancing
