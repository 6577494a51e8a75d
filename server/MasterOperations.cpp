// The master's requests: lobbies, matchmaking and promises of a seat on the game server.

#include <algorithm>

#include "server/LobbyFilter.h"
#include "server/Properties.h"
#include "server/Realm.h"
#include "server/WorkPrices.h"
#include "transport/Address.h"
#include "transport/Crypto.h"

namespace RoomService::Server {
namespace {

// Bounds both the friends and the lobbies that one request may ask about.
constexpr std::size_t kMaxNamesAsked = 512;
// A client follows its first promise, but a double tap may have asked for a second one by then.
constexpr std::size_t kMaxPromisesPerSession = 4;
// In hex digits, so 16 of them carry 64 random bits.
constexpr std::size_t kMadeUpNameLength = 16;

// The type is whatever number the client sent, so it is checked before it can become part of a
// lobby's key.
LobbyId readLobbyId(const Request& request) {
    LobbyId id{request.name(ParameterCode::LobbyName), request.optional<LobbyType>(ParameterCode::LobbyType)};
    require(id.type == LobbyType::Default || id.type == LobbyType::Sql, ErrorCode::NotOffered,
            "no such lobby type");
    return id;
}

// A join by name says nothing of a lobby, but one who stands in a named lobby means a room of that one.
bool isWithinReach(const Room& room, const Session& session) {
    // Name and type must both agree, so two lobbies of one name but different types do not reach
    // each other's rooms.
    return session.lobby == nullptr || session.lobby->id.name.empty() || session.lobby->id == room.lobby;
}

}  // namespace

void Realm::handleOnMaster(Session& session, const Request& request) {
    switch (request.message.code) {
        case OperationCode::JoinLobby: return joinLobby(session, request);
        case OperationCode::LeaveLobby: leaveLobby(session); return session.answer(request);
        case OperationCode::CreateRoom: return announceRoom(session, request);
        case OperationCode::JoinRoom: return promiseRoomByName(session, request);
        case OperationCode::JoinRandomRoom: return promiseRandomRoom(session, request);
        case OperationCode::FindFriends: return findFriends(session, request);
        case OperationCode::LobbyStats: return answerLobbyStats(session, request);
        default: throw Refusal{ErrorCode::NotAllowedNow, "not an operation of the master"};
    }
}

void Realm::joinLobby(Session& session, const Request& request) {
    // Read before leaving, so that a refused type leaves the session in the lobby it had.
    const LobbyId id = readLobbyId(request);
    // `Lobby::add` overwrites the session's lobby pointer; without leaving first, the old lobby
    // would keep the session among its members.
    leaveLobby(session);
    Lobby& lobby = lobbyOf(id);
    // Answered before `add`, which at once delivers the list of rooms.
    session.answer(request);
    lobby.add(session);
    // Charged by the number of rooms, whether `add` had to build the list or could reuse the one
    // it keeps.
    site.cost.countWork(lobby.roomCount() / kEntriesPerCredit);
}

// Builds the room aside, puts it through the checks and only then stores it, with a promised seat
// for its creator. It stays uncreated until the creator enters it on the game server.
void Realm::announceRoom(Session& session, const Request& request) {
    JString name = request.name(ParameterCode::RoomName);
    // The client learns a made-up name from the answer of `sendToGameServer`.
    if (name.empty()) name = Transport::toHex(Transport::randomKey()).substr(0, kMadeUpNameLength);
    RoomOptions options = readRoomOptions(request);
    // Weighed before the options are moved into the room.
    require(site.ledger.mayHold(session.address, Room::bytesFor(options.properties)), ErrorCode::TooManyRooms,
            "the server has no memory for more rooms");
    // The serial is used up even if the room is then refused. Gaps do no harm: lobbies only need
    // later rooms to have higher numbers, as they list by serial.
    Room announced(site, name, ++roomsMade, readLobbyId(request), session.identity.userId, session.address,
                   std::move(options));
    if (const auto objection = announced.objectionTo(session.identity, session.address, {}))
        throw Refusal(*objection);
    // Not the pause for waste: the address's rooms are bounded by themselves.
    require(site.ledger.mayHoldSeats(session.address, 1), ErrorCode::TooManySeats,
            "this address holds as many seats as it may");

    // If a user announces "duel", never arrives and announces it again, the first announcement is
    // erased. If somebody else holds a promise for it, or it has been created, the name is taken.
    // The old entry must go, because `emplace` does not replace an existing key.
    if (Room* namesake = findRoom(name)) {
        // A creator who never arrived may try again.
        require(!namesake->isCreated() && !namesake->hasPromisedOthersThan(session.identity),
                ErrorCode::NameTaken, "a room of that name exists");
        erase(*namesake);
    }
    require(site.roomCount < site.settings.maxRooms, ErrorCode::ServerFull,
            "the server has no space for more rooms");
    // The limit of one address, as distinct from that of the whole server above; it is given the
    // present count and the maximum as well.
    require(site.ledger.mayTake(Holding::Rooms, session.address, site.roomCount, site.settings.maxRooms),
            ErrorCode::TooManyRooms, "this address holds as many rooms as it may");
    ++site.roomCount;
    // The creator's expected users are the room's own property, which lasts as long as the room.
    promiseSeat(rooms.emplace(name, std::move(announced)).first->second, session, request, {});
}

void Realm::promiseRoomByName(Session& session, const Request& request) {
    const JoinMode mode = readJoinMode(request);
    const JString name = request.name(ParameterCode::RoomName);
    require(!name.empty(), ErrorCode::Malformed, "no room name");
    Room* room = findRoom(name);
    const bool mayCreate = mode == JoinMode::CreateIfMissing;
    // A missing room that may be created takes the whole path of a creation, with its checks.
    if (room == nullptr && mayCreate) return announceRoom(session, request);
    // An announced room is open only to those who would also create it. So two friends who both
    // ask with CreateIfMissing can each get a promise for the same room, and whichever reaches the
    // game server first creates it.
    if (room == nullptr || !(room->isCreated() || mayCreate))
        throw Refusal{ErrorCode::NoSuchRoom, "no such room"};

    // A kept seat needs no new promise, so the checks of lobby, objections and seats are passed
    // over.
    if (mode == JoinMode::Rejoin) {
        room->requireSeatOf(session.identity);
        return sendToGameServer(*room, session, request);
    }
    require(isWithinReach(*room, session), ErrorCode::NoSuchRoom, "no such room in this lobby");
    const auto companions = request.names(ParameterCode::ExpectedUsers, kMaxSeats);
    if (const auto objection = room->objectionTo(session.identity, session.address, companions)) {
        throw Refusal(*objection);
    }
    // One for the player and one for each companion: three expected users make four seats. It
    // comes after the objection, so that a room which would not take them is refused for its own
    // reason.
    requireSeats(session, 1 + static_cast<int>(companions.size()), request.now);
    promiseSeat(*room, session, request, companions);
}

void Realm::promiseRandomRoom(Session& session, const Request& request) {
    const auto filter = LobbyFilter::parse(request.optional<JString>(ParameterCode::LobbyFilter));
    if (!filter)
        throw Refusal{ErrorCode::Malformed, "the filter is not comparisons with integers joined by AND"};
    const auto wanted = request.optional<Hashtable>(ParameterCode::RoomProperties);
    require(weightOf(wanted) <= kMaxListingWeight, ErrorCode::TooLarge,
            "the expected properties are too large");
    const auto companions = request.names(ParameterCode::ExpectedUsers, kMaxSeats);
    const auto mode = request.optional<MatchmakingMode>(ParameterCode::MatchmakingMode);
    require(mode <= MatchmakingMode::Random, ErrorCode::Malformed, "no such matchmaking mode");

    // Checked before the search, so that an address without seats to spare does not cost a walk
    // through the lobby.
    requireSeats(session, 1 + static_cast<int>(companions.size()), request.now);
    // `find` adds no entry, so asking for an unknown lobby leaves nothing behind.
    const auto lobby = lobbies.find(readLobbyId(request));
    require(lobby != lobbies.end(), ErrorCode::NoRandomMatch, "no room matches");
    std::vector<Room*> matches;
    std::size_t roomsSeen = 0;
    std::size_t roomsTried = 0;
    for (const auto& [serial, listing] : lobby->second.listings()) {
        ++roomsSeen;
        // An invisible room counts as seen but not as tried, so it costs a step of the walk but no
        // comparisons.
        if (listing.shown.empty()) continue;
        ++roomsTried;
        if (!filter->matches(listing.shown) || !hasValues(listing.shown, wanted)) continue;
        // Nobody wants to be matched with players who have all dropped.
        if (listing.playerCount > 0 && !listing.room->hasActivePlayer()) continue;
        if (listing.room->objectionTo(session.identity, session.address, companions)) continue;
        matches.push_back(listing.room);
        // Listings run from the oldest, so the first match with players in it is the oldest such
        // room, and stopping here leaves it at the back of `matches`. With empty A and B before
        // occupied C, the loop ends at C and C is chosen.
        if (mode == MatchmakingMode::FillRoom && listing.playerCount > 0) break;
    }
    // Each room that `objectionTo` weighed has counted the names that it weighed.
    const std::size_t comparisons = filter->size() + wanted.size();
    // Counted before the refusal below, so a search that finds nothing is charged too. With 100
    // rooms seen, 80 of them tried, a filter of two terms and one wanted property, that is 100
    // entries and 80 * 3 = 240 comparisons.
    site.cost.countWork(static_cast<double>(roomsSeen) / kEntriesPerCredit +
                        static_cast<double>(roomsTried * comparisons) / kNamesPerCredit);
    require(!matches.empty(), ErrorCode::NoRandomMatch, "no room matches");

    // Filling takes the oldest room in which somebody waits, and an empty one only for want of that.
    Room* chosen = matches.back();
    // The first of equals wins, so among rooms with equally few players the oldest is taken.
    if (mode == MatchmakingMode::Spread) chosen = *std::ranges::min_element(matches, {}, &Room::playerCount);
    // The modulus cannot be zero, since an empty `matches` was refused above.
    if (mode == MatchmakingMode::Random) chosen = matches[site.random() % matches.size()];
    promiseSeat(*chosen, session, request, companions);
}

void Realm::requireSeats(const Session& session, int count, Time now) {
    require(site.ledger.maySeat(session.address, count, now), ErrorCode::TooManySeats,
            "this address holds, or has wasted of late, as many seats as it may");
}

// Makes the promise, answers the client and then trims the session's list of promised rooms, which
// runs from the oldest to the newest.
void Realm::promiseSeat(Room& room, Session& session, const Request& request,
                        const JVector<JString>& companions) {
    room.promiseSeat(session, companions, request.now);
    settle(room, request.now);
    sendToGameServer(room, session, request);

    auto& promised = session.promisedRooms;
    // Erasing before appending keeps each name once and moves a repeated one to the end. After A,
    // B, C, D, a second promise for A gives B, C, D, A and withdraws nothing.
    std::erase(promised, room.name);
    promised.push_back(room.name);
    if (promised.size() <= kMaxPromisesPerSession) return;
    // With a limit of four, a fifth room E after A, B, C, D withdraws the promise for A. One
    // removal is enough, as a call adds at most one name. The room may have ended by now, and then
    // only its name is dropped.
    if (Room* oldest = findRoom(promised.front())) {
        oldest->withdrawPromise(session.identity);
        settle(*oldest, request.now);
    }
    promised.erase(promised.begin());
}

// Answers a rejoin as well, which comes here without a new promise.
void Realm::sendToGameServer(const Room& room, const Session& session, const Request& request) const {
    session.answer(request,
                   {{ParameterCode::Address, Transport::Address{session.host, site.gamePort}.toString()},
                    {ParameterCode::RoomName, room.name}});
}

void Realm::findFriends(Session& session, const Request& request) const {
    // The two lists of the answer run parallel to the ids asked for, so an unknown id keeps its
    // place in them.
    const auto userIds = request.names(ParameterCode::FriendIds, kMaxNamesAsked);
    require(!userIds.empty(), ErrorCode::Malformed, "no user ids");
    JVector<bool> online(userIds.size());
    JVector<JString> roomNames(userIds.size());
    std::size_t connectionsSeen = 0;
    for (std::size_t i = 0; i < userIds.size(); ++i) {
        // A hop overlaps two connections, and a user id may be on several devices: any of them may be in
        // the room.
        for (auto entry = players.lower_bound({userIds[i], nullptr});
             entry != players.end() && entry->first == userIds[i]; ++entry) {
            online[i] = true;
            ++connectionsSeen;
            // A connection outside a room does not overwrite what another one found. If several
            // are in rooms, the last one met decides.
            if (const Room* room = entry->second->room) roomNames[i] = room->name;
        }
    }
    // Ids are charged even if nobody is found, and each connection walked over is charged on top.
    site.cost.countWork(static_cast<double>(connectionsSeen) / kEntriesPerCredit +
                        static_cast<double>(userIds.size()) / kNamesPerCredit);
    session.answer(request,
                   {{ParameterCode::FriendsOnline, online}, {ParameterCode::FriendRooms, roomNames}});
}

// Without names it reports on all lobbies; otherwise it answers in the order asked.
void Realm::answerLobbyStats(const Session& session, const Request& request) const {
    const auto names = request.names(ParameterCode::LobbyName, kMaxNamesAsked);
    const auto types = request.optional<JVector<Byte>>(ParameterCode::LobbyType);
    // Names and types are paired by index below, so a shorter list of types would be read past its
    // end.
    require(names.size() == types.size(), ErrorCode::Malformed, "every lobby needs a name and a type");
    if (names.empty()) {
        site.cost.countWork(static_cast<double>(lobbies.size()) / kEntriesPerCredit);
        return session.answer(request, lobbyStatistics());
    }
    site.cost.countWork(static_cast<double>(names.size()) / kNamesPerCredit);

    JVector<int> peerCounts(names.size());
    JVector<int> roomCounts(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The type is not checked here as in `readLobbyId`: one that does not exist is simply not
        // found, and its counts stay as they were initialised, which keeps the others in their
        // places.
        const auto found = lobbies.find({names[i], static_cast<LobbyType>(types[i])});
        if (found == lobbies.end()) continue;
        peerCounts[i] = found->second.peerCount();
        roomCounts[i] = found->second.roomCount();
    }
    session.answer(request,
                   {{ParameterCode::PlayerCount, peerCounts}, {ParameterCode::RoomCount, roomCounts}});
}

}  // namespace RoomService::Server
