// A service that says anything at any time, to a client whose listener asks for anything from inside
// any callback. Nothing may crash, and rooms and players must stay readable.
#include <cstddef>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "tests/RoomClient/Recorder.h"
#include "tests/RoomClient/Scripted.h"
#include "tests/fuzz/Invariant.h"

namespace RoomService::LoadBalancing {
namespace {

// table(0) fills itself from value(1), which may go on to value(2) and value(3). At 3 the two
// container cases are out of reach, so at most three tables nest.
constexpr int kMaxDepth = 3;
constexpr int kMaxElements = 6;
constexpr int kMaxSteps = 64;

// Plays one input against one client. run() takes steps that are drawn from the bytes, and the
// recorder's hook lets ask() cut in during a step, drawing from the same bytes.
class Session {
public:
    Session(const std::uint8_t* data, std::size_t size)
        : input(data, size), client(recorder, static_cast<RegionSelectionMode>(below(3))) {
        client.setAutoJoinLobby(input.ConsumeBool());
        client.setDebugOutputLevel(static_cast<Common::DebugLevel>(below(5)));
        recorder.react = [this] { ask(); };
    }

    // Stops at the step limit or when the bytes run out. The reading at the end covers the final
    // state even if no step happened to read it.
    void run() {
        for (int steps = 0; steps < kMaxSteps && input.remaining_bytes() > 0; ++steps) step();
        readEverything();
    }

private:
    // Gives 0 to limit - 1. A spent input yields the lowest value, so counts become 0 and values
    // empty, and whatever is being built comes to an end.
    int below(int limit) { return input.ConsumeIntegralInRange(0, limit - 1); }
    Byte byte() { return input.ConsumeIntegral<Byte>(); }
    // Few numbers and names, so that messages often speak of the same players and rooms.
    int number() { return below(8) == 0 ? input.ConsumeIntegral<int>() : below(6) - 1; }
    JString text() { return input.PickValueInArray({"", "a", "b", "room"}); }

    // The maker's return type sets the element type, so the same code builds lists of bytes,
    // flags, numbers or texts. With at most five elements, a count of 0 gives an empty list that
    // still has its type.
    template <typename Make>
    auto several(Make make) {
        JVector<decltype(make())> elements;
        for (int count = below(kMaxElements); count > 0; --count) elements.push_back(make());
        return elements;
    }

    Common::Key key() {
        switch (below(3)) {
            case 0: return byte();
            case 1: return number();
            default: return text();
        }
    }

    template <typename Table>
    Table table(int depth) {
        Table entries;
        for (int count = below(kMaxElements); count > 0; --count) {
            // The outermost table, which carries the parameters of a response or an event, has
            // bytes for keys. Tables made at depth 1 or more, custom properties among them, mix
            // bytes, numbers and texts.
            const Common::Key name = depth == 0 ? byte() : key();
            entries.put(name, value(depth + 1));
        }
        return entries;
    }

    Object value(int depth) {
        // The containers have the two highest numbers, so that lowering the limit from 11 to 9
        // leaves out just them.
        switch (below(depth < kMaxDepth ? 11 : 9)) {
            case 0: return {};
            case 1: return byte();
            case 2: return input.ConsumeBool();
            case 3: return number();
            case 4: return text();
            case 5: return several([&] { return byte(); });
            case 6: return several([&] { return input.ConsumeBool(); });
            case 7: return several([&] { return number(); });
            case 8: return several([&] { return text(); });
            case 9: return table<Hashtable>(depth);
            default: return table<Dictionary>(depth);
        }
    }

    void step() {
        const auto status = [&] {
            // Gives 1023 to 1049, except that one draw in eight takes number() instead, which is
            // mostly -1 to 4.
            return static_cast<Transport::StatusCode>(below(8) == 0 ? number() : 1023 + below(27));
        };
        switch (below(10)) {
            case 0:
                // A braced list is evaluated from left to right, so the same bytes end up in the
                // same fields whichever compiler is used.
                return client.onOperationResponse(
                    {static_cast<OperationCode>(byte()), number(), text(), table<Dictionary>(0)});
            case 1: return client.onEvent({static_cast<EventCode>(byte()), table<Dictionary>(0)});
            case 2: return client.onStatusChanged(status());
            case 3: return client.endWith(status());
            case 4: return client.onPingResponse(text(), input.ConsumeIntegral<unsigned>());
            case 5: return ask();
            case 6: return readEverything();
            // Short cuts to the states that take many well-formed messages to reach.
            case 7: return client.reachNameServer();
            case 8: return client.reachMaster();
            default: return client.enterRoom();
        }
    }

    // The names that the client owns are among the arguments, since a request may replace their owner.
    void ask() {
        // The return type has to be spelled out. A deduced one would be a copy, and the request
        // would then get a temporary instead of the name inside the room it may replace.
        const auto roomName = [&]() -> const JString& { return client.getCurrentlyJoinedRoom().getName(); };
        // 0 and 17 to 19 ask for nothing. A spent input gives 0, so a request whose callback asks
        // again cannot keep this going once the bytes are gone.
        switch (below(20)) {
            case 1: client.connect({}, client.getLocalPlayer().getName()); break;
            case 2: client.disconnect(); break;
            case 3: client.reconnectAndRejoin(); break;
            case 4: client.selectRegion(text()); break;
            case 5: client.opCustomAuthenticationSendNextStepData({}); break;
            case 6: client.opJoinLobby(); break;
            case 7: client.opCreateRoom(roomName()); break;
            case 8: client.opJoinOrCreateRoom(text()); break;
            case 9: client.opJoinRoom(roomName()); break;
            case 10: client.opJoinRandomRoom(client.getCurrentlyJoinedRoom().getCustomProperties()); break;
            case 11: client.opLeaveRoom(); break;
            case 12:
                // The join follows at once, before a later step can bring an answer to the leave.
                client.opLeaveRoom();
                client.opJoinRoom(text());
                break;
            case 13: client.opFindFriends(several([&] { return text(); })); break;
            case 14: client.opLobbyStats({{text(), LobbyType::Sql}}); break;
            case 15: client.getLocalPlayer().mergeCustomProperties(table<Hashtable>(1)); break;
            case 16: client.getCurrentlyJoinedRoom().mergeCustomProperties(table<Hashtable>(1)); break;
            default: break;
        }
    }

    // Most results are dropped, since the reading is itself the test: a sanitizer reports a player
    // or room that is already freed. The room is also copied, which touches its contents once
    // more.
    void readEverything() {
        const MutableRoom room = client.getCurrentlyJoinedRoom();
        JString seen = room.toString(true, true, true);
        for (const Player* player : client.getCurrentlyJoinedRoom().getPlayers()) player->getIsMasterClient();
        client.getLocalPlayer().getIsMasterClient();
        for (std::size_t i = 0; i < client.getRoomList().size(); ++i) {
            invariant(client.getRoomList()[i]->getName() == client.getRoomNameList().at(i),
                      "a room and its name share a position");
        }
        for (const FriendInfo& info : client.getFriendList()) info.toString(seen);
        client.getCountPlayersOnline();
        client.getFriendListAge();
    }

    // Members are built in this order and destroyed in reverse. The client needs both others in
    // its constructor, one to draw its region mode from and one as its listener, so it comes last
    // and goes first.
    FuzzedDataProvider input;
    Recorder recorder;
    ScriptedClient client;
};

}  // namespace
}  // namespace RoomService::LoadBalancing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The session is a temporary, so the client is also destroyed within the test, in whatever
    // state the input left it.
    RoomService::LoadBalancing::Session(data, size).run();
    return 0;
}
