#include "server/Lobby.h"

#include <utility>

#include "server/Properties.h"
#include "server/Room.h"

namespace RoomService::Server {
namespace {

// As many rooms as go into one event; some ten thousand of the game's.
class RoomTable {
public:
    bool isFull() const { return weight >= kMaxWeight; }

    void add(const JString& name, Hashtable properties) {
        weight += name.size() + weightOf(properties);
        rooms.append(name, std::move(properties));
    }

    Wire::SharedFrame frame(EventCode code) && {
        Transport::EventData event{code};
        event.parameters.put(ParameterCode::RoomTable, std::move(rooms));
        return std::make_shared<const std::string>(frameOf(std::move(event)));
    }

private:
    static constexpr std::size_t kMaxWeight = Wire::kToClient.bodyBytes * 3 / 4;

    Hashtable rooms;
    std::size_t weight = 0;
};

}  // namespace

void Lobby::add(Session& member) {
    members.insert(&member);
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
    member.lobby = nullptr;
    // Changes are not recorded for nobody, so these would be out of date for the next member.
    if (members.empty()) unsentChanges.clear();
}

void Lobby::update(Room& room) {
    Listing& listing = listingsBySerial[room.serial];
    listing.room = &room;
    show(listing, room.listing(), room.playerCount());
}

void Lobby::withdraw(const Room& room) {
    const auto found = listingsBySerial.find(room.serial);
    if (found == listingsBySerial.end()) return;
    show(found->second, {}, 0);
    listingsBySerial.erase(found);
}

void Lobby::show(Listing& listing, Hashtable shown, int playerCount) {
    roomPlayerCount += playerCount - listing.playerCount;
    listing.playerCount = playerCount;
    if (shown == listing.shown) return;

    const Hashtable before = std::exchange(listing.shown, std::move(shown));
    fullList = nullptr;
    if (members.empty()) return;

    // A client merges a change into what it has, so a property that is gone must be named.
    Hashtable& change = unsentChanges[listing.room->name];
    for (const Entry& entry : before) {
        if (entry.key.is<JString>()) change.put(entry.key, {});
    }
    change.remove(RoomProperty::Removed);
    change.putAll(listing.shown.empty() ? Hashtable{{RoomProperty::Removed, true}} : listing.shown);
    // A room that keeps renaming its properties must not grow its batch without end.
    if (weightOf(change) > 2 * kMaxListingWeight) sendChanges();
}

void Lobby::sendChanges() {
    while (!unsentChanges.empty()) {
        RoomTable table;
        while (!unsentChanges.empty() && !table.isFull()) {
            auto change = unsentChanges.extract(unsentChanges.begin());
            table.add(change.key(), std::move(change.mapped()));
        }
        const Wire::SharedFrame frame = std::move(table).frame(EventCode::RoomListUpdate);
        for (const Session* member : members) member->deliverShared(frame);
    }
}

}  // namespace RoomService::Server
