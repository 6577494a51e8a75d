// The room list of a lobby as a client keeps it: the full list replaces what it had, and each change is
// merged in, where null deletes a property and `Removed` a room.
#pragma once

#include <map>
#include <vector>

#include "server/Request.h"
#include "transport/Messages.h"

namespace RoomService::Server {

struct RoomListView {
    // Takes the events of the list out of `events`, in order.
    void take(std::vector<Transport::EventData>& events) {
        std::erase_if(events, [this](const Transport::EventData& event) {
            const bool isList = event.code == EventCode::RoomList;
            if (!isList && event.code != EventCode::RoomListUpdate) return false;
            if (isList) rooms.clear();
            for (const auto& [key, value] : event.parameters.get<Hashtable>(ParameterCode::RoomTable)) {
                merge(key.get<JString>(), value.get<Hashtable>());
            }
            return true;
        });
    }

    void merge(const JString& name, const Hashtable& change) {
        ++changes[name];
        if (change.get<bool>(RoomProperty::Removed)) {
            rooms.erase(name);
            return;
        }
        Hashtable& room = rooms[name];
        for (const auto& [key, value] : change) {
            if (value.isNull()) {
                room.remove(key);
            } else {
                room.put(key, value);
            }
        }
    }

    std::map<JString, Hashtable> rooms;
    std::map<JString, int> changes;  // How often each room was named in what it heard.
};

}  // namespace RoomService::Server
