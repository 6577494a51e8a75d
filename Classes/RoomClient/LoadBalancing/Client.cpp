// The client's lifetime, and that of its rooms and its local player.
#include "RoomClient/LoadBalancing/Client.h"

#include "RoomClient/LoadBalancing/Informants.h"
#include "base/Immortal.h"

namespace RoomService::LoadBalancing {
namespace {

// Works on its own copy, so the appId member keeps its dashes while appIdForConnect loses them:
// "12-ab" becomes "12ab".
JString withoutDashes(JString text) {
    std::erase(text, '-');
    return text;
}

}  // namespace

Client::Client(Listener& listener, const JString& appId, const JString& appVersion,
               Transport::ConnectionProtocol protocol, bool autoLobbyStats,
               RegionSelectionMode regionSelectionMode, const PeerMaker& makePeer)
    : listener(listener),
      peer(makePeer ? makePeer(*this, protocol)
                    : std::make_unique<Peer>(static_cast<TransportListener&>(*this), protocol)),
      connectionProtocol(protocol),
      appId(appId),
      appIdForConnect(withoutDashes(appId)),
      appVersion(appVersion),
      autoLobbyStats(autoLobbyStats),
      regionSelectionMode(regionSelectionMode) {
    logger.setListener(this);
}

Client::~Client() {
    // The room's deleter calls back into this client, so the room is let go while the client is
    // still whole.
    currentRoom.reset();
    // Left to its unique_ptr, the player would be deleted without its factory's destroy being
    // called.
    destroyMutablePlayer(std::move(localPlayer));
}

void Client::debugReturn(Common::DebugLevel level, const JString& text) {
    listener.debugReturn(level, text);
}

bool Client::setDebugOutputLevel(Common::DebugLevel level) {
    // If the logger refuses the level, the peer is not asked and keeps its old one.
    return logger.setDebugOutputLevel(level) && peer->setDebugOutputLevel(level);
}

int Client::getFriendListAge() const {
    if (friendRequestPending || friendListTimestamp == 0) return 0;
    return Common::timeBetween(friendListTimestamp, Common::getTimeUnix());
}

MutablePlayer& Client::getLocalPlayer() {
    // Made on first use, with no number yet, so callers never have to check for a missing player.
    if (!localPlayer)
        localPlayer = createMutablePlayer(Player::kNoNumber, {{PlayerProperty::UserId, getUserID()}});
    return *localPlayer;
}

MutableRoom& Client::getCurrentlyJoinedRoom() {
    if (!currentRoom) replaceCurrentRoom({}, {}, {});
    return *currentRoom;
}

// The room lists the local player and the player points at the room, so whichever is replaced,
// the other is told first.
void Client::replaceLocalPlayer(int number, const JString& userID) {
    const MutablePlayer& old = getLocalPlayer();
    // `old` refers to the player that is destroyed below, so its properties and name are copied
    // out first. The name carries over to the new player; the user ID is the one passed in.
    Hashtable properties = old.getCustomProperties();
    properties.put(PlayerProperty::Name, old.getName());
    properties.put(PlayerProperty::UserId, userID);
    if (currentRoom) Internal::PlayerMovementInformant::onLeaveLocal(*currentRoom, old.getNumber());
    destroyMutablePlayer(std::move(localPlayer));
    localPlayer = createMutablePlayer(number, properties);
}

void Client::replaceCurrentRoom(const JString& name, const Hashtable& properties, const RoomSetup& setup) {
    // The shared_ptr takes over the raw pointer, and its deleter wraps it again so that the room
    // ends in the factory's destroy. The deleter captures `this`, so no copy of the pointer may
    // outlive the client.
    std::shared_ptr<MutableRoom> room(
        createMutableRoom(name, properties, setup).release(),
        [this](MutableRoom* unused) { destroyMutableRoom(std::unique_ptr<MutableRoom>(unused)); });
    // Done before the old room is released by the assignment below, so the player never points at
    // a destroyed room.
    if (localPlayer)
        Internal::PlayerMutableRoomPointerSetter::setMutableRoomPointer(*localPlayer, room.get());
    currentRoom = std::move(room);
}

void Client::clearRoomList() {
    // The moved-from entries are null until the clear. Both lists are emptied together because
    // their positions must match.
    for (auto& room : roomList) destroyRoom(std::move(room));
    roomList.clear();
    roomNameList.clear();
}

std::unique_ptr<MutablePlayer> Client::createMutablePlayer(int number, const Hashtable& properties) {
    // Remembered because the player must go back to the factory that made it. Asking the virtual
    // getter again would not do: during ~Client it resolves to this class's version, even if a
    // subclass made the player with its own factory.
    lastPlayerFactory = &getMutablePlayerFactory();
    return lastPlayerFactory->create(number, properties, currentRoom.get(), *this);
}

void Client::destroyMutablePlayer(std::unique_ptr<MutablePlayer> player) {
    // Before any player has been made, lastPlayerFactory is null too, so this check also guards
    // the call.
    if (player) lastPlayerFactory->destroy(std::move(player));
}

std::unique_ptr<MutableRoom> Client::createMutableRoom(const JString& name, const Hashtable& properties,
                                                       const RoomSetup& setup) {
    lastRoomFactory = &getMutableRoomFactory();
    return lastRoomFactory->create(name, properties, *this, setup);
}

void Client::destroyMutableRoom(std::unique_ptr<MutableRoom> room) {
    if (room) lastRoomFactory->destroy(std::move(room));
}

std::unique_ptr<Room> Client::createRoom(const JString& name, const Hashtable& properties) {
    return Internal::RoomFactory::create(name, properties);
}

void Client::destroyRoom(std::unique_ptr<Room> room) {
    Internal::RoomFactory::destroy(std::move(room));
}

MutablePlayerFactory& Client::getMutablePlayerFactory() const {
    // Shared by all clients that do not override the getter, and created on the first call.
    static Immortal<MutablePlayerFactory> factory;
    return *factory;
}

MutableRoomFactory& Client::getMutableRoomFactory() const {
    static Immortal<MutableRoomFactory> factory;
    return *factory;
}

}  // namespace RoomService::LoadBalancing
