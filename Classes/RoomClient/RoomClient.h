// The NetworkLogic of this process.
#pragma once

#include "RoomClient/NetworkLogic.h"

class RoomClient : public NetworkLogic {
public:
    // The host calls this before the first `getInstance`.
    static void configure(RoomServiceSettings settings);
    static RoomClient* getInstance();

    explicit RoomClient(RoomServiceSettings settings);
};
