// What the servers push: room lists, statistics, comings and goings, property changes and the game's events.
#include <algorithm>

#include "RoomClient/LoadBalancing/Client.h"
#include "RoomClient/LoadBalancing/Informants.h"
#include "RoomClient/LoadBalancing/Utils.h"

namespace RoomService::LoadBalancing {
namespace {

using Common::DebugLevel;
using Internal::PlayerMovementInformant;
using Internal::PlayerPropertiesUpdateInformant;

// What a listener gets to see of a property table.
Hashtable customValues(const Hashtable& properties) {
    // Use this only after the room and player caches have had the table: built-in keys and entries
    // with a null value are gone from the result.
    return Internal::Utils::stripKeysWithNullValues(Internal::Utils::stripToCustomProperties(properties));
}

}  // namespace

void Client::onEvent(const Transport::EventData& event) {
    // The level is checked first because toString would otherwise build its text even when nothing
    // is logged.
    if (logger.accepts(DebugLevel::Info)) logger.log(DebugLevel::Info, "{}", event.toString(false));
    const Dictionary& parameters = event.parameters;
    switch (event.code) {
        case EventCode::LobbyStats: return listener.onLobbyStatsUpdate(readLobbyStats(parameters));
        case EventCode::AppStats: return onAppStats(parameters);
        case EventCode::RoomListUpdate:
            return onRoomListChanges(parameters.get<Hashtable>(ParameterCode::RoomTable));
        case EventCode::RoomList: return onRoomList(parameters.get<Hashtable>(ParameterCode::RoomTable));
        case EventCode::CacheSliceChanged:
            return listener.onCacheSliceChanged(parameters.get<int>(ParameterCode::CacheSlice));
        case EventCode::PropertiesChanged: return onPropertiesChanged(parameters);
        case EventCode::Leave: return onPlayerLeft(parameters);
        case EventCode::Join: return onPlayerJoined(parameters);
    }
    // Codes not handled above belong to the game and are passed on with the sender's number and
    // the untouched data.
    listener.customEventAction(parameters.get<int>(ParameterCode::ActorNumber), static_cast<Byte>(event.code),
                               parameters[ParameterCode::Data]);
}

void Client::onAppStats(const Dictionary& parameters) {
    // The counts are replaced, not added up, so a count that is missing from the event becomes 0.
    countPlayersIngame = parameters.get<int>(ParameterCode::PlayerCount);
    countGamesRunning = parameters.get<int>(ParameterCode::RoomCount);
    countPlayersOnMaster = parameters.get<int>(ParameterCode::PlayersOnMaster);
    listener.onAppStatsUpdate();
}

// This event carries the whole list, so the old one is dropped first. onRoomListChanges, by
// contrast, edits the existing list.
void Client::onRoomList(const Hashtable& rooms) {
    clearRoomList();
    for (const auto& [key, value] : rooms) listRoom(key.get<JString>(), value.get<Hashtable>());
    listener.onRoomListUpdate();
}

// Relies on roomList and roomNameList running in parallel: index i means the same room in both.
// The listener gets one call for the whole batch, after the last change.
void Client::onRoomListChanges(const Hashtable& changes) {
    for (const auto& [key, value] : changes) {
        const auto name = key.get<JString>();
        const auto properties = value.get<Hashtable>();
        const bool removed = properties.get<bool>(RoomProperty::Removed);
        const auto listedName = std::ranges::find(roomNameList, name);
        if (listedName == roomNameList.end()) {
            // A removal of a room that was not listed needs no work; an unlisted room that is not
            // removed is new.
            if (!removed) listRoom(name, properties);
            continue;
        }
        // The position in the name list gives the position in the room list. With names A, B, C
        // and a change for B the offset is 1, so roomList.begin() + 1 is B's room.
        const auto room = roomList.begin() + (listedName - roomNameList.begin());
        if (removed) {
            // The room is handed to destroyRoom before its slot is erased. Both lists then lose
            // the same index, which keeps the later rooms aligned with their names.
            destroyRoom(std::move(*room));
            roomList.erase(room);
            roomNameList.erase(listedName);
        } else {
            // A listed room is updated in place, so it keeps its object and its position.
            Internal::RoomPropertiesCacher::cache(**room, properties);
        }
    }
    listener.onRoomListUpdate();
}

// Appends to both lists together to keep them parallel. It does not look for duplicates: callers
// pass a name that is not listed yet, since a search by name finds just the first match.
void Client::listRoom(const JString& name, const Hashtable& properties) {
    roomList.push_back(createRoom(name, properties));
    roomNameList.push_back(name);
}

void Client::onPropertiesChanged(const Dictionary& parameters) {
    // Target 0 stands for the room; another value is the number of the player whose properties
    // changed.
    const int target = parameters.get<int>(ParameterCode::TargetActor);
    Hashtable roomProperties;
    Hashtable playerProperties;
    (target == 0 ? roomProperties : playerProperties) = parameters.get<Hashtable>(ParameterCode::Properties);
    readoutProperties(roomProperties, playerProperties, false, target);
    if (playerProperties.empty()) {
        listener.onRoomPropertiesChange(roomProperties);
    } else {
        listener.onPlayerPropertiesChange(target, playerProperties);
    }
}

void Client::onPlayerLeft(const Dictionary& parameters) {
    const int number = parameters.get<int>(ParameterCode::ActorNumber);
    const bool inactive = parameters.get<bool>(ParameterCode::IsInactive);
    MutableRoom& room = getCurrentlyJoinedRoom();
    // A player who goes inactive is marked as such in the room, whereas a final departure goes
    // through onLeaveRemote. Both report whether the number was known; if it was not, a warning is
    // logged and the listener is still told.
    const bool found = inactive ? PlayerPropertiesUpdateInformant::setIsInactive(room, number, true)
                                : PlayerMovementInformant::onLeaveRemote(room, number);
    if (!found) {
        logger.log(
            DebugLevel::Warnings,
            "EventCode::LEAVE - player {} who is leaving the room, has not been found in list of players, "
            "who are currently in the room",
            number);
    }
    listener.leaveRoomEventAction(number, inactive);
}

void Client::onPlayerJoined(const Dictionary& parameters) {
    if (!currentRoom) return;
    // The listener may ask for another room while it still looks at a player of this one.
    const std::shared_ptr<MutableRoom> room = currentRoom;
    const int number = parameters.get<int>(ParameterCode::ActorNumber);
    // The local player was entered by onRoomResponseFromGameServer, so its own join event must not
    // enter it a second time as a remote player.
    if (number != getLocalPlayer().getNumber()) {
        PlayerMovementInformant::onEnterRemote(*room, number,
                                               parameters.get<Hashtable>(ParameterCode::PlayerProperties));
    }
    // Looks the player up in the room, so that the listener gets the room's own object, and gets
    // no call if the number is not there.
    if (const Player* player = room->getPlayerForNumber(number)) {
        listener.joinRoomEventAction(number, parameters.get<JVector<int>>(ParameterCode::ActorNumbers),
                                     *player);
    }
}

// Gives the room and its players their properties, and reduces both tables to what a listener gets to see.
void Client::readoutProperties(Hashtable& roomProperties, Hashtable& playerProperties, bool severalPlayers,
                               int actorNr) {
    MutableRoom& room = getCurrentlyJoinedRoom();
    // The cache comes before the reduction, because it has to see the built-in keys that
    // customValues takes out.
    Internal::RoomPropertiesCacher::cache(room, roomProperties);
    roomProperties = customValues(roomProperties);

    // The flag tells two table shapes apart. Without it, playerProperties is the flat table of
    // player actorNr. With it, the table maps actor numbers to one table each, such as 1 and 2
    // with their own properties, and actorNr is not used.
    if (!severalPlayers) {
        PlayerPropertiesUpdateInformant::onUpdate(room, actorNr, playerProperties);
        playerProperties = customValues(playerProperties);
        return;
    }
    // The reduced tables are collected apart, because playerProperties is still being iterated; it
    // is replaced after the loop.
    Hashtable reduced;
    for (const auto& [number, value] : playerProperties) {
        const auto properties = value.get<Hashtable>();
        PlayerPropertiesUpdateInformant::onUpdate(room, number.get<int>(), properties);
        reduced.append(number, customValues(properties));
    }
    playerProperties = std::move(reduced);
}

}  // namespace RoomService::LoadBalancing
