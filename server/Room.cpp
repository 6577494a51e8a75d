#include "server/Room.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <utility>

#include "server/Properties.h"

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

Hashtable withArrivalProperties(Hashtable current, const Request& request) {
    return changedPlayerProperties(std::move(current),
                                   request.optional<Hashtable>(ParameterCode::PlayerProperties));
}

// A player's new connection can arrive before the old one has been seen to die.
void dismissOldConnection(Actor& actor) {
    Session* old = std::exchange(actor.session, nullptr);
    if (old == nullptr) return;
    old->room = nullptr;
    old->dismiss("its player came back on another connection");
}

}  // namespace

bool Room::hasActivePlayer() const {
    return std::ranges::any_of(actors, isActive);
}

bool Room::isHeldByCreator() const {
    const auto isCreator = [this](const Identity& identity) { return identity.userId == creator; };
    return actors.empty() || std::ranges::any_of(actors, isCreator, &Actor::identity) ||
           std::ranges::any_of(promises, isCreator, &Promise::player);
}

Hashtable Room::listing() const {
    if (!options.properties.get<bool>(RoomProperty::IsVisible)) return {};
    return listingOf(options.properties, actors.size());
}

std::size_t Room::capacity() const {
    const std::size_t wanted = options.properties.get<Byte>(RoomProperty::MaxPlayers);
    return wanted == 0 ? kMaxSeats : std::min(wanted, kMaxSeats);
}

std::optional<Refusal> Room::objectionTo(const Identity& newcomer, const JVector<JString>& companions) const {
    // A room may be created closed.
    if (isCreated() && !options.properties.get<bool>(RoomProperty::IsOpen)) {
        return Refusal{ErrorCode::RoomClosed, "the room is closed"};
    }

    const auto expected = options.properties.get<JVector<JString>>(RoomProperty::ExpectedUsers);
    std::set<std::string_view> claimants(expected.begin(), expected.end());
    for (const Promise& promise : promises) claimants.insert(promise.player.userId);
    std::size_t othersSeated = 0;
    for (const Actor& actor : actors) {
        claimants.insert(actor.identity.userId);
        if (actor.identity == newcomer) continue;
        if (actor.identity.userId == newcomer.userId) {
            return Refusal{ErrorCode::UserAlreadyInRoom, "that user is already in the room"};
        }
        ++othersSeated;
    }

    const std::size_t earlierClaims = claimants.size();
    claimants.insert(newcomer.userId);
    claimants.insert(companions.begin(), companions.end());
    const bool claimsTooMuch = claimants.size() > earlierClaims && claimants.size() > capacity();
    if (othersSeated >= capacity() || claimsTooMuch) return Refusal{ErrorCode::RoomFull, "the room is full"};
    return std::nullopt;
}

void Room::requireSeatOf(const Identity& player) const {
    require(std::ranges::find(actors, player, &Actor::identity) != actors.end(), ErrorCode::NoSeatToRejoin,
            "the room keeps no seat for this player");
}

void Room::countEntryFrom(const JString& address, Time now, const Settings& settings) {
    const double burst = settings.roomEntryBurst;
    const auto refilled = [&](const Allowance& allowance) {
        const std::chrono::duration<double> rested = now - allowance.counted;
        return std::min(burst, allowance.entries + rested.count() * settings.roomEntriesPerSecond);
    };
    // Whoever has had time to come back to a whole allowance is as good as new.
    std::erase_if(entriesLeft, [&](const auto& entry) { return refilled(entry.second) >= burst; });
    const auto known = entriesLeft.find(address);
    const double left = known == entriesLeft.end() ? burst : refilled(known->second);
    require(left >= 1, ErrorCode::NotAllowedNow, "this address comes into the room too often");
    entriesLeft[address] = {left - 1, now};
}

void Room::promiseSeat(const Identity& player, const JVector<JString>& companions, Time until) {
    auto expected = options.properties.get<JVector<JString>>(RoomProperty::ExpectedUsers);
    const std::size_t known = expected.size();
    for (const JString& companion : companions) {
        if (!contains(expected, companion)) expected.push_back(companion);
    }
    if (expected.size() > known) {
        const Hashtable change{{RoomProperty::ExpectedUsers, expected}};
        options.properties = changedRoomProperties(options.properties, change);
        broadcast(EventData{EventCode::PropertiesChanged,
                            {{ParameterCode::TargetActor, 0}, {ParameterCode::Properties, change}}});
    }
    forgetPromise(player);
    promises.push_back({player, until});
}

void Room::forgetPromise(const Identity& player) {
    std::erase_if(promises, [&](const Promise& promise) { return promise.player == player; });
}

bool Room::hasPromised(const Identity& player) const {
    return std::ranges::find(promises, player, &Promise::player) != promises.end();
}

bool Room::hasPromisedOthersThan(const Identity& player) const {
    return promises.size() > (hasPromised(player) ? 1 : 0);
}

