// Devices on 127.0.0.1 while another address takes all that the server lets it have, and a device that the
// server turns away for a limit. The attacker's clients come from 127.0.0.2.

#include <list>

#include "RoomClient/State.h"
#include "tests/devices/Club.h"
#include "tests/server/Attackers.h"

namespace {

using RoomService::Server::kHonestAddress;
using RoomService::Server::kIntrudersAddress;
using RoomService::Server::Visitor;
namespace ErrorCode = RoomService::ErrorCode;
using P = RoomService::ParameterCode;
using RoomService::Common::JString;
using RoomService::Common::JVector;

// Chinese chess, whose players meet in the region of the visitors.
Member inAsia(const std::string& name) {
    return {.name = name, .stored = {{"ChessType", "1"}}};
}

class Limits : public Club {
protected:
    // Each room in the hoard has a fresh user id, or else that given, and a connection that stays in it
    // with the longest times to live. Returns the answer that ended it.
    int hoardRooms(const std::string& userId = "") {
        for (;;) {
            Visitor& intruder = userId.empty() ? hoard.emplace_back(kIntrudersAddress)
                                               : hoard.emplace_back(kIntrudersAddress, userId);
            if (const int failed = intruder.logIn(server.address())) return failed;
            if (const int answer = intruder.holdRoom({{P::PlayerTtl, 600'000}, {P::EmptyRoomTtl, 600'000}}))
                return answer;
        }
    }

    void quickMatch(Device& ann, Device& bob) {
        ann.press("LABEL_MATCHING");
        const std::string room = awaitRoom(ann);
        bob.press("LABEL_MATCHING");
        EXPECT_EQ(awaitRoom(bob), room);
    }

    std::list<Visitor> hoard;
};

TEST_F(Limits, WhileAnotherAddressHoardsRoomsTwoDevicesStillMeetByQuickMatch) {
    EXPECT_EQ(hoardRooms(), ErrorCode::TooManyRooms);
    EXPECT_EQ(hoard.size(), 65U) << "the rooms of one address, of the 50,000 of the server";
    Device& ann = arrive(inAsia("Ann"));
    Device& bob = arrive(inAsia("Bob"));
    quickMatch(ann, bob);
}

TEST_F(Limits, AStrangerWhoGivesAPlayersIdStopsNeitherHerNewRoomNorHerQuickMatch) {
    EXPECT_EQ(hoardRooms("id-of-Ann"), ErrorCode::TooManyRooms);
    Device& ann = arrive(inAsia("Ann"));
    createRoom(ann);
    ann.press("LABEL_EXIT");
    awaitLobby(ann);
    Device& bob = arrive(inAsia("Bob"));
    quickMatch(ann, bob);
}

class QuickMatch : public Limits, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(SeatTakers, QuickMatch, testing::Bool(),
                         [](const auto& info) { return info.param ? "SittingDown" : "OnlyPromised"; });

// Once the seat taker has been refused, it is kept out while Ann's room stands for three seconds before Bob
// asks for a match.
TEST_P(QuickMatch, BesideAnAddressThatKeepsTakingSeatsItDoesNotUseTwoDevicesMeet) {
    Device& ann = arrive(inAsia("Ann"));
    Device& bob = arrive(inAsia("Bob"));
    const RoomService::Server::SeatTaker taker(
        server.address(), {{P::LobbyName, "ZozadedOvereD2"}, {P::LobbyType, RoomService::LobbyType::Sql}},
        GetParam());
    await([&] { return taker.refusals() > 0; });

    ann.press("LABEL_MATCHING");
    const std::string room = awaitRoom(ann);
    const auto asks = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    await([&] { return std::chrono::steady_clock::now() >= asks; });
    bob.press("LABEL_MATCHING");
    EXPECT_EQ(awaitRoom(bob), room);
    EXPECT_FALSE(bob.state().watcher);
}

class RefusedDevice : public Club {
protected:
    RefusedDevice() : Club({"--max-players", "2", "--rooms-per-address", "1", "--silence", "8"}) {}

    // The message is there once, and nothing else asks anything of the player.
    void expectOneMessage(Device& device, const std::string& key) {
        device.waitForText(key);
        const DeviceState state = device.state();
        EXPECT_EQ(std::ranges::count(state.texts, device.text(key)), 1) << state;
        device.press("LABEL_OK");
    }
};

// A full server is asked again behind the waiting box; a refusal that time does not mend is told.
TEST_F(RefusedDevice, OnAFullServerItWaitsAndBeyondItsAddresssRoomsItSaysSoOnceAndGoesOnAfterwards) {
    auto host = std::make_unique<Visitor>(kHonestAddress);
    ASSERT_EQ(host->logIn(server.address()), ErrorCode::Ok);
    ASSERT_EQ(host->holdRoom(), ErrorCode::Ok);
    auto squatter = std::make_unique<Visitor>(kIntrudersAddress);
    ASSERT_EQ(squatter->logIn(server.address()), ErrorCode::Ok);

    Device& ann = start(inAsia("Ann"));
    const std::string waiting = ann.text("MESSAGE_WAITING_FOR_CONNECTION");
    ann.waitForText("MESSAGE_WAITING_FOR_CONNECTION");
    // Long enough for a few refusals, each answered at once.
    const auto refused = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    await([&] { return std::chrono::steady_clock::now() >= refused; });
    EXPECT_TRUE(ann.state().showsText(waiting)) << ann.state();
    squatter.reset();
    awaitLobby(ann);
    EXPECT_FALSE(ann.state().showsText(ann.text("MESSAGE_DISCONNECTED"))) << ann.state();

    if (ann.state().shows("portal")) ann.press("LABEL_LOBBY");
    ann.press("LABEL_CREATE_ROOM");
    ann.press("LABEL_CREATE_ROOM");
    expectOneMessage(ann, "MESSAGE_CREATE_ROOM_FAILED");
    // Answered once the server has let the room go, which a bare hang-up would leave to its own time.
    ASSERT_EQ(host->ask(RoomService::OperationCode::LeaveRoom, {}).returnCode, ErrorCode::Ok);
    host.reset();
    createRoom(ann);
}

TEST_F(RefusedDevice, AMinimisedGameLosesItsConnectionInTheLobbyAndGetsItBackAsAfterAnyLoss) {
    Device& ann = arrive(inAsia("Ann"));
    Visitor friendOfAnn(kHonestAddress);
    ASSERT_EQ(friendOfAnn.logIn(server.address()), ErrorCode::Ok);
    const auto isOnline = [&]() -> bool {
        return friendOfAnn
            .ask(RoomService::OperationCode::FindFriends, {{P::FriendIds, JVector<JString>{"id-of-Ann"}}})
            .parameters.get<JVector<bool>>(P::FriendsOnline)
            .at(0);
    };
    ASSERT_TRUE(isOnline());
    ann.background();
    EXPECT_TRUE(eventually([&] { return !isOnline(); }));
    ann.foreground();
    expectOneMessage(ann, "MESSAGE_DISCONNECTED");
    awaitLobby(ann);
}

}  // namespace
