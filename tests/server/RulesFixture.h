// Three players on an offline server, and the requests that they keep making.
#pragma once

#include <gmock/gmock.h>

#include "tests/server/OfflineServer.h"

namespace RoomService::Common {

inline void PrintTo(const Hashtable& table, std::ostream* out) {
    *out << table.toString(true);
}
inline void PrintTo(const Dictionary& table, std::ostream* out) {
    *out << table.toString(true);
}

}  // namespace RoomService::Common

namespace RoomService::Server {

using namespace std::chrono_literals;
using Op = OperationCode;
using P = ParameterCode;
using testing::ElementsAre;
using testing::IsEmpty;

inline Dictionary operator+(Dictionary first, const Dictionary& second) {
    first.putAll(second);
    return first;
}

class RulesFixture : public testing::Test {
protected:
    explicit RulesFixture(const Settings& chosen = {}) : settings(chosen), server(settings) {}

    // The request on the master and, as a client does, once more on the game server without the lobby.
    static OperationResponse enter(OfflineClient& client, Op code, const Dictionary& parameters) {
        const OperationResponse promise = askMaster(client, code, parameters);
        return promise.returnCode == ErrorCode::Ok ? arrive(client, code, parameters) : promise;
    }

    static OperationResponse askMaster(OfflineClient& client, Op code, const Dictionary& parameters = {}) {
        client.goTo(Role::Master);
        return client.ask(code, parameters);
    }

    static OperationResponse arrive(OfflineClient& client, Op code, Dictionary parameters) {
        client.goTo(Role::GameServer);
        parameters.remove(P::LobbyName);
        parameters.remove(P::LobbyType);
        return client.ask(code, parameters);
    }

    // The actor number, or else the error code.
    static int outcome(const OperationResponse& response) {
        return response.parameters.get(P::ActorNumber, response.returnCode);
    }

    int create(OfflineClient& client, const Dictionary& more = {}) {
        return outcome(enter(client, Op::CreateRoom, theRoom + more));
    }
    int join(OfflineClient& client, const Dictionary& more = {}) {
        return outcome(enter(client, Op::JoinRoom, theRoom + more));
    }

    static int setRoomProperties(OfflineClient& client, const Hashtable& changes,
                                 const Dictionary& more = {}) {
        return client
            .ask(Op::SetProperties, Dictionary{{P::Properties, changes}, {P::Broadcast, true}} + more)
            .returnCode;
    }

    static Dictionary seats(Byte count) {
        return {{P::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, count}}}};
    }

    const Dictionary theRoom{{P::RoomName, "room"}};
    const Dictionary rejoining{{P::JoinMode, JoinMode::Rejoin}};
    const Settings settings;
    OfflineServer server;
    OfflineClient ann{server, "ann"};
    OfflineClient bob{server, "bob"};
    OfflineClient cat{server, "cat"};
};

}  // namespace RoomService::Server
