// The real server on loopback, and guests who reach it through the game's own network code.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "RoomClient/RoomClient.h"
#include "server/RoomServer.h"

// One device. Like the game, it joins its lobby on every connection, behind a rejoin when one is due.
class Guest : public NetworkLogicListener {
public:
    static constexpr const char* kLobby = "lobby";
    static constexpr int kLongTtlMs = 600'000;

    Guest(JString id, const RoomServiceSettings& settings, NetworkLogic::Venue venue);

    void connect() { logic.connect(id); }
    // A room with one property that the lobby lists, "bet", and one that it does not.
    void create(const JString& name, int bet = 0, std::uint8_t seats = 5, int playerTtlMs = kLongTtlMs);

    bool hasHeard(const std::string& line) const;
    RoomService::LoadBalancing::MutableRoom& room() { return client.getCurrentlyJoinedRoom(); }
    // Such as "1* 2? 3": the master client has a star, an inactive player a question mark.
    std::string seats();
    std::string roomList() const;

    const JString id;
    const JString lobby;
    RoomClient logic;
    RoomService::LoadBalancing::Client& client = logic.client;
    bool wantsRejoin = false;
    std::vector<std::string> heard;
    std::function<void(const std::string& line)> react = [](const std::string&) {};

private:
    void hear(const std::string& line);
    void hearOutcome(const char* request, int errorCode);

    void stateUpdate(State state) override;
    void onReceiveEvent(int sender, std::uint8_t code, const Object& content) override;
    void onJoinRoom(int playerNr, const JVector<int>&, const Player& player) override;
    void onOtherLeaveRoom(int playerNr, bool isInactive) override;
    void onJoinRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode, const JString&) override;
    void onJoinRandomRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode,
                                const JString&) override;
    void onCreateRoomReturn(int, const Hashtable&, const Hashtable&, int errorCode, const JString&) override;
};

// Waits that run out throw, which fails the test at once.
class Hall : public testing::Test {
protected:
    Hall();

    // Not yet connected.
    Guest& invite(const JString& id, const NetworkLogic::Venue& venue = {.lobbyName = Guest::kLobby});
    // In the lobby, in a room of its own, or in that room; each has forgotten what it heard on the way.
    Guest& arrive(const JString& id, const NetworkLogic::Venue& venue = {.lobbyName = Guest::kLobby});
    Guest& host(const JString& id, const JString& room, int bet = 0, std::uint8_t seats = 5,
                int playerTtlMs = Guest::kLongTtlMs);
    Guest& join(const JString& id, const JString& room);

    // These pump every guest but the one `asleep`.
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
    // Returns what the guest has heard up to that line, and forgets it.
    std::vector<std::string> waitFor(Guest& guest, const std::string& line);
    void waitForRoomList(Guest& guest, const std::string& rooms);

    std::unique_ptr<RoomService::Server::RoomServer> server;
    RoomServiceSettings settings;
    std::deque<Guest> guests;
    const Guest* asleep = nullptr;
    std::function<void()> alsoPump = [] {};
};
