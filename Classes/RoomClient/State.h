// The connection to the room service, as the game sees it.
#pragma once

enum class State {
    Initialized = 0,
    Connecting = 1,
    Connected = 2,  // Also, without a notification, after a failed room request and after LeftRoom.
    JoiningRoom = 3,
    InRoom = 4,
    LeavingRoom = 5,
    LeftRoom = 6,
    Disconnecting = 7,
    Disconnected = 8,
    LeftLobby = 9,
    InLobby = 10,
};
