#include "server/Lobby.h"

#include <utility>

#include "server/Properties.h"
#include "server/Room.h"

namespace RoomService::Server {
namespace {

// A link writes on the loop's next turn what it was given in this one, and the socket takes some hundreds of
// KB before the link has to keep anything, so at a tick a member that reads has next to nothing left: what
// the turn gave it so far, such as the answer to a request of its own. More than this left unsent means that
// it has not read what earlier batches sent it, and a batch would only pile up behind them.
constexpr std::size_t kBehindBytes = 64 << 10;

bool isBehind(const Session& member) {
    return member.outlet.unsentBytes() > kBehindBytes;
}

// As many rooms as go into one event, some ten thousand of the game's, or as weigh `mostWeight`.
class RoomTable {
public:
    RoomTable() = default;
    explicit RoomTable(std::size_t mostWeight) : mostWeight(mostWeight) {}

    bool isFull() const { return weight >= mostWeight; }
    bool isEmpty() const { return rooms.empty(); }

    // What the room adds to the table.
    std::size_t add(const JString& name, Hashtable properties) {
        const std::size_t added = name.size() + weightOf(properties);
        weight += added;
        rooms.append(name, std::move(properties));
        return added;
    }

    Wire::SharedFrame frame(EventCode code) && {
        Transport::EventData event{code};
        event.parameters.put(ParameterCode::RoomTable, std::move(rooms));
        return std::make_shared<const std::string>(frameOf(std::move(event)));
    }

private:
    std::size_t mostWeight = Wire::kToClient.bodyBytes * 3 / 4;
    Hashtable rooms;
    std::size_t weight = 0;
};

}  // namespace

void Lobby::add(Session& member) {
    members[&member] = {};
    member.lobby = this;
    if (!fullList) {
        RoomTable table;
        for (const auto& [serial, listing] : listingsBySerial) {
            if (table.isFull()) break;
            if (!listing.shown.empty()) table.add(listing.room->name, listing.shown);
        }
        fullList = std::move(table).frame(EventCode::RoomList);
    }
    member.deliverShared(fullList);
}

void Lobby::remove(Session& member) {
    members.erase(&member);
    owing.erase(&member);
    member.lobby = nullptr;
    // Changes are not recorded for nobody, so these would be out of date for the next member.
    if (members.empty()) unsentChanges.clear();
}

void Lobby::update(Room& room) {
    Listing& listing = listingsBySerial[room.serial];
    listing.room = &room;
    serialsByName[room.name] = room.serial;
    show(listing, room.listing(), room.playerCount());
}

void Lobby::withdraw(const Room& room) {
    const auto found = listingsBySerial.find(room.serial);
    if (found == listingsBySerial.end()) return;
    show(found->second, {}, 0);
    listingsBySerial.erase(found);
    serialsByName.erase(room.name);
}

void Lobby::show(Listing& listing, Hashtable shown, int playerCount) {
    roomPlayerCount += playerCount - listing.playerCount;
    listing.playerCount = playerCount;
    if (shown == listing.shown) return;

    const Hashtable before = std::exchange(listing.shown, std::move(shown));
    fullList = nullptr;
    if (members.empty()) return;

    const auto [place, isNew] = unsentChanges.try_emplace(listing.room->name);
    Change& change = place->second;
    if (isNew) change.wasShown = !before.empty();
    change.payer = listing.room->creatorAddress;
    // A client merges a change into what it has, so a property that is gone must be named.
    for (const Entry& entry : before) {
        if (entry.key.is<JString>()) change.properties.put(entry.key, {});
    }
    change.properties.remove(RoomProperty::Removed);
    change.properties.putAll(listing.shown.empty() ? Hashtable{{RoomProperty::Removed, true}}
                                                   : listing.shown);
    // A room that keeps renaming its properties must not grow its batch without end.
    if (weightOf(change.properties) > 2 * kMaxListingWeight) sendBatch();
}

void Lobby::sendChanges(AddressLedger& ledger, Time now) {
    sendBatch();
    for (auto member = owing.begin(); member != owing.end();) {
        Arrears& arrears = members.at(*member);
        if (!arrears.rooms.empty() && !isBehind(**member)) catchUp(**member, arrears);
        member = arrears.rooms.empty() ? owing.erase(member) : std::next(member);
    }
    for (const auto& [payer, cost] : unpaid) ledger.charge(payer, cost, now);
    unpaid.clear();
}

void Lobby::sendBatch() {
    std::vector<Session*> keepingUp;
    for (auto& [member, arrears] : members) {
        if (arrears.rooms.empty() && !isBehind(*member)) {
            keepingUp.push_back(member);
        } else {
            for (const auto& [room, change] : unsentChanges) owe(arrears, room, change);
            if (!arrears.rooms.empty()) owing.insert(member);
        }
        arrears.joinedSinceBatch = false;
    }
    while (!unsentChanges.empty()) {
        RoomTable table;
        while (!unsentChanges.empty() && !table.isFull()) {
            auto change = unsentChanges.extract(unsentChanges.begin());
            const std::size_t weight = table.add(change.key(), std::move(change.mapped().properties));
            bill(change.mapped().payer, weight, keepingUp.size());
        }
        if (keepingUp.empty()) continue;
        // The lobby charges for these itself, and not to whichever request is in hand.
        const Wire::SharedFrame frame = std::move(table).frame(EventCode::RoomListUpdate);
        for (const Session* member : keepingUp) member->outlet.sendShared(frame);
    }
}

void Lobby::owe(Arrears& arrears, const JString& room, const Change& change) const {
    const auto [place, isNew] = arrears.rooms.try_emplace(room);
    Owed& owed = place->second;
    // Nothing was sent to it since it first owed the room, so it holds what it held then.
    if (isNew) {
        owed.mayBeKnown = change.wasShown || arrears.joinedSinceBatch;
        for (const Entry& entry : change.properties) {
            if (entry.key.is<JString>()) owed.keys.push_back(entry.key.get<JString>());
        }
    }
    // A room that came and went while it was behind is none of its business, and rooms made and ended
    // meanwhile must not pile up here.
    const Listing* listing = find(room);
    if (!owed.mayBeKnown && (listing == nullptr || listing->shown.empty())) arrears.rooms.erase(place);
}

// A portion at a time, so that what waits for a slow reader stays small however much it is owed: frames of
// a catch-up are its own, unlike the batches that all who keep up share.
void Lobby::catchUp(Session& member, Arrears& arrears) {
    RoomTable table(kBehindBytes);
    auto next = arrears.rooms.upper_bound(arrears.lastSent);
    while (!arrears.rooms.empty() && !table.isFull()) {
        if (next == arrears.rooms.end()) next = arrears.rooms.begin();
        const auto& [room, owed] = *next;
        const Listing* listing = find(room);
        Hashtable properties;
        if (listing == nullptr || listing->shown.empty()) {
            properties.put(RoomProperty::Removed, true);
        } else {
            for (const JString& key : owed.keys) properties.put(key, {});
            properties.putAll(listing->shown);
        }
        const std::size_t weight = table.add(room, std::move(properties));
        // What an ended room's address would pay for its removal is a few bytes, once to each member.
        if (listing != nullptr) bill(listing->room->creatorAddress, weight, 1);
        arrears.lastSent = room;
        next = arrears.rooms.erase(next);
    }
    if (!table.isEmpty()) member.outlet.sendShared(std::move(table).frame(EventCode::RoomListUpdate));
}

const Lobby::Listing* Lobby::find(const JString& room) const {
    const auto serial = serialsByName.find(room);
    return serial == serialsByName.end() ? nullptr : &listingsBySerial.at(serial->second);
}

// As an event to a room costs for each receiver.
void Lobby::bill(const SourceAddress& payer, std::size_t weight, std::size_t receivers) {
    if (receivers == 0) return;
    unpaid[payer] +=
        static_cast<double>(receivers) * (1 + static_cast<double>(weight) / CostMeter::kBytesPerCredit);
}

}  // namespace RoomService::Server
