/*
 * Keeps the sessions, lobbies and rooms of a realm consistent with each other as sessions come and
 * go and time passes. A change to a room ends in settle, which either erases the room or renews
 * its listing, its creator's holding and its place in the schedule. Tick takes rooms from that
 * schedule when they are due and then sends the lobbies' pending changes. Several containers hold
 * plain pointers to rooms and lobbies, so these have to be cleared out before their target is
 * destroyed.
 */
#include "server/Realm.h"

#include "server/Properties.h"

namespace RoomService::Server {
namespace {

using Transport::EventData;

constexpr std::size_t kMaxLobbiesInStatistics = 256;
constexpr int kUnlimitedTtl = -1;

}  // namespace

void Realm::add(Session& session) {
    session.realm = this;
    players.emplace(session.identity.userId, &session);
    if (session.role != Role::Master) return;
    // Entered before the statistics are made, so the newcomer is counted in its own.
    onMaster.insert(&session);
    session.send(EventData{EventCode::AppStats, appStatistics()});
    if (session.wantsLobbyStats) session.send(EventData{EventCode::LobbyStats, lobbyStatistics()});
}

void Realm::remove(Session& session, Time now) {
    leaveLobby(session);
    if (Room* room = session.room) {
        // The connection is gone but the player may return, so the room may keep the seat. Settle
        // can destroy the room, which must not be touched afterwards.
        room->leave(session, true, now);
        settle(*room, now);
    }
    players.erase({session.identity.userId, &session});
    onMaster.erase(&session);
    session.realm = nullptr;
}

void Realm::tick(Time now) {
    std::vector<Room*> due;
    while (!dueRooms.empty() && dueRooms.begin()->first <= now) {
        // Due rooms are taken out of both indexes first, because settle puts them back at a later
        // time or erases them and would otherwise change the set under the loop.
        due.push_back(dueRooms.begin()->second);
        dueTimes.erase(due.back());
        dueRooms.erase(dueRooms.begin());
    }
    for (Room* room : due) {
        room->expire(now);
        settle(*room, now);
    }
    // The loop runs over the old set, so lobbies can be put into the new one meanwhile.
    for (Lobby* lobby : std::exchange(lobbiesWithChanges, {})) {
        lobby->sendChanges(site.ledger, now);
        // A member that is behind is looked at again until it has been caught up.
        if (lobby->hasUnsentChanges()) lobbiesWithChanges.insert(lobby);
    }
}

void Realm::settle(Room& room, Time now) {
    // The room no longer exists after this, so nothing below may run.
    if (room.isOver(now, site.settings.longestAbandonment)) return erase(room);
    countHolding(room, room.isHeldByCreator());
    if (room.isCreated()) list(room, true);
    schedule(room);
}

void Realm::schedule(Room& room) {
    const Time due = room.nextDue(site.settings.longestAbandonment);
    const auto [place, isNew] = dueTimes.try_emplace(&room, due);
    if (!isNew && place->second == due) return;
    // The set is ordered by time, so a new time needs a new entry. Moving from 10 to 25, the
    // exchange stores 25 and yields 10, the key under which the old entry is found.
    if (!isNew) dueRooms.erase({std::exchange(place->second, due), &room});
    if (due == Time::max()) {
        dueTimes.erase(place);
    } else {
        dueRooms.emplace(due, &room);
    }
}

void Realm::list(Room& room, bool isListed) {
    Lobby& lobby = lobbyOf(room.lobby);
    // The totals move by the difference, whatever the lobby makes of the room: from 5 players to 7
    // adds 2.
    const int roomsBefore = lobby.roomCount();
    const int playersBefore = lobby.playersInRooms();
    if (isListed) {
        lobby.update(room);
    } else {
        lobby.withdraw(room);
    }
    listedRooms += lobby.roomCount() - roomsBefore;
    playersInListedRooms += lobby.playersInRooms() - playersBefore;
    if (lobby.hasUnsentChanges()) lobbiesWithChanges.insert(&lobby);
    // Has to come last, as it may destroy the lobby, even one that lobbyOf has just made.
    forgetIfUnused(lobby);
}

void Realm::erase(Room& room) {
    countHolding(room, false);
    list(room, false);
    if (const auto due = dueTimes.find(&room); due != dueTimes.end()) {
        dueRooms.erase({due->second, &room});
        dueTimes.erase(due);
    }
    // Destroys the room, so every index that holds its address has been cleared by now.
    rooms.erase(rooms.find(room.name));
    --site.roomCount;
}

void Realm::countHolding(const Room& room, bool isHeld) {
    // The set remembers what the ledger was told, so repeated calls take or give a room just once.
    if (isHeld == heldRooms.contains(&room)) return;
    if (isHeld) {
        heldRooms.insert(&room);
        site.ledger.take(Holding::Rooms, room.creatorAddress);
    } else {
        heldRooms.erase(&room);
        site.ledger.give(Holding::Rooms, room.creatorAddress);
    }
}

Room* Realm::findRoom(const JString& name) {
    const auto found = rooms.find(name);
    return found == rooms.end() ? nullptr : &found->second;
}

Lobby& Realm::lobbyOf(const LobbyId& id) {
    // Map nodes stay where they are, so pointers to other lobbies survive an insertion.
    return lobbies.try_emplace(id, id).first->second;
}

void Realm::leaveLobby(Session& session) {
    Lobby* lobby = session.lobby;
    if (lobby == nullptr) return;
    lobby->remove(session);
    forgetIfUnused(*lobby);
}

void Realm::forgetIfUnused(Lobby& lobby) {
    if (!lobby.isUnused()) return;
    // Otherwise tick would follow a pointer to a destroyed lobby.
    lobbiesWithChanges.erase(&lobby);
    lobbies.erase(lobbies.find(lobby.id));
}

RoomOptions Realm::readRoomOptions(const Request& request) const {
    RoomOptions options;
    auto properties = request.optional<Hashtable>(ParameterCode::RoomProperties);
    if (request.has(ParameterCode::ExpectedUsers)) {
        // The separate parameter replaces a list given among the properties, and then passes the
        // same checks.
        properties.put(RoomProperty::ExpectedUsers, request.names(ParameterCode::ExpectedUsers, kMaxSeats));
    }
    options.properties = changedRoomProperties(defaultRoomProperties(), properties);

    const int playerTtl = request.optional<int>(ParameterCode::PlayerTtl);
    const int emptyRoomTtl = request.optional<int>(ParameterCode::EmptyRoomTtl);
    // Below -1 is malformed, whereas -1 itself passes here and is refused as too long further
    // down.
    require(playerTtl >= kUnlimitedTtl && emptyRoomTtl >= 0, ErrorCode::Malformed, "a negative time to live");
    options.playerTtl = std::chrono::milliseconds(playerTtl);
    options.emptyRoomTtl = std::chrono::milliseconds(emptyRoomTtl);
    // Rooms that outlive their players would fill the server for good.
    require(playerTtl != kUnlimitedTtl && options.playerTtl <= site.settings.longestPlayerTtl &&
                options.emptyRoomTtl <= site.settings.longestEmptyRoomTtl,
            ErrorCode::TimeToLiveTooLong, "a time to live is too long");
    options.suppressEvents = request.optional<bool>(ParameterCode::SuppressRoomEvents);
    options.publishUserIds = request.optional<bool>(ParameterCode::PublishUserId);
    return options;
}

JoinMode Realm::readJoinMode(const Request& request) {
    const auto mode = request.optional<JoinMode>(ParameterCode::JoinMode);
    // The mode is cast from any byte the client sent, so unknown values have to be caught here.
    require(mode == JoinMode::Join || mode == JoinMode::CreateIfMissing || mode == JoinMode::Rejoin,
            ErrorCode::Malformed, "no such join mode");
    return mode;
}

void Realm::sendStatistics() {
    if (onMaster.empty()) return;
    const auto shared = [](const Dictionary& statistics, EventCode code) {
        // Each frame is built once and shared by its receivers.
        return std::make_shared<const std::string>(frameOf(EventData{code, statistics}));
    };
    const Wire::SharedFrame app = shared(appStatistics(), EventCode::AppStats);
    const Wire::SharedFrame byLobby = shared(lobbyStatistics(), EventCode::LobbyStats);
    for (const Session* session : onMaster) {
        session->deliverShared(app);
        if (session->wantsLobbyStats) session->deliverShared(byLobby);
    }
}

Dictionary Realm::appStatistics() const {
    return {{ParameterCode::PlayersOnMaster, static_cast<int>(onMaster.size())},
            {ParameterCode::PlayerCount, playersInListedRooms},
            {ParameterCode::RoomCount, listedRooms}};
}

Dictionary Realm::lobbyStatistics() const {
    JVector<JString> names;
    JVector<Byte> types;
    JVector<int> peerCounts;
    JVector<int> roomCounts;
    for (const auto& [id, lobby] : lobbies) {
        // The four lists run in parallel, one index per lobby. Skipped lobbies do not use up the
        // limit; those after the first 256 in id order are left out.
        if (names.size() == kMaxLobbiesInStatistics) break;
        if (lobby.isUnused()) continue;
        names.push_back(id.name);
        types.push_back(static_cast<Byte>(id.type));
        peerCounts.push_back(lobby.peerCount());
        roomCounts.push_back(lobby.roomCount());
    }
    return {{ParameterCode::LobbyName, names},
            {ParameterCode::LobbyType, types},
            {ParameterCode::PlayerCount, peerCounts},
            {ParameterCode::RoomCount, roomCounts}};
}

}  // namespace RoomService::Server
