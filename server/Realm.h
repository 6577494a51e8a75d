// Everything of one application, version and region: its players, lobbies and rooms.
// Realm.cpp keeps them; MasterOperations.cpp and GameOperations.cpp answer the requests.
#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "server/Room.h"
#include "server/Site.h"

namespace RoomService::Server {

class Realm {
public:
    explicit Realm(Site& site) : site(site) {}

    void add(Session& session);
    void remove(Session& session, Time now);

    // Both throw Refusal.
    void handleOnMaster(Session& session, const Request& request);
    void handleOnGameServer(Session& session, const Request& request);

    void tick(Time now);
    void sendStatistics();
    bool isUnused() const { return players.empty() && rooms.empty(); }

private:
    void joinLobby(Session& session, const Request& request);
    void announceRoom(Session& session, const Request& request);
    void promiseRoomByName(Session& session, const Request& request);
    void promiseRandomRoom(Session& session, const Request& request);
    // Throws Refusal unless the session's address may take so many more seats.
    void requireSeats(const Session& session, int count, Time now);
    void promiseSeat(Room& room, Session& session, const Request& request,
                     const JVector<JString>& companions);
    void sendToGameServer(const Room& room, const Session& session, const Request& request) const;
    void findFriends(Session& session, const Request& request) const;
    void answerLobbyStats(const Session& session, const Request& request) const;

    void enterRoom(Session& session, const Request& request);

    RoomOptions readRoomOptions(const Request& request) const;
    static JoinMode readJoinMode(const Request& request);

    Room* findRoom(const JString& name);
    Lobby& lobbyOf(const LobbyId& id);
    void leaveLobby(Session& session);
    // Ends a lobby that has neither members nor rooms.
    void forgetIfUnused(Lobby& lobby);
    // Brings a room's listing in its lobby up to date, or takes it out.
    void list(Room& room, bool isListed);
    // After every change to a room: brings its listing up to date, or ends it when it is over.
    void settle(Room& room, Time now);
    // Keeps the room in the schedule at the time when it next has something to do, if ever.
    void schedule(Room& room);
    void erase(Room& room);
    // Keeps the count of the rooms that each source address holds, the ones that it may not make more of.
    void countHolding(const Room& room, bool isHeld);
    Dictionary appStatistics() const;
    Dictionary lobbyStatistics() const;

    Site& site;
    std::set<std::pair<JString, const Session*>> players;  // By user id.
    std::unordered_set<Session*> onMaster;
    std::map<LobbyId, Lobby> lobbies;
    std::unordered_set<Lobby*> lobbiesWithChanges;
    std::unordered_map<JString, Room> rooms;
    // Rooms by the time when they next have something to do, so that a room at rest costs nothing.
    std::set<std::pair<Time, Room*>> dueRooms;
    std::unordered_map<const Room*, Time> dueTimes;
    std::unordered_set<const Room*> heldRooms;
    std::uint64_t roomsMade = 0;
    // Over all lobbies, for the statistics that every newcomer on the master gets.
    int listedRooms = 0;
    int playersInListedRooms = 0;
};

}  // namespace RoomService::Server
