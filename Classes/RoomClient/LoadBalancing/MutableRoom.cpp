/*
 * Keeps the joined room's state and player list, and passes local changes on to the client. Plain
 * fields go through `change`, custom properties through `mergeCustomProperties`, while the
 * service's news comes in by `cacheProperties` and the player methods, which send nothing.
 * `players` lists everybody and `ownedPlayers` holds those to destroy, so a removal has to deal
 * with both.
 */
#include "RoomClient/LoadBalancing/MutableRoom.h"

#include <algorithm>

#include <fmt/core.h>

#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/LoadBalancing/Informants.h"
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {

// Room gets no properties at first, because a virtual call from its constructor could not reach
// the override here. By the time the body runs, `setup` exists, and expected users among the
// properties replace those in it.
MutableRoom::MutableRoom(JString name, const Hashtable& properties, Client& client, RoomSetup setup)
    : Room(std::move(name), {}), client(&client), setup(std::move(setup)) {
    MutableRoom::cacheProperties(properties);
}

MutableRoom::MutableRoom(const MutableRoom& other) : Room(other), client(other.client) {
    *this = other;
}

MutableRoom& MutableRoom::operator=(const MutableRoom& other) {
    if (this == &other) return *this;
    Room::operator=(other);
    client = other.client;
    isVisible = other.isVisible;
    setup = other.setup;
    masterClientID = other.masterClientID;
    localPlayerNumber = other.localPlayerNumber;
    // Comes last because it reads `client` and `localPlayerNumber`. It does not work out the
    // master client, which is why that is copied above.
    copyPlayers(other);
    return *this;
}

// Owned players go with their pointers here, without a call to `destroyPlayer`.
MutableRoom::~MutableRoom() = default;

// Another MutableRoom is copied whole, players included; from a plain Room only the Room part is
// taken, and players, client and setup stay.
MutableRoom& MutableRoom::assign(const Room& other) {
    if (const auto* joined = dynamic_cast<const MutableRoom*>(&other)) return *this = *joined;
    Room::assign(other);
    return *this;
}

void MutableRoom::copyPlayers(const MutableRoom& other) {
    removeAllPlayers();
    for (const Player* original : other.players) {
        std::unique_ptr<Player> copy = std::make_unique<Player>();
        // The local player's copy must be a MutablePlayer to stay changeable. Unlike the original
        // it is owned by this room.
        if (original->getNumber() == localPlayerNumber) {
            copy = std::make_unique<MutablePlayer>(localPlayerNumber, Hashtable(), this, *client);
        }
        copy->assign(*original);
        // Done after `assign`, so that the copy ends up pointing to this room and not to the one
        // it was copied from.
        Internal::PlayerMutableRoomPointerSetter::setMutableRoomPointer(*copy, this);
        players.push_back(copy.get());
        ownedPlayers.push_back(std::move(copy));
    }
}

void MutableRoom::cacheProperties(const Hashtable& properties) {
    Internal::Utils::cacheIfPresent(isVisible, properties, RoomProperty::IsVisible);
    Internal::Utils::cacheIfPresent(setup.expectedUsers, properties, RoomProperty::ExpectedUsers);
    Room::cacheProperties(properties);
}

// Setting 4 where 4 is cached sends nothing; setting 8 caches 8 and then sends that one property.
template <typename T>
void MutableRoom::change(T& field, const T& value, RoomProperty key, const WebFlags& webFlags,
                         const Hashtable& expected) {
    if (field == value) return;
    field = value;
    client->opSetPropertiesOfRoom({{key, value}}, expected, webFlags);
}

void MutableRoom::setMaxPlayers(Byte count, const WebFlags& webFlags) {
    change(maxPlayers, count, RoomProperty::MaxPlayers, webFlags);
}

void MutableRoom::setIsOpen(bool open, const WebFlags& webFlags) {
    change(isOpen, open, RoomProperty::IsOpen, webFlags);
}

void MutableRoom::setIsVisible(bool visible, const WebFlags& webFlags) {
    change(isVisible, visible, RoomProperty::IsVisible, webFlags);
}

void MutableRoom::setPropsListedInLobby(const JVector<JString>& names, const JVector<JString>& expectedNames,
                                        const WebFlags& webFlags) {
    change(setup.propsListedInLobby, names, RoomProperty::ListedInLobby, webFlags,
           {{RoomProperty::ListedInLobby, expectedNames}});
}

void MutableRoom::setExpectedUsers(const JVector<JString>& users, const WebFlags& webFlags) {
    change(setup.expectedUsers, users, RoomProperty::ExpectedUsers, webFlags);
}

void MutableRoom::addCustomProperties(const Hashtable& properties, const Hashtable& expected,
                                      const WebFlags& webFlags) {
    mergeCustomProperties(Internal::Utils::stripKeysWithNullValues(properties), expected, webFlags);
}

void MutableRoom::mergeCustomProperties(const Hashtable& properties, const Hashtable& expected,
                                        const WebFlags& webFlags) {
    const Hashtable changes = Internal::Utils::stripToCustomProperties(properties);
    if (changes.empty()) return;
    // Without expected values the cache changes now, and nothing is sent if it was already up to
    // date. With them the test stops at its first half and the cache stays untouched.
    if (expected.empty() && !Internal::Utils::applyCustomProperties(customProperties, changes)) return;
    client->opSetPropertiesOfRoom(changes, expected, webFlags);
}

std::unique_ptr<Player> MutableRoom::createPlayer(int number, const Hashtable& properties) const {
    return Internal::PlayerFactory::create(number, properties, this);
}

void MutableRoom::destroyPlayer(std::unique_ptr<Player> player) const {
    Internal::PlayerFactory::destroy(std::move(player));
}

const Player* MutableRoom::getPlayerForNumber(int number) const {
    const auto found = std::ranges::find(players, number, &Player::getNumber);
    return found == players.end() ? nullptr : *found;
}

// Stores the address only, so the player must outlive its listing. 0 stands for no master client:
// adding 3, 2 and 5 in turn gives 3, 2 and again 2.
void MutableRoom::addPlayer(Player& player) {
    players.push_back(&player);
    if (masterClientID == 0 || player.getNumber() < masterClientID) masterClientID = player.getNumber();
}

void MutableRoom::addPlayer(int number, const Hashtable& properties) {
    // The list points to the player itself, not to its unique_ptr, so it stays valid when
    // `ownedPlayers` grows and moves its elements.
    addPlayer(*ownedPlayers.emplace_back(createPlayer(number, properties)));
}

void MutableRoom::addLocalPlayer(Player& player) {
    // Remembered so that `copyPlayers` can tell which player needs a MutablePlayer.
    localPlayerNumber = player.getNumber();
    addPlayer(player);
}

// Delists before destroying, so `players` never holds a dangling pointer. A local player owned by
// the client is delisted but not destroyed.
bool MutableRoom::removePlayer(int number) {
    if (std::erase_if(players, [&](const Player* player) { return player->getNumber() == number; }) == 0)
        return false;
    for (auto& player : ownedPlayers) {
        if (player->getNumber() == number) destroyPlayer(std::move(player));
    }
    // The move into `destroyPlayer` left a null in the slot, which must go before a later loop
    // dereferences it.
    std::erase(ownedPlayers, nullptr);
    if (number == masterClientID) {
        // When 2 leaves a room of 2, 5 and 3, the role passes to 3; when the last player leaves it
        // becomes 0.
        masterClientID = players.empty() ? 0 : std::ranges::min(players, {}, &Player::getNumber)->getNumber();
    }
    return true;
}

// Clears the pointers before their targets die. The client's own player object survives.
void MutableRoom::removeAllPlayers() {
    players.clear();
    destroyAllPlayers();
}

void MutableRoom::destroyAllPlayers() {
    for (auto& player : ownedPlayers) destroyPlayer(std::move(player));
    ownedPlayers.clear();
}

JString MutableRoom::toString(bool withTypes, bool withCustomProperties, bool withPlayers) const {
    return name + "={" + payloadToString(withTypes, withCustomProperties, withPlayers) + "}";
}

JString MutableRoom::payloadToString(bool withTypes, bool withCustomProperties, bool withPlayers) const {
    JString text = fmt::format("masterClient: {} {} visible: {} expectedUsers: {}", masterClientID,
                               payloadToString(false, false), isVisible,
                               Object(setup.expectedUsers).toString(withTypes));
    if (!setup.propsListedInLobby.empty()) {
        text += " propsListedInLobby: " + Object(setup.propsListedInLobby).toString(withTypes);
    }
    if (withCustomProperties && !customProperties.empty())
        text += " props: " + customProperties.toString(withTypes);
    if (!withPlayers) return text;
    for (const Player* player : players) {
        // The first player brings the heading and the others a comma, so an empty list adds
        // neither.
        text += player == players.front() ? " players: " : ", ";
        text += player->toString(withTypes, withCustomProperties);
    }
    return text;
}

}  // namespace RoomService::LoadBalancing
