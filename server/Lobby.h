// The rooms of one lobby as its members see them: a full list on entering, then changes in batches. A member
// that falls behind on its reading is sent each changed room's latest listing once it has read what it was
// sent, instead of every change; the address whose room changed pays for every member that a change reaches.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/AddressLedger.h"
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
    // Sends the changes since the last call to the members who keep up, and catches up those who had fallen
    // behind and have read what they were sent; charges what that cost to the addresses of the rooms.
    void sendChanges(AddressLedger& ledger, Time now);

    // Oldest room first.
    const std::map<std::uint64_t, Listing>& listings() const { return listingsBySerial; }
    int playersInRooms() const { return roomPlayerCount; }
    int peerCount() const { return static_cast<int>(members.size()) + roomPlayerCount; }
    int roomCount() const { return static_cast<int>(listingsBySerial.size()); }
    bool isUnused() const { return members.empty() && listingsBySerial.empty(); }
    // Changes that some member has not been sent yet.
    bool hasUnsentChanges() const { return !unsentChanges.empty() || !owing.empty(); }

    const LobbyId id;

private:
    // A room's change since the last batch, as everybody who took every batch needs it.
    struct Change {
        Hashtable properties;
        SourceAddress payer;    // The address that made the room.
        bool wasShown = false;  // At the last batch.
    };

    // A room that a member who fell behind still needs: the string keys of the room that it may hold, which
    // must be named if they are gone, and whether it may hold the room at all.
    struct Owed {
        std::vector<JString> keys;
        bool mayBeKnown = false;
    };

    // What one member still needs. It holds no listing: its catch-up is made from the current ones.
    struct Arrears {
        std::map<JString, Owed> rooms;
        JString lastSent;  // So that a catch-up in several frames goes round them all.
        bool joinedSinceBatch = true;
    };

    void show(Listing& listing, Hashtable shown, int playerCount);
    void sendBatch();
    void owe(Arrears& arrears, const JString& room, const Change& change) const;
    void catchUp(Session& member, Arrears& arrears);
    const Listing* find(const JString& room) const;
    void bill(const SourceAddress& payer, std::size_t weight, std::size_t receivers);

    std::unordered_map<Session*, Arrears> members;
    std::unordered_set<Session*> owing;  // Members with rooms in arrears.
    std::map<std::uint64_t, Listing> listingsBySerial;
    std::unordered_map<JString, std::uint64_t> serialsByName;
    std::map<JString, Change> unsentChanges;
    // What was sent since the last charge, by the address that pays for it.
    std::unordered_map<SourceAddress, double> unpaid;
    // The list that a newcomer gets, made once for all who come before it changes.
    Wire::SharedFrame fullList;
    int roomPlayerCount = 0;
};

}  // namespace RoomService::Server
