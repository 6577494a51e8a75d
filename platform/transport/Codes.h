// The numbers of the room protocol, shared by client and server. docs/protocol.md says how they combine.
#pragma once

#include <cstdint>

namespace RoomService {

inline constexpr int kNameServerPort = 4533;
inline constexpr int kMasterPortOffset = -3;
inline constexpr int kGamePortOffset = -2;

enum class OperationCode : std::uint8_t {
    WebRpc = 219,
    GetRegions = 220,
    LobbyStats = 221,
    FindFriends = 222,
    JoinRandomRoom = 225,
    JoinRoom = 226,
    CreateRoom = 227,
    LeaveLobby = 228,
    JoinLobby = 229,
    Authenticate = 230,
    AuthenticateOnce = 231,
    ChangeGroups = 248,
    SetProperties = 252,
    RaiseEvent = 253,
    LeaveRoom = 254,
};

// Codes from LobbyStats upwards are the service's: a player cannot raise them.
enum class EventCode : std::uint8_t {
    LobbyStats = 224,
    AppStats = 226,
    RoomListUpdate = 229,
    RoomList = 230,
    CacheSliceChanged = 250,
    PropertiesChanged = 253,
    Leave = 254,
    Join = 255,
};

// Some numbers mean different things in different messages, and have a name for each.
enum class ParameterCode : std::uint8_t {
    FriendIds = 1,
    FriendsOnline = 1,
    FriendRooms = 2,
    EncryptionData = 192,
    EncryptionMode = 193,
    CustomInitData = 194,
    ExpectedProtocol = 195,
    Cluster = 196,
    Nickname = 202,
    Plugins = 204,
    CacheSlice = 205,
    WebResultCode = 207,
    WebData = 208,
    WebPath = 209,
    Region = 210,
    WantsLobbyStats = 211,
    LobbyType = 212,
    LobbyName = 213,
    AuthData = 214,
    JoinMode = 215,
    AuthParameters = 216,
    AuthType = 217,
    Tag = 219,  // A number of the client's own, which a refusal of its request carries back.
    AppVersion = 220,
    Secret = 221,
    RoomTable = 222,
    MatchmakingMode = 223,
    AppId = 224,
    UserId = 225,
    PlayersOnMaster = 227,
    RoomCount = 228,
    PlayerCount = 229,
    Address = 230,
    ExpectedValues = 231,
    CheckUserOnJoin = 232,
    IsInactive = 233,
    WebFlags = 234,
    PlayerTtl = 235,
    EmptyRoomTtl = 236,
    SuppressRoomEvents = 237,
    ExpectedUsers = 238,
    GroupsToAdd = 238,
    PublishUserId = 239,
    GroupsToRemove = 239,
    InterestGroup = 240,
    CleanUpCacheOnLeave = 241,
    EventCode = 244,
    Data = 245,
    LobbyFilter = 245,
    ReceiverGroup = 246,
    EventCaching = 247,
    RoomProperties = 248,
    PlayerProperties = 249,
    Broadcast = 250,
    Properties = 251,
    ActorNumbers = 252,
    TargetActor = 253,
    ActorNumber = 254,
    RoomName = 255,
};

// The byte keys of property tables; text keys are the game's own.
enum class RoomProperty : std::uint8_t {
    ExpectedUsers = 247,
    ListedInLobby = 250,
    Removed = 251,
    PlayerCount = 252,
    IsOpen = 253,
    IsVisible = 254,
    MaxPlayers = 255,
};
enum class PlayerProperty : std::uint8_t { UserId = 253, IsInactive = 254, Name = 255 };

enum class JoinMode : std::uint8_t { Join = 0, CreateIfMissing = 1, Rejoin = 3 };
enum class LobbyType : std::uint8_t { Default = 0, Sql = 2 };
enum class MatchmakingMode : std::uint8_t { FillRoom = 0, Spread = 1, Random = 2 };
enum class ReceiverGroup : std::uint8_t { Others = 0, All = 1, MasterClient = 2 };

// Return codes stay plain integers: they reach the game as numbers, and a server may know more than these.
namespace ErrorCode {
enum : int {
    Ok = 0,
    NotAllowedNow = -3,
    CustomAuthRejected = 32755,
    BadRegion = 32756,
    ServerFull = 32757,
    NoSuchRoom = 32758,
    RoomFull = 32765,
    BadToken = 32767,

    Malformed = 101,
    NotOffered = 102,
    TooLarge = 103,
    NameTaken = 104,
    RoomClosed = 105,
    NoRandomMatch = 106,
    NoSeatToRejoin = 107,
    UserAlreadyInRoom = 108,
    NotYourProperties = 109,
    ConditionFailed = 110,
    NotMasterClient = 111,
    TooManyRooms = 112,
    TimeToLiveTooLong = 113,
    TooManySeats = 114,
};
}  // namespace ErrorCode

}  // namespace RoomService
