// One room: its seats, promised and taken, and its properties. It is announced on the master
// and exists for others only once its creator has arrived on the game server. Every promise, companion
// and seat counts against the source address that asked for it, in the site's ledger.
#pragma once

#include <bitset>
#include <optional>
#include <unordered_map>
#include <vector>

#include "server/Lobby.h"
#include "server/Site.h"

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
    // Where the seat was taken from, which it counts against whoever comes back to it.
    SourceAddress address{};
    Time seatedAt{};
    bool hasLeft = false;    // Once, whether for good or for a while.
    MemoryHolding memory{};  // Of its properties, for its address.
};

// Who asked for a seat on the master, and for which companions, until when. Once the player has come,
// the promise lasts for those of its companions who have not.
struct Promise {
    int claims() const { return (isKept ? 0 : 1) + static_cast<int>(companions.size()); }

    Identity player;
    SourceAddress address;
    std::vector<JString> companions;
    Time until;
    bool isKept = false;
};

class Room {
public:
    // A seat left sooner than this after it was taken was not used, and costs its address more.
    static constexpr std::chrono::seconds kTimeToUseASeat{10};

    // What a room with these properties takes of the server's memory, its seats aside: itself, its place in
    // the realm's tables, and its listing in the lobby, which is also kept as a change until it is sent.
    static std::size_t bytesFor(const Hashtable& properties);

    Room(Site& site, JString name, std::uint64_t serial, LobbyId lobby, JString creator,
         JString creatorAddress, RoomOptions options)
        : name(std::move(name)),
          serial(serial),
          lobby(std::move(lobby)),
          creator(std::move(creator)),
          creatorAddress(std::move(creatorAddress)),
          site(site),
          options(std::move(options)) {
        memory.become(&site.ledger, this->creatorAddress, bytesFor(this->options.properties));
    }
    Room(Room&&) = default;
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    // Gives every address back what it held here.
    ~Room();

    bool isCreated() const { return lastActorNumber > 0; }
    int playerCount() const { return static_cast<int>(actors.size()); }
    bool hasActivePlayer() const;
    // Whether the room still counts against the address that made it: while that address has a seat or
    // a promise in it, whoever of it sits there, and while nobody has a seat, since an empty room lasts
    // only for the one who left it so.
    bool isHeldByCreator() const;
    // Empty for an invisible room.
    Hashtable listing() const;

    // Why a newcomer from `address`, who wants seats kept for `companions` as well, cannot come in.
    std::optional<Refusal> objectionTo(const Identity& newcomer, const SourceAddress& address,
                                       const JVector<JString>& companions) const;
    // Throws Refusal unless the room has a seat of that very player.
    void requireSeatOf(const Identity& player) const;
    // Throws Refusal when the address has come in too often of late, else counts this entry.
    void countEntryFrom(const JString& address, Time now);

    void promiseSeat(const Session& session, const JVector<JString>& companions, Time now);
    // A promise given up before it was kept, which its address has wasted.
    void withdrawPromise(const Identity& player);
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
    bool isOver(Time now, std::chrono::milliseconds longestAbandonment) const;
    // When `expire` or `isOver` may next have something to do; Time::max() for never, while nothing changes.
    Time nextDue(std::chrono::milliseconds longestAbandonment) const;

    const JString name;
    const std::uint64_t serial;
    const LobbyId lobby;
    const JString creator;  // A user id.
    // Where the connection that announced the room came from: the address that the room counts against.
    const JString creatorAddress;

private:
    // Entries that an address may still make at once, as of `counted`.
    struct Allowance {
        double entries;
        Time counted;
    };

    using Seat = std::vector<Actor>::iterator;

    Seat seatOf(const Identity& player);
    // What `address` holds here: promises, their companions and seats, but for the places of `except`.
    int claimsOf(const SourceAddress& address, const Identity& except) const;
    // How many of this room's seats an address that did not make it may hold: never all that others left.
    int strangersShare() const;
    void takeNewSeat(Session& session, const Request& request, Hashtable properties);
    // Throws Refusal unless `address` may hold so many bytes more of the server's memory.
    void requireMemory(const SourceAddress& address, std::size_t bytes) const;
    void welcome(Actor& actor, Session& session, const Request& request);
    // The newcomer's promise, and its place among another's companions, are kept; true when it had a
    // promise of its own, which its seat takes over.
    bool keepPromisesOf(const Identity& newcomer);
    void endPromise(std::vector<Promise>::iterator promise, bool wasted);
    void noteDeparture(Actor& actor, Time now);
    void vacate(Seat seat, Time now);
    void tellOfLeaving(int number, bool isInactive) const;
    void broadcast(const Wire::Message& message, const Session* except = nullptr) const;
    Hashtable publicProperties(const Actor& actor) const;
    JVector<int> actorNumbers() const;
    std::size_t capacity() const;

    Site& site;
    RoomOptions options;
    // Of the room and its properties, for the address that last set them.
    MemoryHolding memory;
    // By rising number, so the first is the master client, also while it is inactive: the clients agree.
    std::vector<Actor> actors;
    std::vector<Promise> promises;
    std::unordered_map<JString, Allowance> entriesLeft;  // By source address; only those that came of late.
    int lastActorNumber = 0;
    Time lastDeparture;  // Of a connected player.
    Time lastSeatVacated;
};

}  // namespace RoomService::Server