void Room::create(Session& session, const Request& request, RoomOptions finalOptions) {
    assert(!isCreated());
    Hashtable properties = withArrivalProperties({}, request);
    options = std::move(finalOptions);
    takeNewSeat(session, request, std::move(properties));
}

void Room::join(Session& session, const Request& request) {
    if (const auto objection = objectionTo(session.identity, {})) throw Refusal(*objection);
    Hashtable properties = withArrivalProperties({}, request);
    // Who joins afresh has given up the game of an earlier seat, and the others must hear that.
    if (const auto earlier = seatOf(session.identity); earlier != actors.end()) {
        dismissOldConnection(*earlier);
        vacate(earlier, request.now);
    }
    takeNewSeat(session, request, std::move(properties));
}

void Room::rejoin(Session& session, const Request& request) {
    requireSeatOf(session.identity);
    Actor& actor = *seatOf(session.identity);
    actor.properties = withArrivalProperties(actor.properties, request);
    dismissOldConnection(actor);
    welcome(actor, session, request);
}

void Room::takeNewSeat(Session& session, const Request& request, Hashtable properties) {
    actors.push_back(
        {.number = ++lastActorNumber, .identity = session.identity, .properties = std::move(properties)});
    welcome(actors.back(), session, request);
}

void Room::welcome(Actor& actor, Session& session, const Request& request) {
    forgetPromise(actor.identity);
    actor.session = &session;
    actor.leavesAt = Time::max();
    session.room = this;

    Hashtable everybody;
    for (const Actor& member : actors) everybody.append(member.number, publicProperties(member));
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
    const auto seat = seatOf(session.identity);
    assert(seat != actors.end() && seat->session == &session);
    seat->session = nullptr;
    session.room = nullptr;
    lastDeparture = now;
    if (!mayComeBack || options.playerTtl == std::chrono::milliseconds::zero()) return vacate(seat, now);
    seat->leavesAt = now + options.playerTtl;
    tellOfLeaving(seat->number, true);
}

void Room::vacate(Seat seat, Time now) {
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
    require(hasValues(properties, expected), ErrorCode::ConditionFailed, "a property is not as expected");
    properties = target == 0 ? changedRoomProperties(properties, changes)
                             : changedPlayerProperties(properties, changes);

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
    auto groups = seatOf(session.identity)->interestGroups;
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
    require(code < EventCode::LobbyStats, ErrorCode::Malformed, "that event code is the service's");
    require(receivers <= ReceiverGroup::MasterClient, ErrorCode::Malformed, "no such receiver group");

    const auto receives = [&](const Actor& actor) {
        if (hasTargets) return contains(targets, actor.number);
        if (group != 0 && !actor.interestGroups[group]) return false;
        if (receivers == ReceiverGroup::MasterClient) return &actor == &actors.front();
        return receivers == ReceiverGroup::All || actor.session != &session;
    };
    EventData event{code, {{ParameterCode::ActorNumber, seatOf(session.identity)->number}}};
    event.parameters.put(ParameterCode::Data, request.message.parameters[ParameterCode::Data]);
    const std::string frame = frameOf(std::move(event));
    for (const Actor& actor : actors) {
        if (isActive(actor) && receives(actor)) actor.session->outlet.send(frame);
    }
}

bool Room::expire(Time now) {
    std::erase_if(promises, [&](const Promise& promise) { return promise.until <= now; });
    const std::size_t before = actors.size();
    for (;;) {
        const auto first = std::ranges::min_element(actors, {}, &Actor::leavesAt);
        if (first == actors.end() || first->leavesAt > now) return actors.size() != before;
        vacate(first, now);
    }
}

bool Room::canExpire() const {
    return !promises.empty() || actors.empty() || !std::ranges::all_of(actors, isActive);
}

bool Room::isOver(Time now, std::chrono::milliseconds longestAbandonment) const {
    if (!promises.empty() || hasActivePlayer()) return false;
    if (!isCreated() || now - lastDeparture >= longestAbandonment) return true;
    return actors.empty() && now - lastSeatVacated >= options.emptyRoomTtl;
}

Room::Seat Room::seatOf(const Identity& player) {
    return std::ranges::find(actors, player, &Actor::identity);
}

void Room::broadcast(const Wire::Message& message, const Session* except) const {
    const std::string frame = frameOf(message);
    for (const Actor& actor : actors) {
        if (isActive(actor) && actor.session != except) actor.session->outlet.send(frame);
    }
}

Hashtable Room::publicProperties(const Actor& actor) const {
    Hashtable properties = actor.properties;
    if (options.publishUserIds) properties.put(PlayerProperty::UserId, actor.identity.userId);
    if (!isActive(actor)) properties.put(PlayerProperty::IsInactive, true);
    return properties;
}

JVector<int> Room::actorNumbers() const {
    JVector<int> numbers;
    numbers.reserve(actors.size());
    for (const Actor& actor : actors) numbers.push_back(actor.number);
    return numbers;
}

}  // namespace RoomService::Server
