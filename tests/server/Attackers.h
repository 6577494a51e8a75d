// What an attacker on an address of its own does to a real server, for the tests and the bench alike:
// the steps of its clients, and the attacks that run on a thread of their own until they are ended.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "server/Room.h"
#include "tests/server/SlowLine.h"
#include "tests/server/Visitor.h"

namespace RoomService::Server {

// Of those who make rooms for others to look into, and of those who only watch what happens: apart from
// the few that other programs on loopback use, since the many connections of a full lobby leave their ports
// waiting a while.
inline constexpr const char* kRoomMakersAddress = "127.0.0.13";
inline constexpr const char* kObserversAddress = "127.0.0.14";

// A room of five, like the game's, in which its host waits; its name, or empty when that failed.
inline JString hostAGameRoom(Visitor& host, const std::string& nameServer, Dictionary more = {}) {
    more.put(ParameterCode::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, Byte{5}},
                                                      {"C0", 1},
                                                      {RoomProperty::ListedInLobby, JVector<JString>{"C0"}}});
    if (host.logIn(nameServer) != ErrorCode::Ok) return {};
    const OperationResponse promise = host.ask(OperationCode::CreateRoom, more);
    if (promise.returnCode != ErrorCode::Ok ||
        host.goTo(promise.parameters.get<JString>(ParameterCode::Address)))
        return {};
    const JString name = promise.parameters.get<JString>(ParameterCode::RoomName);
    more.put(ParameterCode::RoomName, name);
    return host.ask(OperationCode::CreateRoom, more).returnCode == ErrorCode::Ok ? name : JString{};
}

// From the master into the room of that name; the first answer that is no success.
inline int takeSeat(Visitor& visitor, const JString& room, Dictionary more = {}) {
    more.put(ParameterCode::RoomName, room);
    const OperationResponse promise = visitor.ask(OperationCode::JoinRoom, more);
    if (promise.returnCode != ErrorCode::Ok) return promise.returnCode;
    if (const int failed = visitor.goTo(promise.parameters.get<JString>(ParameterCode::Address)))
        return failed;
    return visitor.ask(OperationCode::JoinRoom, more).returnCode;
}

// Rooms made one after another by fresh ids of the attacker's address, each handed to four heirs of that
// address who take a seat in it with 60 KB of properties and leave it as inactive; the maker then leaves.
// Goes on until the server refuses a room, or `mayGoOn` says no; `meanwhile` is told of every room made.
class RoomHandOver {
public:
    explicit RoomHandOver(std::string nameServer) : nameServer(std::move(nameServer)) {
        for (int i = 0; i < 4; ++i) heirs.emplace_back(kIntrudersAddress).logIn(this->nameServer);
    }

