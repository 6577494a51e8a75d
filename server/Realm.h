// Everything of one application, version and region: its players, lobbies and rooms.
// Realm.cpp keeps them; MasterOperations.cpp and GameOperations.cpp answer the requests.
#pragma once

#include <map>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "server/AddressLedger.h"
#include "server/Room.h"

namespace RoomService::Server {

// What the realms of one server have in common.
struct Site {
    Settings settings;
    AddressLedger ledger{settings.perAddress};
    int masterPort = 0;
    int gamePort = 0;
    int roomCount = 0;
    std::mt19937 random{std::random_device()()};
};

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
    void promiseSeat(Room& room, Session& session, const Request& request);
    void sendToGameServer(const Room& room, const Session& session, const Request& request) const;
    void findFriends(Session& session, const Request& request) const;
    void answerLobbyStats(const Session& session, const Request& request) const;

    void enterRoom(Session& session, const Request& request);

    RoomOptions readRoomOptions(const Request& request) const;
    static JoinMode readJoinMode(const Request& request);

    Room* findRoom(const JString& name);
    Lobby& lobbyOf(const LobbyId& id);
    // After every change to a room: brings its listing up to date, or ends it when it is over.
    void settle(Room& room, Time now);
    void erase(Room& room);
    // Keeps the count of the rooms that each source address holds, the ones that it may not make more of.
    void countHolding(const Room& room, bool isHeld);
    Dictionary appStatistics() const;
    Dictionary lobbyStatistics() const;

    Site& site;
    std::set<std::pair<JString, const Session*>> players;  // By user id.
    std::unordered_set<Session*> onMaster;
    std::map<LobbyId, Lobby> lobbies;
    std::unordered_map<JString, Room> rooms;
    std::unordered_set<Room*> expiringRooms;  // So that a tick need not visit every room.
    std::unordered_set<const Room*> heldRooms;
    std::uint64_t roomsMade = 0;
};

}  // namespace RoomService::Server
