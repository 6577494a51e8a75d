// The rooms of one lobby as its members see them: a full list on entering, then changes in batches.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_set>

#include "server/Session.h"

namespace RoomService::Server {

struct LobbyId {
    bool operator==(const LobbyId&) const = default;
    bool operator<(const LobbyId& other) const {
        return name != other.name ? name < other.name : type < other.type;
    }

    JString name;
    LobbyType type = LobbyType::Default;
};

class Lobby {
public:
    struct Listing {
        Room* room = nullptr;
        Hashtable shown{};  // Empty while the room is invisible.
        int playerCount = 0;
    };

    explicit Lobby(LobbyId id) : id(std::move(id)) {}

    void add(Session& member);
    void remove(Session& member);

    void update(Room& room);
    void withdraw(const Room& room);
    void sendChanges();

    // Oldest room first.
    const std::map<std::uint64_t, Listing>& listings() const { return listingsBySerial; }
    int playersInRooms() const { return roomPlayerCount; }
    int peerCount() const { return static_cast<int>(members.size()) + roomPlayerCount; }
    int roomCount() const { return static_cast<int>(listingsBySerial.size()); }
    bool isUnused() const { return members.empty() && listingsBySerial.empty(); }
    bool hasUnsentChanges() const { return !unsentChanges.empty(); }

    const LobbyId id;

private:
    void show(Listing& listing, Hashtable shown, int playerCount);

    std::unordered_set<Session*> members;
    std::map<std::uint64_t, Listing> listingsBySerial;
    std::map<JString, Hashtable> unsentChanges;
    // The list that a newcomer gets, made once for all who come before it changes.
    Wire::SharedFrame fullList;
    int roomPlayerCount = 0;
};

}  // namespace RoomService::Server
