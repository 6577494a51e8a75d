// One room: its seats, promised and taken, and its properties. It is announced on the master
// and exists for others only once its creator has arrived on the game server.
#pragma once

#include <bitset>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/Lobby.h"
#include "server/Settings.h"

namespace RoomService::Server {

struct RoomOptions {
    Hashtable properties;
    std::chrono::milliseconds playerTtl{};
    std::chrono::milliseconds emptyRoomTtl{};
    bool suppressEvents = false;
    bool publishUserIds = false;
};

struct Actor {
    int number = 0;
    Identity identity;
    Session* session = nullptr;  // Null while inactive.
    Time leavesAt = Time::max();
    Hashtable properties{};
    std::bitset<256> interestGroups{};
};

class Room {
public:
    Room(JString name, std::uint64_t serial, LobbyId lobby, JString creator, JString creatorAddress,
         RoomOptions options)
        : name(std::move(name)),
          serial(serial),
          lobby(std::move(lobby)),
          creator(std::move(creator)),
          creatorAddress(std::move(creatorAddress)),
          options(std::move(options)) {}

    bool isCreated() const { return lastActorNumber > 0; }
    int playerCount() const { return static_cast<int>(actors.size()); }
    bool hasActivePlayer() const;
    // Whether the room still counts among its creator's: while the creator has a seat or a promise in
    // it, and while nobody has a seat, since an empty room lasts only for the one who left it so.
    bool isHeldByCreator() const;
    // Empty for an invisible room.
    Hashtable listing() const;

    // Why a newcomer, who wants seats kept for `companions` as well, cannot come in.
    std::optional<Refusal> objectionTo(const Identity& newcomer, const JVector<JString>& companions) const;
    // Throws Refusal unless the room has a seat of that very player.
    void requireSeatOf(const Identity& player) const;
    // Throws Refusal when the address has come in too often of late, else counts this entry.
    void countEntryFrom(const JString& address, Time now, const Settings& settings);

    void promiseSeat(const Identity& player, const JVector<JString>& companions, Time until);
    void forgetPromise(const Identity& player);
    bool hasPromised(const Identity& player) const;
    bool hasPromisedOthersThan(const Identity& player) const;

    // Each answers the request and then tells everybody, or throws Refusal.
    void create(Session& session, const Request& request, RoomOptions finalOptions);
    void join(Session& session, const Request& request);
    void rejoin(Session& session, const Request& request);
    void setProperties(Session& session, const Request& request);

    void changeGroups(Session& session, const Request& request);
    void raiseEvent(Session& session, const Request& request);
    void leave(Session& session, bool mayComeBack, Time now);

    // Ends the promises and the inactive seats whose time is up; true when a player left.
    bool expire(Time now);
    bool canExpire() const;
    bool isOver(Time now, std::chrono::milliseconds longestAbandonment) const;

    const JString name;
    const std::uint64_t serial;
    const LobbyId lobby;
    const JString creator;  // A user id.
    // Where the connection that announced the room came from: the address that the room counts against.
    const JString creatorAddress;

private:
    struct Promise {
        Identity player;
        Time until;
    };
    // Entries that an address may still make at once, as of `counted`.
    struct Allowance {
        double entries;
        Time counted;
    };

    using Seat = std::vector<Actor>::iterator;

    Seat seatOf(const Identity& player);
    void takeNewSeat(Session& session, const Request& request, Hashtable properties);
    void welcome(Actor& actor, Session& session, const Request& request);
    void vacate(Seat seat, Time now);
    void tellOfLeaving(int number, bool isInactive) const;
    void broadcast(const Wire::Message& message, const Session* except = nullptr) const;
    Hashtable publicProperties(const Actor& actor) const;
    JVector<int> actorNumbers() const;
    std::size_t capacity() const;

    RoomOptions options;
    // By rising number, so the first is the master client, also while it is inactive: the clients agree.
    std::vector<Actor> actors;
    std::vector<Promise> promises;
    std::unordered_map<JString, Allowance> entriesLeft;  // By source address; only those that came of late.
    int lastActorNumber = 0;
    Time lastDeparture;  // Of a connected player.
    Time lastSeatVacated;
};

}  // namespace RoomService::Server
