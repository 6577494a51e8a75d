/*
 * Runs one room: it promises seats, admits players, relays their events and property changes, and
 * lets seats and promises lapse. A seat may first be promised, then is taken through create or
 * join, and may outlast its connection until it expires or its player rejoins. Each claim is
 * booked in the site's ledger against a source address and has to be given back when it ends.
 * Methods that can refuse do their checks before they change the room. The order of the actors
 * matters, since the first of them counts as the master client.
 */
#include "server/Room.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <utility>

#include "server/Properties.h"
#include "server/WorkPrices.h"

namespace RoomService::Server {
namespace {

using Transport::EventData;

template <typename Range, typename Value>
bool contains(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != range.end();
}

bool isActive(const Actor& actor) {
    return actor.session != nullptr;
}

// A new seat starts from an empty table and a returning player from the one its seat has; without
// the parameter the table comes back unchanged.
Hashtable withArrivalProperties(Hashtable current, const Request& request) {
    return changedPlayerProperties(std::move(current),
                                   request.optional<Hashtable>(ParameterCode::PlayerProperties));
}

// A player's new connection can arrive before the old one has been seen to die.
void dismissOldConnection(Actor& actor) {
    // Both links are cut before the dismissal. When the old session is later removed from its
    // realm, it has no room to leave and cannot disturb the seat of the new connection.
    Session* old = std::exchange(actor.session, nullptr);
    if (old == nullptr) return;
    old->room = nullptr;
    old->dismiss("its player came back on another connection");
}

}  // namespace

std::size_t Room::bytesFor(const Hashtable& properties) {
    constexpr std::size_t kRoomBytes = 2 << 10;
    // The listing is charged twice on top of the properties, so listing a large property costs
    // more than merely having it.
    return kRoomBytes + footprintOf(properties) + 2 * footprintOf(listingOf(properties, 0));
}

void Room::requireMemory(const SourceAddress& address, std::size_t bytes) const {
    // Only asks and takes nothing; the holding itself is booked later through MemoryHolding, once
    // nothing can be refused any more.
    require(site.ledger.mayHold(address, bytes), ErrorCode::TooLarge,
            "the server has no memory for more properties");
}

Room::~Room() {
    // Gives back whatever is still claimed, without counting it as waste.
    for (const Promise& promise : promises) site.ledger.unseat(promise.address, promise.claims());
    for (const Actor& actor : actors) site.ledger.unseat(actor.address, 1);
}

bool Room::hasActivePlayer() const {
    return std::ranges::any_of(actors, isActive);
}

bool Room::isHeldByCreator() const {
    const auto isCreators = [this](const SourceAddress& address) { return address == creatorAddress; };
    // A room without players stays the creator's. Once others sit in it and neither a seat nor a
    // promise belongs to the creator's address, it no longer counts against that address.
    return actors.empty() || std::ranges::any_of(actors, isCreators, &Actor::address) ||
           std::ranges::any_of(promises, isCreators, &Promise::address);
}

Hashtable Room::listing() const {
    // An invisible room yields an empty listing rather than a partial one.
    if (!options.properties.get<bool>(RoomProperty::IsVisible)) return {};
    return listingOf(options.properties, actors.size());
}

std::size_t Room::capacity() const {
    const std::size_t wanted = options.properties.get<Byte>(RoomProperty::MaxPlayers);
    // Zero means no wish of its own: 0 gives 48, 4 gives 4 and 200 is cut to 48.
    return wanted == 0 ? kMaxSeats : std::min(wanted, kMaxSeats);
}

// Counts the seats that an address has taken or been promised here, leaving out those meant for
// `except`, because a new request by that player replaces them.
int Room::claimsOf(const SourceAddress& address, const Identity& except) const {
    int claims = 0;
    for (const Promise& promise : promises) {
        if (promise.address != address) continue;
        claims += promise.claims();
        // A kept promise no longer includes the player's own seat, so there is nothing to take
        // off. For an open one with two companions, 3 claims become 2.
        if (promise.player == except && !promise.isKept) --claims;
        claims -= static_cast<int>(std::ranges::count(promise.companions, except.userId));
    }
    for (const Actor& actor : actors) {
        if (actor.address == address && actor.identity != except) ++claims;
    }
    return claims;
}

int Room::strangersShare() const {
    // Leaves two seats beyond the reach of one address: 2 of 4, 46 of 48. The lower bound of 1
    // keeps very small rooms open to strangers.
    return std::max(1, static_cast<int>(capacity()) - 2);
}

// Returns the objection instead of throwing, so that a caller can also pass over a room that would
// refuse. Nothing in the room changes.
std::optional<Refusal> Room::objectionTo(const Identity& newcomer, const SourceAddress& address,
                                         const JVector<JString>& companions) const {
    // A room may be created closed.
    if (isCreated() && !options.properties.get<bool>(RoomProperty::IsOpen)) {
        return Refusal{ErrorCode::RoomClosed, "the room is closed"};
    }

    const auto expected = options.properties.get<JVector<JString>>(RoomProperty::ExpectedUsers);
    // Every user with a right to a seat, each counted once however many lists name it. The views
    // point into `expected`, the promises and the actors, so these have to outlive the set.
    std::set<std::string_view> claimants(expected.begin(), expected.end());
    for (const Promise& promise : promises) {
        if (!promise.isKept) claimants.insert(promise.player.userId);
        claimants.insert(promise.companions.begin(), promise.companions.end());
    }
    std::size_t othersSeated = 0;
    for (const Actor& actor : actors) {
        claimants.insert(actor.identity.userId);
        // The newcomer's own seat would be replaced, so it takes no room from it. The same user id
        // under a different identity is refused just below.
        if (actor.identity == newcomer) continue;
        if (actor.identity.userId == newcomer.userId) {
            return Refusal{ErrorCode::UserAlreadyInRoom, "that user is already in the room"};
        }
        ++othersSeated;
    }

    // A companion whom the room expects already costs nothing more.
    std::set<std::string_view> newCompanions;
    for (const JString& companion : companions) {
        if (companion != newcomer.userId && !claimants.contains(companion)) newCompanions.insert(companion);
    }
    const std::size_t earlierClaims = claimants.size();
    // The charge grows with the names that had to be gone through, and is made whether or not the
    // newcomer is let in.
    site.cost.countWork(static_cast<double>(earlierClaims + companions.size()) / kNamesPerCredit);
    claimants.insert(newcomer.userId);
    claimants.insert(newCompanions.begin(), newCompanions.end());
    // Only claims that add to the set can be too many. With 4 seats, A and B expected and C and D
    // seated, E would be the fifth and is refused, while A adds nothing and may enter.
    const bool claimsTooMuch = claimants.size() > earlierClaims && claimants.size() > capacity();
    if (othersSeated >= capacity() || claimsTooMuch) return Refusal{ErrorCode::RoomFull, "the room is full"};

    // The newcomer's own seat or promise here is replaced by what it asks for now.
    const int claims = 1 + static_cast<int>(newCompanions.size());
    // The creator's address is exempt. In a room for 4 the share is 2, so a stranger's address
    // with 2 other claims is refused a third.
    if (address != creatorAddress && claimsOf(address, newcomer) + claims > strangersShare()) {
        return Refusal{ErrorCode::RoomFull, "this address holds as many of the room's seats as it may"};
    }
    return std::nullopt;
}

void Room::requireSeatOf(const Identity& player) const {
    // A seat whose player is away still counts, as long as it has not expired.
    require(std::ranges::find(actors, player, &Actor::identity) != actors.end(), ErrorCode::NoSeatToRejoin,
            "the room keeps no seat for this player");
}

// An allowance per address that refills with time up to a ceiling. With a burst of 5 and half an
// entry per second, 2 left after 4 seconds of rest become min(5, 2 + 4 * 0.5) = 4.
void Room::countEntryFrom(const JString& address, Time now) {
    const double burst = site.settings.roomEntryBurst;
    const auto refilled = [&](const Allowance& allowance) {
        const std::chrono::duration<double> rested = now - allowance.counted;
        return std::min(burst, allowance.entries + rested.count() * site.settings.roomEntriesPerSecond);
    };
    // Whoever has had time to come back to a whole allowance is as good as new.
    std::erase_if(entriesLeft, [&](const auto& entry) { return refilled(entry.second) >= burst; });
    const auto known = entriesLeft.find(address);
    const double left = known == entriesLeft.end() ? burst : refilled(known->second);
    // Throws before anything is stored, so a refused attempt uses up nothing.
    require(left >= 1, ErrorCode::NotAllowedNow, "this address comes into the room too often");
    entriesLeft[address] = {left - 1, now};
}

// Books the seat without asking whether there is room; objectionTo has to be consulted beforehand.
void Room::promiseSeat(const Session& session, const JVector<JString>& companions, Time now) {
    // A second promise to the same player takes the place of the first.
    const auto earlier = std::ranges::find(promises, session.identity, &Promise::player);
    // Not counted as waste, because the player is still on its way. It also has to go before the
    // claimants are collected, or its companions would seem to be claimed already.
    if (earlier != promises.end()) endPromise(earlier, false);

    const auto expected = options.properties.get<JVector<JString>>(RoomProperty::ExpectedUsers);
    std::set<std::string_view> claimants(expected.begin(), expected.end());
    for (const Promise& promise : promises) {
        claimants.insert(promise.player.userId);
        claimants.insert(promise.companions.begin(), promise.companions.end());
    }
    for (const Actor& actor : actors) claimants.insert(actor.identity.userId);
    claimants.insert(session.identity.userId);

    Promise promise{.player = session.identity,
                    .address = session.address,
                    .companions = {},
                    .until = now + site.settings.seatHold};
    for (const JString& companion : companions) {
        // The insertion fails for a name that is already there, so a companion who is expected,
        // seated, promised or named twice gets no second claim.
        if (claimants.insert(companion).second) promise.companions.push_back(companion);
    }
    // Booked before the move, which empties the promise's companions.
    site.ledger.seat(promise.address, promise.claims());
    promises.push_back(std::move(promise));
}

void Room::withdrawPromise(const Identity& player) {
    const auto promise = std::ranges::find(promises, player, &Promise::player);
    // Withdrawing counts as waste, and a player without a promise is passed over in silence.
    if (promise != promises.end()) endPromise(promise, true);
}

void Room::endPromise(std::vector<Promise>::iterator promise, bool wasted) {
    // The address and the claims are read before the erasure, which leaves the iterator invalid.
    site.ledger.unseat(promise->address, promise->claims());
    if (wasted) site.ledger.waste(promise->address, promise->claims());
    promises.erase(promise);
}

// Redeems what was promised to an arriving player, as the one who asked or as somebody's
// companion, and returns whether it had asked itself. Each redeemed claim leaves the ledger here,
// as takeNewSeat books the real seat.
bool Room::keepPromisesOf(const Identity& newcomer) {
    bool hadOwn = false;
    for (auto promise = promises.begin(); promise != promises.end();) {
        if (promise->player == newcomer && !promise->isKept) {
            site.ledger.unseat(promise->address, 1);
            promise->isKept = hadOwn = true;
        } else if (const auto place = std::ranges::find(promise->companions, newcomer.userId);
                   place != promise->companions.end()) {
            site.ledger.unseat(promise->address, 1);
            promise->companions.erase(place);
        }
        // A promise lives on while companions are outstanding: with two of them 3 claims drop to 2
        // when the player arrives, and the promise goes when the last one has come.
        promise = promise->claims() == 0 ? promises.erase(promise) : std::next(promise);
    }
    return hadOwn;
}

bool Room::hasPromised(const Identity& player) const {
    // A promise that is kept only for its companions no longer counts as the player's.
    return std::ranges::any_of(
        promises, [&](const Promise& promise) { return promise.player == player && !promise.isKept; });
}

bool Room::hasPromisedOthersThan(const Identity& player) const {
    return std::ranges::any_of(promises, [&](const Promise& promise) { return promise.player != player; });
}

void Room::create(Session& session, const Request& request, RoomOptions finalOptions) {
    assert(!isCreated());
    Hashtable properties = withArrivalProperties({}, request);
    // Measured before the options are moved from, when their properties are still in place.
    const std::size_t roomBytes = bytesFor(finalOptions.properties);
    // The room's and the player's bytes are asked for together, since each might fit alone but not
    // both. Until this passes the room is unchanged.
    requireMemory(session.address,
                  memory.growthFor(site.ledger, session.address, roomBytes) + footprintOf(properties));
    options = std::move(finalOptions);
    memory.become(&site.ledger, session.address, roomBytes);
    takeNewSeat(session, request, std::move(properties));
}

void Room::join(Session& session, const Request& request) {
    // Asked again even after a promise, since the room may have been closed or filled in the
    // meantime.
    if (const auto objection = objectionTo(session.identity, session.address, {})) throw Refusal(*objection);
    Hashtable properties = withArrivalProperties({}, request);
    requireMemory(session.address, footprintOf(properties));
    // Who joins afresh has given up the game of an earlier seat, and the others must hear that.
    if (const auto earlier = seatOf(session.identity); earlier != actors.end()) {
        dismissOldConnection(*earlier);
        // The returning user gets a new seat at the end of the line with a new number, and so
        // loses the place of master client if others are seated.
        vacate(earlier, request.now);
    }
    takeNewSeat(session, request, std::move(properties));
}

void Room::rejoin(Session& session, const Request& request) {
    requireSeatOf(session.identity);
    // Whoever still holds a seat has no use for a promise of another.
    const auto promise = std::ranges::find(promises, session.identity, &Promise::player);
    Actor& actor = *seatOf(session.identity);
    // What the player sends is merged into the seat's properties, so anything it leaves out
    // survives the absence.
    Hashtable properties = withArrivalProperties(actor.properties, request);
    const std::size_t bytes = footprintOf(properties);
    // A return with the properties that the seat has costs nothing, so that no other can refuse it.
    requireMemory(actor.address, actor.memory.growthFor(site.ledger, actor.address, bytes));
    // Waits until the checks are passed, so that a refused return still has its promise.
    if (promise != promises.end() && !promise->isKept) endPromise(promise, false);
    actor.properties = std::move(properties);
    actor.memory.resize(bytes);
    // Has to precede welcome, which puts the new session in the place of the old one.
    dismissOldConnection(actor);
    welcome(actor, session, request);
}

void Room::takeNewSeat(Session& session, const Request& request, Hashtable properties) {
    // The argument is evaluated first, so a promised claim is given back before the seat is booked
    // and the player is not counted twice. The flag is true for a player who had made no request
    // of its own.
    site.ledger.seat(session.address, 1, !keepPromisesOf(session.identity));
    // Numbers only go up, so a number in a late message cannot mean a later player. Adding at the
    // end keeps the actors in order of arrival.
    actors.push_back({.number = ++lastActorNumber,
                      .identity = session.identity,
                      .properties = std::move(properties),
                      .address = session.address,
                      .seatedAt = request.now});
    actors.back().memory.become(&site.ledger, session.address, footprintOf(actors.back().properties));
    welcome(actors.back(), session, request);
}

void Room::welcome(Actor& actor, Session& session, const Request& request) {
    // Set before the properties are collected, or the player would be shown as inactive to itself
    // and the others.
    actor.session = &session;
    // Cancels the expiry that an earlier departure had set; a connected player has none.
    actor.leavesAt = Time::max();
    session.room = this;

    Hashtable everybody;
    for (const Actor& member : actors) everybody.append(member.number, publicProperties(member));
    // The answer goes out before the Join event, so the newcomer knows its own number first.
    session.answer(request, {{ParameterCode::ActorNumber, actor.number},
                             {ParameterCode::ActorNumbers, actorNumbers()},
                             {ParameterCode::RoomProperties, options.properties},
                             {ParameterCode::PlayerProperties, std::move(everybody)}});
    if (options.suppressEvents) return;
    broadcast(EventData{EventCode::Join,
                        {{ParameterCode::ActorNumber, actor.number},
                         {ParameterCode::ActorNumbers, actorNumbers()},
                         {ParameterCode::PlayerProperties, publicProperties(actor)}}});
}

void Room::leave(Session& session, bool mayComeBack, Time now) {
    // The session must be the one that the seat is linked to; a connection that has been replaced
    // no longer leads here.
    const auto seat = seatOf(session.identity);
    assert(seat != actors.end() && seat->session == &session);
    noteDeparture(*seat, now);
    seat->session = nullptr;
    session.room = nullptr;
    lastDeparture = now;
    // Without a time to live there is no coming back, so the seat goes at once. Otherwise it
    // stays, inactive, until expire finds `leavesAt` reached.
    if (!mayComeBack || options.playerTtl == std::chrono::milliseconds::zero()) return vacate(seat, now);
    seat->leavesAt = now + options.playerTtl;
    tellOfLeaving(seat->number, true);
}

// A seat that was left at once, for good or for a while, was taken for nothing.
void Room::noteDeparture(Actor& actor, Time now) {
    // Only the first departure counts. The mark is set even if the seat was used long enough, so
    // neither a later absence nor the final vacating is charged.
    if (std::exchange(actor.hasLeft, true)) return;
    if (now - actor.seatedAt < kTimeToUseASeat) site.ledger.waste(actor.address, 1);
}

void Room::vacate(Seat seat, Time now) {
    noteDeparture(*seat, now);
    site.ledger.unseat(seat->address, 1);
    // Copied, because the erasure destroys the actor before the others are told its number.
    const int number = seat->number;
    actors.erase(seat);
    lastSeatVacated = now;
    tellOfLeaving(number, false);
}

void Room::tellOfLeaving(int number, bool isInactive) const {
    if (options.suppressEvents) return;
    broadcast(EventData{EventCode::Leave,
                        {{ParameterCode::ActorNumber, number}, {ParameterCode::IsInactive, isInactive}}});
}

// Changes the room's properties if the target is 0, otherwise the sender's own. The new table is
// built and measured beside the old one, so a refusal at any step leaves the old one in force.
void Room::setProperties(Session& session, const Request& request) {
    const auto& changes = request.required<Hashtable>(ParameterCode::Properties);
    const auto expected = request.optional<Hashtable>(ParameterCode::ExpectedValues);
    const int target = request.optional<int>(ParameterCode::ActorNumber);
    const bool tellsOthers = request.optional<bool>(ParameterCode::Broadcast);
    Actor& sender = *seatOf(session.identity);
    // Whoever else is in the room could otherwise change the bet that others see, or close the room.
    require(target != 0 || &sender == &actors.front(), ErrorCode::NotMasterClient,
            "only the master client changes the room");
    require(target == 0 || target == sender.number, ErrorCode::NotYourProperties,
            "those are another player's properties");

    Hashtable& properties = target == 0 ? options.properties : sender.properties;
    // Makes the change conditional: if two players both expect a value of 1 and the first writes
    // 2, the second is refused instead of overwriting it.
    require(hasValues(properties, expected), ErrorCode::ConditionFailed, "a property is not as expected");
    Hashtable changed = target == 0 ? changedRoomProperties(properties, changes)
                                    : changedPlayerProperties(properties, changes);
    // The room's properties count against whoever set them last, a seat's against the seat's address.
    const SourceAddress& payer = target == 0 ? session.address : sender.address;
    MemoryHolding& holding = target == 0 ? memory : sender.memory;
    const std::size_t bytes = target == 0 ? bytesFor(changed) : footprintOf(changed);
    // Only the growth is asked for, as the holding already covers the present table.
    requireMemory(payer, holding.growthFor(site.ledger, payer, bytes));
    properties = std::move(changed);
    // Moves the charge to the new payer as well as to the new size.
    holding.become(&site.ledger, payer, bytes);

    session.answer(request);
    if (!tellsOthers) return;
    // The sender has cached an unconditional change itself, and an echo could undo a later one.
    broadcast(EventData{EventCode::PropertiesChanged,
                        {{ParameterCode::TargetActor, target},
                         {ParameterCode::ActorNumber, sender.number},
                         {ParameterCode::Properties, changes}}},
              expected.empty() ? &session : nullptr);
}

void Room::changeGroups(Session& session, const Request& request) {
    // A copy, so that a malformed second list does not leave the first one half applied.
    auto groups = seatOf(session.identity)->interestGroups;
    // Removal comes first, so a group in both lists ends up added, and an empty removal list with
    // an added 3 leaves exactly group 3.
    for (const bool adds : {false, true}) {
        const ParameterCode parameter = adds ? ParameterCode::GroupsToAdd : ParameterCode::GroupsToRemove;
        if (!request.has(parameter)) continue;
        const auto& named = request.required<JVector<Byte>>(parameter);
        // The empty list stands for every group.
        if (named.empty()) groups = adds ? groups.set() : groups.reset();
        for (const Byte group : named) groups[group] = adds;
    }
    seatOf(session.identity)->interestGroups = groups;
    session.answer(request);
}

void Room::raiseEvent(Session& session, const Request& request) {
    const auto code = static_cast<EventCode>(request.required<Byte>(ParameterCode::EventCode));
    const auto receivers = request.optional<ReceiverGroup>(ParameterCode::ReceiverGroup);
    const auto group = request.optional<Byte>(ParameterCode::InterestGroup);
    const auto targets = request.optional<JVector<int>>(ParameterCode::ActorNumbers);
    const bool hasTargets = request.has(ParameterCode::ActorNumbers);
    // Codes from LobbyStats upwards are kept for the server, so no client can pass off an event as
    // the service's.
    require(code < EventCode::LobbyStats, ErrorCode::Malformed, "that event code is the service's");
    require(receivers <= ReceiverGroup::MasterClient, ErrorCode::Malformed, "no such receiver group");

    const auto receives = [&](const Actor& actor) {
        // Named targets override group and receiver group. Presence is tested apart from the
        // content, because an empty list means nobody while an absent one means no restriction.
        if (hasTargets) return contains(targets, actor.number);
        // Group 0 needs no subscription.
        if (group != 0 && !actor.interestGroups[group]) return false;
        if (receivers == ReceiverGroup::MasterClient) return &actor == &actors.front();
        return receivers == ReceiverGroup::All || actor.session != &session;
    };
    EventData event{code, {{ParameterCode::ActorNumber, seatOf(session.identity)->number}}};
    event.parameters.put(ParameterCode::Data, request.message.parameters[ParameterCode::Data]);
    // Encoded once for all receivers; players who are away are skipped and get nothing later.
    const std::string frame = frameOf(std::move(event));
    for (const Actor& actor : actors) {
        if (isActive(actor) && receives(actor)) actor.session->deliver(frame);
    }
}

bool Room::expire(Time now) {
    const auto isDue = [&](const Promise& promise) { return promise.until <= now; };
    // Each ended promise is erased and the iterators with it, so the search starts afresh. A
    // promise that runs out counts as waste.
    for (auto due = std::ranges::find_if(promises, isDue); due != promises.end();
         due = std::ranges::find_if(promises, isDue)) {
        endPromise(due, true);
    }
    const std::size_t before = actors.size();
    for (;;) {
        // Takes the earliest expiry each time until the next lies in the future. Connected players
        // stand at Time::max() and so sort last. The result tells only of vacated seats, not of
        // promises.
        const auto first = std::ranges::min_element(actors, {}, &Actor::leavesAt);
        if (first == actors.end() || first->leavesAt > now) return actors.size() != before;
        vacate(first, now);
    }
}

bool Room::isOver(Time now, std::chrono::milliseconds longestAbandonment) const {
    if (!promises.empty() || hasActivePlayer()) return false;
    // A room that was promised but never created ends with its last promise. One whose players are
    // all away ends after the longest abandonment, even if seats are still being kept.
    if (!isCreated() || now - lastDeparture >= longestAbandonment) return true;
    // An empty room lasts for its time to live, counted from when the last seat was given up.
    return actors.empty() && now - lastSeatVacated >= options.emptyRoomTtl;
}

// The earliest moment at which expire or isOver could give a new result. It has to follow their
// conditions, or the realm would look at the room too late.
Time Room::nextDue(std::chrono::milliseconds longestAbandonment) const {
    Time due = Time::max();
    for (const Promise& promise : promises) due = std::min(due, promise.until);
    for (const Actor& actor : actors) {
        if (!isActive(actor)) due = std::min(due, actor.leavesAt);
    }
    // While somebody is connected or promised a seat the room cannot end, so only the expiries
    // matter; with none of these the answer is Time::max().
    if (!promises.empty() || hasActivePlayer()) return due;
    due = std::min(due, lastDeparture + longestAbandonment);
    if (actors.empty()) due = std::min(due, lastSeatVacated + options.emptyRoomTtl);
    return due;
}

Room::Seat Room::seatOf(const Identity& player) {
    // Gives the end for a stranger, so callers that use the result directly rely on the session
    // being seated.
    return std::ranges::find(actors, player, &Actor::identity);
}

void Room::broadcast(const Wire::Message& message, const Session* except) const {
    // One frame serves everybody, so its cost does not grow with the players.
    const std::string frame = frameOf(message);
    for (const Actor& actor : actors) {
        if (isActive(actor) && actor.session != except) actor.session->deliver(frame);
    }
}

Hashtable Room::publicProperties(const Actor& actor) const {
    // Works on a copy: the additions are for the reader only and are neither kept nor charged to
    // the seat.
    Hashtable properties = actor.properties;
    if (options.publishUserIds) properties.put(PlayerProperty::UserId, actor.identity.userId);
    if (!isActive(actor)) properties.put(PlayerProperty::IsInactive, true);
    return properties;
}

JVector<int> Room::actorNumbers() const {
    JVector<int> numbers;
    numbers.reserve(actors.size());
    // Keeps the order of the seats, so the master client's number comes first.
    for (const Actor& actor : actors) numbers.push_back(actor.number);
    return numbers;
}

}  // namespace RoomService::Server
