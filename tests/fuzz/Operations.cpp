// A few clients who ask, hop, drop and wait in any order. Their requests are mostly well formed and
// use a handful of names, so that they get deep into the rules and into each other's way.

#include <algorithm>
#include <array>
#include <deque>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/fuzz/Invariant.h"
#include "tests/server/OfflineServer.h"

namespace RoomService::Server {
namespace {

using P = ParameterCode;

// The input is the script: every choice uses up some of it, so the same bytes replay the same run.
// The clients are declared after the server they were made with, and so are destroyed before it.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : input(data, size) {
        // The third has stolen the first one's id, and the fourth is the second on another connection.
        for (const char* userId : {"a", "b", "a", "b", "c"}) clients.emplace_back(server, userId);
        // The shared key sets this pair apart from the first and third, who have only the id in
        // common.
        clients[3].key = clients[1].key;
        for (OfflineClient& client : clients) client.goTo(Role::Master);
    }

    void run() {
        while (input.remaining_bytes() > 0) step(clients[below(clients.size())]);

        for (OfflineClient& client : clients) client.drop();
        // Seats and rooms can be held for absent players for a while, so the count is taken only
        // once the longest such time has passed. The one player then on the master is the client
        // that asks.
        server.wait(Settings().longestAbandonment);
        clients[0].goTo(Role::Master);
        invariant(clients[0].take(EventCode::AppStats).at(0) ==
                      Dictionary{{P::PlayersOnMaster, 1}, {P::PlayerCount, 0}, {P::RoomCount, 0}},
                  "nothing outlasts its players");
    }

private:
    void step(OfflineClient& client) {
        if (client.wasSentAway) client.goTo(Role::Master);
        // Numbers 5 to 7 all fall to the default, which makes a lone request the most frequent
        // step.
        switch (below(8)) {
            case 0:
                client.goTo(input.PickValueInArray({Role::NameServer, Role::Master, Role::GameServer}));
                break;
            case 1: server.wait(std::chrono::seconds(below(32))); break;
            case 2: client.sayBytes(input.ConsumeRandomLengthString(64)); break;
            case 3: enter(client, OperationCode::CreateRoom); break;
            case 4: enter(client, OperationCode::JoinRoom); break;
            // Codes run from 216 to 255, whether or not the enum names them.
            default: ask(client, static_cast<OperationCode>(255 - below(40)), parameters()); break;
        }
    }

    // Both servers get the same request, as the room is found by its name on each. The name is put
    // in last, so it replaces one that `parameters` may have drawn.
    void enter(OfflineClient& client, OperationCode code) {
        Dictionary request = parameters();
        request.put(P::RoomName, name());
        for (const Role role : {Role::Master, Role::GameServer}) {
            client.goTo(role);
            ask(client, code, request);
        }
    }

    static void ask(OfflineClient& client, OperationCode code, const Dictionary& request) {
        client.responses.clear();
        client.say(Transport::OperationRequest{code, request});
        // Read after the request was handled, so a client that was sent away because of it may go
        // without an answer. Two answers are wrong in any case.
        const std::size_t fewest = code == OperationCode::RaiseEvent || client.wasSentAway ? 0 : 1;
        invariant(client.responses.size() >= fewest && client.responses.size() <= 1,
                  "a request gets one answer");
        if (client.responses.empty()) return;

        const Dictionary& answer = client.responses[0].parameters;
        const auto actors = answer.get<JVector<int>>(P::ActorNumbers);
        // Looks for a neighbour that is not greater: {1, 3} passes, {2, 2} and {3, 1} fail, and an
        // empty list passes.
        invariant(std::ranges::adjacent_find(actors, std::greater_equal()) == actors.end(),
                  "actor numbers rise");
        const std::size_t seats =
            answer.get<Hashtable>(P::RoomProperties).get<Byte>(RoomProperty::MaxPlayers);
        const bool isRejoin = request.get<Byte>(P::JoinMode) == static_cast<Byte>(JoinMode::Rejoin);
        // A limit of 0 means none. Someone who rejoins is no newcomer, so that answer is not held
        // to the limit.
        invariant(isRejoin || seats == 0 || actors.size() <= seats, "no newcomer overfills a room");
    }

    Dictionary parameters() {
        Dictionary table;
        // Up to five entries with codes from 192 to 255, and FriendIds drawn on its own as well.
        // About one value in sixteen ignores what its code expects, to reach the checks of types.
        for (int count = below(6); count > 0; --count) {
            const P code = below(16) == 0 ? P::FriendIds : static_cast<P>(255 - below(64));
            table.put(code, below(16) == 0 ? anyValue() : valueFor(code));
        }
        return table;
    }

    Object valueFor(P code) {
        switch (code) {
            case P::RoomProperties:
            case P::PlayerProperties:
            case P::Properties:
            case P::ExpectedValues: return properties();
            case P::PlayerTtl:
            // Either -1 or 0 to 31 whole seconds in milliseconds, the same span as one waiting
            // step, so a wait can end before or after the time runs out.
            case P::EmptyRoomTtl: return below(3) == 0 ? -1 : below(32) * 1'000;
            case P::Broadcast:
            case P::IsInactive:
            case P::SuppressRoomEvents: return true;
            case P::ActorNumber: return below(4);
            case P::RoomName:
            case P::LobbyName: return name();
            // Gives "a < 2", which can meet a property that `properties` named "a"; the empty name
            // leaves nothing before the sign.
            case P::LobbyFilter: return name() + " < 2";
            case P::FriendIds:
            case P::ExpectedUsers: return JVector<JString>{name(), name()};
            default: return anyValue();
        }
    }

    Hashtable properties() {
        Hashtable table;
        for (int count = below(4); count > 0; --count) {
            const Key key = input.ConsumeBool() ? Key(name()) : Key(static_cast<Byte>(255 - below(9)));
            table.put(key, anyValue());
        }
        return table;
    }

    Object anyValue() {
        const int number = below(4);
        const auto byte = static_cast<Byte>(number);
        // All eight are built before one is picked, so both names use up input each time. With the
        // number 3 they include the byte 3, true, three equal names and a list that holds just 3.
        const std::array<Object, 8> values{byte,
                                           number != 0,
                                           number,
                                           name(),
                                           Object(),
                                           JVector<JString>(number, name()),
                                           JVector<int>{number},
                                           JVector<Byte>(number, byte)};
        return values[below(values.size())];
    }

    JString name() { return input.PickValueInArray({"a", "b", "c", ""}); }
    // From 0 to one less than the bound, which must be at least 1. Once the input is used up it
    // gives 0.
    int below(std::size_t bound) { return input.ConsumeIntegralInRange(0, static_cast<int>(bound) - 1); }

    FuzzedDataProvider input;
    OfflineServer server{{.maxRooms = 8}};
    std::deque<OfflineClient> clients;
};

}  // namespace
}  // namespace RoomService::Server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoomService::Server::Script(data, size).run();
    return 0;
}
