// What the members of a lobby are sent while other addresses flip the listings of all their rooms, with the
// real server in a process of its own: 70 members that read all they are sent, and a household of 30 on
// 127.0.0.1 that each read 100 KB a second.

#include <algorithm>
#include <array>
#include <chrono>
#include <list>
#include <vector>

#include <gmock/gmock.h>

#include "tests/server/ListingFlipper.h"
#include "tests/server/LobbyAudience.h"
#include "tests/support/ServerProcess.h"
#include "transport/Descriptors.h"

namespace RoomService::Server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array kFlippers{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
constexpr std::size_t kRooms = kFlippers.size() * ListingFlipper::kRooms;
// Some 20 s of reading at 100 KB/s, in which all would have been cut off if they were sent every flip.
constexpr std::int64_t kReadByTheHousehold = 2 << 20;

class LobbyFlood : public testing::TestWithParam<int> {};

// Every address holds its 64 rooms; as many as the parameter flip their listings.
TEST_P(LobbyFlood, FlippedListingsArePaidForByTheirAddressAndCutOffNoSlowReaderWhoEndsWithTheLatestList) {
    const int flipping = GetParam();
    Transport::allowAllDescriptors();
    const ServerProcess server;
    std::list<ListingFlipper> flippers;
    for (const char* address : kFlippers) flippers.emplace_back(server.address(), address);
    ASSERT_TRUE(eventually(
        [&] {
            return std::ranges::all_of(flippers, [](const auto& flipper) { return flipper.areListed(); });
        },
        [] {}));
    const LobbyAudience audience(server.address(), {.fast = 70, .slow = 30});
    ASSERT_TRUE(audience.isSeated());
    ASSERT_TRUE(eventually([&] { return audience.agree(kRooms); }, [] {})) << "the full list";

    const std::int64_t sentBefore = audience.bytesToTheFirstAndTheLast().first;
    const std::int64_t readBefore = audience.bytesToTheFirstAndTheLast().second;
    const Clock::time_point began = Clock::now();
    std::vector<ListingFlipper*> active;
    for (ListingFlipper& flipper : flippers) {
        if (std::ssize(active) < flipping) active.push_back(&flipper);
    }
    for (ListingFlipper* flipper : active) flipper->flip();
    ASSERT_TRUE(eventually(
        [&] {
            return audience.cutOff() > 0 ||
                   audience.bytesToTheFirstAndTheLast().second - readBefore >= kReadByTheHousehold;
        },
        [] {}));
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double sentPerSecond =
        static_cast<double>(audience.bytesToTheFirstAndTheLast().first - sentBefore) / seconds;
    EXPECT_EQ(audience.cutOff(), 0);
    if (flipping == 1) {
        EXPECT_LE(sentPerSecond, 0.10e6) << "bytes a second to a member";
    }
    for (ListingFlipper* flipper : active) {
        EXPECT_EQ(flipper->refusals(), 0);
        flipper->hold();
    }
    if (flipping == 4) {
        // What the household could not read in time it was sent as each room's latest listing.
        const auto [fast, slow] = audience.listingsHeardByTheFirstAndTheLast();
        EXPECT_LT(slow, fast);
    }
    EXPECT_TRUE(eventually([&] { return audience.agree(kRooms); }, [] {})) << "the latest list";
    EXPECT_EQ(audience.cutOff(), 0);
}

INSTANTIATE_TEST_SUITE_P(OneAndAllFlip, LobbyFlood, testing::Values(1, 4));

}  // namespace
}  // namespace RoomService::Server
