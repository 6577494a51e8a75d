// Where a Client stands on its way over name server, master and game server, and why it last fell off.
#pragma once

namespace RoomService::LoadBalancing {

enum class ClientState {
    Fresh = 0,
    Offline = 1,

    NameServerDialing = 2,
    NameServerUp = 3,
    NameServerClosing = 4,

    MasterDialing = 5,
    MasterUp = 6,
    AuthStepPending = 7,  // On the name server, until the game sends its next custom-authentication step.
    MasterReady = 8,
    LobbyMember = 9,
    MasterClosingForGame = 10,

    GameDialing = 11,
    GameUp = 12,
    RoomEntering = 14,
    RoomMember = 15,
    RoomLeaving = 16,
    GameClosing = 18,

    // The way back from a game server.
    MasterRedialing = 19,
    MasterUpAgain = 20,
    MasterReadyAgain = 21,

    ShuttingDown = 22,
};

enum class DisconnectCause {
    None = 0,
    ServerUserLimit = 1,
    ConnectFailed = 2,
    ServerClosed = 3,
    ServerLogic = 4,
    TimedOut = 5,
    ConnectionBroken = 6,
    AuthRejected = 7,
    ServerFull = 8,
    RegionRejected = 9,
    StateRejected = 10,
    CustomAuthRejected = 11,
};

}  // namespace RoomService::LoadBalancing