    void run(const std::function<bool(int made)>& meanwhile) {
        const Dictionary heavy{{ParameterCode::PlayerProperties, Hashtable{{"photo", JString(60'000, 'x')}}}};
        for (;;) {
            Visitor maker(kIntrudersAddress);
            const JString room =
                hostAGameRoom(maker, nameServer,
                              {{ParameterCode::PlayerTtl, 600'000}, {ParameterCode::EmptyRoomTtl, 600'000}});
            if (room.empty()) return;
            ++made;
            for (Visitor& heir : heirs) {
                // Once on the game server, an heir goes from room to room there.
                Dictionary joining = heavy;
                joining.put(ParameterCode::RoomName, room);
                const int taken = made == 1 ? takeSeat(heir, room, heavy)
                                            : heir.ask(OperationCode::JoinRoom, joining).returnCode;
                if (taken != ErrorCode::Ok) continue;
                ++seats;
                heir.ask(OperationCode::LeaveRoom, {{ParameterCode::IsInactive, true}});
            }
            maker.ask(OperationCode::LeaveRoom);
            if (!meanwhile(made)) return;
        }
    }

    int made = 0;
    int seats = 0;

private:
    const std::string nameServer;
    std::list<Visitor> heirs;
};

// Properties of nearly 64 KB, the bound, in the shape that takes the most memory for its weight: a table of
// small entries, each of which the server keeps in a place of its own.
inline Hashtable heaviestProperties() {
    constexpr int kEntries = 1'980;
    Hashtable bulk;
    for (int i = 0; i < kEntries; ++i) bulk.append(i, Byte{0});
    return {{"bulk", std::move(bulk)}};
}

// What one address holds of the server at most: its 64 rooms and 128 inactive seats, all with the heaviest
// properties. Its players first make a room each and sit in it, then as many others come to a seat in each;
// every seat is left as inactive once it has been kept long enough not to count as wasted.
struct Hoard {
    Hoard(const char* source, const std::string& nameServer) {
        const Hashtable heavy = heaviestProperties();
        std::vector<JString> rooms;
        {
            std::list<Visitor> makers;
            for (int i = 0; i < 64; ++i) {
                const JString name = fmt::format("{}-{}", source, i);
                Visitor& maker = makers.emplace_back(source);
                Dictionary options{{ParameterCode::RoomName, name},
                                   {ParameterCode::RoomProperties, heavy},
                                   {ParameterCode::PlayerProperties, heavy},
                                   {ParameterCode::PlayerTtl, 600'000},
                                   {ParameterCode::EmptyRoomTtl, 600'000}};
                const int loggedIn = maker.logIn(nameServer);
                const int made = loggedIn == ErrorCode::Ok ? maker.holdRoom(options) : loggedIn;
                if (made != ErrorCode::Ok) refusals.push_back(made);
                if (made == ErrorCode::Ok) rooms.push_back(name);
            }
            keepSeats(makers);
        }
        std::list<Visitor> heirs;
        for (const JString& room : rooms) {
            Visitor& heir = heirs.emplace_back(source);
            const int loggedIn = heir.logIn(nameServer);
            const int taken = loggedIn == ErrorCode::Ok
                                  ? takeSeat(heir, room, {{ParameterCode::PlayerProperties, heavy}})
                                  : loggedIn;
            if (taken != ErrorCode::Ok) refusals.push_back(taken);
        }
        keepSeats(heirs);
        this->rooms = static_cast<int>(rooms.size());
    }

    int rooms = 0;
    int seats = 0;              // Inactive.
    std::vector<int> refusals;  // Their codes.

private:
    // Until they count as used, and then leaves them as inactive.
    void keepSeats(std::list<Visitor>& players) {
        const auto until = std::chrono::steady_clock::now() + Room::kTimeToUseASeat;
        (void)eventually([&] { return std::chrono::steady_clock::now() >= until; },
                         [&] {
                             for (Visitor& player : players) player.peer.service();
                         });
        for (Visitor& player : players) {
            seats += player.ask(OperationCode::LeaveRoom, {{ParameterCode::IsInactive, true}}).returnCode ==
                     ErrorCode::Ok;
        }
    }
};

// Clients of the attacker's address, made and driven on a thread of their own until the attack ends.
class Attack {
public:
    Attack() = default;
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;
    virtual ~Attack() { stop(); }

    // Once every client is in place.
    bool isUnderWay() const { return underWay; }
    // Requests that the server refused for a limit of the address.
    int refusals() const { return refused; }
    // What the attack got: events relayed, seats taken.
    int gains() const { return gained; }

protected:
    void begin() {
        thread = std::thread([this] { run(); });
    }
    // Joins the thread; every subclass calls it in its destructor, before its own members go.
    void stop() {
        stopped = true;
        if (thread.joinable()) thread.join();
    }
    virtual void run() = 0;

    std::atomic<bool> stopped = false;
    std::atomic<bool> underWay = false;
    std::atomic<int> refused = 0;
    std::atomic<int> gained = 0;

private:
    std::thread thread;
};

// Sessions of one address in a room of 48 seats that it made, each raising events of 127 KB as fast as its
// own budget lets it.
class Relay final : public Attack {
public:
    explicit Relay(std::string nameServer) : nameServer(std::move(nameServer)) { begin(); }
    ~Relay() override { stop(); }

    int eventsRaised() const { return raised; }

private:
    void run() override {
        std::list<Visitor> sessions;
        Visitor& host = sessions.emplace_back(kIntrudersAddress);
        Dictionary room;
        room.put(ParameterCode::RoomName, JString("relay"));
        room.put(ParameterCode::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, Byte{48}}});
        if (host.logIn(nameServer) != ErrorCode::Ok || host.holdRoom(room)) return;
        while (sessions.size() < 48) {
            Visitor& member = sessions.emplace_back(kIntrudersAddress);
            if (member.logIn(nameServer) != ErrorCode::Ok || takeSeat(member, "relay") != ErrorCode::Ok)
                return;
        }
        const Transport::OperationRequest event{
            OperationCode::RaiseEvent,
            {{ParameterCode::EventCode, Byte{1}}, {ParameterCode::Data, JString(127'000, 'x')}}};
        underWay = true;
        while (!stopped) {
            for (Visitor& member : sessions) {
                // Its own budget refills by 1,000 a second, and one event costs it 125.
                member.peer.opCustom(event);
                member.peer.sendOutgoingCommands();
                ++raised;
                member.peer.service();
                gained += static_cast<int>(member.events.size());
                member.events.clear();
                for (const OperationResponse& answer : member.responses) refused += answer.returnCode != 0;
                member.responses.clear();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    }

    const std::string nameServer;
    std::atomic<int> raised = 0;
};

// Forty sessions of one address that take promised seats in a lobby as fast as the server answers: in four
// rooms of 48 that they hold, and in any other. With `sitsDown` each goes on to its seat and leaves it again
// at once, as inactive.
class SeatTaker final : public Attack {
public:
    SeatTaker(std::string nameServer, Dictionary lobby, bool sitsDown)
        : nameServer(std::move(nameServer)), lobby(std::move(lobby)), sitsDown(sitsDown) {
        begin();
    }
    ~SeatTaker() override { stop(); }

private:
    void run() override {
        std::list<Visitor> sessions;
        for (int room = 0; room < 4; ++room) {
            Visitor& host = sessions.emplace_back(kIntrudersAddress);
            Dictionary options = lobby;
            options.put(ParameterCode::RoomProperties, Hashtable{{RoomProperty::MaxPlayers, Byte{48}}});
            options.put(ParameterCode::PlayerTtl, 600'000);
            if (host.logIn(nameServer) != ErrorCode::Ok || host.holdRoom(options) != ErrorCode::Ok) return;
        }
        std::list<Visitor> takers;
        while (takers.size() < 36) {
            if (takers.emplace_back(kIntrudersAddress).logIn(nameServer) != ErrorCode::Ok) return;
        }
        Dictionary asking = lobby;
        asking.put(ParameterCode::MatchmakingMode, MatchmakingMode::Random);
        underWay = true;
        while (!stopped) {
            for (Visitor& taker : takers) {
                if (stopped) return;
                const auto promise = taker.ask(OperationCode::JoinRandomRoom, asking);
                refused += promise.returnCode == ErrorCode::TooManySeats;
                if (promise.returnCode != ErrorCode::Ok) continue;
                ++gained;
                if (!sitsDown) continue;
                const Dictionary room{
                    {ParameterCode::RoomName, promise.parameters.get<JString>(ParameterCode::RoomName)}};
                if (taker.goTo(promise.parameters.get<JString>(ParameterCode::Address)) == 0 &&
                    taker.ask(OperationCode::JoinRoom, room).returnCode == ErrorCode::Ok) {
                    taker.ask(OperationCode::LeaveRoom, {{ParameterCode::IsInactive, true}});
                }
                if (taker.goTo(taker.master) != 0) return;
            }
        }
    }

    const std::string nameServer;
    const Dictionary lobby;
    const bool sitsDown;
};

// Sessions of `source` on the master, each asking small questions as fast as its own budget lets it and
// reading the answers, which together ask far more than the address may.
class Flood final : public Attack {
public:
    Flood(std::string nameServer, const char* source, int sessions = 90)
        : nameServer(std::move(nameServer)), source(source), sessions(sessions) {
        begin();
    }
    ~Flood() override { stop(); }

private:
    void run() override {
        std::list<Visitor> flooders;
        for (int i = 0; i < sessions; ++i) {
            if (flooders.emplace_back(source).logIn(nameServer) != ErrorCode::Ok) return;
        }
        const Transport::OperationRequest question{OperationCode::FindFriends,
                                                   {{ParameterCode::FriendIds, JVector<JString>{"nobody"}}}};
        underWay = true;
        while (!stopped) {
            for (Visitor& flooder : flooders) {
                // Some 800 a second, of the 1,000 that its own budget allows.
                for (int i = 0; i < 40; ++i) flooder.peer.opCustom(question);
                flooder.peer.sendOutgoingCommands();
                flooder.peer.service();
                for (const OperationResponse& answer : flooder.responses) {
                    refused += answer.returnCode == ErrorCode::NotAllowedNow;
                    gained += answer.returnCode == ErrorCode::Ok;
                }
                flooder.responses.clear();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    const std::string nameServer;
    const char* const source;
    const int sessions;
};

// Rooms in the lobby `lobby`, each listing `listedBytes` and left empty by its maker, who comes from
// `source`: an address that the server lets make that many. Made by several makers at once.
inline bool fillLobby(const std::string& nameServer, const char* source, const Dictionary& lobby, int rooms,
                      std::size_t listedBytes) {
    constexpr int kMakers = 8;
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    std::list<std::thread> makers;
    for (int maker = 0; maker < kMakers; ++maker) {
        makers.emplace_back([&] {
            Visitor visitor(source);
            if (visitor.logIn(nameServer) != ErrorCode::Ok) return failed.store(true);
            Dictionary room = lobby;
            room.putAll(Dictionary{{ParameterCode::EmptyRoomTtl, 600'000},
                                   {ParameterCode::RoomProperties,
                                    Hashtable{{"ballast", JString(listedBytes, 'x')},
                                              {RoomProperty::ListedInLobby, JVector<JString>{"ballast"}}}}});
            while (next++ < rooms && !failed) {
                if (visitor.holdRoom(room) != ErrorCode::Ok ||
                    visitor.ask(OperationCode::LeaveRoom).returnCode || visitor.goTo(visitor.master)) {
                    return failed.store(true);
                }
            }
        });
    }
    for (std::thread& maker : makers) maker.join();
    return !failed;
}

// `count` of `source` log in and ask at once to join `lobby`, of `rooms` rooms. Each reads nothing until a
// client of `observer` sees them all in it, or, given `bytesPerSecond`, reads all along behind a line that
// brings no more than that; then each reads its answer and the list.
struct Homecoming {
    int inLobby = 0;     // Those answered Ok.
    int wholeLists = 0;  // Those sent every room.
    int cutOff = 0;
};

inline Homecoming comeBackAtOnce(const std::string& nameServer, const char* source, const char* observer,
                                 const Dictionary& lobby, int count, std::size_t rooms,
                                 std::size_t bytesPerSecond = 0) {
    std::list<Visitor> returning;
    std::unique_ptr<SlowLine> line;
    for (int i = 0; i < count; ++i) {
        Visitor& housemate = returning.emplace_back(source);
        if (housemate.logIn(nameServer) != ErrorCode::Ok) return {};
        if (bytesPerSecond == 0) continue;
        if (!line) line = std::make_unique<SlowLine>(housemate.master, source, bytesPerSecond);
        if (housemate.goTo(line->address()) != 0) return {};
    }
    for (Visitor& housemate : returning) {
        housemate.peer.opCustom({OperationCode::JoinLobby, lobby});
        housemate.peer.sendOutgoingCommands();
    }
    const auto listOf = [](Visitor& housemate) {
        return std::ranges::find(housemate.events, EventCode::RoomList, &Transport::EventData::code);
    };
    const auto settled = [&](Visitor& housemate) {
        return !housemate.statuses.empty() ||
               (!housemate.responses.empty() && listOf(housemate) != housemate.events.end());
    };
    std::mutex guard;
    std::atomic<bool> done = false;
    std::thread reader;
    if (bytesPerSecond != 0) {
        reader = std::thread([&] {
            for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
                const std::lock_guard lock(guard);
                for (Visitor& housemate : returning) housemate.peer.service();
            }
        });
    }
    Visitor watcher(observer);
    const Dictionary asking{
        {ParameterCode::LobbyName, JVector<JString>{lobby.get<JString>(ParameterCode::LobbyName)}},
        {ParameterCode::LobbyType, JVector<Byte>{0}}};
    const auto inTheLobby = [&] {
        return watcher.ask(OperationCode::LobbyStats, asking)
            .parameters.get<JVector<int>>(ParameterCode::PlayerCount)
            .at(0);
    };
    if (watcher.logIn(nameServer) == ErrorCode::Ok)
        std::ignore = eventually([&] { return inTheLobby() == count; }, [] {});
    if (reader.joinable()) {
        std::ignore = eventually(
            [&] {
                const std::lock_guard lock(guard);
                return std::ranges::all_of(returning, settled);
            },
            [] {});
        done = true;
        reader.join();
    }

    Homecoming came;
    for (Visitor& housemate : returning) {
        try {
            if (bytesPerSecond == 0) housemate.pumpUntil([&] { return settled(housemate); });
        } catch (const std::runtime_error&) {
        }
        if (!housemate.responses.empty())
            came.inLobby += housemate.responses.front().returnCode == ErrorCode::Ok;
        if (const auto list = listOf(housemate); list != housemate.events.end())
            came.wholeLists += list->parameters.get<Hashtable>(ParameterCode::RoomTable).size() == rooms;
        came.cutOff += !housemate.statuses.empty();
    }
    return came;
}

// Pairs of `source` in rooms of two, each making a move a second by turns, until it ends. Its gains are the
// moves that the rival heard, its refusals those that the server refused.
class PlayingPairs final : public Attack {
public:
    PlayingPairs(std::string nameServer, const char* source, int pairs = 5)
        : nameServer(std::move(nameServer)), source(source), pairs(pairs) {
        begin();
    }
    ~PlayingPairs() override { stop(); }

    // Once the moves made have been heard, or patience has run out.
    void end() { stop(); }
    int movesMade() const { return made; }

private:
    void run() override {
        std::list<std::pair<Visitor, Visitor>> tables;
        for (int i = 0; i < pairs; ++i) {
            auto& [host, guest] =
                tables.emplace_back(std::piecewise_construct, std::tuple{source}, std::tuple{source});
            const JString room = hostAGameRoom(host, nameServer);
            if (room.empty() || guest.logIn(nameServer) != ErrorCode::Ok ||
                takeSeat(guest, room) != ErrorCode::Ok)
                return;
        }
        const Transport::OperationRequest move{
            OperationCode::RaiseEvent, {{ParameterCode::EventCode, Byte{1}}, {ParameterCode::Data, "b2e2"}}};
        underWay = true;
        for (int turn = 0; !stopped; ++turn) {
            for (auto& [host, guest] : tables) {
                Visitor& mover = turn % 2 == 0 ? host : guest;
                mover.peer.opCustom(move);
                mover.peer.sendOutgoingCommands();
                ++made;
            }
            const auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (std::chrono::steady_clock::now() < next) {
                listen(tables);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        // The moves made last are heard yet.
        std::ignore = eventually([&] { return gained >= made; }, [&] { listen(tables); });
    }

    void listen(std::list<std::pair<Visitor, Visitor>>& tables) {
        for (auto& [host, guest] : tables) {
            for (Visitor* player : {&host, &guest}) {
                player->peer.service();
                gained += static_cast<int>(
                    std::ranges::count(player->events, EventCode{1}, &Transport::EventData::code));
                player->events.clear();
                for (const OperationResponse& answer : player->responses) refused += answer.returnCode != 0;
                player->responses.clear();
            }
        }
    }

    const std::string nameServer;
    const char* const source;
    const int pairs;
    std::atomic<int> made = 0;
};

// Names of 128 characters that differ only at their end, so that each comparison reads them whole.
inline JVector<JString> longNames(int count) {
    JVector<JString> names;
    for (int i = 0; i < count; ++i) names.push_back(fmt::format("{}{:04}", std::string(124, 'x'), i));
    return names;
}

// Empty rooms of five in the default lobby, listed with "C0" = 1, as many as `count`: each address from
// 127.0.0.10 on makes 50 and leaves them so, and they last as long as an empty room may. How many were made.
inline int listEmptyRooms(const std::string& nameServer, int count) {
    constexpr int kRoomsPerAddress = 50;
    std::atomic<int> made = 0;
    std::vector<std::thread> makers;
    for (int first = 0; first < count; first += kRoomsPerAddress) {
        makers.emplace_back([&, first] {
            const std::string source = fmt::format("127.0.0.{}", 10 + first / kRoomsPerAddress);
            Visitor maker(source.c_str());
            if (maker.logIn(nameServer) != ErrorCode::Ok) return;
            for (int room = first; room < std::min(count, first + kRoomsPerAddress); ++room) {
                Dictionary options{{ParameterCode::RoomName, JString(fmt::format("empty-{}", room))},
                                   {ParameterCode::EmptyRoomTtl, 600'000},
                                   {ParameterCode::RoomProperties,
                                    Hashtable{{RoomProperty::MaxPlayers, Byte{5}},
                                              {"C0", 1},
                                              {RoomProperty::ListedInLobby, JVector<JString>{"C0"}}}}};
                if (maker.holdRoom(options) != ErrorCode::Ok) return;
                ++made;
                if (maker.ask(OperationCode::LeaveRoom).returnCode != ErrorCode::Ok ||
                    maker.goTo(maker.master) != 0)
                    return;
            }
        });
    }
    for (std::thread& maker : makers) maker.join();
    return made;
}

// Sessions of one address on the master that ask the same request again and again, each with a few under
// way, as fast as the server answers them within the address's budget.
class Asker final : public Attack {
public:
    Asker(std::string nameServer, int sessions, Transport::OperationRequest request)
        : nameServer(std::move(nameServer)), sessionCount(sessions), request(std::move(request)) {
        begin();
    }
    ~Asker() override { stop(); }

private:
    void run() override {
        constexpr int kUnderWay = 2;
        struct Asking {
            Visitor visitor{kIntrudersAddress};
            int unanswered = 0;
        };
        std::list<Asking> sessions(sessionCount);
        for (Asking& session : sessions) {
            if (session.visitor.logIn(nameServer) != ErrorCode::Ok) return;
        }
        underWay = true;
        while (!stopped) {
            for (Asking& session : sessions) {
                Visitor& visitor = session.visitor;
                for (; session.unanswered < kUnderWay; ++session.unanswered) visitor.peer.opCustom(request);
                visitor.peer.sendOutgoingCommands();
                visitor.peer.service();
                session.unanswered -= static_cast<int>(visitor.responses.size());
                gained += static_cast<int>(visitor.responses.size());
                visitor.responses.clear();
                visitor.events.clear();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    const std::string nameServer;
    const int sessionCount;
    const Transport::OperationRequest request;
};

}  // namespace RoomService::Server
