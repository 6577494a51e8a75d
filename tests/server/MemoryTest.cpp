// What the server holds for rooms and players in all, bound here to 16 MB: the rules, with a clock that the
// test moves. Hoarders come from addresses of their own; Ann's household shares hers.

#include <list>

#include "tests/server/RulesFixture.h"

namespace RoomService::Server {
namespace {

Settings withMemory(std::size_t bytes) {
    Settings settings;
    settings.maxMemory = bytes;
    return settings;
}

class MemoryTest : public RulesFixture {
protected:
    MemoryTest() : RulesFixture(withMemory(16 << 20)) {}

    // Rooms with 30 KB of properties, each with a seat of as much, made by fresh players of `address` until
    // the server refuses one or the address holds all the rooms that it may; the code of the refusal.
    int hoard(const JString& address) {
        for (int room = 0; room < 64; ++room) {
            OfflineClient& hoarder = crowd.emplace_back(server, address + " " + std::to_string(room));
            hoarder.address = address;
            const Dictionary heavy{{P::RoomName, hoarder.userId},
                                   {P::RoomProperties, Hashtable{{"photo", JString(30'000, 'x')}}},
                                   {P::PlayerProperties, Hashtable{{"photo", JString(30'000, 'x')}}},
                                   {P::PlayerTtl, 600'000}};
            if (const int refused = hoarder.goTo(Role::Master)) return refused;
            if (const int refused = hoarder.ask(Op::CreateRoom, heavy).returnCode) return refused;
            if (const int refused = hoarder.goTo(Role::GameServer)) return refused;
            if (const int refused = hoarder.ask(Op::CreateRoom, heavy).returnCode) return refused;
            ++roomsMade;
        }
        return ErrorCode::Ok;
    }

    std::list<OfflineClient> crowd;
    int roomsMade = 0;
};

// Each room of a hoarder holds some 90 KB with its seat and its player, so that three of them would fill the
// server: the third stops short, and those after it get only a little each of what is left. What anybody
// holds stays theirs, and the honest newcomers of a household still get in.
TEST_F(MemoryTest, HoardersAreRefusedWithTheCodeOfWhatTheyAskAndNothingHeldIsLost) {
    const Dictionary kept = theRoom + Dictionary{{P::PlayerTtl, 600'000}};
    ASSERT_EQ(outcome(enter(ann, Op::CreateRoom, kept)), 1);
    ASSERT_EQ(ann.ask(Op::LeaveRoom, {{P::IsInactive, true}}).returnCode, ErrorCode::Ok);

    std::vector<int> refusals;
    for (int address = 1; address <= 8; ++address) {
        refusals.push_back(hoard("198.51.100." + std::to_string(address)));
    }
    EXPECT_LT(roomsMade, 3 * 64);
    EXPECT_THAT(refusals, testing::Contains(testing::Ne(ErrorCode::Ok)));
    EXPECT_THAT(refusals, testing::Each(testing::AnyOf(ErrorCode::Ok, ErrorCode::TooManyRooms,
                                                       ErrorCode::TooLarge, ErrorCode::ServerFull)));
    OfflineClient& first = crowd.front();
    EXPECT_EQ(setRoomProperties(first, {{"more", JString(30'000, 'y')}}), ErrorCode::TooLarge);
    EXPECT_EQ(setRoomProperties(first, {{"photo", JString(30'000, 'z')}}), ErrorCode::Ok)
        << "a change that adds nothing";

    EXPECT_EQ(ann.ask(Op::JoinRoom, kept + rejoining).returnCode, ErrorCode::Ok);
    EXPECT_EQ(outcome(enter(bob, Op::JoinRoom, {{P::RoomName, first.userId}})), 2);
    EXPECT_EQ(outcome(enter(cat, Op::CreateRoom, {{P::RoomName, "cat's"}})), 1);
}

}  // namespace
}  // namespace RoomService::Server
