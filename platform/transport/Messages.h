// The three messages of the room protocol. Their text forms never show an application id, a token or a key.
#pragma once

#include "transport/Codes.h"
#include "transport/Values.h"

namespace RoomService::Transport {

struct OperationRequest {
    OperationCode code{};
    Common::Dictionary parameters{};

    Common::JString toString(bool withParameters = true, bool withTypes = false) const;
};

struct OperationResponse {
    OperationCode code{};
    int returnCode = ErrorCode::Ok;
    Common::JString debugMessage{};
    Common::Dictionary parameters{};

    Common::JString toString(bool withParameters = true, bool withTypes = false) const;
};

struct EventData {
    EventCode code{};  // The game's own events use the values that have no name.
    Common::Dictionary parameters{};

    Common::JString toString(bool withParameters = true, bool withTypes = false) const;
};

}  // namespace RoomService::Transport
